// The colour chooser driven from the main window's Colore menu: typed colours,
// cancel, a drag across the field, and the colour kept across a restart.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <bit>
#include <cstring>
#include <functional>

#include "app_test.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/colour/colour_dialog.h"

using namespace zelto;
using namespace zelto::testing;

// Each test runs on an app started by start_fresh() in init() and ended by stop() in cleanup().
// The helpers find widgets by object name and drive ColourDialog with simulated keys and mouse
// events.
class ColourDialogTest : public AppTest {
    Q_OBJECT

    QColor display_area() const {
        // Reads the Window colour of the main window's Label1 palette. The tests compare it before
        // and after the chooser to see what Command1 and Command2 did.
        return app->main_window().findChild<QLabel*>("Label1")->palette().color(QPalette::Window);
    }

    // Chooses the menu item, and once the chooser shows runs use on it.
    void choose(const char* item, std::function<void(ColourDialog&)> use) {
        // The flag is shared between the copied callback and this frame. After trigger(), the test
        // can then tell that the chooser really opened and that use ran to its end.
        auto used = std::make_shared<bool>(false);
        on_next_modal<ColourDialog>([use, used](ColourDialog* dialog) {
            // A failing QVERIFY returns from this lambda only and leaves used false, so the check
            // after trigger() still fails the test.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            use(*dialog);
            *used = true;
            // Closes the chooser when use left it open, as a use that only reads does, so the
            // modal loop can end. A dialog already closed by Command1 or Command2 is left alone.
            if (dialog->isVisible()) dialog->reject();
        });
        trigger(item);
        QVERIFY(*used);
    }

    // Focus and selectAll come first so the keystrokes replace the box's text instead of adding to
    // it: typing "255" into ROSSO while it holds "64" gives "255", not "64255".
    static void type(ColourDialog& dialog, const char* box, const char* text) {
        auto* edit = dialog.findChild<QLineEdit*>(box);
        QVERIFY2(edit, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void click(ColourDialog& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Sends one synthetic mouse event straight to widget. button is the button that changed, none
    // on a move, and held is the set still down after the event, none after a release. A press,
    // some moves and a release therefore read as a left-button drag.
    static void mouse(QWidget* widget, QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // Reads the float in the 1-based record of vorbex.dmc. Records lie 34 bytes apart and the
    // value is the first 4 bytes of each, so record 17 starts at byte (17 - 1) * 34 = 544. A
    // result of -1 means the file could not be opened or was too short.
    float stored_colour(int record) const {
        QFile file(windows_directory() + "/vorbex.dmc");
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = file.readAll().mid((record - 1) * 34, 4);
        if (bytes.size() != 4) return -1;
        std::uint32_t bits = 0;
        // Walking from byte 3 down to 0 puts byte 0 in the lowest 8 bits, which is a little-endian
        // read; bit_cast then reinterprets those bits as a float.
        for (int i = 3; i >= 0; --i)
            bits = bits << 8 | static_cast<std::uint8_t>(bytes[i]);
        return std::bit_cast<float>(bits);
    }

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    void typed_red_paints_the_display_and_survives_a_restart() {
        const QColor before = display_area();
        choose("sfo", [](ColourDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>("ROSSO")->text(), QString("64"));
            type(d, "ROSSO", "255");
            type(d, "VERDE", "0");
            type(d, "BLUE", "0");
            // The typed RGB values show up in the derived boxes: pure red reads as ton 0, sat 240
            // and lum 120, and the dialog's own Label1 swatch turns red before Command1 is
            // clicked.
            QCOMPARE(d.findChild<QLineEdit*>("ton")->text(), QString("0"));
            QCOMPARE(d.findChild<QLineEdit*>("sat")->text(), QString("240"));
            QCOMPARE(d.findChild<QLineEdit*>("lum")->text(), QString("120"));
            QCOMPARE(d.findChild<QLabel*>("Label1")->palette().color(QPalette::Window),
                     QColor(Qt::red));
            click(d, "Command1");
        });
        QVERIFY(before != QColor(Qt::red));
        QCOMPARE(display_area(), QColor(Qt::red));

        // A second round changes VERDE but leaves with Command2, and the display stays red, so
        // that button drops the edit.
        choose("sfo", [](ColourDialog& d) {
            type(d, "VERDE", "255");
            click(d, "Command2");
        });
        QCOMPARE(display_area(), QColor(Qt::red));

        // Closing the main window must leave 255.0 in record 17, and the red must show again after
        // start().
        app->main_window().close();
        QCOMPARE(stored_colour(17), 255.0f);
        start();
        QCOMPARE(display_area(), QColor(Qt::red));
    }

    // pri paints indica's text blue and sfo_c paints Frame1's background green, while Label1 takes
    // neither colour.
    void each_item_colours_its_own_part() {
        choose("pri", [](ColourDialog& d) {
            type(d, "ROSSO", "0");
            type(d, "VERDE", "0");
            type(d, "BLUE", "255");
            click(d, "Command1");
        });
        choose("sfo_c", [](ColourDialog& d) {
            type(d, "ROSSO", "0");
            type(d, "VERDE", "255");
            type(d, "BLUE", "0");
            click(d, "Command1");
        });
        auto& window = app->main_window();
        QCOMPARE(window.findChild<QLabel*>("indica")->palette().color(QPalette::WindowText),
                 QColor(Qt::blue));
        QCOMPARE(window.findChild<QFrame*>("Frame1")->palette().color(QPalette::Window),
                 QColor(Qt::green));
        QVERIFY(display_area() != QColor(Qt::blue) && display_area() != QColor(Qt::green));
    }

    void captions_follow_the_language() {
        trigger("eng");
        choose("sfo", [](ColourDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Colors"));
            QCOMPARE(d.findChild<QPushButton*>("Command2")->text(), QString("CANCEL"));
            QCOMPARE(d.findChild<QLabel*>("label5")->text(), QString("Brightness"));
        });
    }

    void dragging_across_the_field_moves_the_marker() {
        choose("sfo", [this](ColourDialog& d) {
            auto* field = d.findChild<QWidget*>("Label9");
            auto* marker = d.findChild<QWidget*>("Image2");
            auto* hue = d.findChild<QLineEdit*>("ton");
            auto* sat = d.findChild<QLineEdit*>("sat");
            // The press at (20, 150) hides the marker. Each move to (x, 150 - x) sets ton to
            // round(x * 15 / 11.06) and sat to round(240 - (150 - x) * 15 / 11.81). For x = 60
            // that is ton 900 / 11.06 ≈ 81.4, giving 81, and sat 240 - 1350 / 11.81 ≈ 125.7,
            // giving 126, while the marker moves right at every step.
            mouse(field, QEvent::MouseButtonPress, {20, 150});
            QVERIFY(!marker->isVisible());
            int last_left = -1;
            for (int x : {20, 60, 100, 140}) {
                mouse(field, QEvent::MouseMove, {x, 150 - x});
                QCOMPARE(hue->text().toInt(), qRound(x * 15 / 11.06));
                QCOMPARE(sat->text().toInt(), qRound(240 - (150 - x) * 15 / 11.81));
                QVERIFY(marker->x() > last_left);
                last_left = marker->x();
            }
            // After the release the marker shows again, centred within 2 pixels of (140, 10).
            // Subtracting the field's position relies on marker and field sharing a parent.
            mouse(field, QEvent::MouseButtonRelease, {140, 10});
            QVERIFY(marker->isVisible());
            // The marker's centre is where the pointer left it.
            QVERIFY(qAbs(marker->geometry().center().x() - field->x() - 140) <= 2);
            QVERIFY(qAbs(marker->geometry().center().y() - field->y() - 10) <= 2);
            const QColor swatch = d.findChild<QLabel*>("Label1")->palette().color(QPalette::Window);
            // After Command1 the display must differ from (64, 191, 191).
            QCOMPARE(swatch.red(), d.findChild<QLineEdit*>("ROSSO")->text().toInt());
            click(d, "Command1");
        });
        QVERIFY(display_area() != QColor(64, 191, 191));
    }
};

QTEST_MAIN(ColourDialogTest)
#include "colour_dialog_test.moc"
