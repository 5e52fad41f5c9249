// The state file's and the notes pad's dialogs on real widgets: a save writes
// the file, a replaced file is asked about, a failure keeps the dialog and the
// old file; the pad appends files, keeps quotes and commas, and asks before
// changed notes are dropped.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app_test.h"
#include "core/shell/state_file.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/notes_window.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// Answers the next message box with the button whose text is answer, keeping its text.
void answer_next_box(const QString& answer, std::shared_ptr<QString> text) {
    // The handler runs later, when the next message box is modal. The shared string outlives this
    // call, so the caller can read the box's text after the box has closed.
    on_next_modal<QMessageBox>([answer, text](QMessageBox* box) {
        *text = box->text();
        // Button texts are compared with their '&' mnemonic marks removed, so "&No" matches the
        // answer "No".
        for (auto* button : box->buttons())
            if (button->text().remove('&') == answer) {
                button->click();
                return;
            }
        // No button carried the answer, so the box is rejected rather than left open.
        box->reject();
    });
}

// A file that cannot be opened gives the marker "<missing>" instead of empty bytes, so it never
// compares equal to an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test runs on a freshly started app whose stored state was forgotten first. The temporary
// folder is shared by every test and emptied after each one.
class StateNotesTest : public AppTest {
    Q_OBJECT

    QTemporaryDir dir;

    // Sends a calculator key straight to the app, without the keyboard.
    void press(Key key) { app->press(key); }
    // Digits go as real key clicks into the main window's entry widget.
    void type(const char* digits) { QTest::keyClicks(app->main_window().entra(), digits); }

    // Chooses name in the test's folder in the next file dialog; then cancels
    // the dialog if it is still open.
    void pick(const QString& name) {
        // The full path is captured by value because the handler runs only once the dialog is
        // modal.
        on_next_modal<FileDialog>([path = dir.filePath(name)](FileDialog* dialog) {
            if (!dialog->choose(path)) dialog->reject();
        });
    }

private slots:
    void initTestCase() {
        // The data folder of the resumed state, out of the user's home.
        QVERIFY(dir.isValid());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        // With these names and the XDG_DATA_HOME set above, the resume file lands at
        // dir/data/Zelto/Zelto/riprendi.95d, the path checked further down.
        QCoreApplication::setOrganizationName("Zelto");
        QCoreApplication::setApplicationName("Zelto");
    }

    // Stored state is forgotten before "cartella" is set to the test folder, so the app starts
    // from that one stored value alone.
    void init() {
        QVERIFY(dir.isValid());
        forget_stored_state();
        store_position("cartella", dir.path());
        start();
    }
    // The app is stopped before the folder is emptied so nothing writes into it afterwards.
    // removeRecursively deletes the folder itself, so it is made again for the next test's init.
    void cleanup() {
        stop();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void a_saved_state_loads_back_and_a_replaced_file_is_asked_about() {
        type("125");
        press(Key::enter);
        pick("conto");
        press(Key::save);
        // The dialog was given "conto" and the file comes out as "conto.95d": the save adds the
        // extension.
        const QString path = dir.filePath("conto.95d");
        const QByteArray saved = contents(path);
        // The file has a fixed size of 1915 * 25 = 47875 bytes, whatever the stack holds.
        QCOMPARE(saved.size(), qsizetype(1915 * 25));

        // No leaves the file as it was and the dialog open.
        type("7");
        auto question = std::make_shared<QString>();
        auto stayed_open = std::make_shared<bool>(false);
        // Inside the file dialog's handler, a second handler waits for the overwrite question that
        // choosing an existing file raises. A false from choose means the dialog stayed open.
        on_next_modal<FileDialog>([&](FileDialog* dialog) {
            answer_next_box("No", question);
            *stayed_open = !dialog->choose(path);
            dialog->reject();
        });
        press(Key::save);
        QVERIFY(*stayed_open);
        QCOMPARE(*question, QString("Il file esiste.\nVuoi sovrascriverlo?"));
        // Answering No left the earlier bytes exactly as they were.
        QCOMPARE(contents(path), saved);

        CalcState expected;
        // The saved bytes are parsed directly; an empty error string means they read cleanly into
        // expected.
        QCOMPARE(read_state_file({reinterpret_cast<const std::uint8_t*>(saved.constData()),
                                  static_cast<std::size_t>(saved.size())},
                                 expected),
                 std::string());
        pick("conto.95d");
        press(Key::load);
        // reg_x must match the parsed file, and reg_y must be the 125 that was saved, not the 7
        // typed afterwards.
        QCOMPARE(app->state().calc.stack.reg_x, expected.calc.stack.reg_x);
        QCOMPARE(app->state().calc.stack.reg_y, 125.0);
    }

    void a_failed_save_or_load_keeps_the_dialog_the_file_and_the_state() {
        // A plain file stands where the save expects a folder, so blocker + "/x.95d" cannot be
        // created.
        const QString blocker = dir.filePath("plain");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        file.close();
        auto message = std::make_shared<QString>();
        auto stayed_open = std::make_shared<bool>(false);
        on_next_modal<FileDialog>([&](FileDialog* dialog) {
            answer_next_box("OK", message);
            *stayed_open = !dialog->choose(blocker + "/x.95d");
            dialog->reject();
        });
        press(Key::save);
        QVERIFY(*stayed_open);
        QCOMPARE(*message, QString("Impossibile aprire il file!\nil file non esiste"));
        // The failed save did not touch the file in the way.
        QCOMPARE(contents(blocker), QByteArray("not a folder"));

        // A text that says it is 40 bytes long.
        QByteArray bad(1915 * 25, '\0');
        // Offset 5 * 25 = 125 gets the byte 40; every other byte of the 47875 stays zero.
        bad[5 * 25] = 40;
        QFile bad_file(dir.filePath("bad.95d"));
        QVERIFY(bad_file.open(QIODevice::WriteOnly));
        bad_file.write(bad);
        bad_file.close();
        // Entering 42 puts it in both x and y, as the checks below show, so any change made by the
        // failed load would be visible.
        type("42");
        press(Key::enter);
        message->clear();
        on_next_modal<FileDialog>([&](FileDialog* dialog) {
            answer_next_box("OK", message);
            *stayed_open = !dialog->choose(dir.filePath("bad.95d"));
            dialog->reject();
        });
        press(Key::load);
        QVERIFY(*stayed_open);
        QCOMPARE(*message, QString("Impossibile aprire il file!"));
        // Both levels are still 42, so the failed load left the state as it was.
        QCOMPARE(app->state().calc.stack.reg_x, 42.0);
        QCOMPARE(app->state().calc.stack.reg_y, 42.0);
    }

    void note_hides_and_shows_the_pad_with_its_text_and_exit_empties_it() {
        press(Key::notes);
        NotesWindow* pad = app->notes_window();
        QVERIFY(pad && pad->isVisible());
        pad->note()->setPlainText("conto, \"rata\"");
        // Marks the text as saved, so hiding and exiting below ask nothing.
        pad->mark_saved();
        press(Key::notes);
        QVERIFY(!pad->isVisible());
        press(Key::notes);
        QVERIFY(pad->isVisible());
        QCOMPARE(pad->text(), QString("conto, \"rata\""));
        // Exiting destroys the pad, so the app no longer hands one out, and the open flag in the
        // state is cleared.
        pad->findChild<QAction*>("esci")->trigger(); // unchanged: no question
        QVERIFY(app->notes_window() == nullptr);
        QVERIFY(!app->state().windows.notes_window_open);
        press(Key::notes);
        // A pad opened after exit starts empty; the earlier text is gone.
        QCOMPARE(app->notes_window()->text(), QString());
    }

    void notes_files_keep_their_text_and_append() {
        press(Key::notes);
        NotesWindow* pad = app->notes_window();
        const QString note = "Rata: 1.250,00 \"fissa\", poi 3,5%\nseconda riga, \"x\"";
        pad->note()->setPlainText(note);
        pick("note");
        pad->findChild<QAction*>("salva")->trigger();
        // A successful save clears the changed mark.
        QVERIFY(!pad->changed());
        // The pad was given "note" and wrote "note.txt": the extension is added.
        const QString path = dir.filePath("note.txt");
        QVERIFY(QFile::exists(path));

        pad->note()->clear();
        // The emptied pad counts as unchanged, so opening a file below meets no question.
        pad->mark_saved();
        pick("note.txt");
        pad->findChild<QAction*>("apri")->trigger();
        // Opening appends the file's text, which gains a trailing newline.
        QCOMPARE(pad->text(), note + "\n");
        pick("note.txt");
        pad->findChild<QAction*>("apri")->trigger();
        // A second open appends another copy after the first, and appending does not mark the
        // notes as changed.
        QCOMPARE(pad->text(), note + "\n" + note + "\n");
        QVERIFY(!pad->changed());
    }

    // Tab leaves the pad's text alone; Ctrl+Tab types a tab.
    void tab_moves_on_and_ctrl_tab_types_a_tab() {
        press(Key::notes);
        QPlainTextEdit* note = app->notes_window()->note();
        note->setFocus();
        QTest::keyClicks(note, "a");
        // Plain Tab inserts nothing, so a single tab in "a\tb" can come only from Ctrl+Tab.
        QTest::keyClick(note, Qt::Key_Tab);
        QTest::keyClick(note, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(note, "b");
        QCOMPARE(note->toPlainText(), QString("a\tb"));
    }

    void changed_notes_are_not_dropped_without_a_question() {
        press(Key::notes);
        app->notes_window()->note()->insertPlainText("da salvare");
        auto question = std::make_shared<QString>();
        // Annulla keeps the pad open with its text, and the open flag in the state stays set.
        answer_next_box("Annulla", question);
        app->notes_window()->findChild<QAction*>("esci")->trigger();
        QCOMPARE(*question, QString("Le note sono cambiate. Vuoi salvarle?"));
        QVERIFY(app->notes_window() && app->notes_window()->isVisible());
        QVERIFY(app->state().windows.notes_window_open);

        // The same shared string is reused; Non salvare closes the pad without saving.
        answer_next_box("Non salvare", question);
        app->notes_window()->findChild<QAction*>("esci")->trigger();
        QVERIFY(app->notes_window() == nullptr);
        QVERIFY(!app->state().windows.notes_window_open);
    }

    void a_checked_resume_brings_the_calculator_back_and_moves_a_damaged_file_aside() {
        // Checks the resume option, so closing the main window keeps the state for the next start.
        trigger("riprendi");
        type("12");
        press(Key::enter);
        type("5");
        press(Key::store);
        type("3");
        press(Key::registers_window);
        const auto levels = std::pair{app->state().calc.stack.reg_x, app->state().calc.stack.reg_y};
        const double memory = app->state().calc.memories[4];
        // Closing the main window ends the session; start then begins a new one that should
        // resume.
        app->main_window().close();
        start();
        // The state comes back once the main window is on the screen.
        QTRY_COMPARE((std::pair{app->state().calc.stack.reg_x, app->state().calc.stack.reg_y}),
                     levels);
        QCOMPARE(app->state().calc.memories[4], memory);
        QVERIFY(app->registers_window() && app->registers_window()->isVisible());
        QVERIFY(app->main_window().findChild<QAction*>("riprendi")->isChecked());

        // XDG_DATA_HOME from initTestCase, then organization and application name, then the resume
        // file.
        const QString path = dir.path() + "/data/Zelto/Zelto/riprendi.95d";
        app->main_window().close();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(5 * 25);
        file.write("\x28"); // entry_text says 40 bytes
        file.close();
        auto message = std::make_shared<QString>();
        // The handler is set before start because the message about the moved file comes up while
        // the app is starting.
        answer_next_box("OK", message);
        start();
        QTRY_VERIFY(!message->isEmpty());
        // The message ends with the new name: the damaged file gained ".bad".
        QVERIFY2(message->endsWith(path + ".bad"), qPrintable(*message));
        QVERIFY(QFile::exists(path + ".bad"));
        QVERIFY(!QFile::exists(path));
        // The damaged file was not loaded, so the calculator starts from zero.
        QCOMPARE(app->state().calc.stack.reg_y, 0.0);
    }

    // The always-on-top mark follows a loaded state, and tells the truth: it is
    // checked exactly when the windows stay on top, after a load of either
    // setting and after the next click.
    void the_on_top_mark_tells_whether_the_windows_are_on_top() {
        // Checks that the mark, the state's setting and the stay-on-top flag of both the main and
        // the registers window all agree.
        const auto truthful = [this](const char* when) {
            const bool marked = app->main_window().findChild<QAction*>("piano")->isChecked();
            QVERIFY2(marked == app->state().windows.always_on_top, when);
            const QList<QWidget*> windows = {&app->main_window(), app->registers_window()};
            for (QWidget* window : windows)
                QVERIFY2(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == marked,
                         qPrintable(QString("%1: %2").arg(when, window->objectName())));
        };
        // The registers window is opened first so it exists for the flag checks. "off" is saved
        // before the first click and "on" after it.
        press(Key::registers_window);
        pick("off");
        press(Key::save);
        app->main_window().findChild<QAction*>("piano")->trigger();
        pick("on");
        press(Key::save);
        // Loads each of the two files once from each starting setting, four loads in all.
        for (const bool was_on : {false, true}) {
            for (const char* file : {"on.95d", "off.95d"}) {
                // A click brings the setting to the wanted start before the load.
                if (app->state().windows.always_on_top != was_on)
                    app->main_window().findChild<QAction*>("piano")->trigger();
                pick(file);
                press(Key::load);
                QVERIFY(app->registers_window()->isVisible());
                truthful(qPrintable(QString("after loading %1").arg(file)));
                // The click after a load flips the mark and both windows together.
                app->main_window().findChild<QAction*>("piano")->trigger();
                truthful(qPrintable(QString("after the click following %1").arg(file)));
            }
        }
    }

    // Resume is left unchecked here, so a restart gives zero in x and no resume file is written.
    void unchecked_the_start_is_as_always() {
        type("9");
        press(Key::enter);
        app->main_window().close();
        start();
        QCOMPARE(app->state().calc.stack.reg_x, 0.0);
        QVERIFY(!QFile::exists(dir.path() + "/data/Zelto/Zelto/riprendi.95d"));
    }
};

QTEST_MAIN(StateNotesTest)
#include "state_notes_test.moc"
