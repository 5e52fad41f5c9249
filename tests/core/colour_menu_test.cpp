// The Colore menu items: each hands its colour to the chooser and takes the
// answer; the exit write of the settings file keeps it.
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/shell/settings_file.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

// Each entry holds a test name, the menu key to press, a pointer to the Settings field that the
// item changes, and the 1-based record that field occupies in the exit settings file.
struct MenuCase {
    const char* name;
    Key key;
    float Settings::*colour;
    int record;
};

class ColourMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ColourMenu, AppliesTheChosenColourAndCancelKeepsTheOld) {
    const auto& c = GetParam();
    CalcFixture f;
    // All three colours start at 777, so a write to the wrong field shows up when the others are
    // checked.
    f.st.settings.display_back_colour = f.st.settings.display_fore_colour =
        f.st.settings.keypad_back_colour = 777;
    // The chooser answers red 255, green 0 and blue 0. Since the colour is red + 256 * green +
    // 65536 * blue, that gives 255.
    f.fx.colour_answer = std::array<std::string, 3>{"255", "0", "0"};
    f.press({c.key});
    EXPECT_EQ(f.st.settings.*c.colour, 255.0f);
    for (auto other : {&Settings::display_back_colour, &Settings::display_fore_colour,
                       &Settings::keypad_back_colour})
        if (other != c.colour) {
            EXPECT_EQ(f.st.settings.*other, 777.0f);
        }

    const auto file = write_exit_settings({}, f.st);
    // Records are settings_record_length bytes each, so record 17 begins at 16 record lengths.
    const std::size_t at = static_cast<std::size_t>(c.record - 1) * settings_record_length;
    const std::uint32_t bits =
        file[at] | file[at + 1] << 8 | file[at + 2] << 16 | std::uint32_t{file[at + 3]} << 24;
    EXPECT_EQ(std::bit_cast<float>(bits), 255.0f);

    // With no answer set, the chooser cancels. The colour keeps 255, and the last event records
    // the cancel.
    f.fx.colour_answer.reset();
    f.press({c.key});
    EXPECT_EQ(f.st.settings.*c.colour, 255.0f);
    EXPECT_EQ(f.fx.events.back().kind, "colour_chooser");
    EXPECT_EQ(f.fx.events.back().detail, "cancel");
}

// The names become the test suffixes. The records are 17 for the display background, 18 for the
// keypad background and 19 for the display foreground.
INSTANTIATE_TEST_SUITE_P(Items, ColourMenu,
                         ::testing::Values(MenuCase{"sfo", Key::menu_display_back_colour,
                                                    &Settings::display_back_colour, 17},
                                           MenuCase{"pri", Key::menu_display_fore_colour,
                                                    &Settings::display_fore_colour, 19},
                                           MenuCase{"sfo_c", Key::menu_keypad_back_colour,
                                                    &Settings::keypad_back_colour, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chooser that cannot be shown: the display background reports it with its
// number, the other two end quietly; no colour changes.
class FailingChooser : public RecordingPlatform {
public:
    // Every call throws, which stands for a chooser window that cannot be created.
    float choose_colour(float) override { throw std::runtime_error("no window"); }
};

TEST(ColourMenu, AFailureIsReportedOnlyForTheDisplayBackground) {
    struct Case {
        Key key;
        bool reported;
    };
    // Each case uses a fresh state and platform, started with start_up before the key is pressed.
    for (const Case c :
         {Case{Key::menu_display_back_colour, true}, Case{Key::menu_display_fore_colour, false},
          Case{Key::menu_keypad_back_colour, false}}) {
        CalcState st;
        FailingChooser fx;
        Calc calc{st, fx, italian_separators()};
        start_up(calc);
        st.settings.display_back_colour = st.settings.display_fore_colour =
            st.settings.keypad_back_colour = 5;
        press(calc, c.key);
        EXPECT_EQ(fx.message_boxes().size(), c.reported ? 1u : 0u);
        // All three colours start at 5, so a sum of 15 shows that none of them changed.
        EXPECT_EQ(st.settings.display_back_colour + st.settings.display_fore_colour +
                      st.settings.keypad_back_colour,
                  15);
    }
}

} // namespace
} // namespace zelto
