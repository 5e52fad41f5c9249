// zelto-cli keys with the Colore menu items answered by colour: tokens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/cli/case_names.h"
#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::case_name;
using zelto::testing_support::zelto_cli;

// Packs the three channels into one whole number, red lowest, which is how the JSON reports
// colours: colour(255, 0, 12) is 255 + 0·256 + 12·65536 = 786687.
constexpr long colour(long red, long green, long blue) {
    return red + 256 * green + 65536 * blue;
}

// One run: args follow "keys --json", field names the entry of colours to check, colour is its
// expected number, and chooser is the detail of the last colour_chooser event.
struct ColourCase {
    const char* args;
    const char* field;
    long colour;
    const char* chooser; // what the last chooser was left with
};

class ColourItems : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourItems, ApplyTheAnswerOfTheChooser) {
    const auto& c = GetParam();
    const auto run = zelto_cli(std::string("keys --json ") + c.args);
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["colours"][c.field], c.colour);
    ASSERT_FALSE(j["events"].empty());
    EXPECT_EQ(j["events"].back()["kind"], "colour_chooser");
    EXPECT_EQ(j["events"].back()["detail"], c.chooser);
}

// The second case expects each channel brought into 0 to 255, so 300,-4,12 lands as 255,0,12. The
// fourth expects a cancel to keep the colour set before it. The last expects menu:pri, left with
// no answer, to be reported as cancel while the earlier sfo answer stands.
INSTANTIATE_TEST_SUITE_P(
    Answers, ColourItems,
    testing::Values(
        ColourCase{"menu:sfo colour:255,0,0", "display_back_colour", colour(255, 0, 0), "255,0,0"},
        ColourCase{"menu:pri colour:300,-4,12", "display_fore_colour", colour(255, 0, 12),
                   "255,0,12"},
        ColourCase{"menu:sfo_c colour:0,0,255", "keypad_back_colour", colour(0, 0, 255), "0,0,255"},
        ColourCase{"menu:sfo colour:255,0,0 menu:sfo colour:cancel", "display_back_colour",
                   colour(255, 0, 0), "cancel"},
        ColourCase{"menu:sfo colour:10,20,30 menu:pri", "display_back_colour", colour(10, 20, 30),
                   "cancel"}),
    [](const testing::TestParamInfo<ColourCase>& info) {
        // Each case is named from its index and its keyed arguments.
        return case_name(info.index, info.param.args);
    });

// Each of these must exit 2 and print no colours field: an answer with no Colore item before it, a
// digit between item and answer, two or four channels, letters, an empty channel, or a second
// answer after a cancel.
TEST(ColourItems, AnAnswerOnlyFollowsAColoreItem) {
    for (const char* args : {"colour:1,2,3", "1 colour:1,2,3", "menu:sfo colour:1,2",
                             "menu:sfo colour:1,2,3,4", "menu:sfo colour:a,b,c",
                             "menu:sfo colour:,1,2", "menu:sfo colour:cancel colour:cancel"}) {
        const auto run = zelto_cli(std::string("keys --json ") + args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out.find("\"colours\""), std::string::npos) << args;
    }
}

} // namespace
