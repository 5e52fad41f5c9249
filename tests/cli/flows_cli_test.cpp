// End-to-end runs of zelto-cli flows on small CSV registers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::Run;
using zelto::testing_support::zelto_cli;

// Runs zelto-cli flows with the CSV text on standard input.
Run flows(const std::string& options, const std::string& csv) {
    // Tests run in parallel processes: one file per test.
    const std::string path = ::testing::TempDir() + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".csv";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the run reads the file through "-" from standard input.
    std::ofstream(path) << csv;
    return zelto_cli("flows " + options + " - < " + path, true);
}

// A 10000 loan on day 0, then 24 repayments of 461.45 each 30 days apart, under the header
// "days;amount".
std::string monthly_loan() {
    std::string csv = "days;amount\n0;-10000\n";
    for (int k = 0; k < 24; ++k)
        csv += "30;461.45\n";
    return csv;
}

TEST(FlowsCli, SolvesTheRateOfALoan) {
    // A spreadsheet's XIRR of the same flows gives 10.6244 %.
    const auto run = flows("", monthly_loan());
    // The first line is the rate at two decimals and the second begins with more of its digits.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("10.62\n 10.6243")) << run.out;
}

TEST(FlowsCli, SolvesTheLastAmountForAGivenRate) {
    // 1000 at 5 % a year over the 366 days of 2024.
    const auto run = flows("--rate 5 --decimals 4", "01/01/2024;-1000\n01/01/2025;0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1,050.1404\n 1050.140364")) << run.out;
}

TEST(FlowsCli, RefusalsAndBadFiles) {
    const auto sign = flows("", "01/01/2024;1000\n01/01/2025;1100\n");
    EXPECT_EQ(sign.status, 1);
    EXPECT_EQ(sign.out, "Errore di segno\n");
    const auto bad = flows("", "01/01/2024;-1000\n31/02/2024;5\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("line 2"), std::string::npos) << bad.out;
}

TEST(FlowsCli, SixHundredKeyedMovementsSolveAsTheLoadedRegisterDoes) {
    // Movement k lasts 20 + k % 17 days and pays 150 + k % 90, so k = 2 gives 22 days and 152. The
    // keyed run enters each amount with CaS, and the CSV writes it as negative.
    std::string keys = "1 Data/gg 100000 Vers/prel";
    std::string csv = "1;100000\n";
    for (int k = 2; k <= 600; ++k) {
        const std::string days = std::to_string(20 + k % 17);
        const std::string amount = std::to_string(150 + k % 90);
        keys += " " + days + " Data/gg " + amount + " CaS Vers/prel";
        csv += days + ";-" + amount + "\n";
    }
    const auto loaded = flows("--decimals 6", csv);
    ASSERT_EQ(loaded.status, 0) << loaded.out;
    const auto run = zelto_cli("keys --separators ,. " + keys + " dec 6 run", true);
    EXPECT_EQ(run.status, 0);
    const std::string& keyed = run.out;
    // Only the first line of the flows output, the rate at six decimals, is compared with the
    // keyed display.
    EXPECT_EQ(keyed, loaded.out.substr(0, loaded.out.find('\n') + 1));
}

} // namespace
