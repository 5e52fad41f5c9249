// Key entry: what the display shows while a number is keyed, the Mem, Ric and
// dec prefixes, Can, CaS, delete-last-character and exponent entry.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::number_keys;

// The refusal text the display shows for a key the current state does not accept; the tests
// compare it literally.
const char* const refused = "Tasto non valido";

// Appends b to a copy of a, so a table row can follow a digit run from number_keys with further
// keys.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row: the entry state forced before the keys, the keys, the display expected afterwards and
// the value expected in X.
struct KeyedCase {
    EntryState state; // start after ENTER, or number entry
    std::vector<Key> keys;
    const char* display;
    double x;
};

TEST(CalcEntry, DisplayWhileKeying) {
    using enum EntryState;
    // In the start state one or two digits show bare ("1", "12") and from three the separator
    // trails ("123,"), while number_entry shows "1," at once and ",5" as "0,5". Leading zeros
    // drop: "007" is "7,". Up to nine decimals stay fixed, a tenth gives "1,23E+09"; 21 integer
    // digits in start, or 19 in number_entry, give E form too, while X holds the full value.
    const KeyedCase cases[] = {
        {start, number_keys("1"), "1", 1},
        {start, number_keys("12"), "12", 12},
        {start, number_keys("123"), "123,", 123},
        {start, number_keys("1234"), "1.234,", 1234},
        {start, number_keys("12345,6"), "12.345,6", 12345.6},
        {start, number_keys("1234,5"), "1.234,5", 1234.5},
        {start, number_keys("1234,59"), "1.234,59", 1234.59},
        {start, number_keys("1234567"), "1.234.567,", 1234567},
        {start, number_keys("1,"), "1,", 1},
        {start, number_keys("1,5"), "1,5", 1.5},
        {start, number_keys(","), ",", 0},
        {start, number_keys(",5"), ",5", 0.5},
        {start, number_keys("0,05"), "0,05", 0.05},
        {start, number_keys("007"), "7,", 7},
        {start, number_keys("12,3,4"), "12,3.4", 12.3},
        {start, number_keys("1") + std::vector<Key>{Key::triple_zero}, "1.000,", 1000},
        {start, number_keys("5") + std::vector<Key>{Key::double_zero, Key::triple_zero}, "500.000,",
         500000},
        {start, number_keys("1234567890,123456789"), "1.234.567.890,123456789",
         1234567890.123456789},
        {start, number_keys("1234567890,1234567890"), "1,23E+09", 1234567890.123456789},
        {start, number_keys("123456789012345678901"), "1,23E+20", 123456789012345678901.0},
        {start, number_keys("1234567890123456789012"), "1,23E+21", 1234567890123456789012.0},
        {number_entry, number_keys("1"), "1,", 1},
        {number_entry, number_keys("1234,5"), "1.234,5", 1234.5},
        {number_entry, number_keys(",5"), "0,5", 0.5},
        {stored_number_entry, number_keys("1234,5"), "1.234,5", 1234.5},
        {number_entry, number_keys("1234567890123456789"), "1,23E+18", 1234567890123456789.0},
        {number_entry, number_keys("1,23456789012345678901234"), "1,23E+00",
         1.23456789012345678901234},
    };
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(c.display);
        CalcFixture f;
        // ENTER comes first and the state is forced after it, so every row starts from a finished
        // number in the state it names.
        f.press({Key::enter});
        f.st.calc.entry.entry_state = c.state;
        f.press(c.keys);
        EXPECT_EQ(f.display(), c.display);
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
        // Keying digits never changes the entry state.
        EXPECT_EQ(f.st.calc.entry.entry_state, c.state);
    }
}

// The E form shown during entry lasts only until ENTER, which redraws with the fixed pattern and
// two decimals; digits keyed after that start a fresh text, "12".
TEST(CalcEntry, ScientificFormLastsUntilEnter) {
    CalcFixture f;
    f.press({Key::enter});
    f.type("1234567890,1234567890");
    ASSERT_EQ(f.display(), "1,23E+09");
    f.press({Key::enter});
    EXPECT_EQ(f.display(), "1.234.567.890,12");
    f.type("12");
    EXPECT_EQ(f.display(), "12");
}

// 308 nines stay below the largest double, about 1.8e308; a 309th digit would make about 1e309,
// which is infinite, so it is refused: the refusal shows, entry_text keeps the 308 nines and X
// stays finite above 9e307.
TEST(CalcEntry, DigitThatWouldOverflowIsRefused) {
    for (EntryState state : {EntryState::start, EntryState::number_entry}) {
        SCOPED_TRACE(static_cast<int>(state));
        CalcFixture f;
        f.press({Key::enter});
        f.st.calc.entry.entry_state = state;
        const std::string nines(308, '9');
        f.type(nines);
        ASSERT_TRUE(std::isfinite(f.st.calc.stack.reg_x));
        f.type("9");
        EXPECT_EQ(f.display(), refused);
        EXPECT_EQ(f.st.calc.entry.entry_text, nines);
        EXPECT_TRUE(std::isfinite(f.st.calc.stack.reg_x));
        EXPECT_GT(f.st.calc.stack.reg_x, 9e307);
    }
}

// Memory 3 holds 10 and X is 4 before each sequence.
TEST(CalcEntry, MemoryPrefixes) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        double memory_3;
    } const cases[] = {
        {"Mem 3", {Key::store, Key::digit_3}, 4},
        {"Mem + 3", {Key::store, Key::add, Key::digit_3}, 14},
        {"Mem - 3", {Key::store, Key::subtract, Key::digit_3}, 6},
        {"Mem X 3", {Key::store, Key::multiply, Key::digit_3}, 40},
        {"Mem / 3", {Key::store, Key::divide, Key::digit_3}, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        // memories[4] holds memory 3, as the expected results show: Mem + 3 gives 10 + 4 = 14, Mem
        // X 3 gives 40 and Mem / 3 gives 10 / 4 = 2.5.
        f.st.calc.memories[4] = 10;
        f.set_levels({4, 7, 8, 9, 0, 0, 0, 0});
        f.st.calc.last_x = 1;
        f.press(c.keys);
        EXPECT_EQ(f.memory(3), c.memory_3);
        // A memory operation leaves the stack and last_x alone, returns to the start state and
        // redraws X as "4,00".
        EXPECT_EQ(f.levels(), (testing_support::Levels{4, 7, 8, 9, 0, 0, 0, 0}));
        EXPECT_EQ(f.st.calc.last_x, 1);
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
        EXPECT_EQ(f.display(), "4,00");
        // Every other memory stays zero, so the digit picked exactly one memory.
        for (int k = 0; k < 10; ++k) {
            if (k == 3) continue;
            EXPECT_EQ(f.memory(k), 0) << "memory " << k;
        }
        // The next number lifts the stack.
        f.press({Key::digit_5});
        // After a memory operation the next digit lifts: 5 enters X and the 4 moves to Y.
        EXPECT_EQ(f.st.calc.stack.reg_x, 5);
        EXPECT_EQ(f.st.calc.stack.reg_y, 4);
    }
}

// Starting from number_entry, a completed Mem prefix returns to number_entry rather than to start.
TEST(CalcEntry, MemoryPrefixFromNumberEntryReturnsToIt) {
    CalcFixture f;
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.st.calc.stack.reg_x = 4;
    f.press({Key::store, Key::digit_3});
    EXPECT_EQ(f.memory(3), 4);
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::number_entry);
}

// Where a memory, recall or decimals digit leaves the entry state.
TEST(CalcEntry, LeavingAPrefix) {
    using enum EntryState;
    // One row: the state before the prefix, the prefix key, the mem_exit_10 and mem_exit_11 flags,
    // and the state expected after the digit 2.
    struct Case {
        EntryState from;
        Key prefix;
        bool exit_10, exit_11;
        EntryState want;
    } const cases[] = {
        {number_entry, Key::store, 0, 0, number_entry},
        {number_entry, Key::recall, 0, 0, number_entry},
        {number_entry, Key::decimals, 0, 0, number_entry},
        {stored_number_entry, Key::store, 0, 0, number_entry},
        {number_entry, Key::store, 0, 1, stored_number_entry},
        {number_entry, Key::recall, 1, 0, recalled_date},
        {number_entry, Key::decimals, 0, 1, stored_number_entry},
        {start, Key::store, 0, 1, start},
        {start, Key::recall, 1, 0, start},
        {start, Key::decimals, 1, 0, start},
    };
    // From start the flags change nothing and the state returns to start; from number_entry or
    // stored_number_entry with neither flag the state is number_entry; mem_exit_11 sends store and
    // dec to stored_number_entry, and mem_exit_10 sends recall to recalled_date.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << key_info(c.prefix).token << " from " << static_cast<int>(c.from)
                     << " exits " << c.exit_10 << c.exit_11);
        CalcFixture f;
        f.st.calc.stack.reg_x = 4;
        f.st.calc.entry.entry_state = c.from;
        f.st.calc.entry.mem_exit_10 = c.exit_10;
        f.st.calc.entry.mem_exit_11 = c.exit_11;
        f.press({c.prefix, Key::digit_2});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.want);
        // Whatever the state reached, prefix_origin is not left at start.
        EXPECT_NE(f.st.calc.entry.prefix_origin, PrefixOrigin::start);
    }
}

// memories[6] holds memory 5; Mem / 5 with X at 0 shows "Errore", leaves memory 5 at 10 and keeps
// store_divide, so the prefix still waits for its digit.
TEST(CalcEntry, MemDivideByZeroKeepsThePrefixPending) {
    CalcFixture f;
    f.st.calc.memories[6] = 10;
    f.st.calc.stack.reg_x = 0;
    f.press({Key::store, Key::divide, Key::digit_5});
    EXPECT_EQ(f.display(), "Errore");
    EXPECT_EQ(f.memory(5), 10);
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::store_divide);
    EXPECT_EQ(f.st.calc.stack.reg_x, 0);
    // Still pending: a second digit is refused the same way.
    f.press({Key::digit_5});
    EXPECT_EQ(f.display(), "Errore");
    EXPECT_EQ(f.memory(5), 10);
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::store_divide);
}

// ENTER, or ENTER then +, would let the next number overwrite X, yet recall lifts anyway: 42 goes
// into X and the old X, Y and Z move up one level.
TEST(CalcEntry, RecallLiftsEvenAfterEnter) {
    struct Case {
        const char* name;
        std::vector<Key> before;
    } const cases[] = {
        {"after ENTER", {Key::enter}},
        {"after an operation", {Key::enter, Key::add}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.set_levels({7, 1, 2, 3, 0, 0, 0, 0});
        f.st.calc.memories[6] = 42;
        f.press(c.before);
        const double x = f.st.calc.stack.reg_x, y = f.st.calc.stack.reg_y,
                     z = f.st.calc.stack.reg_z;
        f.press({Key::recall, Key::digit_5});
        EXPECT_EQ(f.st.calc.stack.reg_x, 42);
        EXPECT_EQ(f.st.calc.stack.reg_y, x);
        EXPECT_EQ(f.st.calc.stack.reg_z, y);
        EXPECT_EQ(f.st.calc.stack.reg_t, z);
        EXPECT_EQ(f.display(), "42,00");
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
        EXPECT_EQ(f.memory(5), 42);
    }
}

// ENTER leaves 7 in X and Y and recall 5 lifts 42 into X; the 8 keyed next lifts again, leaving 8
// above 42 instead of replacing it.
TEST(CalcEntry, NumberAfterRecallLifts) {
    CalcFixture f;
    f.set_levels({7, 1, 2, 3, 0, 0, 0, 0});
    f.st.calc.memories[6] = 42;
    f.press({Key::enter, Key::recall, Key::digit_5});
    f.type("8");
    EXPECT_EQ(f.levels(), (testing_support::Levels{8, 42, 7, 7, 3, 0, 0, 0}));
}

TEST(CalcEntry, DecimalsPrefix) {
    struct Case {
        Key digit;
        int decimals;
        const char* display;
    } const cases[] = {
        {Key::digit_9, 9, "1.234,500000000"}, {Key::digit_3, 3, "1.234,500"},
        {Key::decimal_point, 0, "1.235,"},    {Key::triple_zero, 0, "1.235,"},
        {Key::digit_0, 0, "1.235,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        CalcFixture f;
        f.st.calc.stack.reg_x = 1234.5;
        f.press({Key::decimals, c.digit});
        EXPECT_EQ(f.st.calc.decimals, c.decimals);
        EXPECT_EQ(f.display(), c.display);
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
        EXPECT_EQ(f.st.calc.stack.reg_x, 1234.5);
    }
}

// dec leaves the lift as it was: a number keyed before it is replaced by the
// next one, a result is lifted.
TEST(CalcEntry, NumberAfterDecimalsPrefix) {
    // 12 keyed and then dec 3 shows "12,000", and the 5 keyed next replaces 12 without a lift
    // because 12 was still an entry.
    CalcFixture f;
    f.set_levels({0, 1, 2, 3, 0, 0, 0, 0});
    f.press({Key::enter});
    f.type("12");
    f.press({Key::decimals, Key::digit_3});
    EXPECT_EQ(f.display(), "12,000");
    f.type("5");
    EXPECT_EQ(f.levels(), (testing_support::Levels{5, 0, 1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(f.display(), "5");

    // The + leaves the result 5 (0 + 5), shown as "5,0" at one decimal; being a result, it is
    // lifted into Y when 6 is keyed.
    f.press({Key::add, Key::decimals, Key::digit_1});
    EXPECT_EQ(f.display(), "5,0");
    f.type("6");
    EXPECT_EQ(f.levels(), (testing_support::Levels{6, 5, 1, 2, 3, 0, 0, 0}));
}

// After dec, subtract and multiply show the refusal while divide shows "Errore"; in every case the
// state falls to number_entry, decimals, the stack and last_x stay as they were, and new_entry and
// lift_disabled are both set to 1.
TEST(CalcEntry, OperatorInDecimalsPrefixIsRefused) {
    struct Case {
        Key key;
        const char* text;
    } const cases[] = {
        {Key::subtract, refused},
        {Key::multiply, refused},
        {Key::divide, "Errore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(key_info(c.key).token);
        CalcFixture f;
        f.set_levels({4, 2, 0, 0, 0, 0, 0, 0});
        f.st.calc.last_x = 1;
        f.press({Key::decimals, c.key});
        EXPECT_EQ(f.display(), c.text);
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::number_entry);
        EXPECT_EQ(f.st.calc.decimals, 2);
        EXPECT_EQ(f.st.calc.stack.reg_x, 4);
        EXPECT_EQ(f.st.calc.stack.reg_y, 2);
        EXPECT_EQ(f.st.calc.last_x, 1);
        EXPECT_EQ(f.st.calc.entry.new_entry, 1);
        EXPECT_EQ(f.st.calc.entry.lift_disabled, 1);
    }
}

// Clear X zeroes X, resets entry_text to "0" and returns to start; the 5 keyed next overwrites X
// without a lift (Y unchanged) and the 3 after it appends, giving "53".
TEST(CalcEntry, ClearXThenDigitStartsAFreshNumber) {
    CalcFixture f;
    f.press({Key::enter});
    f.type("12");
    f.press({Key::clear_x});
    EXPECT_EQ(f.st.calc.stack.reg_x, 0);
    EXPECT_EQ(f.display(), "0,00");
    EXPECT_EQ(f.st.calc.entry.entry_text, "0");
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
    const double y = f.st.calc.stack.reg_y;
    f.type("5");
    EXPECT_EQ(f.display(), "5");
    EXPECT_EQ(f.st.calc.stack.reg_x, 5);
    EXPECT_EQ(f.st.calc.stack.reg_y, y);
    f.type("3");
    EXPECT_EQ(f.display(), "53");
}

// From a state other than start, here store, clear X zeroes X and moves to number_entry.
TEST(CalcEntry, ClearXOutsideTheStartStateGoesToNumberEntry) {
    CalcFixture f;
    f.st.calc.entry.entry_state = EntryState::store;
    f.st.calc.stack.reg_x = 8;
    f.press({Key::clear_x});
    EXPECT_EQ(f.st.calc.stack.reg_x, 0);
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::number_entry);
}

TEST(CalcEntry, ChangeSign) {
    // On the result of an operation: the next digit replaces it without a lift.
    CalcFixture f;
    // 2 + 7 gives 9 and drops the stack, so Y and Z take 30 and 40; CaS negates it to -9 while
    // last_x keeps the 2 the addition saved.
    f.set_levels({2, 7, 30, 40, 0, 0, 0, 0});
    f.press({Key::add, Key::change_sign});
    EXPECT_EQ(f.st.calc.stack.reg_x, -9);
    EXPECT_EQ(f.display(), "-9,00");
    EXPECT_EQ(f.st.calc.last_x, 2);
    f.type("4");
    EXPECT_EQ(f.st.calc.stack.reg_x, 4);
    EXPECT_EQ(f.st.calc.stack.reg_y, 30);
    EXPECT_EQ(f.st.calc.stack.reg_z, 40);

    // During entry: the text stays unsigned, so the next digit makes X positive.
    CalcFixture g;
    g.press({Key::enter});
    g.type("12");
    g.press({Key::change_sign});
    EXPECT_EQ(g.st.calc.stack.reg_x, -12);
    EXPECT_EQ(g.display(), "-12,00");
    // During entry CaS negates X but the entry text stays "12" without a sign, so the 3 extends it
    // to "123" and X becomes +123.
    g.type("3");
    EXPECT_EQ(g.st.calc.stack.reg_x, 123);
    EXPECT_EQ(g.display(), "123,");
}

// In the store, recall and dec states CaS neither negates X nor leaves the state.
TEST(CalcEntry, ChangeSignOnlyInNumberEntryStates) {
    for (EntryState state : {EntryState::store, EntryState::recall, EntryState::decimals}) {
        SCOPED_TRACE(static_cast<int>(state));
        CalcFixture f;
        f.st.calc.entry.entry_state = state;
        f.st.calc.stack.reg_x = 8;
        f.press({Key::change_sign});
        EXPECT_EQ(f.st.calc.stack.reg_x, 8);
        EXPECT_EQ(f.st.calc.entry.entry_state, state);
    }
}

TEST(CalcEntry, DeleteLastCharacter) {
    using enum EntryState;
    // Deleting the only digit leaves "0" and X at 0; deleting the tenth decimal of an E-form entry
    // returns to the fixed text with nine decimals; after ENTER delete changes nothing and "12,00"
    // stays; in number_entry the separator trails what remains.
    const KeyedCase cases[] = {
        {start, number_keys("123") + std::vector<Key>{Key::delete_last}, "12", 12},
        {start, number_keys("1234") + std::vector<Key>{Key::delete_last}, "123,", 123},
        {start, number_keys("12345") + std::vector<Key>{Key::delete_last}, "1.234,", 1234},
        {start, number_keys("12,5") + std::vector<Key>{Key::delete_last}, "12,", 12},
        {start, number_keys("1234,5") + std::vector<Key>{Key::delete_last, Key::delete_last},
         "1.234,", 1234},
        {start, number_keys("1") + std::vector<Key>{Key::delete_last}, "0", 0},
        {start, number_keys("1234567890,1234567890") + std::vector<Key>{Key::delete_last},
         "1.234.567.890,123456789", 1234567890.123456789},
        {start, number_keys("12") + std::vector<Key>{Key::delete_last, Key::digit_7}, "17", 17},
        {start, number_keys("12") + std::vector<Key>{Key::enter, Key::delete_last}, "12,00", 12},
        {number_entry, number_keys("123") + std::vector<Key>{Key::delete_last}, "12,", 12},
        {number_entry, number_keys("12,5") + std::vector<Key>{Key::delete_last}, "12,", 12},
    };
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(c.display);
        CalcFixture f;
        f.press({Key::enter});
        f.st.calc.entry.entry_state = c.state;
        f.press(c.keys);
        EXPECT_EQ(f.display(), c.display);
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

// After + the result 9 is no longer an entry, so delete leaves both X and the display as they are.
TEST(CalcEntry, DeleteLastDoesNothingAfterAnOperation) {
    CalcFixture f;
    f.set_levels({2, 7, 0, 0, 0, 0, 0, 0});
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.press({Key::add, Key::delete_last});
    EXPECT_EQ(f.st.calc.stack.reg_x, 9);
    EXPECT_EQ(f.display(), "9,00");
}

// A Ric pressed in the start state is abandoned by the keys that cancel a
// prefix; from number entry it stays pending and those keys act in state 6.
TEST(CalcEntry, PrefixCancel) {
    using enum EntryState;
    // One row: the key pressed while Ric waits, the state before Ric, and the state expected after
    // that key.
    struct Case {
        Key key;
        EntryState from_state;
        EntryState want_state;
    } const cases[] = {
        {Key::swap_xy, start, start},
        {Key::roll_down, start, start},
        {Key::last_x, start, start},
        {Key::clear_x, start, start},
        {Key::integer_part, start, start},
        {Key::sci, start, start},
        {Key::square_root, start, start},
        {Key::store, start, store},
        {Key::add, start, recall},
        {Key::multiply, start, number_entry},
        {Key::swap_xy, number_entry, number_entry},
        {Key::integer_part, number_entry, recall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(key_info(c.key).token);
        SCOPED_TRACE(static_cast<int>(c.from_state));
        CalcFixture f;
        f.set_levels({4, 2, 0, 0, 0, 0, 0, 0});
        // memories[4] holds memory 3 with 33, so a digit 3 that still recalled would put 33 in X,
        // not 3.
        f.st.calc.memories[4] = 33;
        f.st.calc.entry.entry_state = c.from_state;
        f.press({Key::recall, c.key});
        EXPECT_EQ(f.st.calc.entry.entry_state, c.want_state);
        // When the key abandoned Ric, prefix_origin is back to none and the digit 3 keys the
        // number 3.
        if (c.want_state == start) {
            EXPECT_EQ(f.st.calc.entry.prefix_origin, PrefixOrigin::none);
            // The next digit keys a number instead of recalling memory 3.
            f.press({Key::digit_3});
            EXPECT_EQ(f.st.calc.stack.reg_x, 3);
        }
    }
}

// Exponent entry from number entry: 200 ENTER 50 %T leaves 25 in X and the
// state at 0; "esp" takes 25 as the mantissa.
struct ExponentCase {
    // One case: a label, the keys pressed after esp, the exponent label text expected and the
    // resulting X with 25 as mantissa.
    const char* name;
    std::vector<Key> keys; // after esp
    const char* exponent_caption;
    double x;
};

TEST(CalcEntry, ExponentEntry) {
    // Each case shows what the keys leave in the label: a fourth digit leaves "34", 0 then 5 gives
    // "-5" and 25e-5, CaS on 3 gives "-03" and 25e-3, and a delete after 1, 2 leaves "01" and
    // 25e1.
    const ExponentCase cases[] = {
        {"3", {Key::digit_3}, "3", 25e3},
        {"12", {Key::digit_1, Key::digit_2}, "12", 25e12},
        {"123", {Key::digit_1, Key::digit_2, Key::digit_3}, "123", 25e123},
        {"a fourth digit keeps the third",
         {Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4},
         "34",
         25e34},
        {"0 then 5 reads the lone minus", {Key::digit_0, Key::digit_5}, "-5", 25e-5},
        {"CaS", {Key::digit_3, Key::change_sign}, "-03", 25e-3},
        {"delete the last digit", {Key::digit_1, Key::digit_2, Key::delete_last}, "01", 25e1},
    };
    for (const ExponentCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.type("200");
        f.press({Key::enter});
        f.type("50");
        f.press({Key::percent_total});
        // The ASSERTs stop a case whose setup no longer leaves 25 in number_entry, the state where
        // exponent digits are accepted.
        ASSERT_EQ(f.st.calc.stack.reg_x, 25);
        ASSERT_EQ(f.st.calc.entry.entry_state, EntryState::number_entry);
        f.press({Key::exponent_entry});
        EXPECT_EQ(f.st.calc.readout.esp_caption, "nor");
        EXPECT_EQ(f.st.calc.readout.esponente.text, "000");
        EXPECT_TRUE(f.st.calc.readout.esponente.visible);
        EXPECT_TRUE(f.st.calc.readout.mantissa.visible);
        EXPECT_FALSE(f.st.calc.readout.visualizzatore.visible);
        // esp hides the main display (visualizzatore), shows the mantissa and exponent labels with
        // "000", takes X as mantissa_value and turns its caption to "nor".
        EXPECT_EQ(f.st.calc.entry.mantissa_value, 25);
        f.press(c.keys);
        EXPECT_EQ(f.st.calc.readout.esponente.text, c.exponent_caption);
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

// The mantissa label uses the entry style ("25,") and cuts long fractions to fourteen characters
// without rounding: 0.123456789012345 keeps twelve decimals, its negative only eleven because the
// minus takes one character.
TEST(CalcEntry, MantissaLabel) {
    struct Case {
        double x;
        const char* text;
    } const cases[] = {
        {25, "25,"},
        {1234.5, "1.234,5"},
        {-0.5, "-0,5"},
        {0.123456789012345, "0,123456789012"},
        {-0.123456789012345, "-0,12345678901"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CalcFixture f;
        f.st.calc.stack.reg_x = c.x;
        f.st.calc.entry.entry_state = EntryState::number_entry;
        f.press({Key::exponent_entry});
        EXPECT_EQ(f.st.calc.readout.mantissa.text, c.text);
        // Pressing esp alone does not change X.
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

TEST(CalcEntry, ExponentEntryEndsWithAPrefixKey) {
    for (Key key : {Key::store, Key::recall}) {
        SCOPED_TRACE(key_info(key).token);
        CalcFixture f;
        f.st.calc.stack.reg_x = 25;
        f.st.calc.entry.entry_state = EntryState::number_entry;
        // Store or recall ends exponent entry, applying 25e3 and restoring the esp caption and the
        // main display.
        f.press({Key::exponent_entry, Key::digit_3, key});
        EXPECT_EQ(f.st.calc.entry.exp_entry, 0);
        EXPECT_EQ(f.st.calc.readout.esp_caption, "esp");
        EXPECT_TRUE(f.st.calc.readout.visualizzatore.visible);
        EXPECT_FALSE(f.st.calc.readout.esponente.visible);
        EXPECT_FALSE(f.st.calc.readout.mantissa.visible);
        f.press({Key::digit_4});
        // The digit 4 then completes the prefix: store saves 25000 in memory 4, while recall
        // brings memory 4, which is empty, so X becomes 0.
        EXPECT_EQ(key == Key::store ? f.memory(4) : f.st.calc.stack.reg_x,
                  key == Key::store ? 25000 : 0);
    }
}

// Clear register empties the flow tables (entries 1 and 600 are checked), flow_index, flow_half,
// daily_rate and the two readouts, blanks the display, and leaves every stack level as it was.
TEST(CalcEntry, ClearRegister) {
    CalcFixture f;
    f.set_levels({4, 2, 1, 0, 0, 0, 0, 0});
    f.st.calc.reg.flow_amount[1] = 100;
    f.st.calc.reg.flow_amount[600] = 5;
    f.st.calc.reg.flow_date[1] = 1.012000;
    f.st.calc.reg.flow_index = 3;
    f.st.calc.reg.flow_half = 1;
    f.st.calc.reg.daily_rate = 0.01;
    f.st.calc.readout.fin_n.text = "3";
    f.st.calc.readout.movimento.text = "100";
    f.press({Key::clear_register});
    EXPECT_EQ(f.st.calc.reg.flow_amount[1], 0);
    EXPECT_EQ(f.st.calc.reg.flow_amount[600], 0);
    EXPECT_EQ(f.st.calc.reg.flow_date[1], 0);
    EXPECT_EQ(f.st.calc.reg.flow_index, 0);
    EXPECT_EQ(f.st.calc.reg.flow_half, 0);
    EXPECT_EQ(f.st.calc.reg.daily_rate, 0);
    EXPECT_EQ(f.st.calc.readout.fin_n.text, "");
    EXPECT_EQ(f.st.calc.readout.movimento.text, "");
    EXPECT_EQ(f.display(), "");
    EXPECT_EQ(f.levels(), (testing_support::Levels{4, 2, 1, 0, 0, 0, 0, 0}));
}

// 25e312 lies beyond the range of a double; X must stay finite, and either the refusal shows or a
// message box reports it.
TEST(CalcEntry, ExponentThatWouldOverflowLeavesXFinite) {
    CalcFixture f;
    f.st.calc.stack.reg_x = 25;
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.press({Key::exponent_entry, Key::digit_3, Key::digit_1, Key::digit_2});
    EXPECT_TRUE(std::isfinite(f.st.calc.stack.reg_x)) << f.st.calc.stack.reg_x;
    EXPECT_TRUE(f.display() == refused || !f.fx.message_boxes().empty())
        << "nothing reported; display " << f.display();
}

// A second esp applies the exponent, leaving 25000 shown in entry style "25.000,", returns to
// start and restores the captions and labels.
TEST(CalcEntry, ExponentEntrySwitchedOff) {
    CalcFixture f;
    f.st.calc.stack.reg_x = 25;
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.press({Key::exponent_entry, Key::digit_3, Key::exponent_entry});
    EXPECT_EQ(f.st.calc.stack.reg_x, 25000);
    EXPECT_EQ(f.display(), "25.000,");
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
    EXPECT_EQ(f.st.calc.entry.exp_entry, 0);
    EXPECT_EQ(f.st.calc.readout.esp_caption, "esp");
    EXPECT_TRUE(f.st.calc.readout.visualizzatore.visible);
    EXPECT_FALSE(f.st.calc.readout.mantissa.visible);
    EXPECT_FALSE(f.st.calc.readout.esponente.visible);
}

// ENTER applies the exponent and then duplicates the result, so X and Y both hold 25000 and the
// display redraws fixed as "25.000,00".
TEST(CalcEntry, ExponentEntryEndsWithEnter) {
    CalcFixture f;
    f.st.calc.stack.reg_x = 25;
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.press({Key::exponent_entry, Key::digit_3, Key::enter});
    EXPECT_EQ(f.st.calc.stack.reg_x, 25000);
    EXPECT_EQ(f.st.calc.stack.reg_y, 25000);
    EXPECT_EQ(f.display(), "25.000,00");
    EXPECT_EQ(f.st.calc.entry.exp_entry, 0);
    EXPECT_EQ(f.st.calc.readout.esp_caption, "esp");
    EXPECT_TRUE(f.st.calc.readout.visualizzatore.visible);
    EXPECT_FALSE(f.st.calc.readout.esponente.visible);
}

// In the start state, where dates can be keyed, a digit during exponent entry
// is refused (the plain refusal) and X keeps the number keyed: 5 esp 3 is not
// 5000. Exponents are keyed in plain number entry (after %T).
TEST(CalcEntry, DigitsDuringExponentEntryInTheStartStateAreRefused) {
    // One case: the keys before esp and the X and Y that must survive the refused exponent digit.
    struct Case {
        const char* name;
        std::vector<Key> before;
        double x, y;
    } const cases[] = {
        {"keyed", number_keys("25"), 25, 0},
        {"after ENTER", number_keys("25") + std::vector<Key>{Key::enter}, 25, 25},
        {"5 esp 3", number_keys("5"), 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.press(c.before);
        ASSERT_EQ(f.st.calc.entry.entry_state, EntryState::start);
        // The 3 after esp is refused, X and Y keep the number keyed, exponent stays 0, and the
        // ENTER after it applies no exponent.
        f.press({Key::exponent_entry, Key::digit_3});
        EXPECT_EQ(f.display(), "Tasto non valido");
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
        EXPECT_EQ(f.st.calc.stack.reg_y, c.y);
        EXPECT_EQ(f.st.calc.entry.exponent, 0);
        f.press({Key::enter});
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

// An overflowing memory operation is reported once and ends its prefix: the
// next digit is a digit again. An exponent over a mantissa of 0 keeps X at 0.
TEST(CalcEntry, OverflowsEndWhatTheyInterrupt) {
    CalcFixture f;
    f.fx.clipboard = "1e308";
    // Paste lifts 1e308 into X and Mem 1 stores it; Mem + 1 would make 2e308, past the double
    // range, so exactly one message box appears, store_add is left and memory 1 keeps 1e308.
    f.press({Key::paste, Key::store, Key::digit_1, Key::store, Key::add, Key::digit_1});
    ASSERT_EQ(f.fx.message_boxes().size(), 1u);
    EXPECT_NE(f.st.calc.entry.entry_state, EntryState::store_add);
    EXPECT_EQ(f.memory(1), 1e308);
    // The 5 keyed afterwards is a plain digit again: X becomes 5 and no second box appears.
    f.type("5");
    EXPECT_EQ(f.fx.message_boxes().size(), 1u);
    EXPECT_EQ(f.st.calc.stack.reg_x, 5);

    CalcFixture zero;
    zero.type("200");
    zero.press({Key::enter});
    zero.type("50");
    zero.press({Key::percent_total});
    zero.type("0");
    // With 0 as the mantissa, an exponent of 333 still gives 0, so there is nothing to report.
    zero.press({Key::exponent_entry, Key::digit_3, Key::digit_3, Key::digit_3});
    EXPECT_TRUE(zero.fx.message_boxes().empty());
    EXPECT_EQ(zero.st.calc.stack.reg_x, 0);

    // Exponents are keyed in plain number entry, after %T.
    CalcFixture huge;
    huge.type("200");
    huge.press({Key::enter});
    huge.type("50");
    huge.press({Key::percent_total});
    huge.type("5");
    // With 5 as the mantissa, 5e333 overflows, and the single message box must carry this exact
    // text.
    huge.press({Key::exponent_entry, Key::digit_3, Key::digit_3, Key::digit_3});
    EXPECT_EQ(huge.fx.message_boxes(),
              std::vector<std::string>{"Errore imprevisto. \r\nErrore  6: Overflow"});
}

} // namespace
} // namespace zelto
