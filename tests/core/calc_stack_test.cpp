// Stack movements of the main calculator: ENTER, the lift of a new number, the
// drop after two-operand keys, x-y, Giu and ULT.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace zelto {
namespace {

using enum EntryState;

using testing_support::CalcFixture;
using testing_support::Levels;
using testing_support::number_keys;

// Distinct values 1..8, so that every move, duplicate and loss of a level can be seen.
const Levels one_to_eight{1, 2, 3, 4, 5, 6, 7, 8};

struct StackCase {
    const char* name;
    Levels start;
    double start_last_x;
    std::vector<Key> keys;
    Levels want;
    double want_last_x;
};

// a is taken by value, so it can be extended and returned without touching the caller's vector.
std::vector<Key> concat(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CalcStack, Movements) {
    // Traces: + gives 1+2=3, then Z and T drop and T is duplicated, giving 3, 3, 4, 4. int of 1
    // sets last X to 1, and 9 lifts X..T, so the old T (4) is lost. For "1 ENTER 2 +", 1 lifts
    // X..T so 30 is lost, ENTER pushes all eight, 2 replaces X, and + gives 3 with T duplicated to
    // 10 and R kept at 20.
    const StackCase cases[] = {
        {"ENTER pushes all eight levels",
         one_to_eight,
         9,
         {Key::enter},
         {1, 1, 2, 3, 4, 5, 6, 7},
         9},
        {"a number after an operation lifts only X..T",
         one_to_eight,
         9,
         {Key::swap_xy, Key::digit_9},
         {9, 2, 1, 3, 5, 6, 7, 8},
         9},
        {"a number after int drops the old T",
         one_to_eight,
         9,
         {Key::integer_part, Key::digit_9},
         {9, 1, 2, 3, 5, 6, 7, 8},
         1},
        {"a number after ENTER replaces X",
         one_to_eight,
         9,
         {Key::enter, Key::digit_9},
         {9, 1, 2, 3, 4, 5, 6, 7},
         9},
        {"+ drops, duplicating T", one_to_eight, 9, {Key::add}, {3, 3, 4, 4, 5, 6, 7, 8}, 1},
        {"1 ENTER 2 +",
         {5, 10, 20, 30, 0, 0, 0, 0},
         9,
         concat(number_keys("1"), {Key::enter, Key::digit_2, Key::add}),
         {3, 5, 10, 10, 20, 0, 0, 0},
         2},
        {"x-y", one_to_eight, 9, {Key::swap_xy}, {2, 1, 3, 4, 5, 6, 7, 8}, 9},
        {"x-y twice", one_to_eight, 9, {Key::swap_xy, Key::swap_xy}, one_to_eight, 9},
        {"Giu rotates X..T", one_to_eight, 9, {Key::roll_down}, {2, 3, 4, 1, 5, 6, 7, 8}, 9},
        {"Giu four times restores",
         one_to_eight,
         9,
         {Key::roll_down, Key::roll_down, Key::roll_down, Key::roll_down},
         one_to_eight,
         9},
        {"ULT after ENTER replaces X",
         one_to_eight,
         9,
         {Key::enter, Key::last_x},
         {9, 1, 2, 3, 4, 5, 6, 7},
         9},
        {"ULT after an operation lifts",
         one_to_eight,
         9,
         {Key::add, Key::last_x},
         {1, 3, 3, 4, 5, 6, 7, 8},
         1},
        {"a number after ULT lifts again",
         one_to_eight,
         9,
         {Key::enter, Key::last_x, Key::digit_7},
         {7, 9, 1, 2, 4, 5, 6, 7},
         9},
    };
    // Each row starts from fresh levels and a fresh last X, so the rows cannot affect one another.
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.set_levels(c.start);
        f.st.calc.last_x = c.start_last_x;
        // Trace for "a number after ULT": ENTER gives 1, 1, 2, 3, 4, 5, 6, 7. ULT replaces X with
        // 9. Then 7 lifts only X..T, dropping 3, which gives 7, 9, 1, 2 with R..V unchanged.
        f.press(c.keys);
        EXPECT_EQ(f.levels(), c.want);
        EXPECT_EQ(f.st.calc.last_x, c.want_last_x);
    }
}

// Each stack key must redraw X in display format. ENTER shows the unchanged X, x-y and Giu show
// the old Y (2.5), and ULT shows last X (9.5).
TEST(CalcStack, DisplayShowsTheNewX) {
    struct Case {
        Key key;
        const char* display;
    } const cases[] = {
        {Key::enter, "1,50"},
        {Key::swap_xy, "2,50"},
        {Key::roll_down, "2,50"},
        {Key::last_x, "9,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(key_info(c.key).token);
        CalcFixture f;
        f.set_levels({1.5, 2.5, 3.5, 4.5, 0, 0, 0, 0});
        f.st.calc.last_x = 9.5;
        f.press({c.key});
        EXPECT_EQ(f.display(), c.display);
    }
}

// Starts from number entry. ENTER must end the typed text, leave the state at start and show 12 in
// display format with two decimals.
TEST(CalcStack, EnterStartsAFreshEntry) {
    CalcFixture f;
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.type("12");
    f.press({Key::enter});
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
    EXPECT_EQ(f.st.calc.entry.new_entry, 1);
    EXPECT_EQ(f.st.calc.entry.lift_disabled, 1);
    EXPECT_EQ(f.st.calc.entry.entry_text, "");
    EXPECT_EQ(f.display(), "12,00");
}

// x-y, Giu and ULT let the next number lift the stack; x-y and Giu move a
// pending prefix to number entry, ULT leaves the state alone.
TEST(CalcStack, EntryStateAfterStackKeys) {
    // Each row is a stack key, the entry state before it and the entry state it must leave.
    struct Case {
        Key key;
        EntryState start_state;
        EntryState want_state;
    } const cases[] = {
        {Key::swap_xy, start, start},
        {Key::swap_xy, store, number_entry},
        {Key::swap_xy, decimals, number_entry},
        {Key::roll_down, start, start},
        {Key::roll_down, decimals, number_entry},
        {Key::last_x, start, start},
        {Key::last_x, decimals, decimals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(key_info(c.key).token);
        SCOPED_TRACE(static_cast<int>(c.start_state));
        CalcFixture f;
        f.st.calc.entry.entry_state = c.start_state;
        // Lift is disabled first, so the check below proves the key itself enabled it.
        f.st.calc.entry.lift_disabled = true;
        f.press({c.key});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.want_state);
        // After any of these keys the next number lifts and starts a new entry.
        EXPECT_FALSE(f.st.calc.entry.lift_disabled);
        EXPECT_EQ(f.st.calc.entry.new_entry, 1);
    }
}

} // namespace
} // namespace zelto
