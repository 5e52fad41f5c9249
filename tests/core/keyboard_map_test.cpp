// The keyboard of the main window: key-down codes and typed characters mapped
// to the commands they press, and the fold keys.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/commands/keyboard_map.h"

namespace zelto {
namespace {

using enum EntryState;

using testing_support::CalcFixture;
using testing_support::event_lines;

// Compares keys through their tokens, so nullopt becomes "(nothing)" and a failure prints readable
// names.
const char* token(std::optional<Key> key) {
    return key ? key_info(*key).token.data() : "(nothing)";
}

struct KeyDownCase {
    KeyCode code;
    EntryState state;
    // Value of tvm_ca_row set for the case.
    int ca_row;
    std::optional<Key> want;
};

// The same key-down code maps by entry state and ca_row. F6 gives common_log only from start. F8
// prints except in store or number entry with ca_row 1. Home, End and the page keys browse only
// from start. F9 and other codes press nothing.
TEST(KeyboardMap, KeyDown) {
    const KeyDownCase cases[] = {
        {KeyCode::del, start, 0, Key::clear_x},
        {KeyCode::del, store, 0, Key::clear_x},
        {KeyCode::f1, number_entry, 0, Key::help},
        {KeyCode::f2, number_entry, 0, Key::save},
        {KeyCode::f3, recall, 0, Key::load},
        {KeyCode::f4, start, 0, Key::registers_window},
        {KeyCode::f4, number_entry, 0, Key::registers_window},
        {KeyCode::f5, start, 0, Key::memories_window},
        {KeyCode::f5, decimals, 0, Key::memories_window},
        {KeyCode::f6, start, 0, Key::common_log},
        {KeyCode::f6, number_entry, 0, std::nullopt},
        {KeyCode::f6, stored_number_entry, 0, std::nullopt},
        {KeyCode::f7, start, 0, Key::plan_window},
        {KeyCode::f7, store, 0, Key::plan_window},
        {KeyCode::f8, start, 0, Key::print},
        {KeyCode::f8, start, 1, Key::print},
        {KeyCode::f8, number_entry, 0, Key::print},
        {KeyCode::f8, number_entry, 1, std::nullopt},
        {KeyCode::f8, store, 0, std::nullopt},
        {KeyCode::f9, start, 0, std::nullopt},
        {KeyCode::f11, start, 0, Key::time_value_window},
        {KeyCode::f11, number_entry, 1, Key::time_value_window},
        {KeyCode::home, start, 0, Key::browse_first},
        {KeyCode::home, number_entry, 0, std::nullopt},
        {KeyCode::end, start, 0, Key::browse_last},
        {KeyCode::end, recall, 0, std::nullopt},
        {KeyCode::page_up, start, 0, Key::browse_forward_page},
        {KeyCode::page_up, number_entry, 0, std::nullopt},
        {KeyCode::page_down, start, 0, Key::browse_back_page},
        {KeyCode::page_down, recalled_date, 0, std::nullopt},
        {KeyCode::other, start, 0, std::nullopt},
    };
    for (const KeyDownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " state "
                                        << static_cast<int>(c.state) << " ca_row " << c.ca_row);
        // A default state per case, with only the entry state and ca_row changed.
        CalcState s;
        s.calc.entry.entry_state = c.state;
        s.calc.tvm.tvm_ca_row = static_cast<Int16>(c.ca_row);
        EXPECT_EQ(token(key_for_key_down(c.code, s)), std::string(token(c.want)));
    }
}

// keymap_shown defaults to false; only the 'Q' cases set it.
struct CharCase {
    char32_t ch;
    EntryState state;
    const char* lang;
    std::optional<Key> want;
    bool keymap_shown = false;
};

// Characters map by entry state and language. 'n' is the date key only in number entry or recall.
// 'p' is payment in English from start only. 'b', 'w', 'l', 'e' and 'k' only act in the languages
// listed. 'Q' folds the keymap only when it is shown. Carriage return, space and 'z' map to
// nothing.
TEST(KeyboardMap, Characters) {
    const CharCase cases[] = {
        {'0', start, "it", Key::digit_0},
        {'7', recall, "it", Key::digit_7},
        {'9', number_entry, "it", Key::digit_9},
        {'%', start, "it", Key::percent},
        {'D', number_entry, "it", Key::percent_difference},
        {'t', number_entry, "it", Key::percent_total},
        {'T', start, "it", Key::percent_total},
        {'t', recall, "it", Key::percent_total},
        {'.', start, "it", Key::decimal_point},
        {',', start, "it", Key::decimal_point}, // "," is the decimal separator here
        {'*', start, "it", Key::multiply},
        {'+', start, "it", Key::add},
        {'-', number_entry, "it", Key::subtract},
        {'/', start, "it", Key::divide},
        {8, start, "it", Key::delete_last},
        {'R', start, "it", Key::recall},
        {'r', number_entry, "it", Key::recall},
        {'M', start, "it", Key::store},
        {'m', number_entry, "it", Key::store},
        {':', start, "it", Key::date_separator},
        {':', recalled_date, "it", Key::date_separator},
        {':', number_entry, "it", std::nullopt},
        {'d', start, "it", Key::date_days},
        {'d', recalled_date, "it", Key::date_days},
        {'d', number_entry, "it", std::nullopt},
        {'n', number_entry, "it", Key::date_days},
        {'n', recall, "it", Key::date_days},
        {'n', start, "it", std::nullopt},
        {'n', decimals, "it", std::nullopt},
        {'v', start, "it", Key::payment},
        {'v', number_entry, "it", std::nullopt},
        {'a', number_entry, "it", Key::payment},
        {'a', start, "it", std::nullopt},
        {'p', start, "en", Key::payment},
        {'p', start, "it", std::nullopt},
        {'p', number_entry, "en", std::nullopt},
        {'i', start, "it", Key::rate},
        {'I', decimals, "it", Key::rate},
        {'f', store_subtract, "it", Key::rate},
        {'f', start, "it", std::nullopt},
        {'A', number_entry, "it", Key::run},
        {'P', number_entry, "it", Key::run},
        {'A', start, "it", std::nullopt},
        {'S', start, "it", Key::change_sign},
        {'s', number_entry, "it", Key::change_sign},
        {'U', start, "it", Key::last_x},
        {'G', start, "it", Key::roll_down},
        {'x', start, "it", Key::swap_xy},
        {'b', start, "en", Key::square_root},
        {'b', number_entry, "es", Key::square_root},
        {'b', start, "it", std::nullopt},
        {'w', start, "en", Key::roll_down},
        {'w', start, "it", std::nullopt},
        {'l', start, "de", Key::last_x},
        {'l', start, "it", std::nullopt},
        {'e', start, "de", Key::payment},
        {'e', start, "en", std::nullopt},
        {'k', start, "de", Key::square_root},
        {'k', number_entry, "de", std::nullopt},
        {'k', start, "en", std::nullopt},
        {'q', start, "it", Key::fold_main},
        {'q', number_entry, "en", Key::fold_main},
        {'Q', start, "it", Key::fold_keymap, true},
        {'Q', start, "it", std::nullopt, false},
        {'\r', start, "it", std::nullopt},
        {' ', start, "it", std::nullopt},
        {'z', start, "it", std::nullopt},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "char " << static_cast<int>(c.ch) << " state "
                                        << static_cast<int>(c.state) << " " << c.lang);
        // Sets the state, the language code and whether the keymap is shown, all of which the
        // mapping reads.
        CalcState s;
        s.calc.entry.entry_state = c.state;
        s.settings.lang_code = c.lang;
        s.windows.keymap_shown = c.keymap_shown;
        EXPECT_EQ(token(key_for_char(c.ch, s, italian_separators())), std::string(token(c.want)));
    }
}

// After 10 ENTER, typing "12.5+" as characters gives 10 + 12.5 = 22.5, shown as "22,50".
TEST(KeyboardMap, TypingACalculation) {
    CalcFixture f;
    f.type("10");
    f.press({Key::enter});
    for (char ch : std::string("12.5+")) {
        // Uses the fixture's own regional separators, as the window would.
        const auto key = key_for_char(static_cast<char32_t>(ch), f.st, f.calc.regional);
        // Every character of "12.5+" must map to a key, otherwise the sum would be wrong.
        ASSERT_TRUE(key) << ch;
        f.press({*key});
    }
    EXPECT_EQ(f.st.calc.stack.reg_x, 22.5);
    EXPECT_EQ(f.display(), "22,50");
}

// A typed "," is the decimal key whatever the regional separators: number
// entry takes no grouping character, so 7,25 is never 725.
TEST(KeyboardMap, TypedCommaIsTheDecimalKeyEverywhere) {
    // Whatever the two separators in Regional, typing 1234,5 or 1234.5 gives 1234.5, and 7,25
    // gives 7.25.
    struct Case {
        Regional regional;
        const char* typed;
        double x;
    } const cases[] = {
        {{".", ","}, "1234,5", 1234.5}, {{".", ","}, "1234.5", 1234.5},
        {{",", "."}, "1234.5", 1234.5}, {{",", "."}, "1234,5", 1234.5},
        {{",", "."}, "7,25", 7.25},     {{"'", "."}, "7,25", 7.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CalcFixture f;
        // Characters that map to nothing are skipped, so only digits and decimal keys reach the
        // calculator.
        for (char ch : std::string(c.typed))
            if (const auto key = key_for_char(static_cast<char32_t>(ch), f.st, c.regional))
                f.press({*key});
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

// fold_main and compact both toggle main_compact and set the window height. Folding gives 1960 for
// both keys, while unfolding gives 6915 for fold_main and 7060 for compact. Each press makes only
// the key sound.
TEST(KeyboardMap, FoldKeys) {
    struct Case {
        Key key;
        bool compact;
        int height;
        bool compact_after;
    } const cases[] = {
        {Key::fold_main, false, 1960, true},
        {Key::fold_main, true, 6915, false},
        {Key::compact, false, 1960, true},
        {Key::compact, true, 7060, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << key_info(c.key).token << " from " << c.compact);
        CalcFixture f;
        f.st.windows.main_compact = c.compact;
        // With the calculator's own sound on, the press records "sound key", which is then checked
        // as the only event.
        f.st.settings.sound_mode = SoundMode::own;
        // Drops the set-up events so that only the fold press is counted.
        f.fx.events.clear();
        f.press({c.key});
        EXPECT_EQ(f.st.display.main_height_twips, c.height);
        EXPECT_EQ(f.st.windows.main_compact, c.compact_after);
        EXPECT_EQ(event_lines(f.fx), std::vector<std::string>{"sound key"});
    }
}

// F7 asks the host for the amortization plan, with the key's sound, and
// leaves the calculation as it was.
TEST(KeyboardMap, F7AsksForThePlan) {
    // Type 12 first, so the plan request is checked against a calculation that is not at its
    // start.
    CalcFixture f;
    f.st.settings.sound_mode = SoundMode::own;
    f.press({Key::digit_1, Key::digit_2});
    const Calculation before = f.st.calc;
    f.fx.events.clear();
    // Presses whatever F7 maps to in the current state; the events and the unchanged calculation
    // show it asked for the plan.
    f.press({*key_for_key_down(KeyCode::f7, f.st)});
    EXPECT_EQ(event_lines(f.fx), (std::vector<std::string>{"sound key", "show_plan"}));
    EXPECT_TRUE(f.st.calc == before);
}

// Two folds from the unfolded start return to 6915 and unfolded.
TEST(KeyboardMap, FoldTwiceRestores) {
    CalcFixture f;
    f.press({Key::fold_main, Key::fold_main});
    EXPECT_EQ(f.st.display.main_height_twips, 6915);
    EXPECT_FALSE(f.st.windows.main_compact);
}

// Folding the keymap window toggles keymap_compact and sets its height: 700 when folded, 6885 when
// unfolded.
TEST(KeyboardMap, FoldKeymapWindow) {
    struct Case {
        bool compact;
        int height;
        bool compact_after;
    } const cases[] = {
        {false, 700, true},
        {true, 6885, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compact);
        CalcFixture f;
        // The keymap is marked shown, as fold_keymap is only reached when it is shown.
        f.st.windows.keymap_shown = true;
        f.st.windows.keymap_compact = c.compact;
        f.press({Key::fold_keymap});
        EXPECT_EQ(f.st.display.keymap_height_twips, c.height);
        EXPECT_EQ(f.st.windows.keymap_compact, c.compact_after);
    }
}

} // namespace
} // namespace zelto
