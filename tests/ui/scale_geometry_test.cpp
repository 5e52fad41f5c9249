// The main window keeps its proportions on a high-DPI screen: at scale factor 2
// every widget has the geometry it has at 1, in device-independent pixels, and
// is drawn with twice the device pixels. The scaled run is a second start of
// this program with QT_SCALE_FACTOR=2, which prints what it laid out. The
// window icon is drawn from its SVG at any size.
#include <QtTest>

#include <QProcess>

#include "ui/app/program_icon.h"
#include "ui/calc/main_window.h"

#include "app_test.h"

using namespace zelto;

namespace {

constexpr const char* dump_argument = "--print-geometry";

// One line a named widget: its name, place in the window and size.
QStringList geometry_lines(const QWidget& window) {
    QStringList lines;
    lines << QString("window %1x%2").arg(window.width()).arg(window.height());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->isWindow()) continue;
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        lines << QString("%1 %2,%3 %4x%5")
                     .arg(widget->objectName())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(widget->width())
                     .arg(widget->height());
    }
    lines.sort();
    return lines;
}

// A fresh start on the screen of this process, its main window shown.
std::unique_ptr<App> fresh_start() {
    testing::forget_stored_state();
    auto app = std::make_unique<App>(italian_separators());
    app->show();
    return QTest::qWaitForWindowExposed(&app->main_window()) ? std::move(app) : nullptr;
}

} // namespace

class ScaleGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void every_widget_keeps_its_place_at_scale_2() {
        const auto app = fresh_start();
        QVERIFY(app);
        const QStringList at_1 = geometry_lines(app->main_window());
        QCOMPARE(app->main_window().devicePixelRatio(), 1.0);

        QProcess scaled;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "2");
        scaled.setProcessEnvironment(env);
        scaled.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scaled.start(QCoreApplication::applicationFilePath(), {dump_argument});
        QVERIFY(scaled.waitForFinished(30000));
        QCOMPARE(scaled.exitCode(), 0);
        QStringList at_2 =
            QString::fromUtf8(scaled.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!at_2.isEmpty());
        QCOMPARE(at_2.takeFirst(), QString("device pixel ratio 2"));
        QCOMPARE(at_2, at_1);
    }

    // Drawn from the SVG, the icon is as sharp at 1024 pixels as at 16; a
    // bitmap icon would stop at its own size.
    void the_icon_is_drawn_at_every_size() {
        set_program_icon();
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        for (const int side : {16, 48, 256, 1024})
            QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == dump_argument) {
        const auto app = fresh_start();
        if (!app) return 1;
        const MainWindow& window = app->main_window();
        QTextStream out(stdout);
        out << "device pixel ratio " << window.devicePixelRatio() << '\n';
        for (const QString& line : geometry_lines(window))
            out << line << '\n';
        return 0;
    }
    ScaleGeometryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scale_geometry_test.moc"
