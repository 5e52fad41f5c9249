// The time-value window: opened by F11 and the MENU beside the calculator,
// values typed and given from X, solved into X and onto the tape, shown in the
// memories window's grey rows, and taken back by undo.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "app_test.h"
#include "core/commands/history_commands.h"
#include "ui/app/app.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/time_value_window.h"
#include "ui/history/tape_controller.h"

using namespace zelto;
using namespace zelto::testing;

// Tests of the time-value window through the running program, its memories window and its tape.
// The window pointer is looked up on each call because closing the window drops it.
class TimeValueWindowTest : public AppTest {
    Q_OBJECT

    TimeValueWindow* window() { return app->register_views().time_value_window(); }
    QLineEdit* field(const char* row) {
        // Fields are named by the row with a "tvm_" prefix, such as "tvm_pv".
        return window()->findChild<QLineEdit*>(QString("tvm_") + row);
    }
    void click(const QString& name) {
        auto* button = window()->findChild<QAbstractButton*>(name);
        // On a missing button this fails the test and returns from this helper, not from the
        // calling test.
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    // Types text into the row's field and leaves it with Enter.
    void type(const char* row, const QString& text) {
        QLineEdit* f = field(row);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
        // Return commits the text as one step, and undo later takes each such step back on its
        // own.
        QTest::keyClick(f, Qt::Key_Return);
    }
    QString memory_row(int row) {
        // Memory rows are the labels "Label1_" plus the row number, such as "Label1_12".
        return app->memories_window()->findChild<QLabel*>(QString("Label1_%1").arg(row))->text();
    }
    QString last_tape_line() {
        const auto& lines = app->tape_controller().history().tape.lines();
        return lines.empty() ? QString() : QString::fromStdString(lines.back().text);
    }

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    void f11_and_the_menu_open_it_beside_the_calculator() {
        // F11 is sent to the focused "entra" button, and the window's shortcut acts from there.
        QTest::keyClick(app->main_window().entra(), Qt::Key_F11);
        QVERIFY(window() && window()->isVisible());
        QVERIFY(!window()->frameGeometry().intersects(app->main_window().frameGeometry()));
        window()->close();
        // The pointer becomes null only after the close is processed, so QTRY_VERIFY polls for it.
        QTRY_VERIFY(!window());
        trigger("valore_tempo");
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(field("py")->text(), QString("12"));
        QCOMPARE(field("cy")->text(), QString("12"));
        QVERIFY(window()->findChild<QRadioButton*>("tvm_end")->isChecked());
        auto* menu_item = app->main_window().findChild<QAction*>("valore_tempo");
        QVERIFY(menu_item->text().endsWith("\tF11"));
        QVERIFY(menu_item->toolTip().endsWith("(F11)"));
    }

    void typed_values_are_solved_shown_in_the_memories_and_undone() {
        QTest::keyClick(app->main_window().entra(), Qt::Key_F5); // the memories window
        trigger("valore_tempo");
        type("n", "360");
        type("i", "6");
        // The dot in "200.000" is read as a thousands separator. The value is stored as 200000,
        // shown in the field without grouping, and written on the tape with grouping.
        type("pv", "200.000");
        QCOMPARE(app->state().calc.tvm.tvm_pv, 200000.0);
        QCOMPARE(field("pv")->text(), QString("200000"));
        QCOMPARE(last_tape_line(), QString("          200.000,00 PV"));
        click("tvm_calcola_pmt");
        // 360 payments at 6% a year with 12 a year give 0,5% a month. The payment that repays
        // 200000 is 1199,10105031, negative because it runs opposite to PV.
        QCOMPARE(field("pmt")->text(), QString("-1199,10105031"));
        QCOMPARE(app->main_window().findChild<QLabel*>("visualizzatore")->text(),
                 QString("-1.199,10"));
        QCOMPARE(last_tape_line(), QString("           -1.199,10 PMT *"));
        // The grey rows n, i, att, per and fut.
        QCOMPARE(memory_row(10), QString("360,00"));
        QCOMPARE(memory_row(11), QString("6,00"));
        QCOMPARE(memory_row(12), QString("200.000,00"));
        QCOMPARE(memory_row(13), QString("-1.199,10"));
        QCOMPARE(memory_row(14), QString("0,00"));
        // The first year's amortization: interest, capital and the balance.
        auto* table = window()->findChild<QTableWidget*>("tvm_ammortamento");
        QCOMPARE(table->rowCount(), 12);
        // First month: the interest is 200000 × 0,005 = 1000, so the capital share is 1199,10 −
        // 1000 = 199,10, which leaves 199.800,90.
        QCOMPARE(table->item(0, 1)->text(), QString("-1.000,00"));
        QCOMPARE(table->item(0, 2)->text(), QString("-199,10"));
        QCOMPARE(table->item(0, 3)->text(), QString("199.800,90"));
        window()->findChild<QSpinBox*>("tvm_dalla_rata")->setValue(360);
        QCOMPARE(table->rowCount(), 1); // the last payment shown follows the first
        // From payment 360 only the final row is left, and its balance is zero.
        QCOMPARE(table->item(0, 3)->text(), QString("0,00"));

        trigger("annulla_tasto");
        // The first undo takes back the solved payment and the second takes back the typed PV, in
        // the memories as well as in the fields.
        QCOMPARE(field("pmt")->text(), QString("0"));
        QCOMPARE(memory_row(13), QString("0,00"));
        trigger("annulla_tasto");
        QCOMPARE(field("pv")->text(), QString("0"));
        QCOMPARE(memory_row(12), QString("0,00"));
    }

    void x_flows_in_and_out_and_c_y_shows_the_c_a_row() {
        QTest::keyClick(app->main_window().entra(), Qt::Key_F5);
        trigger("valore_tempo");
        for (const char* name : {"Command1_2", "entra"})
            press(name);
        click("tvm_prendi_cy");
        QCOMPARE(field("cy")->text(), QString("2"));
        // Row 15 shows while C/Y differs from P/Y, as it does here with 2 against 12.
        QVERIFY(app->memories_window()->findChild<QLabel*>("Label1_15")->isVisible());
        QCOMPARE(memory_row(15), QString("2,00"));
        click("tvm_begin");
        QCOMPARE(app->state().calc.tvm.tvm_begin, Int16{1});
        QCOMPARE(last_tape_line().trimmed(), QString("BEGIN"));
        type("fv", "1500,5");
        click("tvm_dai_fv");
        // Giving FV places 1500,5 in X and pushes the earlier 2 up into Y.
        QCOMPARE(app->state().calc.stack.reg_x, 1500.5);
        QCOMPARE(app->state().calc.stack.reg_y, 2.0);
        trigger("annulla_tasto"); // X back
        trigger("annulla_tasto"); // FV
        trigger("annulla_tasto"); // END again
        QVERIFY(window()->findChild<QRadioButton*>("tvm_end")->isChecked());
        trigger("annulla_tasto"); // C/Y as P/Y, and the row gone
        QCOMPARE(field("cy")->text(), QString("12"));
        QVERIFY(!app->memories_window()->findChild<QLabel*>("Label1_15")->isVisible());
    }

    // The state file has no record for P/Y: the program keeps it from one run
    // to the next on its own.
    void payments_a_year_outlive_the_program() {
        trigger("valore_tempo");
        type("py", "4");
        QCOMPARE(app->state().calc.tvm.payments_per_year, 4.0);
        // The program is closed and started again, and the value must survive the restart.
        app->close_program();
        start();
        QCOMPARE(app->state().calc.tvm.payments_per_year, 4.0);
    }

    void a_value_that_cannot_be_solved_says_why() {
        trigger("valore_tempo");
        type("i", "5");
        type("pv", "100");
        type("fv", "100");
        QString shown;
        // The handler is set before the click that opens the box, and it keeps the box text for
        // the checks below.
        on_next_modal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        click("tvm_calcola_n");
        // With i at 5, PV and FV both 100 and no payment, no number of periods balances them, so n
        // stays 0 and the reason also goes on the tape.
        QVERIFY(shown.startsWith("Nessuna soluzione"));
        QCOMPARE(field("n")->text(), QString("0"));
        QVERIFY(last_tape_line().startsWith("Nessuna soluzione"));
    }
};

QTEST_MAIN(TimeValueWindowTest)
#include "time_value_window_test.moc"
