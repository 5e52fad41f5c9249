// The arithmetic and function keys: formula, last X, stack effect, refusals and
// the entry state they leave.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/shell/language.h"

namespace zelto {
namespace {

using enum EntryState;

using testing_support::CalcFixture;
using testing_support::event_lines;
using testing_support::Levels;

// Seed values for Z, T and last X. They differ from every case's operands, so any move of Z or T,
// or any change of last X, shows in the results.
constexpr double z0 = 30, t0 = 40, last0 = 99;

// drops: a two-operand key pulls the stack down. keeps: only X is replaced.
enum class Stack { drops, keeps };

struct OpCase {
    Key key;
    double y, x;
    double want_x;
    // Every row expects the operand X here, because each successful key saves X into last X.
    double want_last_x;
    Stack stack;
};

// Each key runs once on the given Y and X, with R..V set to 5..8 so that a drop which wrongly
// reached them would be visible.
TEST(CalcOperations, Results) {
    const OpCase cases[] = {
        {Key::add, 7, 2, 9, 2, Stack::drops},
        {Key::subtract, 7, 2, 5, 2, Stack::drops},
        {Key::multiply, 7, 2, 14, 2, Stack::drops},
        {Key::divide, 7, 2, 3.5, 2, Stack::drops},
        {Key::divide, -1, 8, -0.125, 8, Stack::drops},
        {Key::power, 2, 0.5, std::numbers::sqrt2, 0.5, Stack::drops},
        {Key::power, 2, 10, 1024, 10, Stack::drops},
        {Key::power, -2, 3, -8, 3, Stack::drops},
        {Key::percent, 200, 5, 10, 5, Stack::keeps},
        {Key::percent_total, 200, 50, 25, 50, Stack::keeps},
        {Key::percent_difference, 200, 250, 25, 250, Stack::keeps},
        {Key::percent_difference, 200, 150, -25, 150, Stack::keeps},
        {Key::inverse, 5, 4, 0.25, 4, Stack::keeps},
        {Key::square_root, 5, 16, 4, 16, Stack::keeps},
        {Key::square_root, 5, 2, std::numbers::sqrt2, 2, Stack::keeps},
        {Key::square_root, 5, 0, 0, 0, Stack::keeps},
        {Key::exponential, 5, 1, std::numbers::e, 1, Stack::keeps},
        {Key::exponential, 5, 0, 1, 0, Stack::keeps},
        {Key::exponential, 5, -1000, 0, -1000, Stack::keeps},
        {Key::natural_log, 5, 10, std::numbers::ln10, 10, Stack::keeps},
        {Key::natural_log, 5, 1, 0, 1, Stack::keeps},
        {Key::common_log, 5, 1000, 3, 1000, Stack::keeps},
        {Key::common_log, 5, 0.01, -2, 0.01, Stack::keeps},
        {Key::integer_part, 5, -7.25, -7, -7.25, Stack::keeps},
        {Key::integer_part, 5, 7.75, 7, 7.75, Stack::keeps},
        {Key::fractional_part, 5, -7.25, -0.25, -7.25, Stack::keeps},
        {Key::fractional_part, 5, 7.75, 0.75, 7.75, Stack::keeps},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << key_info(c.key).token << " y=" << c.y << " x=" << c.x);
        CalcFixture f;
        f.set_levels({c.x, c.y, z0, t0, 5, 6, 7, 8});
        f.st.calc.last_x = last0;
        f.press({c.key});
        // DOUBLE_EQ allows a few units of rounding, which matters for rows compared with sqrt2, e
        // and ln10.
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.want_x);
        EXPECT_EQ(f.st.calc.last_x, c.want_last_x);
        // Collects Y..V and pads with 0 to fill the eight slots of Levels, so a single comparison
        // covers them.
        const Levels rest{f.st.calc.stack.reg_y, f.st.calc.stack.reg_z,
                          f.st.calc.stack.reg_t, f.st.calc.stack.reg_r,
                          f.st.calc.stack.reg_s, f.st.calc.stack.reg_u,
                          f.st.calc.stack.reg_v, 0};
        // Worked drop for 7 + 2: Y takes Z (30), Z takes T (40), T keeps 40 as a duplicate, and
        // R..V are untouched.
        if (c.stack == Stack::drops)
            EXPECT_EQ(rest, (Levels{z0, t0, t0, 5, 6, 7, 8, 0}));
        else
            EXPECT_EQ(rest, (Levels{c.y, z0, t0, 5, 6, 7, 8, 0}));
        // After a success, lift is enabled and a new entry starts, so the next digit pushes the
        // result up.
        EXPECT_EQ(f.st.calc.entry.lift_disabled, 0);
        EXPECT_EQ(f.st.calc.entry.new_entry, 1);
    }
}

// 7 ENTER 2 ÷ gives 3.5, shown with the comma separator and two decimals. Typing 4 then lifts,
// leaving 3.5 in Y.
TEST(CalcOperations, ResultIsShownAndTheNextNumberLifts) {
    CalcFixture f;
    f.type("7");
    f.press({Key::enter});
    f.type("2");
    f.press({Key::divide});
    EXPECT_EQ(f.display(), "3,50");
    f.type("4");
    EXPECT_EQ(f.st.calc.stack.reg_x, 4);
    EXPECT_EQ(f.st.calc.stack.reg_y, 3.5);
    EXPECT_EQ(f.display(), "4");
}

// Maps the entry state before a key to the state after it. For example, from recall, + keeps
// recall while − moves to number_entry.
TEST(CalcOperations, EntryStateAfterwards) {
    struct Case {
        Key key;
        EntryState from;
        EntryState want;
    } const cases[] = {
        {Key::add, start, start},
        {Key::subtract, start, start},
        {Key::multiply, start, start},
        {Key::divide, start, start},
        {Key::power, start, start},
        {Key::percent, start, start},
        {Key::percent_total, start, number_entry},
        {Key::percent_difference, start, start},
        {Key::inverse, start, start},
        {Key::square_root, start, start},
        {Key::exponential, start, start},
        {Key::natural_log, start, start},
        {Key::common_log, start, start},
        {Key::integer_part, start, start},
        {Key::fractional_part, start, start},
        {Key::percent_total, stored_number_entry, stored_number_entry},
        {Key::percent, stored_number_entry, stored_number_entry},
        {Key::subtract, recalled_date, recalled_date},
        {Key::percent, recalled_date, number_entry},
        {Key::percent_total, recalled_date, number_entry},
        {Key::add, recall, recall},
        {Key::divide, recall, recall},
        {Key::power, recall, recall},
        {Key::square_root, recall, recall},
        {Key::integer_part, recall, recall},
        {Key::fractional_part, recall, recall},
        {Key::subtract, recall, number_entry},
        {Key::multiply, recall, number_entry},
        {Key::percent, recall, number_entry},
        {Key::percent_difference, recall, number_entry},
        {Key::inverse, recall, number_entry},
        {Key::exponential, recall, number_entry},
        {Key::natural_log, recall, number_entry},
        {Key::common_log, recall, number_entry},
        {Key::add, decimals, decimals},
        {Key::percent_total, decimals, number_entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << key_info(c.key).token << " from " << static_cast<int>(c.from));
        CalcFixture f;
        // X=4 and Y=2 let every listed key succeed, so only the state change from a success is
        // tested.
        f.set_levels({4, 2, 0, 0, 0, 0, 0, 0});
        f.st.calc.entry.entry_state = c.from;
        // Marks the pending prefix as pressed during number entry, which the recall rows depend
        // on.
        f.st.calc.entry.prefix_origin = PrefixOrigin::entry;
        f.press({c.key});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.want);
    }
}

// Refusals through the display: X, the stack and (unless noted) last X stay.
struct RefusalCase {
    Key key;
    double y, x;
    const char* italian;
    const char* english;
    // last0 where the key refuses before touching last X; otherwise X, as for 1/x of 0, which
    // stores 0.
    double want_last_x;
};

const RefusalCase refusals[] = {
    {Key::divide, 5, 0, "Errore", "Error", last0},
    {Key::inverse, 5, 0, "Errore", "Error", 0},
    {Key::percent_total, 0, 50, "Errore", "Error", 50},
    {Key::percent_difference, 0, 50, "Errore", "Error", 50},
    {Key::square_root, 5, -4, "Radice di numero negativo", "Square of a negative number", last0},
    {Key::natural_log, 5, 0, "Divisione per zero", "Division per zero", last0},
    {Key::natural_log, 5, -1, "Numero negativo", "Negativ number", last0},
    {Key::common_log, 5, 0, "Divisione per zero", "Division per zero", last0},
    {Key::common_log, 5, -1, "Numero negativo", "Negativ number", last0},
};

// Each refusal runs in Italian and then in English, and the display text must match that language.
TEST(CalcOperations, Refusals) {
    for (const bool english : {false, true}) {
        for (const RefusalCase& c : refusals) {
            SCOPED_TRACE(testing::Message() << key_info(c.key).token << " y=" << c.y << " x=" << c.x
                                            << (english ? " en" : " it"));
            CalcFixture f;
            if (english) {
                f.st.settings.lang_code = "en";
                apply_language(f.st);
            }
            f.set_levels({c.x, c.y, z0, t0, 5, 6, 7, 8});
            f.st.calc.last_x = last0;
            f.press({c.key});
            EXPECT_EQ(f.display(), english ? c.english : c.italian);
            // X, the whole stack and R..V must keep their seeded values after a refusal.
            EXPECT_EQ(f.levels(), (Levels{c.x, c.y, z0, t0, 5, 6, 7, 8}));
            EXPECT_EQ(f.st.calc.last_x, c.want_last_x);
            EXPECT_EQ(f.st.calc.entry.new_entry, 1);
            EXPECT_EQ(f.st.calc.entry.lift_disabled, 1);
            // A display refusal leaves no error code and opens no message box; the display is the
            // only report.
            EXPECT_EQ(f.st.extras.error_code, 0);
            EXPECT_TRUE(f.fx.message_boxes().empty());
        }
    }
}

// From a Ric prefix pressed in number entry, refused keys still change the
// state as far as their steps before the refusal go.
TEST(CalcOperations, EntryStateAfterRefusal) {
    // Each key is pressed with a recall prefix pending and with operands that make it refuse.
    struct Case {
        Key key;
        double y, x;
        EntryState want;
    } const cases[] = {
        {Key::divide, 5, 0, recall},
        {Key::percent_total, 0, 5, number_entry},
        {Key::percent_difference, 0, 5, number_entry},
        {Key::square_root, 5, -1, recall},
        {Key::natural_log, 5, 0, number_entry},
        {Key::common_log, 5, 0, recall},
        {Key::power, -8, 0.5, recall},
        {Key::exponential, 5, 1000, number_entry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << key_info(c.key).token << " y=" << c.y << " x=" << c.x);
        CalcFixture f;
        f.set_levels({c.x, c.y, 0, 0, 0, 0, 0, 0});
        // These two lines set up a Ric prefix pressed during number entry. The expected states
        // show how far each key got before refusing: ÷ by zero stays in recall, ln of 0 reaches
        // number_entry.
        f.st.calc.entry.entry_state = EntryState::recall;
        f.st.calc.entry.prefix_origin = PrefixOrigin::entry;
        f.press({c.key});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.want);
    }
}

// y^x and e^x report failures of their arithmetic in a message box; X and the
// stack keep their values and last X already holds X.
TEST(CalcOperations, PowerFailuresUseAMessageBox) {
    // The message text is the same in both languages, so one expected string serves both loops.
    struct Case {
        Key key;
        double y, x;
        const char* message;
    } const cases[] = {
        {Key::power, -8, 0.5, "Numeri troppo grandi.\r\nErrore Nr.: 5"},
        {Key::power, 10, 400, "Numeri troppo grandi.\r\nErrore Nr.: 6"},
        {Key::power, 0, -1, "Numeri troppo grandi.\r\nErrore Nr.: 11"},
        {Key::exponential, 5, 1000, "Numero troppo grande.\r\nErrore Nr.: 6"},
    };
    for (const bool english : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << key_info(c.key).token << " y=" << c.y << " x=" << c.x
                                            << (english ? " en" : " it"));
            CalcFixture f;
            if (english) {
                f.st.settings.lang_code = "en";
                apply_language(f.st);
            }
            f.set_levels({c.x, c.y, z0, t0, 5, 6, 7, 8});
            f.st.calc.last_x = last0;
            // Clears earlier events so that exactly the error sound and the box can be required.
            f.fx.events.clear();
            f.press({c.key});
            EXPECT_EQ(
                event_lines(f.fx),
                (std::vector<std::string>{"sound error", std::string("message_box ") + c.message}));
            EXPECT_EQ(f.levels(), (Levels{c.x, c.y, z0, t0, 5, 6, 7, 8}));
            // Last X equals the operand X even though the operation failed.
            EXPECT_EQ(f.st.calc.last_x, c.x);
        }
    }
}

// Arithmetic that leaves the range of a double is an unexpected failure: X
// never becomes infinite.
TEST(CalcOperations, OverflowIsAnUnexpectedFailure) {
    // Each result passes the largest double, about 1.8e308. For example, 1e300 × 1e300 gives
    // 1e600, and 1/1e-320 gives about 1e320.
    struct Case {
        Key key;
        double y, x;
    } const cases[] = {
        {Key::multiply, 1e300, 1e300},       {Key::add, 1.7e308, 1.7e308},
        {Key::subtract, -1.7e308, 1.7e308},  {Key::divide, 1e300, 1e-300},
        {Key::inverse, 5, 1e-320},           {Key::percent, 1e300, 1e300},
        {Key::percent_total, 1e-300, 1e300}, {Key::percent_difference, 1e-300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << key_info(c.key).token << " y=" << c.y << " x=" << c.x);
        CalcFixture f;
        f.set_levels({c.x, c.y, z0, t0, 5, 6, 7, 8});
        f.press({c.key});
        // The box text is the Italian default; the English one is covered by the next test.
        EXPECT_EQ(f.fx.message_boxes(),
                  std::vector<std::string>{"Errore imprevisto. \r\nErrore  6: Overflow"});
        // X keeps its operand, and the loop below requires every level to stay finite.
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
        for (double level : f.levels())
            EXPECT_TRUE(std::isfinite(level));
    }
}

// 1e300 × 1e300 overflows, so English gives the same overflow box in English words.
TEST(CalcOperations, UnexpectedFailureInEnglish) {
    CalcFixture f;
    f.st.settings.lang_code = "en";
    apply_language(f.st);
    f.set_levels({1e300, 1e300, 0, 0, 0, 0, 0, 0});
    f.press({Key::multiply});
    EXPECT_EQ(f.fx.message_boxes(),
              std::vector<std::string>{"Unforeseen error. \r\nError  6: Overflow"});
}

// After Mem, an arithmetic key only picks the memory operation's entry state. Levels and last X
// stay as they were, so no arithmetic ran.
TEST(CalcOperations, ArithmeticKeysAfterMemChooseTheMemoryOperation) {
    struct Case {
        Key key;
        EntryState state;
    } const cases[] = {
        {Key::add, store_add},
        {Key::subtract, store_subtract},
        {Key::multiply, store_multiply},
        {Key::divide, store_divide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(key_info(c.key).token);
        CalcFixture f;
        f.set_levels({4, 2, 0, 0, 0, 0, 0, 0});
        f.st.calc.last_x = last0;
        f.press({Key::store, c.key});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.state);
        EXPECT_EQ(f.levels(), (Levels{4, 2, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(f.st.calc.last_x, last0);
    }
}

} // namespace
} // namespace zelto
