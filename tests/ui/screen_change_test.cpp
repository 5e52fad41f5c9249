// A window moved to a screen of another scale is drawn again at that scale:
// two screens side by side, the second at twice the pixels, and the main
// window taken from one to the other keeps its layout in device-independent
// pixels while its picture gains the pixels of the new screen.
#include <QtTest>

#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "ui/calc/main_window.h"

#include "app_test.h"

using namespace zelto;

namespace {

// The two screens, for Qt's offscreen platform.
constexpr const char* two_screens = R"({
  "screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "right", "x": 1000, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
  ]
})";

QList<QRect> child_geometry(const QWidget& window) {
    QList<QRect> places;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->isWindow())
            places << QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    return places;
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void a_window_moved_to_a_denser_screen_is_drawn_at_its_scale() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        testing::forget_stored_state();
        App app(italian_separators());
        app.show();
        MainWindow& window = app.main_window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.windowHandle()->setScreen(screens[0]);
        QTRY_COMPARE(window.screen(), screens[0]);
        QCOMPARE(window.devicePixelRatio(), 1.0);
        const QSize size = window.size();
        const QList<QRect> places = child_geometry(window);
        const QImage at_1 = window.grab().toImage();
        QCOMPARE(at_1.size(), size);

        window.move(screens[1]->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(window.screen(), screens[1]);
        QTRY_COMPARE(window.devicePixelRatio(), 2.0);
        QCOMPARE(window.size(), size);
        QCOMPARE(child_geometry(window), places);
        const QImage at_2 = window.grab().toImage();
        QCOMPARE(at_2.size(), size * 2);
        QCOMPARE(at_2.devicePixelRatio(), 2.0);
        // The same picture in more pixels: scaled down, it differs from the
        // first by a grey level or two on average (edges of text and lines).
        const QImage back = at_2.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(at_1.format());
        qint64 difference = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                difference += std::abs(qGray(back.pixel(x, y)) - qGray(at_1.pixel(x, y)));
        QVERIFY2(difference / (size.width() * size.height()) < 8,
                 qPrintable(QString::number(difference / (size.width() * size.height()))));

        // And back, at 1 again.
        window.move(QPoint(40, 40));
        QTRY_COMPARE(window.devicePixelRatio(), 1.0);
        QCOMPARE(window.grab().toImage().size(), size);
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly) || config.write(two_screens) < 0) return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_change_test.moc"
