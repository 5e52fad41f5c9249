// Printing the register to a PDF file, its preview window and the calendar.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include "app_test.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/print_listing.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/cashflow/preview_window.h"
#include "ui/printing/listing_printer.h"
#include "ui/printing/print_support.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// Movement k on day k of 2000 (1 January onward), amount 1000 + k.
std::vector<Movement> dated_movements(int count) {
    // Dates are encoded as day.MMYYYY in a double: day 5 of month 2 gives (5000000 + 20000 + 2000)
    // / 1000000 = 5.022000. The day cycles from 1 to 28 and the month advances every 28 movements,
    // so every date is valid. After 336 movements the dates start over from 1 January.
    std::vector<Movement> movements;
    for (int k = 1; k <= count; ++k) {
        const int day = (k - 1) % 28 + 1, month = (k - 1) / 28 % 12 + 1;
        movements.push_back({(day * 1000000.0 + month * 10000 + 2000) / 1000000, 1000.0 + k});
    }
    return movements;
}

QString listed_date(const Movement& m) {
    const int day = static_cast<int>(m.date);
    // Inverts the encoding: for 5.022000 the fraction times 1000000 is 22000, and 22000 / 10000
    // gives month 2. std::round absorbs the binary error of the fraction, which could otherwise
    // truncate 22000 to 21999 and the month to 1.
    const int month = static_cast<int>(std::round((m.date - day) * 100 * 10000)) / 10000;
    return QString("%1/%2/2000").arg(day, 2, 10, QChar('0')).arg(month, 2, 10, QChar('0'));
}

// Answers the print dialog that the next print command opens with its button.
void answer_print_dialog(const char* button) {
    // Must be called before the print command, which opens the modal dialog. A QVERIFY2 failure
    // returns only from the lambda, so the button is not clicked and the test fails.
    on_next_modal<QDialog>([button](QDialog* dialog) {
        auto* b = dialog->findChild<QPushButton*>(button);
        QVERIFY2(b, button);
        b->click();
    });
}

} // namespace

class PrintingTest : public AppTest {
    Q_OBJECT

private slots:
    void cleanup() { stop(); }

    void a_long_list_goes_on_over_pages_with_its_header() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf");
        CalcState state;
        const auto movements = dated_movements(45);
        load_movements(state, movements);
        state.print.print_heading = "Register 45";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // In landscape 45 movements need exactly the two pages checked below.
        printer.setPageOrientation(QPageLayout::Landscape); // about forty lines a page
        print_listing_on(printer, printed_listing(state, english_separators()));

        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(10000));
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
        QStringList filled;
        for (const QString& page : pages)
            if (!page.trimmed().isEmpty()) filled.push_back(page);
        QCOMPARE(filled.size(), 2);
        // A single counter across both pages checks that numbering, dates and amounts continue in
        // order over the page break.
        int next = 0; // index of the next movement expected
        for (const QString& page : filled) {
            QVERIFY2(page.contains(QRegularExpression("Nr\\.\\s+DATA\\s+MOVIMENTO")),
                     qPrintable(page));
            for (const QString& line : page.split('\n')) {
                // Matches a movement line: its number, its date, its amount with comma grouping,
                // and the word "entrata".
                const auto m = QRegularExpression(
                                   "^\\s*(\\d+)\\s+(\\d\\d/\\d\\d/2000)\\s+([\\d,]+)\\s+entrata")
                                   .match(line);
                if (!m.hasMatch()) continue;
                QVERIFY2(next < 45, qPrintable(line));
                QCOMPARE(m.captured(1).toInt(), next + 1);
                QCOMPARE(m.captured(2), listed_date(movements[static_cast<std::size_t>(next)]));
                // Movement k has amount 1000 + k, printed as "1,001" to "1,045"; the two-digit
                // padding holds only for up to 99 movements.
                QCOMPARE(m.captured(3), QString("1,0%1").arg(next + 1, 2, 10, QChar('0')));
                ++next;
            }
        }
        QCOMPARE(next, 45);
        QVERIFY(filled[0].contains("Register 45"));
    }

    // The print module shows Qt's print dialog, prepared by the caller, and
    // prints on the printer chosen there; cancelled, it prints nothing.
    void the_print_module_prints_on_the_printer_its_dialog_chose() {
        // The print module is loaded at run time; resolve returns null if the module or its symbol
        // is missing, and errorString then says why.
        QLibrary module(ZELTO_PRINT_MODULE);
        const auto print = reinterpret_cast<PrintListing>(module.resolve(print_listing_symbol));
        QVERIFY2(print, qPrintable(module.errorString()));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("module.pdf");
        CalcState state;
        load_movements(state, dated_movements(3));
        state.print.print_heading = "Three movements";
        const Listing listing = printed_listing(state, english_separators());
        bool prepared = false;
        // The preparing callback must run before the dialog shows; the modal handler checks the
        // stay-on-top flag it sets.
        const auto on_top = [&prepared](QDialog& dialog) {
            prepared = true;
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        };

        on_next_modal<QPrintDialog>([&pdf](QPrintDialog* dialog) {
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            // Closed as accepted with the printer as set here: accept() would
            // take the printer again from the dialog's own fields.
            dialog->done(QDialog::Accepted);
        });
        // With no parent window, print returns true when it printed.
        QVERIFY(print(nullptr, listing, on_top));
        QVERIFY(prepared);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(10000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Three movements"));

        QFile::remove(pdf);
        // After the file is removed, a cancelled dialog must make print return false and create no
        // file. An empty callback is also accepted.
        on_next_modal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QVERIFY(!print(nullptr, listing, {}));
        QVERIFY(!QFile::exists(pdf));
    }

    void the_preview_shows_twenty_movements_and_scrolls_to_the_last() {
        start_fresh(english_separators());
        load_movements(app->state(), dated_movements(25));
        answer_print_dialog("schermo");
        app->press(Key::print);
        auto* preview = app->preview_window();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->windowTitle(), QString("Piano di ammortamento"));
        const auto shown = [this] {
            return std::pair<int, int>(app->state().print.preview_first,
                                       app->state().print.preview_last);
        };
        // The preview starts at movements 1 to 20 of the 25.
        QCOMPARE(shown(), std::pair(1, 20));
        auto rows = [this] {
            QStringList numbers;
            for (const auto& line : preview_listing(app->state(), english_separators()))
                if (line.part == ListingPart::movement)
                    numbers.push_back(QString::fromStdString(line.texts.at(0).text).trimmed());
            return numbers;
        };
        QCOMPARE(rows().first(), QString("1"));
        QCOMPARE(rows().last(), QString("20"));
        preview->scroll_bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(shown(), std::pair(2, 22));
        QCOMPARE(rows().size(), 21); // 2 to 22
        QTest::keyClick(preview, Qt::Key_PageDown);
        // PageDown starts the view at the previous last row, 22. With only 25 movements the range
        // 22 to 42 runs past the end, so rows may be empty.
        QCOMPARE(shown(), std::pair(22, 42));
        QVERIFY(rows().isEmpty() || rows().first() == "22");

        load_movements(app->state(), dated_movements(600));
        answer_print_dialog("schermo");
        app->press(Key::print);
        // Printing again with 600 movements resets the view to the first 20.
        QCOMPARE(shown(), std::pair(1, 20));
        preview->scroll_bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(rows().last(), QString("600"));
        QTest::mouseClick(preview->findChild<QPushButton*>("chiudi"), Qt::LeftButton);
        QVERIFY(!preview->isVisible());
    }

    void the_calendar_reads_a_month_number_and_fills_the_display() {
        start_fresh(english_separators());
        trigger("cal");
        auto* calendar = app->calendar_window();
        QVERIFY(calendar && calendar->isVisible());
        calendar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        auto* month = calendar->findChild<QLineEdit*>("mese1");
        auto* year = calendar->findChild<QLineEdit*>("anno_ca");
        QApplication::setActiveWindow(calendar); // offscreen activation is not always kept
        month->setFocus();
        month->selectAll();
        // Typing 3 and then moving focus away turns the number into the month's name in the system
        // locale.
        QTest::keyClicks(month, "3");
        year->setFocus();
        QCOMPARE(month->text(), QLocale::system().monthName(3));
        year->selectAll();
        QTest::keyClicks(year, "1889");
        month->setFocus();
        auto* cell = calendar->findChild<QLabel*>("giorno_ca_0"); // 1 March 1889 was a Friday
        // The grid starts on the Monday before 1 March 1889, which is 25 February. February 1889
        // has 28 days, so cell 4 is 1 March and cell 34 is 31 March.
        QCOMPARE(cell->text(), QString("25"));
        QTest::mouseDClick(calendar->findChild<QLabel*>("giorno_ca_34"), Qt::LeftButton);
        auto* display = app->main_window().findChild<QLabel*>("visualizzatore");
        QCOMPARE(display->text(), QString("31/03/1889"));
        trigger("usa");
        // After "usa" the same cell fills the display in month/day/year order.
        QTest::mouseDClick(calendar->findChild<QLabel*>("giorno_ca_34"), Qt::LeftButton);
        QCOMPARE(display->text(), QString("03/31/1889"));

        // Moved, so the stored place differs from where the calendar opened.
        calendar->move(calendar->pos() + QPoint(40, 30));
        const QPoint origin = calendar->frameGeometry().topLeft();
        calendar->close();
        // The place is stored in twips, 15 per pixel: a frame at y = 100 is stored as 1500.
        QCOMPARE(stored_position("CA_vert", "x"), QString::number(origin.y() * 15));
        QCOMPARE(stored_position("CA_orr", "x"), QString::number(origin.x() * 15));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
