// The keyboard of the main window: key-down codes and typed characters mapped
// to the commands they press, and the fold keys.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/keyboard_map.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;

const char* token(std::optional<Key> key) {
    return key ? key_info(*key).token.data() : "(nothing)";
}

struct KeyDownCase {
    KeyCode code;
    int state;
    int ca_row;
    std::optional<Key> want;
};

TEST(KeyboardMap, KeyDown) {
    const KeyDownCase cases[] = {
        {KeyCode::del, 12, 0, Key::clear_x},
        {KeyCode::del, 1, 0, Key::clear_x},
        {KeyCode::f1, 0, 0, Key::help},
        {KeyCode::f2, 0, 0, Key::save},
        {KeyCode::f3, 6, 0, Key::load},
        {KeyCode::f4, 12, 0, Key::registers_window},
        {KeyCode::f4, 0, 0, Key::registers_window},
        {KeyCode::f5, 12, 0, Key::memories_window},
        {KeyCode::f5, 7, 0, Key::memories_window},
        {KeyCode::f6, 12, 0, Key::common_log},
        {KeyCode::f6, 0, 0, std::nullopt},
        {KeyCode::f6, 11, 0, std::nullopt},
        {KeyCode::f7, 12, 0, std::nullopt},
        {KeyCode::f8, 12, 0, Key::print},
        {KeyCode::f8, 12, 1, Key::print},
        {KeyCode::f8, 0, 0, Key::print},
        {KeyCode::f8, 0, 1, std::nullopt},
        {KeyCode::f8, 1, 0, std::nullopt},
        {KeyCode::home, 12, 0, Key::browse_first},
        {KeyCode::home, 0, 0, std::nullopt},
        {KeyCode::end, 12, 0, Key::browse_last},
        {KeyCode::end, 6, 0, std::nullopt},
        {KeyCode::page_up, 12, 0, Key::browse_forward_page},
        {KeyCode::page_up, 0, 0, std::nullopt},
        {KeyCode::page_down, 12, 0, Key::browse_back_page},
        {KeyCode::page_down, 10, 0, std::nullopt},
        {KeyCode::other, 12, 0, std::nullopt},
    };
    for (const KeyDownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " state "
                                        << c.state << " ca_row " << c.ca_row);
        CalcState s;
        s.entry_state = static_cast<Int16>(c.state);
        s.tvm_ca_row = static_cast<Int16>(c.ca_row);
        EXPECT_EQ(token(key_for_key_down(c.code, s)), std::string(token(c.want)));
    }
}

struct CharCase {
    char32_t ch;
    int state;
    const char* lang;
    std::optional<Key> want;
    int keymap_shown = 0;
};

TEST(KeyboardMap, Characters) {
    const CharCase cases[] = {
        {'0', 12, "it", Key::digit_0},
        {'7', 6, "it", Key::digit_7},
        {'9', 0, "it", Key::digit_9},
        {'%', 12, "it", Key::percent},
        {'D', 0, "it", Key::percent_difference},
        {'t', 0, "it", Key::percent_total},
        {'T', 12, "it", Key::percent_total},
        {'t', 6, "it", Key::percent_total},
        {'.', 12, "it", Key::decimal_point},
        {',', 12, "it", std::nullopt},
        {'*', 12, "it", Key::multiply},
        {'+', 12, "it", Key::add},
        {'-', 0, "it", Key::subtract},
        {'/', 12, "it", Key::divide},
        {8, 12, "it", Key::delete_last},
        {'R', 12, "it", Key::recall},
        {'r', 0, "it", Key::recall},
        {'M', 12, "it", Key::store},
        {'m', 0, "it", Key::store},
        {':', 12, "it", Key::date_separator},
        {':', 10, "it", Key::date_separator},
        {':', 0, "it", std::nullopt},
        {'d', 12, "it", Key::date_days},
        {'d', 10, "it", Key::date_days},
        {'d', 0, "it", std::nullopt},
        {'n', 0, "it", Key::date_days},
        {'n', 6, "it", Key::date_days},
        {'n', 12, "it", std::nullopt},
        {'n', 7, "it", std::nullopt},
        {'v', 12, "it", Key::payment},
        {'v', 0, "it", std::nullopt},
        {'a', 0, "it", Key::payment},
        {'a', 12, "it", std::nullopt},
        {'p', 12, "en", Key::payment},
        {'p', 12, "it", std::nullopt},
        {'p', 0, "en", std::nullopt},
        {'i', 12, "it", Key::rate},
        {'I', 7, "it", Key::rate},
        {'f', 3, "it", Key::rate},
        {'f', 12, "it", std::nullopt},
        {'A', 0, "it", Key::run},
        {'P', 0, "it", Key::run},
        {'A', 12, "it", std::nullopt},
        {'S', 12, "it", Key::change_sign},
        {'s', 0, "it", Key::change_sign},
        {'U', 12, "it", Key::last_x},
        {'G', 12, "it", Key::roll_down},
        {'x', 12, "it", Key::swap_xy},
        {'b', 12, "en", Key::square_root},
        {'b', 0, "es", Key::square_root},
        {'b', 12, "it", std::nullopt},
        {'w', 12, "en", Key::roll_down},
        {'w', 12, "it", std::nullopt},
        {'l', 12, "de", Key::last_x},
        {'l', 12, "it", std::nullopt},
        {'e', 12, "de", Key::payment},
        {'e', 12, "en", std::nullopt},
        {'k', 12, "de", Key::square_root},
        {'k', 0, "de", std::nullopt},
        {'k', 12, "en", std::nullopt},
        {'q', 12, "it", Key::fold_main},
        {'q', 0, "en", Key::fold_main},
        {'Q', 12, "it", Key::fold_keymap, -1},
        {'Q', 12, "it", std::nullopt, 0},
        {'\r', 12, "it", std::nullopt},
        {' ', 12, "it", std::nullopt},
        {'z', 12, "it", std::nullopt},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "char " << static_cast<int>(c.ch) << " state " << c.state << " " << c.lang);
        CalcState s;
        s.entry_state = static_cast<Int16>(c.state);
        s.lang_code = c.lang;
        s.keymap_shown = static_cast<Int16>(c.keymap_shown);
        EXPECT_EQ(token(key_for_char(c.ch, s)), std::string(token(c.want)));
    }
}

TEST(KeyboardMap, TypingACalculation) {
    CalcFixture f;
    f.type("10");
    f.press({Key::enter});
    for (char ch : std::string("12.5+")) {
        const auto key = key_for_char(static_cast<char32_t>(ch), f.st);
        ASSERT_TRUE(key) << ch;
        f.press({*key});
    }
    EXPECT_EQ(f.st.reg_x, 22.5);
    EXPECT_EQ(f.display(), "22,50");
}

TEST(KeyboardMap, FoldKeys) {
    struct Case {
        Key key;
        Int16 compact;
        int height;
        Int16 compact_after;
    } const cases[] = {
        {Key::fold_main, 0, 1960, -1},
        {Key::fold_main, -1, 6915, 0},
        {Key::compact, 0, 1960, -1},
        {Key::compact, -1, 7060, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << key_info(c.key).token << " from " << c.compact);
        CalcFixture f;
        f.st.main_compact = c.compact;
        f.st.sound_mode = 1;
        f.fx.events.clear();
        f.press({c.key});
        EXPECT_EQ(f.st.display.main_height_twips, c.height);
        EXPECT_EQ(f.st.main_compact, c.compact_after);
        EXPECT_EQ(event_lines(f.fx), std::vector<std::string>{"sound key"});
    }
}

TEST(KeyboardMap, FoldTwiceRestores) {
    CalcFixture f;
    f.press({Key::fold_main, Key::fold_main});
    EXPECT_EQ(f.st.display.main_height_twips, 6915);
    EXPECT_EQ(f.st.main_compact, 0);
}

TEST(KeyboardMap, FoldKeymapWindow) {
    struct Case {
        Int16 compact;
        int height;
        Int16 compact_after;
    } const cases[] = {
        {0, 700, -1},
        {-1, 6885, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compact);
        CalcFixture f;
        f.st.keymap_shown = -1;
        f.st.keymap_compact = c.compact;
        f.press({Key::fold_keymap});
        EXPECT_EQ(f.st.display.keymap_height_twips, c.height);
        EXPECT_EQ(f.st.keymap_compact, c.compact_after);
    }
}

} // namespace
} // namespace zelto
