// End-to-end runs of the built zelto-cli.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/case_names.h"
#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::case_name;
using zelto::testing_support::zelto_cli;

struct DisplayCase {
    const char* args;
    const char* display;
};

class KeysDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(KeysDisplay, PrintsTheDisplay) {
    const auto run = zelto_cli(std::string("keys ") + GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(GetParam().display) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Italian, KeysDisplay,
    testing::Values(DisplayCase{"--separators ., 12 ENT 3 +", "15,00"},
                    DisplayCase{"--separators ., 1234,5", "1.234,5"},
                    DisplayCase{"--separators ., 5 ENT 0 /", "Errore"},
                    DisplayCase{"--separators ., --lang en 5 ENT 0 /", "Error"},
                    DisplayCase{"--separators ., 2 ENT 0,5 y^x", "1,41"},
                    DisplayCase{"--separators ,. 1234.5 ENT", "1,234.50"},
                    DisplayCase{"--separators ., 7 ENT 2 key:-", "5,00"},
                    DisplayCase{"--separators ., 0 sqrt", "0,00"},
                    DisplayCase{"--separators ., 00 000", "0,"},
                    DisplayCase{"--separators ., --clipboard ' 12.5' incolla", "12,50"},
                    DisplayCase{"--separators ., 3 1 : 0 8 : 1 8 8 9", "31/08/1889"},
                    // A typed "," is the decimal key under English separators too.
                    DisplayCase{"--separators ,. key:7 key:, key:2 key:5", "7.25"},
                    DisplayCase{"--separators ., key:7 key:, key:2 key:5", "7,25"},
                    // A cancelled load leaves the display showing X.
                    DisplayCase{"--separators ,. 123 ENT apri", "123.00"},
                    DisplayCase{"--separators ., 5 ENT salva 123 ENT apri", "123,00"}),
    [](const testing::TestParamInfo<DisplayCase>& info) {
        return case_name(info.index, info.param.args);
    });

TEST(KeysCli, UnknownTokenIsRefusedBeforeAnythingRuns) {
    const auto run = zelto_cli("keys --json 1 frobnicate", true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("frobnicate"), std::string::npos);
    EXPECT_EQ(run.out.find("\"stack\""), std::string::npos);
}

TEST(KeysCli, BadOptionsAreRefused) {
    EXPECT_EQ(zelto_cli("keys --lang fr 1").status, 2);
    EXPECT_EQ(zelto_cli("keys --separators . 1").status, 2);
    EXPECT_EQ(zelto_cli("nosuchcommand").status, 2);
}

TEST(KeysCli, JsonHoldsStackMemoriesAndEvents) {
    // The overflow box leaves the entry going, so the 3 continues the 400.
    const auto run = zelto_cli("keys --json --separators ., 10 ENT 400 y^x 3 Mem 4 copia");
    ASSERT_EQ(run.status, 0);
    for (const char* field :
         {"\"stack\"", "\"last_x\": 400", "\"memories\"", "\"decimals\": 2", "\"entry_state\"",
          "\"entry_text\"", "\"captions\"", "\"flows\"", "\"flow_index\"", "\"daily_rate\"",
          "\"clipboard\": \" 4003\"", "Numeri troppo grandi.\\r\\nErrore Nr.: 6"})
        EXPECT_NE(run.out.find(field), std::string::npos) << field;
}

} // namespace
