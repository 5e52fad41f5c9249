// The tape and undo in the program: Ctrl+Z and Ctrl+Y in the main window, the
// tape file each key writes, and the tape window with its search, copy,
// exports, print and clear.
#include <QtTest>

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app_test.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/history/tape_controller.h"
#include "ui/history/tape_journal.h"
#include "ui/history/tape_window.h"
#include "ui/printing/listing_printer.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// A file that cannot be opened yields the marker "<missing>" rather than empty bytes, so a missing
// tape file never passes the check that a cleared file is empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Saves through the next file dialog as path.
void save_next_as(const QString& path) {
    // Call this before the click that opens the dialog, because the handler waits for the next
    // modal file dialog and receives that dialog.
    on_next_modal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own is protected
    });
}

// Clicks the button of the next message box that gives answer; keeps its text.
void answer_next_box(QMessageBox::StandardButton answer, std::shared_ptr<QString> text) {
    // The lambda runs after this function has returned, so it captures the answer and the shared
    // pointer by value, and it writes the box text through the pointer for the caller to read
    // later.
    on_next_modal<QMessageBox>([answer, text](QMessageBox* box) {
        *text = box->text();
        box->button(answer)->click();
    });
}

// The texts of the rows shown, trimmed.
QStringList shown_rows(const QListWidget* list) {
    // Rows hidden by the search field are skipped. Texts are trimmed because tape lines carry
    // leading padding, as the text export shows.
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden()) rows << list->item(row)->text().trimmed();
    return rows;
}

} // namespace

// Each test runs against a program started by init and stopped by cleanup. Keys and shortcuts go
// to the main window, and the tape window is reached through the tape controller.
class TapeWindowTest : public AppTest {
    Q_OBJECT

    QString display() const {
        // Returns the display text as formatted, with a decimal comma such as "15,00", or as the
        // raw entry such as "3" while a number is being typed.
        return app->main_window().findChild<QLabel*>("visualizzatore")->text();
    }
    void keys(QKeyCombination combination) {
        // Sends the shortcut to the main window, so it goes through that window's actions rather
        // than a focused field.
        QTest::keySequence(&app->main_window(), QKeySequence(combination));
    }
    void press_all(std::initializer_list<const char*> names) {
        for (const char* name : names)
            press(name);
    }
    TapeWindow* open_tape() {
        // F9 is the tape shortcut listed on the "nastro" item. The controller's pointer can be
        // null, and the caller gets null in that case and also when the window never appears.
        keys(Qt::Key_F9);
        auto* window = app->tape_controller().tape_window();
        // Not shown on the screen counts as not opened.
        if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
        return window;
    }

private slots:
    void init() {
        // The journal file is deleted before start, so each test begins with an empty tape;
        // otherwise an earlier test's lines would come back, as the last test shows for an earlier
        // run.
        forget_stored_state();
        QFile::remove(ui::TapeJournal::default_path());
        start();
    }
    void cleanup() { stop(); }

    void ctrl_z_takes_a_key_back_and_ctrl_y_puts_it_back() {
        press_all({"Command1_1", "Command1_2", "entra", "Command1_3", "addizione"});
        // Each undo takes back one key. 15,00 returns to the unfinished entry 3, then to 12,00.
        // The two redo shortcuts then walk forward again.
        QCOMPARE(display(), QString("15,00"));
        keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(display(), QString("3"));
        keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(display(), QString("12,00"));
        keys(Qt::CTRL | Qt::Key_Y);
        QCOMPARE(display(), QString("3"));
        // Ctrl+Shift+Z is the second redo shortcut, after Ctrl+Y.
        keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(display(), QString("15,00"));
        // The MENU items do the same, and a new key drops what could be put back.
        trigger("annulla_tasto");
        QCOMPARE(display(), QString("3"));
        // After the undo the entry is 3 again and the new key extends it to 34, so the redo that
        // follows finds nothing to restore and Y keeps 12.
        press("Command1_4");
        trigger("ripristina_tasto");
        QCOMPARE(display(), QString("34"));
        QCOMPARE(app->state().calc.stack.reg_y, 12.0);
    }

    void the_menu_items_carry_their_keys_and_texts_in_each_language() {
        // Tooltips are enabled on the menu, so the shortcut suffix checked below is actually
        // shown.
        QMenu* menu = app->main_window().findChild<QMenu*>("menu");
        QVERIFY(menu->toolTipsVisible());
        const struct {
            const char* name;
            QString keys;
        } items[] = {{"annulla_tasto", "Ctrl+Z"},
                     {"ripristina_tasto", "Ctrl+Y, Ctrl+Shift+Z"},
                     {"nastro", "F9"}};
        for (const auto& item : items) {
            auto* action = app->main_window().findChild<QAction*>(item.name);
            QStringList shortcuts;
            for (const auto& s : action->shortcuts())
                shortcuts << s.toString(QKeySequence::PortableText);
            QCOMPARE(shortcuts.join(", "), item.keys);
            // Each tooltip must end with the full shortcut list in parentheses, in the same order
            // that shortcuts() returns them.
            QVERIFY2(action->toolTip().endsWith("(" + item.keys + ")"),
                     qPrintable(action->toolTip()));
        }
        const auto caption = [this](const char* name) {
            return app->main_window().findChild<QAction*>(name)->text();
        };
        // The program starts in Italian. The loop switches through each language and ends on
        // Italian again.
        QCOMPARE(caption("nastro"), QString("&Nastro"));
        for (const auto& [language, undo, tape] :
             {std::tuple{"eng", "&Undo", "&Tape"}, std::tuple{"deu", "&Rückgängig", "&Streifen"},
              std::tuple{"spa", "Des&hacer", "&Cinta"}, std::tuple{"ita", "&Annulla", "&Nastro"}}) {
            trigger(language);
            // Expected captions go through fromUtf8 because the German one holds a non-ASCII
            // letter. The ampersand marks the mnemonic letter.
            QCOMPARE(caption("annulla_tasto"), QString::fromUtf8(undo));
            QCOMPARE(caption("nastro"), QString::fromUtf8(tape));
        }
    }

    void the_tape_file_holds_each_line_once_its_key_has_run() {
        press_all({"Command1_4", "radice"});
        const QByteArray bytes = contents(ui::TapeJournal::default_path());
        // Each record: the text, its value and the time it was written.
        const QRegularExpression time("\\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\n");
        QVERIFY2(QString::fromUtf8(bytes).contains(
                     QRegularExpression(QString::fromUtf8("4,00 /\u00afx\\t4") + time.pattern())),
                 bytes.constData());
        // The $ anchor requires the record for the final result to be the last thing in the file.
        QVERIFY2(QString::fromUtf8(bytes).contains(
                     QRegularExpression("2,00 \\*\\t2" + time.pattern() + "$")),
                 bytes.constData());
        // Before any key records, the file opens with a session header line.
        QVERIFY2(bytes.startsWith("Sessione del "), bytes.constData());
        // Undo is on the tape too.
        keys(Qt::CTRL | Qt::Key_Z);
        const QString after = QString::fromUtf8(contents(ui::TapeJournal::default_path()));
        // The undo record has an empty value: the time pattern's tab comes right after the tab
        // that ends the text.
        QVERIFY2(after.contains(QRegularExpression(QString::fromUtf8("Annullato: /\u00afx\\t") +
                                                   time.pattern() + "$")),
                 qPrintable(after));
    }

    void the_tape_window_shows_searches_exports_prints_and_clears() {
        press_all({"Command1_9", "entra", "Command1_4", "radice"});
        auto* window = open_tape();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Nastro"));
        // Beside the calculator, not over it.
        QVERIFY(!window->frameGeometry().intersects(app->main_window().frameGeometry()));
        auto* list = window->findChild<QListWidget*>("righe");
        // value() returns an empty string on an out-of-range index, so an empty list fails the
        // compare instead of crashing.
        QCOMPARE(shown_rows(list).value(shown_rows(list).size() - 1), QString("2,00 *"));
        // A key with the window open adds its line at the bottom, in view.
        app->main_window().activateWindow();
        press("addizione");
        // A single key can add two lines: here "2,00 +" and then the result "11,00 *", which is
        // last.
        QCOMPARE(shown_rows(list).last(), QString("11,00 *"));
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // The last row lies wholly inside the viewport, which shows that the list scrolled down to
        // it.
        QVERIFY(list->viewport()->rect().contains(last));

        const QString root_line = QString::fromUtf8("4,00 /\u00afx");
        window->findChild<QLineEdit*>("cerca")->setText(QString::fromUtf8("\u00afx"));
        // The search text matches only the root line. Filtering also makes that match the current
        // item, which the copy below relies on.
        QCOMPARE(shown_rows(list), QStringList{root_line});
        QCOMPARE(list->currentItem()->text().trimmed(), root_line);
        // The time each line was written is its tooltip.
        QVERIFY(
            list->currentItem()->toolTip().contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d ")));
        // Copy takes the current row's text, so the clipboard holds the one line left by the
        // search.
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text().trimmed(), root_line);
        window->findChild<QLineEdit*>("cerca")->clear();
        QCOMPARE(shown_rows(list).size(), list->count());

        // The temporary directory and the exported files are removed when the test ends.
        QTemporaryDir dir;
        const QString text_path = dir.filePath("nastro.txt");
        save_next_as(text_path);
        window->findChild<QPushButton*>("esporta_testo")->click();
        const QByteArray text = contents(text_path);
        // The text export right-aligns values in a field of 20: "4,00" follows 16 spaces and
        // "11,00" follows 15, so both end at column 20.
        QVERIFY2(text.endsWith("9,00 ENT\n                4,00 /\u00afx\n                2,00 *\n"
                               "                2,00 +\n               11,00 *\n"),
                 text.constData());
        const QString csv_path = dir.filePath("nastro.csv");
        save_next_as(csv_path);
        window->findChild<QPushButton*>("esporta_csv")->click();
        const QByteArray csv = contents(csv_path);
        // The CSV file has a quoted header and CRLF line ends.
        QVERIFY2(csv.startsWith("\"Passo\",\"Valore\",\"Ora\"\r\n"), csv.constData());
        // Removing the quoted time column leaves rows that can be compared exactly, such as
        // "\"2,00 *\",2", with the text quoted and the value bare.
        const QString csv_rows = QString::fromUtf8(csv).remove(
            QRegularExpression(",\"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\""));
        QVERIFY2(csv_rows.endsWith(
                     QString::fromUtf8("\"4,00 /\u00afx\",4\r\n\"2,00 *\",2\r\n\"2,00 +\",2\r\n"
                                       "\"11,00 *\",11\r\n")),
                 csv.constData());

        const QString pdf = dir.filePath("nastro.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The listing is printed to a PDF file and read back with pdftotext -layout, which must be
        // on the PATH. The wait allows up to ten seconds.
        print_listing_on(printer, window->listing());
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(printed.contains("Nastro") && printed.contains(root_line) &&
                     printed.contains("11,00 *"),
                 qPrintable(printed));

        // Clear asks first: No keeps every line, Yes empties the window and the file.
        const int rows = list->count();
        auto asked = std::make_shared<QString>();
        answer_next_box(QMessageBox::No, asked);
        window->findChild<QPushButton*>("svuota")->click();
        // The question text is in Italian because the program is still in its starting language.
        QCOMPARE(*asked, QString("Svuotare il nastro? Le righe non si potranno recuperare."));
        QCOMPARE(list->count(), rows);
        answer_next_box(QMessageBox::Yes, asked);
        window->findChild<QPushButton*>("svuota")->click();
        QCOMPARE(list->count(), 0);
        // Empty bytes rather than "<missing>" show that the file still exists but holds nothing,
        // not even the session header.
        QCOMPARE(contents(ui::TapeJournal::default_path()), QByteArray());
        app->main_window().activateWindow();
        press("Command1_5");
        press("entra");
        // The tape keeps recording after a clear, and the new line is the only one in the list.
        QCOMPARE(shown_rows(list), QStringList{"5,00 ENT"});

        trigger("eng");
        // Switching language retitles the tape window while it is already open, and relabels its
        // buttons.
        QCOMPARE(window->windowTitle(), QString("Tape"));
        QCOMPARE(window->findChild<QPushButton*>("svuota")->text(), QString("Clear"));
    }

    // The complex calculator's own undo while its window is active, its keys on the tape.
    void ctrl_z_in_the_complex_window_takes_back_its_own_key() {
        press_all({"Command1_7", "entra"});
        QTest::mouseClick(app->main_window().findChild<QPushButton*>("complessi"), Qt::LeftButton);
        auto* complex = app->complex_window();
        QVERIFY(complex && complex->isVisible());
        complex->activateWindow();
        // Activation is asynchronous, so QTRY_VERIFY polls until the complex window is the active
        // one.
        QTRY_VERIFY(QApplication::activeWindow() == complex);
        const auto label = [complex](const char* name) {
            return complex->findChild<QLabel*>(name)->text();
        };
        const auto type = [complex](const char* name, const QString& text) {
            auto* edit = complex->findChild<QLineEdit*>(name);
            // Focusing the field and selecting all makes the typed text replace what the field
            // held.
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        type("vettore", "5");
        QTest::mouseClick(complex->findChild<QPushButton*>("entra"), Qt::LeftButton);
        type("vettore", "3");
        QTest::mouseClick(complex->findChild<QPushButton*>("somma"), Qt::LeftButton);
        QCOMPARE(label("stac0x"), QString("8,00"));
        // The focus is in a field: its own undo gives way to the calculator's.
        auto* field = complex->findChild<QLineEdit*>("vettore");
        field->setFocus(Qt::TabFocusReason);
        // Without the calculator taking the shortcut, this would undo the field's own typing. The
        // labels show that the stack went back to 5,00 and 3,00 from before the sum.
        QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(label("stac1x"), QString("5,00"));
        QCOMPARE(label("stac0x"), QString("3,00"));
        QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(label("stac0x"), QString("8,00"));
        // The main calculator's value is not touched by the complex undo.
        QCOMPARE(app->state().calc.stack.reg_x, 7.0);
        const auto& lines = app->tape_controller().history().tape.lines();
        QCOMPARE(QString::fromStdString(lines.back().text), QString("Ripristinato: +"));
        // Counting back from the redo line, the undo line comes next and the sum's own line comes
        // third, starting with its result 8,00.
        QVERIFY(QString::fromStdString(lines[lines.size() - 3].text).startsWith("8,00 "));
    }

    void a_new_line_shows_only_when_it_holds_the_search_text() {
        press_all({"Command1_9", "entra"});
        auto* window = open_tape();
        QVERIFY(window);
        auto* list = window->findChild<QListWidget*>("righe");
        window->findChild<QLineEdit*>("cerca")->setText("ENT");
        app->main_window().activateWindow();
        press_all({"Command1_2", "entra", "Command1_3", "addizione"});
        // New lines are filtered as they arrive: "3,00 +" and "5,00 *" are in the list but hidden.
        // The newest matching line becomes current.
        QCOMPARE(shown_rows(list), (QStringList{"9,00 ENT", "2,00 ENT"}));
        QCOMPARE(list->currentItem()->text().trimmed(), QString("2,00 ENT"));
        window->findChild<QLineEdit*>("cerca")->clear();
        QCOMPARE(shown_rows(list).last(), QString("5,00 *"));
    }

    void the_tape_of_an_earlier_run_comes_back() {
        press_all({"Command1_7", "entra"});
        // Calling start() again keeps the tape file, since only init deletes it, so the new run
        // loads the earlier lines.
        start();
        auto* window = open_tape();
        QVERIFY(window);
        // The earlier run's lines, then the line that opens this session.
        const QStringList rows = shown_rows(window->findChild<QListWidget*>("righe"));
        QVERIFY(rows.last().startsWith("Sessione del "));
        QCOMPARE(rows.value(rows.size() - 2), QString("7,00 ENT"));
    }
};

QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
