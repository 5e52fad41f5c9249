// The amortization plan's window: printed to PDF and read back, opened from
// the MENU and the preview, closed by Esc; the loan dialog; the register
// copied to and pasted from spreadsheet rows through the clipboard.
#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app_test.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/plan_listing.h"
#include "core/cashflow/rate_search.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/listing.h"
#include "ui/app/app.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/loan_dialog.h"
#include "ui/cashflow/plan_controller.h"
#include "ui/cashflow/plan_window.h"
#include "ui/cashflow/preview_window.h"
#include "ui/printing/listing_printer.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// Builds a 10000 loan at 6 with the given number of payments, monthly from 1 January 2025.
// std::get throws std::bad_variant_access if build_loan returns its other alternative instead of
// the movements, so a refused loan fails the test loudly.
std::vector<Movement> loan(int payments) {
    const LoanTerms terms{10000, 6, payments, LoanPeriod::month, {1, 1, 2025}, std::nullopt, 0};
    return std::get<std::vector<Movement>>(build_loan(terms));
}

// Runs pdftotext with -layout so that columns stay on one line for the regular expressions, and
// with "-" so the text comes on standard output. After ten seconds without finishing it returns an
// empty string, and the caller's checks then fail instead of hanging.
QString pdf_text(const QString& pdf) {
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(10000)) return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

class PlanWindowTest : public AppTest {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test slot, so each test that starts the application also
    // stops it.
    void cleanup() { stop(); }

    void the_plan_prints_to_pdf_with_its_header_on_every_page() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("plan.pdf");
        CalcState state;
        state.settings.language = Language::english;
        // Gives 120 monthly payments; with the loan's own movement the plan has the 121 rows
        // counted below.
        load_movements(state, loan(120));
        state.calc.reg.daily_rate = daily_rate_of(6);
        const Regional regional = english_separators();
        PlanWindow window(state, regional, nullptr);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Prints the window's listing straight on the printer, with no print dialog involved.
        print_listing_on(printer, window.listing());

        // pdftotext ends each page with a form feed, so the text after the last one is empty; the
        // filter below drops such pages.
        const QStringList pages = pdf_text(pdf).split('\f');
        QStringList filled;
        for (const QString& page : pages)
            if (!page.trimmed().isEmpty()) filled.push_back(page);
        // At least two pages are needed, or the repeated header would not be tested at all.
        QVERIFY2(filled.size() >= 2, qPrintable(pdf_text(pdf)));
        QVERIFY(filled[0].contains("Plan: interest and capital"));
        int rows = 0;
        for (const QString& page : filled) {
            QVERIFY2(page.contains(QRegularExpression(
                         "No\\.\\s+Date\\s+Days\\s+Movement\\s+Interest\\s+Capital\\s+Balance")),
                     qPrintable(page));
            // A plan row is any line that starts with a number followed by a dd/mm/yyyy date;
            // header and summary lines do not match.
            for (const QString& line : page.split('\n'))
                if (QRegularExpression("^\\s*\\d+\\s+\\d\\d/\\d\\d/\\d{4}\\s")
                        .match(line)
                        .hasMatch())
                    ++rows;
        }
        // 121 is the loan movement plus 120 payments: no row is lost or repeated at a page break.
        QCOMPARE(rows, 121);
        const QString all = filled.join('\n');
        // Row 2 as the core computed it, in English form.
        const Plan expected =
            amortization_plan(register_movements(state), state.calc.reg.daily_rate);
        const QLocale english(QLocale::English);
        // English form with two decimals and group separators; escaped because the "." of the
        // decimals is a metacharacter in a regular expression.
        const auto amount = [&](double v) {
            return QRegularExpression::escape(english.toString(v, 'f', 2));
        };
        // rows[1] is row 2: the first payment on 01/02/2025, 31 days after the loan on 01/01/2025.
        const PlanRow& row = expected.rows[1];
        QVERIFY2(
            all.contains(QRegularExpression("2\\s+01/02/2025\\s+31\\s+" + amount(row.movement) +
                                            "\\s+" + amount(row.interest) + "\\s+" +
                                            amount(row.capital) + "\\s+" + amount(row.balance))),
            qPrintable(filled[0]));
        // Pins the interest figure itself, so a change in the core's arithmetic shows here and not
        // only as a mismatch between two equal computations.
        QCOMPARE(amount(row.interest), QString("49\\.61"));
        QVERIFY(all.contains("The register balances at this rate"));
    }

    void the_menu_and_the_preview_open_the_plan_and_esc_closes_it() {
        start_fresh();
        load_movements(app->state(), loan(12));
        app->state().calc.reg.daily_rate = daily_rate_of(6);
        trigger("piano_amm");
        auto* plan = app->plan_controller().plan_window();
        QVERIFY(plan && plan->isVisible());
        QCOMPARE(plan->windowTitle(), QString("Piano: interessi e capitale"));
        const auto* rates = plan->findChild<QLabel*>("tassi");
        QVERIFY(rates->text().startsWith("Un tasso chiude questo registro: 6,00 %"));
        // The CSV form uses ISO dates and ";" separators. Its first row is the loan: 0 days, 10000
        // of capital, 10000 of balance.
        QVERIFY(plan->csv_text().starts_with("number;date;days;movement;interest;capital;balance\n"
                                             "1;2025-01-01;0;10000;0;10000;10000\n"));
        QTest::keyClick(plan, Qt::Key_Escape);
        QVERIFY(!plan->isVisible());
        // Esc only hides the window and schedules its deletion. Delivering the DeferredDelete
        // events destroys it, after which the controller no longer hands it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app->plan_controller().plan_window());

        // The handler is set before the print key because the print dialog is modal; it picks
        // "schermo" to send the print to the preview.
        on_next_modal<QDialog>([](QDialog* dialog) {
            if (auto* b = dialog->findChild<QPushButton*>("schermo")) b->click();
        });
        app->press(Key::print);
        auto* preview = app->preview_window();
        QVERIFY(preview && preview->isVisible());
        preview->findChild<QPushButton*>("piano_amm")->click();
        QVERIFY(app->plan_controller().plan_window() &&
                app->plan_controller().plan_window()->isVisible());
        app->plan_controller().plan_window()->close();
        // Deletes the closed plan window, so the F7 check below sees a window that F7 itself
        // opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // F7 in the main window opens it too, as the menu item shows.
        QVERIFY(app->main_window().findChild<QAction*>("piano_amm")->text().endsWith("\tF7"));
        // The key goes to the main window's entra widget, where the F7 shortcut has to reach the
        // action.
        QTest::keyClick(app->main_window().entra(), Qt::Key_F7);
        QVERIFY(app->plan_controller().plan_window() &&
                app->plan_controller().plan_window()->isVisible());
    }

    void the_loan_dialog_fills_the_register_after_asking() {
        start_fresh();
        // An existing movement makes "crea" ask before replacing the register. The Yes handler is
        // set inside the dialog handler because that message box opens only when "crea" is
        // clicked.
        load_movements(app->state(), {{1.012020, 5}});
        on_next_modal<LoanDialog>([](LoanDialog* dialog) {
            // "10.000" uses the dot as a thousands separator and is read as 10000.
            dialog->findChild<QLineEdit*>("importo")->setText("10.000");
            dialog->findChild<QLineEdit*>("tasso")->setText("6");
            dialog->findChild<QSpinBox*>("rate")->setValue(12);
            dialog->findChild<QDateEdit*>("data_prestito")->setDate(QDate(2025, 1, 1));
            on_next_modal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            dialog->findChild<QPushButton*>("crea")->click();
        });
        trigger("prestito");
        const auto movements = register_movements(app->state());
        // 13 movements: the loan plus 12 payments.
        QCOMPARE(movements.size(), std::size_t{13});
        QCOMPARE(movements[0].amount, 10000.0);
        QCOMPARE(movements[1].amount, -859.82);
        // The last payment (859.88) differs from the other eleven (859.82), taking up the rounding
        // of the equal payments.
        QCOMPARE(movements[12].amount, -859.88);
    }

    void the_register_goes_to_the_clipboard_and_rows_come_back() {
        start_fresh();
        load_movements(app->state(), {{31.012024, 1234.5}, {29.022024, -1300}});
        trigger("copia_registro");
        // The copy has a header, dd/mm/yyyy dates, a decimal comma, tabs between columns and CRLF
        // after each row.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Data\tMovimento\r\n31/01/2024\t1234,5\r\n29/02/2024\t-1300\r\n"));
        // The pasted text uses bare LF and a dot for thousands; its first line is not a dated row,
        // so it is skipped and reported.
        QApplication::clipboard()->setText("Data\tImporto\n01/03/2024\t-1.000,25\n02/03/2024\t7\n");
        // The header skipped is told.
        QString told;
        on_next_modal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        trigger("incolla_righe");
        QVERIFY2(told.contains("Data\tImporto"), qPrintable(told));
        auto movements = register_movements(app->state());
        // Two movements, not four: pasting replaces the register instead of appending to it.
        QCOMPARE(movements.size(), std::size_t{2});
        QCOMPARE(movements[0].amount, -1000.25);
        // A bad date: refused with the line named, the register unchanged.
        QApplication::clipboard()->setText("01/03/2024\t5\n31/04/2024\t7\n");
        QString message;
        on_next_modal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        trigger("incolla_righe");
        QVERIFY2(message.contains("2:"), qPrintable(message));
        movements = register_movements(app->state());
        QCOMPARE(movements[0].amount, -1000.25);
    }

    // The plan is at the rate that balances the register whatever rate is set,
    // and says so; the set rate's plan on request. It fits the screen.
    void the_plan_is_at_the_balancing_rate_and_the_set_rate_on_request() {
        start_fresh();
        load_movements(app->state(), loan(12));
        // The set rate is 5 while the loan was built at 6. The plan still opens at the rate that
        // balances the register, 6,000036.
        app->state().calc.reg.daily_rate = daily_rate_of(5);
        trigger("piano_amm");
        auto* plan = app->plan_controller().plan_window();
        QVERIFY(plan && plan->isVisible());
        // Rebuilds the text on each call, so it follows the check box below.
        const auto text = [plan] { return QString::fromStdString(listing_text(plan->listing())); };
        QVERIFY2(text().contains("Tasso annuo: 6,000036 % (il tasso che chiude il registro)"),
                 qPrintable(text()));
        QVERIFY(text().contains("Il registro si chiude a questo tasso"));
        auto* at_set = plan->findChild<QCheckBox*>("tasso_impostato");
        QVERIFY(at_set && at_set->isEnabled());
        at_set->setChecked(true);
        QVERIFY2(text().contains("Tasso annuo: 5,00 % (il tasso impostato con i)"),
                 qPrintable(text()));
        // At the set rate the register does not balance, and the plan shows what remains.
        QVERIFY(text().contains("RESIDUO"));
        const QRect area = plan->screen()->availableGeometry();
        QVERIFY(plan->frameGeometry().width() <= area.width());
        QVERIFY(plan->frameGeometry().height() <= area.height());
    }

    // The first payment follows the loan's date until it is ticked; letters in
    // a number are "not a number"; the message shows whole.
    void the_loan_dialogs_first_payment_and_messages() {
        start_fresh();
        QString fault, first;
        bool whole = false;
        on_next_modal<LoanDialog>([&](LoanDialog* dialog) {
            // A first payment following the loan's date moves with it: 10 March 2025 gives 10
            // April 2025, as checked after the dialog closes.
            dialog->findChild<QDateEdit*>("data_prestito")->setDate(QDate(2025, 3, 10));
            first = dialog->findChild<QDateEdit*>("prima_rata")->date().toString(Qt::ISODate);
            dialog->findChild<QLineEdit*>("importo")->setText("abc");
            dialog->findChild<QLineEdit*>("tasso")->setText("6");
            dialog->findChild<QPushButton*>("crea")->click();
            auto* label = dialog->findChild<QLabel*>("errore");
            fault = label->text();
            // Lets the layout resize the label to its new text before its height is measured.
            QCoreApplication::processEvents();
            // The label shows all of its text when its height is at least what heightForWidth asks
            // for at its current width.
            whole = label->height() >= label->heightForWidth(label->width());
            // Rejected, so no loan is created and trigger returns.
            dialog->reject();
        });
        trigger("prestito");
        QCOMPARE(first, QString("2025-04-10"));
        QCOMPARE(fault, QString("Importo prestato: non è un numero"));
        QVERIFY(whole);
    }

    // The registers window's switch says what it does.
    void the_registers_switch_has_a_caption_a_tip_and_a_name() {
        start_fresh();
        app->main_window().findChild<QPushButton*>("regist")->click();
        auto* registers = app->registers_window();
        QVERIFY(registers);
        auto* button = registers->findChild<QPushButton*>("cambia");
        QVERIFY(!button->text().isEmpty());
        QCOMPARE(button->toolTip(), QString("Mostra i registri X..T oppure R..V"));
        // The accessible name repeats the tooltip, so screen readers announce the same
        // description.
        QCOMPARE(button->accessibleName(), button->toolTip());
        trigger("eng");
        // Switching to English updates the tooltip of the window that is already open.
        QCOMPARE(button->toolTip(), QString("Shows registers X..T or R..V"));
    }
};

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
