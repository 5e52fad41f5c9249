// Error reporting in the display and the key, digit and error sounds.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/shell/language.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;
using testing_support::Levels;

using Lines = std::vector<std::string>;

// After a refused division the display shows the error text. The next digit must replace both that
// text and X without a stack lift, and arithmetic then goes on from the Y that was kept.
TEST(CalcErrors, NextDigitReplacesTheMessageWithoutLifting) {
    CalcFixture f;
    // Trace. Typing 5 lifts only X..T, so 30 leaves and the levels become 5, 9, 0, 20. ENTER
    // pushes all eight, giving 5, 5, 9, 0, 20. The 0 replaces X because it follows ENTER. The
    // refused division keeps X=0 and Y=5, and 7 then replaces X, which gives the expected 7, 5, 9,
    // 0, 20.
    f.set_levels({9, 0, 20, 30, 0, 0, 0, 0});
    f.type("5");
    f.press({Key::enter});
    f.type("0");
    f.press({Key::divide});
    // ASSERT stops the test here, because the later steps only mean something after a refusal.
    ASSERT_EQ(f.display(), "Errore");
    EXPECT_EQ(f.st.calc.stack.reg_x, 0);
    EXPECT_EQ(f.st.calc.stack.reg_y, 5);
    f.type("7");
    EXPECT_EQ(f.display(), "7");
    EXPECT_EQ(f.levels(), (Levels{7, 5, 9, 0, 20, 0, 0, 0}));
    // 5 + 7 = 12 shows that Y survived both the refusal and the replacing digit.
    f.press({Key::add});
    EXPECT_EQ(f.st.calc.stack.reg_x, 12);
}

// Each key sequence is refused through the display, and the text comes from whichever language
// apply_language selected.
TEST(CalcErrors, RefusalTexts) {
    struct Case {
        const char* lang;
        std::vector<Key> keys;
        const char* text;
    } const cases[] = {
        {"it", {Key::digit_0, Key::decimals, Key::subtract}, "Tasto non valido"},
        {"en", {Key::digit_0, Key::decimals, Key::subtract}, "Key refused"},
        {"it", {Key::digit_0, Key::decimals, Key::divide}, "Errore"},
        {"en", {Key::digit_0, Key::decimals, Key::divide}, "Error"},
        {"it", {Key::digit_0, Key::natural_log}, "Divisione per zero"},
        {"en", {Key::digit_0, Key::natural_log}, "Division per zero"},
        {"it", {Key::digit_1, Key::change_sign, Key::common_log}, "Numero negativo"},
        {"en", {Key::digit_1, Key::change_sign, Key::common_log}, "Negativ number"},
    };
    for (const auto& c : cases) {
        // Names the language and the expected text, so a failing row of the loop can be told
        // apart.
        SCOPED_TRACE(testing::Message() << c.lang << " " << c.text);
        CalcFixture f;
        // The language code only takes effect through apply_language, so both steps must come
        // before any key.
        f.st.settings.lang_code = c.lang;
        apply_language(f.st);
        f.press(c.keys);
        EXPECT_EQ(f.display(), c.text);
        // A display refusal sets no error code and leaves new_entry and lift_disabled set, so the
        // next digit replaces X, as in the test above.
        EXPECT_EQ(f.st.extras.error_code, 0);
        EXPECT_EQ(f.st.calc.entry.new_entry, 1);
        EXPECT_EQ(f.st.calc.entry.lift_disabled, 1);
    }
}

// Key sounds follow sound_mode; the error sound is played in every mode.
TEST(CalcSounds, ByMode) {
    using enum SoundMode;
    // Each row gives the mode, the keys pressed from the start-up state and the full list of
    // events they must record.
    struct Case {
        SoundMode mode;
        std::vector<Key> keys;
        Lines events;
    } const cases[] = {
        {own, {Key::digit_4}, {"sound digit"}},
        {own, {Key::decimal_point}, {"sound digit"}},
        {own, {Key::triple_zero}, {"sound digit"}},
        {own, {Key::enter}, {"sound key"}},
        {own, {Key::add}, {"sound key"}},
        {own, {Key::roll_down}, {"sound key"}},
        {own, {Key::store}, {"sound key"}},
        {own, {Key::sci}, {"sound key"}},
        {own, {Key::copy}, {"sound key"}},
        {system, {Key::digit_4}, {"beep"}},
        {system, {Key::enter}, {"beep"}},
        {system, {Key::square_root}, {"beep"}},
        {none, {Key::digit_4}, {}},
        {none, {Key::enter}, {}},
        {none, {Key::add}, {}},
        {none, {Key::inverse}, {"sound error"}},
        {own, {Key::inverse}, {"sound key", "sound error"}},
        {system, {Key::inverse}, {"beep", "sound error"}},
        {none, {Key::decimals, Key::multiply}, {"sound error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " " << key_info(c.keys[0]).token);
        CalcFixture f;
        f.st.settings.sound_mode = c.mode;
        // Drops whatever start-up recorded in the constructor, so only the pressed keys' events
        // are compared.
        f.fx.events.clear();
        f.press(c.keys);
        // The whole list is compared, so order matters. The key sound or beep comes before the
        // error sound, and none mode records the error sound alone.
        EXPECT_EQ(event_lines(f.fx), c.events);
    }
}

// X = 1000 makes e^x leave the range of a double. In every sound mode the error sound and then its
// message box must be the last two events.
TEST(CalcSounds, PowerOverflowSoundsInEveryMode) {
    for (SoundMode mode : {SoundMode::none, SoundMode::own, SoundMode::system}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CalcFixture f;
        f.st.settings.sound_mode = mode;
        f.set_levels({1000, 0, 0, 0, 0, 0, 0, 0});
        f.fx.events.clear();
        f.press({Key::exponential});
        const Lines events = event_lines(f.fx);
        // Guards the two indexes below. Only the last two lines are pinned, so earlier events may
        // differ by mode.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], "sound error");
        EXPECT_EQ(events.back(), "message_box Numero troppo grande.\r\nErrore Nr.: 6");
    }
}

// A number too large for a day field is the overflow failure, reported as an
// unexpected error, wherever a date is taken apart: counting days for a run.
// Keyed with ":" after it, such a number is no day at all and is refused at
// the separator, before deleting or recalling over it could take it apart.
TEST(CalcErrors, DayFieldsOutOfSixteenBitsAreTheOverflow) {
    const struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* display; // or the overflow's box when empty
    } cases[] = {
        {"delete over a date",
         {Key::digit_4, Key::digit_0, Key::digit_0, Key::digit_0, Key::digit_0, Key::decimal_point,
          Key::digit_5, Key::digit_5, Key::date_separator, Key::delete_last},
         "Giorno errato"},
        {"recall over a date",
         {Key::digit_4, Key::digit_0, Key::digit_0, Key::digit_0, Key::digit_0, Key::decimal_point,
          Key::digit_5, Key::store, Key::digit_1, Key::date_separator, Key::recall, Key::digit_1},
         "Giorno errato"},
        {"run over packed days",
         {Key::digit_4, Key::digit_0, Key::digit_0, Key::digit_0, Key::digit_0, Key::decimal_point,
          Key::digit_5, Key::date_days, Key::digit_1, Key::payment, Key::digit_4, Key::digit_0,
          Key::digit_0, Key::digit_0, Key::digit_1, Key::decimal_point, Key::digit_5,
          Key::date_days, Key::run},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.press(c.keys);
        // A non-empty display marks a case refused at ":"; an empty one expects the overflow box
        // instead.
        if (*c.display) {
            // Refused at ":"; the keys after it find no date to take apart.
            EXPECT_TRUE(f.fx.message_boxes().empty());
            const auto separator = std::find(c.keys.begin(), c.keys.end(), Key::date_separator);
            CalcFixture at_separator;
            // Replays only the keys up to and including ":" in a fresh fixture, because the keys
            // after it change the display.
            at_separator.press(std::vector<Key>(c.keys.begin(), separator + 1));
            EXPECT_EQ(at_separator.display(), c.display);
        } else {
            EXPECT_EQ(f.fx.message_boxes(), Lines{"Errore imprevisto. \r\nErrore  6: Overflow"});
        }
        // Runs for every case, refused or overflowed. 40000 is above 32767, the largest short, so
        // these short fields must never hold a value taken from it.
        for (const short day : f.st.calc.dates.date_day)
            EXPECT_LT(std::abs(day), 32) << "no day was wrapped into range";
    }
}

} // namespace
} // namespace zelto
