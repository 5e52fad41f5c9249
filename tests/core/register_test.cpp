// Keying movements of the cash-flow register and browsing them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

// One movement's date and amount, compared together so that a single EXPECT_EQ checks both cells
// of the pair.
struct Cells {
    double date, amount;
    bool operator==(const Cells&) const = default;
};

// Reads movement k straight from the parallel flow_date and flow_amount arrays. These tests number
// movements from 1, so k is used as the index unchanged.
Cells cells(const CalcFixture& f, int k) {
    const auto i = static_cast<std::size_t>(k);
    return {f.st.calc.reg.flow_date[i], f.st.calc.reg.flow_amount[i]};
}

// Keys the date half of a pair: the typed digits become the number being keyed, and date_days
// files that number as a date.
void key_date(CalcFixture& f, const char* days) {
    f.type(days);
    f.press({Key::date_days});
}
// Keys the amount half of a pair the same way, filed by the payment key.
void key_amount(CalcFixture& f, const char* amount) {
    f.type(amount);
    f.press({Key::payment});
}

// Two registers are equal when their cells hold the same values, whatever
// their bytes: 0 and -0 are the same amount.
TEST(Register, RegistersCompareCellByCellValue) {
    Register a, b;
    EXPECT_TRUE(a == b);
    // -0.0 differs from the default 0.0 in its sign bit but equals it as a value, so the registers
    // stay equal.
    b.flow_amount[3] = -0.0;
    EXPECT_TRUE(a == b);
    // Slot 600 is changed so the comparison is seen to reach the last movement, and to cover
    // flow_days as well as the two cell arrays.
    b.flow_days[600] = 1;
    EXPECT_FALSE(a == b);
    a.flow_days[600] = 1;
    EXPECT_TRUE(a == b);
    a.flow_date[1] = 45000;
    EXPECT_FALSE(a == b);
}

TEST(Register, PairsInEitherOrderMakeTheSameMovement) {
    CalcFixture date_first, amount_first;
    key_date(date_first, "30");
    key_amount(date_first, "1000");
    key_amount(amount_first, "1000");
    key_date(amount_first, "30");
    // Whichever half comes first, one complete pair fills movement 1, leaves flow_index on it with
    // flow_half 0, and brings controll back to "0".
    for (const CalcFixture* f : {&date_first, &amount_first}) {
        EXPECT_EQ(cells(*f, 1), (Cells{30, 1000}));
        EXPECT_EQ(f->st.calc.reg.flow_days[1], 30);
        EXPECT_EQ(f->st.calc.reg.flow_index, 1);
        EXPECT_EQ(f->st.calc.reg.flow_half, 0);
        EXPECT_EQ(f->st.calc.readout.fin_n.text, "1");
        EXPECT_EQ(f->st.calc.readout.controll.text, "0");
        EXPECT_EQ(f->st.calc.readout.fin_data.text, " 30");
    }
    // The amount shows with a dot between thousands and a comma before the decimals, so 1000 gives
    // "1.000,00".
    EXPECT_EQ(date_first.st.calc.readout.movimento.text, "1.000,00");
}

TEST(Register, TheSameKeyTwiceReplacesTheFirstValue) {
    CalcFixture f;
    key_date(f, "30");
    // After a lone date controll reads "1": the pair is half keyed.
    EXPECT_EQ(f.st.calc.readout.controll.text, "1");
    // A second date does not open movement 2; it overwrites the first, so movement 1 becomes {45,
    // 0}.
    key_date(f, "45");
    EXPECT_EQ(cells(f, 1), (Cells{45, 0}));
    EXPECT_EQ(f.st.calc.reg.flow_index, 1);
    EXPECT_EQ(f.st.calc.reg.flow_half, 0);
    // flow_half is back at 0 after the second date, so this amount opens movement 2 with no date,
    // {0, 5}.
    key_amount(f, "5");
    EXPECT_EQ(cells(f, 2), (Cells{0, 5}));
    EXPECT_EQ(f.st.calc.reg.flow_index, 2);
}

TEST(Register, ABrowsedMovementIsReplacedByTheNextPair) {
    CalcFixture f;
    key_date(f, "10");
    key_amount(f, "100");
    key_date(f, "20");
    key_amount(f, "200");
    // Stepping back from after movement 2 shows movement 1: its number goes in fin_n and its
    // amount on the display.
    f.press({Key::backward});
    EXPECT_EQ(f.st.calc.readout.fin_n.text, "1");
    EXPECT_EQ(f.display(), "100,00");
    // The new date overwrites movement 1 rather than adding to the end of the register.
    key_date(f, "11");
    // Re-keying brings the old amount back into view.
    EXPECT_EQ(f.st.calc.readout.movimento.text, "100,00");
    key_amount(f, "111");
    // Movement 1 takes both new values while movement 2 is untouched.
    EXPECT_EQ(cells(f, 1), (Cells{11, 111}));
    EXPECT_EQ(cells(f, 2), (Cells{20, 200}));
}

// A movement or a run's result on show is no number being keyed: a digit
// typed next starts a new number instead of joining the shown amount.
TEST(Register, DigitsAfterBrowsingOrARunStartANewNumber) {
    CalcFixture browsed;
    key_date(browsed, "1");
    key_amount(browsed, "1000");
    key_date(browsed, "2");
    key_amount(browsed, "2000");
    // The 7 typed before browsing does not survive it, and 500 goes into movement 1 alone while
    // its date 1 stays.
    browsed.type("7");
    browsed.press({Key::backward});
    key_amount(browsed, "500");
    EXPECT_EQ(cells(browsed, 1), (Cells{1, 500}));

    // Each browse key is pressed after a digit has been typed. The digit typed after the key must
    // start x afresh, so x is 9 and not 99.
    for (const Key browse : {Key::browse_first, Key::browse_last, Key::forward}) {
        SCOPED_TRACE(key_info(browse).token);
        CalcFixture f;
        key_date(f, "1");
        key_amount(f, "1000");
        key_date(f, "30");
        key_amount(f, "1100");
        // The second backward comes with movement 1 already on show, where going further back is
        // refused (as in the Browsing cases).
        f.press({Key::backward, Key::backward});
        f.type("9");
        f.press({browse});
        f.type("9");
        EXPECT_EQ(f.st.calc.stack.reg_x, 9);
    }

    CalcFixture run;
    key_date(run, "1");
    run.type("1000");
    // change_sign before payment makes the first movement an outflow of -1000.
    run.press({Key::change_sign, Key::payment});
    key_date(run, "365");
    key_amount(run, "1100");
    run.type("9");
    run.press({Key::browse_last, Key::run});
    // ASSERT stops the case if the run shows anything else, since the digit check below would then
    // prove nothing.
    ASSERT_EQ(run.display(), "10,00");
    run.type("9");
    EXPECT_EQ(run.st.calc.stack.reg_x, 9);
    // The run's result on the display gives way to the new 9.
    EXPECT_EQ(run.display(), "9");
}

TEST(Register, ADateWithoutItsSecondSeparatorIsADayCount) {
    CalcFixture f;
    f.type("31");
    f.press({Key::date_separator});
    f.type("08");
    // "31", one separator and "08", with no second separator. The part after the separator is
    // dropped and 31 is filed as a day count, shown as " 31" like other day counts.
    f.press({Key::date_days});
    EXPECT_EQ(cells(f, 1), (Cells{31, 0}));
    EXPECT_EQ(f.st.calc.readout.fin_data.text, " 31");
}

TEST(Register, Refusals) {
    struct Case {
        const char* what;
        std::vector<Cells> movements; // 1..n, then positioned after the last
        Key key;
        const char* message;
    } const cases[] = {
        {"an amount after a movement without a date",
         {{10, 1}, {0, 2}},
         Key::payment,
         "Manca la data precedente"},
        {"a date after a movement without an amount",
         {{10, 1}, {20, 0}},
         Key::date_days,
         "Manca importo precedente"},
    };
    // Each case loads movements 1..n, places the register after the last with flow_half 1, then
    // keys 7 and the refused key. A last movement {0, 2} has no date, so a further amount is
    // refused; {20, 0} has no amount, so a further date is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalcFixture f;
        for (std::size_t k = 0; k < c.movements.size(); ++k) {
            f.st.calc.reg.flow_date[k + 1] = c.movements[k].date;
            f.st.calc.reg.flow_amount[k + 1] = c.movements[k].amount;
        }
        f.st.calc.reg.flow_index = static_cast<Int16>(c.movements.size() + 1);
        f.st.calc.reg.flow_half = 1;
        // A copy of the whole state, taken so the checks below show that a refusal leaves the
        // register's cells and position as they were.
        const CalcState before = f.st;
        f.type("7");
        f.press({c.key});
        EXPECT_EQ(f.display(), c.message);
        EXPECT_EQ(f.st.calc.reg.flow_amount, before.calc.reg.flow_amount);
        EXPECT_EQ(f.st.calc.reg.flow_date, before.calc.reg.flow_date);
        EXPECT_EQ(f.st.calc.reg.flow_index, before.calc.reg.flow_index);
    }
}

TEST(Register, A601stMovementIsRefused) {
    for (Key key : {Key::date_days, Key::payment}) {
        CalcFixture f;
        // All 600 movements are filled and the index is on 600 with half 0. The register is full,
        // so either half of a 601st pair is refused and nothing moves.
        for (std::size_t k = 1; k <= 600; ++k) {
            f.st.calc.reg.flow_date[k] = 30;
            f.st.calc.reg.flow_amount[k] = static_cast<double>(k);
        }
        f.st.calc.reg.flow_index = 600;
        f.st.calc.reg.flow_half = 0;
        const CalcState before = f.st;
        f.type("7");
        f.press({key});
        EXPECT_EQ(f.display(), "Superati 600 valori");
        EXPECT_EQ(f.st.calc.reg.flow_amount, before.calc.reg.flow_amount);
        EXPECT_EQ(f.st.calc.reg.flow_date, before.calc.reg.flow_date);
        EXPECT_EQ(f.st.calc.reg.flow_index, 600);
    }
}

TEST(Register, Browsing) {
    struct Case {
        const char* what;
        int dated;         // movements 1..dated have dates
        const char* fin_n; // the number shown before
        Key key;
        const char* shown;   // fin_n after; the same as before when nothing happens
        const char* message; // or the refusal
    } const cases[] = {
        {"Page Down from 4", 6, "4", Key::browse_back_page, "1", nullptr},
        {"Page Down from 25", 30, "25", Key::browse_back_page, "15", nullptr},
        {"Page Down from blank", 6, "", Key::browse_back_page, "1", nullptr},
        {"Home", 6, "5", Key::browse_first, "1", nullptr},
        {"End", 5, "2", Key::browse_last, "5", nullptr},
        {"End, all 600 dated", 600, "2", Key::browse_last, "600", nullptr},
        {"End, nothing dated", 0, "3", Key::browse_last, "3", nullptr},
        {"Page Up, ten ahead dated", 30, "4", Key::browse_forward_page, "14", nullptr},
        {"Page Up, fewer ahead", 8, "4", Key::browse_forward_page, "8", nullptr},
        {"Page Up near 600", 600, "595", Key::browse_forward_page, "600", nullptr},
        {"Page Up, nothing dated", 0, "", Key::browse_forward_page, "", nullptr},
        {"avanti from blank", 3, "", Key::forward, "1", nullptr},
        {"avanti", 3, "2", Key::forward, "3", nullptr},
        {"avanti past the last", 3, "3", Key::forward, "4", nullptr},
        {"avanti at 600", 600, "600", Key::forward, "600", "Fuori dei valori consentiti"},
        {"indietro", 3, "3", Key::backward, "2", nullptr},
        {"indietro on 1", 3, "1", Key::backward, "1", "Fuori dei valori consentiti"},
        {"indietro from blank", 3, "", Key::backward, "", "Fuori dei valori consentiti"},
    };
    // Page Down moves ten back but not below 1 (25 to 15, 4 to 1). Page Up moves ten ahead but
    // stops at the last dated movement (4 to 14 with 30 dated, 4 to 8 with 8 dated). Forward may
    // go one past the last dated movement, but never beyond 600.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalcFixture f;
        for (int k = 1; k <= c.dated; ++k) {
            f.st.calc.reg.flow_date[static_cast<std::size_t>(k)] = 30;
            // Amount 100 times the movement's number lets the amount on show identify the
            // movement: movement 4 shows 400.
            f.st.calc.reg.flow_amount[static_cast<std::size_t>(k)] = 100.0 * k;
        }
        f.st.calc.readout.fin_n.text = c.fin_n;
        // A marker text: if it survives the key, nothing was shown.
        f.st.calc.readout.visualizzatore.text = "before";
        f.press({c.key});
        EXPECT_EQ(f.st.calc.readout.fin_n.text, c.shown);
        if (c.message) {
            EXPECT_EQ(f.display(), c.message);
        } else if (std::string(c.shown) == c.fin_n) {
            EXPECT_EQ(f.display(), "before"); // nothing happened
        } else {
            // Shown and positioned so that the next pair replaces it.
            const int k = std::stoi(c.shown);
            // Past the dated movements a shown movement is empty. With 3 dated, forward from 3
            // shows movement 4 with amount 0 and date " 0".
            const double amount = k <= c.dated ? 100.0 * k : 0;
            EXPECT_EQ(f.st.calc.stack.reg_x, amount);
            // The register is left on the movement before the shown one with flow_half 0, so the
            // next pair keyed becomes movement k.
            EXPECT_EQ(f.st.calc.reg.flow_index, k - 1);
            EXPECT_EQ(f.st.calc.reg.flow_half, 0);
            EXPECT_EQ(f.st.calc.readout.fin_data.text, k <= c.dated ? " 30" : " 0");
            EXPECT_EQ(f.st.calc.readout.movimento.text, f.display());
        }
    }
}

TEST(Register, DatesAreStoredDayFirstAndShownInTheChosenOrder) {
    CalcFixture f;
    f.press({Key::menu_us_dates});
    f.type("08");
    f.press({Key::date_separator});
    f.type("31");
    f.press({Key::date_separator});
    f.type("1889");
    f.press({Key::date_days});
    // Keyed as month 08, day 31, year 1889 in US order, it is stored day first, then month, then
    // year after the point: 31.081889.
    EXPECT_EQ(f.st.calc.reg.flow_date[1], 31.081889);
    EXPECT_EQ(f.st.calc.readout.fin_data.text, "08/31/1889");
    key_amount(f, "5");
    f.press({Key::menu_european_dates});
    // With fin_n set to "2", backward shows movement 1 again, now in European day/month/year order
    // from the same stored value.
    f.st.calc.readout.fin_n.text = "2";
    f.press({Key::backward});
    EXPECT_EQ(f.st.calc.readout.fin_data.text, "31/08/1889");
}

} // namespace
} // namespace zelto
