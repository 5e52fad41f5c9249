// The time-value window's commands: the rows take X, a typed text or a solved
// value; solving puts the result in X and on the tape; every change is one
// undo level.
#include "core/cashflow/time_value_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/cashflow/time_value_text.h"
#include "core/text/time_value_text_ids.h"
#include "history_fixture.h"

namespace zelto {
namespace {

using testing_support::HistoryFixture;

// Keys value into X and gives it to row.
void set_row(HistoryFixture& f, TimeValueRow row, std::string_view value) {
    const bool negative = value.starts_with('-');
    f.type(negative ? value.substr(1) : value);
    if (negative) f.key(Key::change_sign);
    f.key(time_value_key(Key::tvm_take_n, row));
}

TEST(TimeValueKeys, TheMortgagePaymentIsSolvedIntoXAndOnTheTapeAndUndone) {
    HistoryFixture f;
    set_row(f, TimeValueRow::n, "360");
    set_row(f, TimeValueRow::i, "6");
    set_row(f, TimeValueRow::pv, "200000");
    EXPECT_EQ(f.st.calc.tvm.tvm_n, 360);
    EXPECT_EQ(f.st.calc.tvm.tvm_pv, 200000);
    const Step step = f.key(Key::tvm_solve_pmt);
    ASSERT_EQ(step.kind, StepKind::time_value_set);
    EXPECT_TRUE(step.changed);
    // 200000 x r / (1 - (1 + r)^-360) at r = 0.5 % a month.
    const long double r = 0.005L;
    const double expected = static_cast<double>(-200000 * r / (1 - std::pow(1 + r, -360.0L)));
    EXPECT_NEAR(f.st.calc.tvm.tvm_pmt, expected, 1e-9);
    EXPECT_EQ(f.st.calc.stack.reg_x, f.st.calc.tvm.tvm_pmt);
    EXPECT_EQ(f.st.calc.stack.reg_y, 200000); // X was lifted
    EXPECT_EQ(f.display(), "-1.199,10");
    const auto tape = f.tape();
    ASSERT_GE(tape.size(), 4U);
    EXPECT_EQ(tape[0], "              360,00 n");
    EXPECT_EQ(tape[2], "          200.000,00 PV");
    EXPECT_EQ(tape[3], "           -1.199,10 PMT *");

    undo(f.calc, f.history);
    EXPECT_EQ(f.st.calc.tvm.tvm_pmt, 0);
    EXPECT_EQ(f.st.calc.stack.reg_x, 200000);
    undo(f.calc, f.history);
    EXPECT_EQ(f.st.calc.tvm.tvm_pv, 0);
    redo(f.calc, f.history);
    redo(f.calc, f.history);
    EXPECT_NEAR(f.st.calc.tvm.tvm_pmt, expected, 1e-9);
}

TEST(TimeValueKeys, ARowGivesItsValueToXAndTheStackLifts) {
    HistoryFixture f;
    set_row(f, TimeValueRow::fv, "-1500,5");
    f.type("7");
    f.key(Key::enter);
    const Step step = f.key(Key::tvm_give_fv);
    EXPECT_EQ(step.kind, StepKind::time_value_recalled);
    EXPECT_EQ(f.st.calc.stack.reg_x, -1500.5);
    EXPECT_EQ(f.st.calc.stack.reg_y, 7);
    EXPECT_EQ(f.tape().back(), "           -1.500,50 \u2190FV");
    // P/Y and C/Y, which the rows keep only while it differs, come to X as well.
    f.key(Key::tvm_give_cy);
    EXPECT_EQ(f.st.calc.stack.reg_x, 12);
}

// A refusal says why in a message box, leaves the rows and X alone and is no
// undo level.
TEST(TimeValueKeys, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        std::vector<std::pair<TimeValueRow, std::string_view>> rows;
        Key key;
        std::string message;
    };
    const Language it = Language::italian;
    const std::vector<Case> cases = {
        {{{TimeValueRow::i, "5"}, {TimeValueRow::pv, "100"}, {TimeValueRow::fv, "100"}},
         Key::tvm_solve_n,
         describe(TimeValueError::no_solution, it)},
        {{{TimeValueRow::n, "10"}, {TimeValueRow::pv, "100"}, {TimeValueRow::pmt, "5"}},
         Key::tvm_solve_i,
         describe(TimeValueError::no_solution, it)},
        {{}, Key::tvm_solve_pmt, describe(TimeValueError::bad_n, it)},
        {{{TimeValueRow::n, "10"}},
         Key::tvm_take_cy,
         std::string(text(text_id::tvm_bad_whole_compoundings, it))},
        {{{TimeValueRow::n, "0"}},
         Key::tvm_take_py,
         std::string(text(text_id::tvm_bad_payments_per_year, it))},
    };
    for (const Case& c : cases) {
        HistoryFixture f;
        for (const auto& [row, value] : c.rows)
            set_row(f, row, value);
        if (c.key == Key::tvm_take_cy) f.type("2,5");
        const TimeValueRows rows = f.st.calc.tvm;
        const double x = f.st.calc.stack.reg_x;
        const auto levels = f.history.levels.undo_count();
        const Step step = f.key(c.key);
        EXPECT_TRUE(step.refused());
        EXPECT_EQ(step.message, c.message);
        ASSERT_FALSE(f.fx.message_boxes().empty());
        EXPECT_EQ(f.fx.message_boxes().back(), c.message);
        EXPECT_EQ(f.st.calc.tvm, rows);
        EXPECT_EQ(f.st.calc.stack.reg_x, x);
        EXPECT_EQ(f.history.levels.undo_count(), levels);
    }
}

// C/Y is kept (and the memories window's C/A row shown) only while it differs
// from P/Y; the file then keeps a 0 there as it always has.
TEST(TimeValueKeys, CompoundingsAreKeptWhileTheyDifferFromThePayments) {
    struct Case {
        std::string_view py, cy;
        Int16 tvm_ca, row;
        double shown_cy;
    };
    for (const Case& c : {Case{"12", "2", 2, 1, 2}, Case{"12", "12", 0, 0, 12},
                          Case{"4", "365", 365, 1, 365}, Case{"2", "2", 0, 0, 2}}) {
        HistoryFixture f;
        set_row(f, TimeValueRow::py, c.py);
        set_row(f, TimeValueRow::cy, c.cy);
        EXPECT_EQ(f.st.calc.tvm.tvm_ca, c.tvm_ca) << c.py << " " << c.cy;
        EXPECT_EQ(f.st.calc.tvm.tvm_ca_row, c.row);
        EXPECT_EQ(time_value_row(f.st.calc.tvm, TimeValueRow::cy), c.shown_cy);
    }
    // P/Y changed to the C/Y in force: the two agree again and the row goes.
    HistoryFixture f;
    set_row(f, TimeValueRow::cy, "4");
    set_row(f, TimeValueRow::py, "4");
    EXPECT_EQ(f.st.calc.tvm.tvm_ca_row, 0);
    EXPECT_EQ(time_value_row(f.st.calc.tvm, TimeValueRow::cy), 4);
    // C/Y never set follows P/Y; one set apart stays.
    set_row(f, TimeValueRow::py, "52");
    EXPECT_EQ(time_value_row(f.st.calc.tvm, TimeValueRow::cy), 52);
    set_row(f, TimeValueRow::cy, "365");
    set_row(f, TimeValueRow::py, "12");
    EXPECT_EQ(time_value_row(f.st.calc.tvm, TimeValueRow::cy), 365);
}

// Monthly payments with semi-annual compounding, paid in advance: the rows'
// C/Y and BEGIN reach the solver.
TEST(TimeValueKeys, CompoundingsAndBeginReachTheSolver) {
    HistoryFixture f;
    set_row(f, TimeValueRow::n, "60");
    set_row(f, TimeValueRow::i, "8");
    set_row(f, TimeValueRow::pv, "-20000");
    set_row(f, TimeValueRow::cy, "2");
    f.key(Key::tvm_begin);
    EXPECT_EQ(f.tape().back(), "               BEGIN");
    f.key(Key::tvm_solve_pmt);
    const long double r = std::pow(1.04L, 2.0L / 12) - 1;
    const long double end_payment = 20000 * r / (1 - std::pow(1 + r, -60.0L));
    EXPECT_NEAR(f.st.calc.tvm.tvm_pmt, static_cast<double>(end_payment / (1 + r)), 1e-9);
    undo(f.calc, f.history);
    undo(f.calc, f.history);
    EXPECT_EQ(f.st.calc.tvm.tvm_begin, 0);
}

// -100 now, +230 in a year, -132 in two (PMT 230 and FV -362): 10 % and 20 %
// a year both balance them. The rate nearer to 0 % is given, the other named.
TEST(TimeValueKeys, TwoRatesGiveTheNearerAndNameTheOther) {
    HistoryFixture f;
    set_row(f, TimeValueRow::py, "1");
    set_row(f, TimeValueRow::n, "2");
    set_row(f, TimeValueRow::pv, "-100");
    set_row(f, TimeValueRow::pmt, "230");
    set_row(f, TimeValueRow::fv, "-362");
    f.key(Key::tvm_solve_i);
    EXPECT_NEAR(f.st.calc.stack.reg_x, 10, 1e-9);
    EXPECT_EQ(f.st.calc.tvm.tvm_i, f.st.calc.stack.reg_x);
    ASSERT_FALSE(f.fx.message_boxes().empty());
    EXPECT_EQ(f.fx.message_boxes().back(),
              two_rates_note("10,000000 %", "20,000000 %", Language::italian));
}

TEST(TimeValueKeys, ARowTakesTheTextTypedInItsField) {
    HistoryFixture f;
    f.fx.time_value_texts[static_cast<std::size_t>(TimeValueRow::pv)] = "-1.000,50";
    f.key(Key::tvm_typed_pv);
    EXPECT_EQ(f.st.calc.tvm.tvm_pv, -1000.5);
    EXPECT_EQ(f.tape().back(), "           -1.000,50 PV");
    f.fx.time_value_texts[static_cast<std::size_t>(TimeValueRow::i)] = "sei";
    EXPECT_TRUE(f.key(Key::tvm_typed_i).refused());
    EXPECT_EQ(f.fx.message_boxes().back(), "i non è un numero");
    // Nothing typed: the key is not taken.
    EXPECT_EQ(f.key(Key::tvm_typed_n).kind, StepKind::ignored);
}

TEST(TimeValueKeys, TypedNumbersReadTheRegionalForms) {
    struct Case {
        std::string_view typed;
        std::optional<double> italian, english;
    };
    const Case cases[] = {
        {"1.234,5", 1234.5, 1.2345},
        {"1.000", 1000, 1},
        {"1.000.000", 1e6, std::nullopt},
        {"6.5", 6.5, 6.5},
        {"6,5", 6.5, 6.5},
        {"1,000", 1, 1000},
        {"-0,25", -0.25, -0.25},
        {" +12 ", 12, 12},
        {"1e-3", 0.001, 0.001},
        {"1,5e3", 1500, 1500},
        {"", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed_number(c.typed, italian_separators()), c.italian) << c.typed;
        EXPECT_EQ(typed_number(c.typed, english_separators()), c.english) << c.typed;
    }
    // What a field shows reads back as the value.
    for (const double v : {-1199.10105, 0.0, 331667.006690776, 1e-9, 123456789012.0})
        EXPECT_EQ(typed_number(field_text(v, italian_separators()), italian_separators()),
                  std::stod(field_text(v, english_separators())));
}

TEST(TimeValueKeys, TheWindowKeyOpensTheWindowAndIsNoStep) {
    HistoryFixture f;
    const Step step = f.key(Key::time_value_window);
    EXPECT_FALSE(step.changed);
    EXPECT_EQ(f.fx.events.back().kind, "show_time_value");
    EXPECT_TRUE(f.tape().empty());
}

} // namespace
} // namespace zelto
