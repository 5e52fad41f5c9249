// The main window driven as a user drives it: clicks, typing, menus, folding,
// the companions and the settings written on the way.
#include <QtTest>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

#include <vector>

#include "core/text/languages.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"

#include "app_test.h"
#include "menu_outline.h"

using namespace zelto;
using namespace zelto::testing;

// Stands in for the sound server: keeps what it was given.
class RecordingSounds : public SoundBackend {
public:
    // Keeps references rather than copies, so the list and vector handed in must outlive every
    // call to load or play; the test below makes them locals and then hands this backend to the
    // app's sounds.
    RecordingSounds(QStringList& loaded, std::vector<int>& played)
        : loaded_(loaded), played_(played) {}
    void load(int index, const QString& path) override {
        // Only the file name is kept, not its folder, so the expected list reads "0 numero.wav"
        // wherever the sounds are installed.
        loaded_.append(QString::number(index) + " " + QFileInfo(path).fileName());
    }
    // Plays are kept in order, so a test can compare the whole sequence of sounds as well as their
    // count.
    void play(int index) override { played_.push_back(index); }

private:
    QStringList& loaded_;
    std::vector<int>& played_;
};

// Each test runs against a freshly started application and stops it afterwards, through init and
// cleanup below.
class MainWindowTest : public AppTest {
    Q_OBJECT

    QString display() const {
        // The display is found by its object name; its text carries the Italian separators the
        // tests start with, a comma for decimals and a dot for thousands.
        return app->main_window().findChild<QLabel*>("visualizzatore")->text();
    }
    // A missing button fails with its name as the message instead of passing a null pointer to
    // mouseClick.
    void click(const char* name) {
        auto* button = app->main_window().findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QByteArray settings_bytes() const {
        // An absent file gives an empty array, which the first-start test relies on to show that
        // nothing was written before the exit.
        QFile file(windows_directory() + "/vorbex.dmc");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    // Keying 1 then 2 makes 12, entra pushes it, and 3 added gives 15,00; then 5 divided by 0
    // shows Errore instead of a number.
    void clicks_compute_in_the_display() {
        for (const char* name : {"Command1_1", "Command1_2", "entra", "Command1_3", "addizione"})
            click(name);
        QCOMPARE(display(), QString("15,00"));
        for (const char* name : {"Command1_5", "entra", "Command1_0", "divisione"})
            click(name);
        QCOMPARE(display(), QString("Errore"));
    }

    // The keyboard goes to entra, so it must hold the focus from the start; a typed dot becomes
    // the decimal comma, so 1234.5 shows as 1.234,5 and, after Return and 2*, doubles to 2.469,00.
    void typing_on_the_keyboard_reaches_the_keys() {
        auto* entra = app->main_window().entra();
        QCOMPARE(QApplication::focusWidget(), entra);
        QTest::keyClicks(entra, "1234.5");
        QCOMPARE(display(), QString("1.234,5"));
        QTest::keyClick(entra, Qt::Key_Return);
        QTest::keyClicks(entra, "2*");
        QCOMPARE(display(), QString("2.469,00"));
        QTest::keyClick(entra, Qt::Key_Backspace); // nothing keyed: nothing to delete
        QTest::keyClick(entra, Qt::Key_Escape);    // Giu rolls the stack down
        QCOMPARE(display(), QString("0,00"));
        click("Command1_9");
        QCOMPARE(QApplication::focusWidget(), entra); // a click hands the focus back
    }

    // With the program's own sounds chosen, each key hands its sound to the
    // sounds' player, which was given the four files first.
    void key_sounds_reach_the_player() {
        QStringList loaded;
        std::vector<int> played;
        // Starting the player loads the four files in index order before any key is pressed, which
        // the next line checks.
        app->sounds().start(std::make_unique<RecordingSounds>(loaded, played));
        QCOMPARE(loaded, QStringList({"0 numero.wav", "1 tasto.wav", "2 yes.wav", "3 ahi.wav"}));
        trigger("suo1"); // the choice sounds like a key
        click("Command1_7");
        click("entra");
        click("Command1_0");
        click("divisione");
        // The indices are taken from the Sound enum, so the expected sequence follows it; dividing
        // 7 by 0 makes the last play error, and after suo2 the count stays at six.
        const auto digit = static_cast<int>(Sound::digit), key = static_cast<int>(Sound::key),
                   error = static_cast<int>(Sound::error);
        QCOMPARE(played, (std::vector<int>{key, digit, key, digit, key, error}));
        trigger("suo2"); // silent keys
        click("Command1_7");
        QCOMPARE(played.size(), std::size_t{6});
    }

    // Mem, Ric or dec waiting for its digit shows in the display strip.
    void a_key_waiting_for_its_digit_is_marked() {
        // The strip starts hidden; Sto marks Mem, an operator extends the mark to "Mem +", and the
        // digit that completes the command hides it again.
        auto* mark = app->main_window().findChild<QLabel*>("attesa");
        QVERIFY(mark && !mark->isVisible());
        click("Sto");
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QString("Mem"));
        click("addizione");
        QCOMPARE(mark->text(), QString("Mem +"));
        click("Command1_1");
        QVERIFY(!mark->isVisible());
    }

    void language_items_recaption_and_store_the_choice() {
        auto* giu = app->main_window().findChild<QPushButton*>("giu");
        trigger("usa");
        // The settings file is read at fixed offsets that are multiples of 34; the two bytes for
        // the date format become 01 00 after usa, and the language entry reads as 02 00 followed
        // by the letters of the code, here e and n.
        QCOMPARE(settings_bytes().mid(11 * 34, 2), QByteArray::fromHex("0100"));
        QCOMPARE(app->main_window().findChild<QPushButton*>("Command1_10")->text(), QString("."));
        trigger("eng");
        QCOMPARE(giu->text(), QString("Down"));
        QCOMPARE(settings_bytes().mid(13 * 34, 4), QByteArray::fromHex("0200656e"));
        QVERIFY(app->main_window().findChild<QAction*>("eng")->isChecked());
        trigger("ita");
        QCOMPARE(giu->text(), QString("GIU"));
    }

    // A first start takes its language and date order from the system; the exit
    // writes them with the other settings, so that the next start keeps them.
    void tooltips_follow_the_language() {
        // Every push button and the four named labels must carry a tooltip, so a new key without
        // one fails with its object name.
        auto& window = app->main_window();
        for (auto* key : window.findChildren<QPushButton*>())
            QVERIFY2(!key->toolTip().isEmpty(), qPrintable(key->objectName()));
        for (const char* name : {"movimento", "fin_data", "fin_n", "controll"})
            QVERIFY2(!window.findChild<QLabel*>(name)->toolTip().isEmpty(), name);
        auto tip = [&](const char* name) {
            return window.findChild<QPushButton*>(name)->toolTip();
        };
        QCOMPARE(tip("clx"), QString("Azzera X\nTastiera: Canc"));
        trigger("eng");
        QCOMPARE(tip("clx"), QString("Clears X\nKeyboard: Del"));
        QCOMPARE(tip("avanti"), QString("Shows the next movement\nKeyboard: Alt+W"));
        QCOMPARE(window.findChild<QLabel*>("fin_n")->toolTip(),
                 QString("Number of the movement shown"));
        trigger("spa");
        QCOMPARE(tip("giu"), QString("Gira X, Y, Z y T hacia abajo: cada uno toma el valor de "
                                     "arriba y T toma X\nTeclado: Esc \u00b7 G \u00b7 w"));
        trigger("usa");
        QCOMPARE(tip("Command1_10").left(13), QString("Escribe . en "));
    }

    void the_first_start_keeps_what_it_chose() {
        QVERIFY(settings_bytes().isEmpty());
        // The choice is set straight in the state, as the system would have made it, so only the
        // exit can have put it in the file.
        app->state().settings.lang_code = "de"; // as a German system would have chosen
        app->state().settings.us_date_format = true;
        app->close_program();
        const QByteArray file = settings_bytes();
        // The same offsets as the language test: the US date order as 01 00, then the code de
        // after its length 2, and the sound mode left at 01 00.
        QCOMPARE(file.mid(11 * 34, 2), QByteArray::fromHex("0100"));
        QCOMPARE(file.mid(13 * 34, 4), QByteArray::fromHex("02006465"));
        QCOMPARE(file.mid(15 * 34, 2), QByteArray::fromHex("0100")); // the sound mode, as before
        start();
        QCOMPARE(app->state().settings.lang_code, std::string("de"));
        QVERIFY(app->state().settings.us_date_format);
    }

    // In these outlines a trailing ">" marks a submenu, a "*" a checkable item and a doubled space
    // a separator.
    void menus_hold_their_commands_in_order_with_their_check_marks() {
        auto& window = app->main_window();
        const auto outline = [&window](const char* menu) {
            return menu_outline(window.findChild<QMenu*>(menu));
        };
        QCOMPARE(menu_outline(window.menuBar()),
                 QString("menu> M_colore> suono> tastiera> info aiuto"));
        // The register's plan, loan, time value and spreadsheet items, and undo, redo and
        // the tape, sit between separators.
        QCOMPARE(outline("menu"),
                 QString("ling> gui formato> piano* cal importa esporta  piano_amm "
                         "prestito valore_tempo copia_registro incolla_righe  annulla_tasto "
                         "ripristina_tasto nastro  riprendi* fine"));
        // One checkable item a language, in the order of the language list.
        QString languages;
        // The expected language menu is built from the language list itself, each item followed by
        // "* ", and trimmed so the last space goes.
        for (const LanguageInfo& info : interface_languages)
            languages += QString::fromLatin1(info.menu_item.data(),
                                             static_cast<qsizetype>(info.menu_item.size())) +
                         "* ";
        QCOMPARE(outline("ling"), languages.trimmed());
        QVERIFY(outline("ling").startsWith("ita* eng* deu* spa* fra*"));
        QCOMPARE(outline("formato"), QString("eur* usa*"));
        QCOMPARE(outline("M_colore"), QString("disp> calc>"));
        QCOMPARE(outline("disp"), QString("sfo pri"));
        QCOMPARE(outline("calc"), QString("sfo_c"));
        QCOMPARE(outline("suono"), QString("suo1* suo* suo2*"));
        QCOMPARE(outline("tastiera"), QString("tasti*"));
        QCOMPARE(window.findChild<QAction*>("aiuto")->text(), QString("?"));
    }

    void menu_commands_press_their_keys_or_ask_the_host() {
        // A window of its own: the application's would open a file dialog.
        const CalcState state;
        std::vector<Key> pressed;
        // The callback only collects keys, so no item can open a dialog; both info and aiuto
        // resolve to keys the host handles, and gui and aiuto both give Key::help.
        MainWindow window(state, italian_separators(),
                          [&pressed](Key key) { pressed.push_back(key); });
        for (const char* name :
             {"eng", "info", "aiuto", "gui", "sfo_c", "esporta", "importa", "riprendi"})
            window.findChild<QAction*>(name)->trigger();
        const std::vector<Key> keys = {Key::menu_english,
                                       Key::menu_about,
                                       Key::help,
                                       Key::help,
                                       Key::menu_keypad_back_colour,
                                       Key::menu_export_flows,
                                       Key::menu_import_flows,
                                       Key::menu_resume};
        QVERIFY(pressed == keys);
    }

    void folding_survives_a_restart_with_the_position() {
        auto& window = app->main_window();
        // Typing q folds the window to under half its height; the folded state and the place must
        // both survive the close and the new start.
        const int full = window.height();
        QTest::keyClicks(window.entra(), "q");
        const int folded = window.height();
        QVERIFY(folded < full / 2);
        window.move(300, 200);
        const QPoint place = window.frameGeometry().topLeft();
        window.close();
        // The folded state is stored as the string "-1" under posizione/pic in the settings kept
        // by QSettings.
        QCOMPARE(QSettings("Zelto", "Zelto").value("posizione/pic").toString(), QString("-1"));
        start();
        QCOMPARE(app->main_window().height(), folded);
        QCOMPARE(app->main_window().frameGeometry().topLeft(), place);
        click("piccolo");
        QCOMPARE(app->main_window().height(), full);
    }

    void registers_window_shows_the_stack() {
        // Pushing 4, 3, 2 and 1 in turn leaves 1 in X and 4 in T, since each entra lifts the stack
        // by one.
        for (const char* name : {"Command1_4", "entra", "Command1_3", "entra", "Command1_2",
                                 "entra", "Command1_1", "regist"})
            click(name);
        auto* registers = app->registers_window();
        QVERIFY(registers && registers->isVisible());
        auto value = [&](const char* name) { return registers->findChild<QLabel*>(name)->text(); };
        QCOMPARE(value("Regx"), QString("1,00"));
        QCOMPARE(value("Regy"), QString("2,00"));
        QCOMPARE(value("regZ"), QString("3,00"));
        QCOMPARE(value("regT"), QString("4,00"));
        click("entra"); // the open window follows every change
        // Entra copies X into Y and lifts the rest, so the old Z, 3, reaches T and the old T falls
        // off the stack.
        QCOMPARE(value("regT"), QString("3,00"));
        QTest::mouseClick(registers->findChild<QPushButton*>("cambia"), Qt::LeftButton);
        QCOMPARE(value("Regx"), QString("4,00")); // R holds the old T
        // F4 keyed in the main window hides the registers window, so its key reaches the companion
        // from outside it.
        QTest::keyClick(app->main_window().entra(), Qt::Key_F4);
        QVERIFY(!registers->isVisible());
    }

    void memories_window_follows_the_memories() {
        // Keying 7, then Sto and 3 stores 7 in memory 3, whose label is Label1_3; the decimals key
        // then redraws it with four places.
        for (const char* name : {"Command1_7", "Sto", "Command1_3", "memorie"})
            click(name);
        auto* memories = app->memories_window();
        QVERIFY(memories && memories->isVisible());
        QCOMPARE(memories->findChild<QLabel*>("Label1_3")->text(), QString("7,00"));
        for (const char* name : {"decimali", "Command1_4"})
            click(name);
        QCOMPARE(memories->findChild<QLabel*>("Label1_3")->text(), QString("7,0000"));
        // Label1_15 stays hidden, so not every memory label is shown in the window.
        QVERIFY(!memories->findChild<QLabel*>("Label1_15")->isVisible());
    }

    void register_keys_fill_the_labels_and_run_solves() {
        auto& window = app->main_window();
        auto label = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
        // Typing a date followed by d enters the first movement, so the number shown and the check
        // both read 1.
        QTest::keyClicks(window.entra(), "01:01:2000d");
        QCOMPARE(label("fin_data"), QString("01/01/2000"));
        QCOMPARE(label("fin_n"), QString("1"));
        QCOMPARE(label("controll"), QString("1"));
        QTest::keyClicks(window.entra(), "1000v01:01:2001d1100S");
        click("valore_attuale");
        QCOMPARE(label("fin_n"), QString("2"));
        // After the second movement and the present-value key, the check drops to 0 while the
        // movement number rises to 2.
        QCOMPARE(label("controll"), QString("0"));
        click("anticipati");
        QCOMPARE(display(), QString("9,97"));
        // The solve shows a busy cursor while it runs; a leftover override cursor would mean it
        // was not restored.
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again
    }

    void clipboard_carries_x() {
        for (const char* name : {"Command1_2", "Command1_10", "Command1_5", "copia"})
            click(name);
        // The clipboard gets X with a dot as decimal separator and a leading space, not the
        // display's comma; pasting 12.75 back shows 12,75.
        QCOMPARE(QApplication::clipboard()->text(), QString(" 2.5"));
        QApplication::clipboard()->setText("12.75");
        click("incolla");
        QCOMPARE(display(), QString("12,75"));
    }
};

// QTEST_MAIN makes the application and runs each private slot; the moc include is needed because
// the Q_OBJECT classes are declared in this file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
