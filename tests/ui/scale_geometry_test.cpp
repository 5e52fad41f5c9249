// The main window keeps its proportions on a high-DPI screen: at scale factors
// 1.25, 1.5 and 2, and on a screen of 192 dpi, every widget has the geometry it
// has at 1, in device-independent pixels, and is drawn with that many more
// device pixels. Each scaled run is a second start of this program, which
// prints what it laid out. The
// window icon is drawn from its SVG at the sizes of every screen.
#include <QtTest>

#include <QLibrary>
#include <QProcess>

#include "ui/app/program_icon.h"
#include "ui/base/data_files.h"
#include "ui/calc/main_window.h"
#include "ui/icon/draw_icon.h"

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
    void every_widget_keeps_its_place_when_scaled_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("ratio");
        QTest::newRow("scale 1.25") << "QT_SCALE_FACTOR"
                                    << "1.25" << 1.25;
        QTest::newRow("scale 1.5") << "QT_SCALE_FACTOR"
                                   << "1.5" << 1.5;
        QTest::newRow("scale 2") << "QT_SCALE_FACTOR"
                                 << "2" << 2.0;
        // A screen that reports 192 dots an inch is drawn at twice the pixels.
        QTest::newRow("192 dpi") << "QT_FONT_DPI"
                                 << "192" << 2.0;
    }

    void every_widget_keeps_its_place_when_scaled() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(double, ratio);
        const auto app = fresh_start();
        QVERIFY(app);
        const QStringList at_1 = geometry_lines(app->main_window());
        QCOMPARE(app->main_window().devicePixelRatio(), 1.0);

        QProcess scaled;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(variable, value);
        scaled.setProcessEnvironment(env);
        scaled.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scaled.start(QCoreApplication::applicationFilePath(), {dump_argument});
        QVERIFY(scaled.waitForFinished(30000));
        QCOMPARE(scaled.exitCode(), 0);
        QStringList at_scale =
            QString::fromUtf8(scaled.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!at_scale.isEmpty());
        QCOMPARE(at_scale.takeFirst(), QString("device pixel ratio %1").arg(ratio));
        QCOMPARE(at_scale, at_1);
    }

    // The sizes window managers ask for, and for a scaled screen the same
    // sizes in its device pixels.
    void the_icon_sizes_follow_the_largest_scale() {
        QCOMPARE(program_icon_sizes(1), (QList<int>{16, 32, 64, 128}));
        QCOMPARE(program_icon_sizes(2), (QList<int>{16, 32, 64, 128, 256}));
        QCOMPARE(program_icon_sizes(1.25), (QList<int>{16, 20, 32, 40, 64, 80, 128, 160}));
    }

    // The module draws the SVG into one sharp pixmap a size; a file that is
    // not a picture draws nothing.
    void the_icon_module_draws_the_svg_at_each_size() {
        QLibrary module(ZELTO_ICON_MODULE);
        const auto draw = reinterpret_cast<DrawIcon>(module.resolve(draw_icon_symbol));
        QVERIFY2(draw, qPrintable(module.errorString()));
        const QString svg = data_file("../icons/hicolor/scalable/apps/zelto.svg");
        QVERIFY(!svg.isEmpty());
        QIcon icon;
        QVERIFY(!draw(QCoreApplication::applicationFilePath(), {16}, icon));
        QVERIFY(icon.isNull());

        const QList<int> sizes = program_icon_sizes(2);
        QVERIFY(draw(svg, sizes, icon));
        QCOMPARE(icon.availableSizes().size(), sizes.size());
        for (const int side : sizes) {
            const QImage image = icon.pixmap(side, side).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // Drawn, not scaled from another size: the middle is painted.
            QVERIFY2(qAlpha(image.pixel(side / 2, side / 2)) > 0,
                     qPrintable(QString::number(side)));
        }
        QVERIFY(module.unload());
        // The pixmaps are the program's own: they outlive the module.
        QCOMPARE(icon.pixmap(256, 256).size(), QSize(256, 256));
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
