// Where windows open: stored places that are no sensible number fall back to
// the designed place, and a window mostly off every screen is brought back.
#include <QtTest>

#include <QSettings>

#include "app_test.h"
#include "ui/app/app.h"
#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/complex/complex_calculator_window.h"

using namespace zelto;
using namespace zelto::testing;

class PlacementTest : public AppTest {
    Q_OBJECT

private slots:
    void cleanup() { stop(); }

    void stored_twips_takes_only_sensible_numbers() {
        QCOMPARE(stored_twips("30"), std::optional<int>(30));
        QCOMPARE(stored_twips(" -450.5 "), std::optional<int>(-450));
        for (const char* text : {"", "abc", "nan", "inf", "-inf", "1e30", "1000001"})
            QCOMPARE(stored_twips(text), std::nullopt);
    }

    void a_window_mostly_off_every_screen_comes_back() {
        const QList<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
        const struct Case {
            QRect window;
            QPoint expected;
        } cases[] = {
            {{100, 100, 300, 400}, {100, 100}},      // on the first screen
            {{1800, 100, 300, 400}, {1800, 100}},    // across both
            {{-200, 50, 300, 400}, {-200, 50}},      // a third still shows
            {{-250, 50, 300, 400}, {0, 50}},         // less than a third shows
            {{30584, 30584, 300, 400}, {2900, 624}}, // far away: the nearest corner
            {{1000, 5000, 300, 400}, {1000, 680}},   // below the first screen
            {{-5000, -5000, 3000, 3000}, {0, 0}},    // larger than any screen
        };
        for (const Case& c : cases) {
            QCOMPARE(brought_on_screen(c.window, screens), c.expected);
        }
    }

    // A damaged store does not send the window away for good.
    // A new window covers neither the main window nor another open one, and
    // stays inside the area: beside the main window first, then beside the others.
    void a_new_window_goes_where_it_covers_no_other() {
        const QRect area{0, 0, 1600, 1000};
        const QRect main{100, 100, 400, 500};
        const struct Case {
            const char* name;
            QSize frame;
            QList<QRect> taken;
        } cases[] = {
            {"nothing else open", {300, 300}, {}},
            {"the registers to the right", {300, 300}, {{508, 100, 300, 300}}},
            {"right and below taken", {300, 300}, {{508, 100, 600, 900}, {100, 608, 400, 300}}},
            {"large", {900, 600}, {{508, 100, 300, 300}}},
            {"crowded: a free corner below the others",
             {200, 200},
             {{508, 100, 1092, 600}, {100, 608, 400, 392}}},
        };
        for (const Case& c : cases) {
            const QRect placed(free_place(c.frame, main, c.taken, area), c.frame);
            QVERIFY2(area.contains(placed), c.name);
            QVERIFY2(!placed.intersects(main), c.name);
            for (const QRect& t : c.taken)
                QVERIFY2(!placed.intersects(t), c.name);
        }
        // No room anywhere: beside the main window, inside the area.
        const QRect full(free_place({300, 300}, main, {area}, area), QSize(300, 300));
        QVERIFY(area.contains(full));
    }

    // Windows larger than the screen's available area are fitted into it.
    void a_window_fits_the_available_area() {
        QWidget window(nullptr, Qt::Window);
        window.resize(5000, 4000);
        window.move(-300, -200);
        fit_available_area(window);
        const QRect area = window.screen()->availableGeometry();
        QVERIFY(window.width() <= area.width());
        QVERIFY(window.height() <= area.height());
        QVERIFY(area.contains(window.geometry()));
    }

    // The calendar and the complex calculator open where they cover neither the
    // main window nor each other, and every window shown lies inside the
    // screen's available area.
    void windows_open_clear_of_the_main_window_and_on_the_screen() {
        start_fresh();
        trigger("cal");
        press("complessi");
        app->press(Key::registers_window);
        app->press(Key::memories_window);
        trigger("tasti");
        const QRect main = app->main_window().frameGeometry();
        QWidget* calendar = app->calendar_window();
        QWidget* complex = app->complex_window();
        QVERIFY(calendar && calendar->isVisible() && complex && complex->isVisible());
        QVERIFY(!calendar->frameGeometry().intersects(main));
        QVERIFY(!complex->frameGeometry().intersects(main));
        QVERIFY(!complex->frameGeometry().intersects(calendar->frameGeometry()));
        const QRect area = app->main_window().screen()->availableGeometry();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowType() == Qt::Popup) continue;
            QVERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(window->objectName() + " " +
                                QString("%1,%2 %3x%4")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
        }
    }

    void a_damaged_stored_place_opens_on_the_screen() {
        forget_stored_state();
        QSettings store("Zelto", "Zelto");
        store.setValue("posizione/verticale", "nan");
        store.setValue("posizione/orrizzontale", "1e30");
        store.sync();
        start();
        QCOMPARE(app->main_window().pos(), QPoint(2, 2)); // 30 twips, the designed place
        app.reset();
        store.setValue("posizione/verticale", "30000");
        store.setValue("posizione/orrizzontale", "30000");
        store.sync();
        start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = app->main_window().frameGeometry();
        QVERIFY2(screen.contains(frame.topLeft()) && frame.right() < screen.right() + 40,
                 qPrintable(QString("%1,%2 on %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(screen.width())
                                .arg(screen.height())));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
