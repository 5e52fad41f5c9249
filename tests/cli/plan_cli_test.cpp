// End-to-end runs of zelto-cli plan, loan and flows --all-rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/cli/run_cli.h"

namespace {

using CliRun = zelto::testing_support::Run; // Run would name the test's own member
using zelto::testing_support::zelto_cli;

// Runs zelto-cli COMMAND OPTIONS with the text on standard input.
CliRun with_input(const std::string& command, const std::string& text) {
    // The file name is the running test's name inside gtest's temporary folder, so each test
    // writes its own file; two calls in one test reuse the same path, which holds because each run
    // has finished reading before the next write.
    const std::string path = ::testing::TempDir() + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".csv";
    // The unnamed ofstream is destroyed at the end of this statement, which closes and flushes the
    // file before the shell opens it.
    std::ofstream(path) << text;
    // The path is pasted into the shell command as it stands. Standard error is merged, so the
    // tests can look for refusal messages in out.
    return zelto_cli(command + " - < " + path, true);
}

// Ten thousand lent at 6 % and paid back in twelve monthly payments from 01/01/2025. The loan
// tests use it, and so do the plan tests, which feed the register it writes back in.
const std::string loan_options =
    "loan --amount 10000 --rate 6 --payments 12 --every month --start 01/01/2025";

TEST(LoanCli, WritesTheRegisterOfALoan) {
    const CliRun run = zelto_cli(loan_options, true);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.out.starts_with("date;amount\n01/01/2025;10000\n01/02/2025;-859.82\n"))
        << run.out;
    // Fourteen newlines: the header, the amount lent on 01/01/2025, and twelve payments from
    // 01/02/2025 to 01/01/2026. The last two of these are looked for below.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 14);
    EXPECT_NE(run.out.find("\n01/12/2025;"), std::string::npos);
    EXPECT_NE(run.out.find("\n01/01/2026;"), std::string::npos);

    // Dates are given in ISO form but printed day first. From a first payment on 31/01, quarterly
    // payments keep the month's end: 31/01, 30/04 and 31/07.
    const CliRun iso = zelto_cli("loan --amount 5000 --rate 8 --payments 3 --every quarter --start "
                                 "2023-12-15 --first 2024-01-31 --balloon 1000",
                                 true);
    ASSERT_EQ(iso.status, 0) << iso.out;
    EXPECT_NE(iso.out.find("\n31/01/2024;"), std::string::npos) << iso.out;
    EXPECT_NE(iso.out.find("\n30/04/2024;"), std::string::npos) << iso.out;
    EXPECT_NE(iso.out.find("\n31/07/2024;"), std::string::npos) << iso.out;
}

TEST(LoanCli, Refusals) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"loan --amount 10000 --rate 6", "usage:"},
        {loan_options + " --every week", "--every takes"},
        {"loan --amount 10000 --rate 6 --payments 12 --every month --start 31/02/2025",
         "--start takes"},
        {"loan --amount -5 --rate 6 --payments 12 --every month --start 01/01/2025",
         "The amount lent must be positive."},
        {"loan --amount 5 --rate 6 --payments 600 --every month --start 01/01/2025",
         "--payments takes"},
        {loan_options + " --first 01/01/2025", "The first payment must fall after the loan date."},
    };
    for (const auto& c : cases) {
        const CliRun run = zelto_cli(c.args, true);
        // Each of these refusals exits with status 2, from a missing option to a value out of
        // range such as 31/02. The message is searched in the merged output.
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    }
}

TEST(PlanCli, TheLoansPlanBalancesAtTheRateFound) {
    const CliRun loan = zelto_cli(loan_options);
    ASSERT_EQ(loan.status, 0);
    // The register the loan wrote becomes the input here. --separators ,. gives a comma between
    // thousands and a point before decimals, as in "10,000.00".
    const CliRun text = with_input("plan --lang en --separators ,.", loan.out);
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("Plan: interest and capital"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("10,000.00"), std::string::npos);
    EXPECT_NE(text.out.find("The register balances at this rate"), std::string::npos) << text.out;
    // The first month's interest: 10,000 x (1.06^(31/365) - 1), the rate found a hair above 6 %.
    EXPECT_NE(text.out.find("  01/02/2025     31           -859.82             49.61           "
                            "-810.21          9,189.79\n"),
              std::string::npos)
        << text.out;

    const CliRun json_run = with_input("plan --json", loan.out);
    ASSERT_EQ(json_run.status, 0) << json_run.out;
    const auto json = nlohmann::json::parse(json_run.out);
    // The rate is found, not given, so it is only checked to lie within 1e-3 of 6.
    EXPECT_NEAR(json["rate_percent"].get<double>(), 6, 1e-3);
    EXPECT_TRUE(json["balances"].get<bool>());
    // Thirteen rows: the loan itself and twelve payments. Row 1 is the first payment, dated in ISO
    // form in the JSON.
    ASSERT_EQ(json["rows"].size(), 13u);
    EXPECT_EQ(json["rows"][1]["date"], "2025-02-01");
    EXPECT_EQ(json["rows"][1]["days"], 31);

    // At --rate 6 the CSV shows the same first interest, 49.61. It numbers the rows from 1, gives
    // the loan row 0 days, and writes plain numbers with ISO dates.
    const CliRun csv = with_input("plan --csv --rate 6", loan.out);
    ASSERT_EQ(csv.status, 0);
    EXPECT_TRUE(
        csv.out.starts_with("number;date;days;movement;interest;capital;balance\n"
                            "1;2025-01-01;0;10000;0;10000;10000\n2;2025-02-01;31;-859.82;49.61"))
        << csv.out;
}

TEST(PlanCli, MarksTheResidualAtAnotherRateAndRefusesWhatRunRefuses) {
    const CliRun loan = zelto_cli(loan_options);
    // At 5 % instead of the balancing rate, the Italian listing marks the residual left over.
    const CliRun off = with_input("plan --lang it --separators .,  --rate 5", loan.out);
    ASSERT_EQ(off.status, 0) << off.out;
    EXPECT_NE(off.out.find("*** RESIDUO"), std::string::npos) << off.out;
    // Both movements are positive, so no rate can balance the register and the run exits with 1.
    // Asking for JSON and CSV together is instead a usage error with 2.
    const CliRun sign = with_input("plan", "01/01/2024;1000\n01/01/2025;1100\n");
    EXPECT_EQ(sign.status, 1) << sign.out;
    const CliRun both = with_input("plan --json --csv", loan.out);
    EXPECT_EQ(both.status, 2);
}

// A rate at which the plan goes beyond the range of a double: no row of
// infinities is written, and no such rate is said to balance the register.
TEST(PlanCli, APlanBeyondTheRangeOfADoubleIsRefusedNotWritten) {
    // At 1e6 % a year, 100 grows by a factor of about 1e4 each year. Over the century from 2000 to
    // 2100 that reaches about 1e400, past a double's limit near 1.8e308.
    for (const char* form : {"--csv", "--json"}) {
        const CliRun csv = with_input(std::string("plan ") + form + " --rate 1e6",
                                      "01/01/2000;-100\n01/01/2100;110\n");
        EXPECT_EQ(csv.status, 1) << csv.out;
        EXPECT_EQ(csv.out.find("inf"), std::string::npos) << csv.out;
        // With no --lang the message comes in Italian.
        EXPECT_NE(csv.out.find("Numero troppo grande"), std::string::npos) << csv.out;
    }
    // For the listing form only the absence of "inf" is checked, not its status.
    const CliRun listing = with_input("plan --rate 1e6", "01/01/2000;-100\n01/01/2100;110\n");
    EXPECT_EQ(listing.out.find("inf"), std::string::npos) << listing.out;
    // An outflow of 1e300 then a hundred inflows of 1e300, each thirty days after the one before.
    // Any discounted sum of these overflows a double.
    std::string flows = "0;-1e300\n";
    for (int i = 0; i < 100; ++i)
        flows += "30;1e300\n";
    const CliRun rates = with_input("flows --all-rates", flows);
    EXPECT_EQ(rates.out.find("inf"), std::string::npos) << rates.out;
    EXPECT_EQ(rates.out.find("One rate balances"), std::string::npos) << rates.out;
    EXPECT_EQ(rates.status, 1) << rates.out;
}

TEST(FlowsCli, EveryRateWithItsResidualOrWhyNone) {
    // The first field is the days since the movement before. At 10 %: -100 + 230/1.1 - 132/1.21 =
    // -100 + 209.09 - 109.09 = 0. At 20 %: -100 + 191.67 - 91.67 = 0.
    const CliRun two = with_input("flows --all-rates", "0;-100\n365;230\n365;-132\n");
    EXPECT_EQ(two.status, 0);
    ASSERT_TRUE(two.out.starts_with("2 rates balance this register: 10.00 % and 20.00 %\n"))
        << two.out;
    // Then each rate at full precision and its residual.
    std::istringstream lines(two.out.substr(two.out.find('\n') + 1));
    for (const double expected : {10.0, 20.0}) {
        // The residual starts at 1, so a failed read fails the fabs check instead of passing on
        // zero.
        double percent = 0, residual = 1;
        std::string sign, word;
        lines >> percent >> sign >> word >> residual;
        EXPECT_NEAR(percent, expected, 1e-12) << two.out;
        EXPECT_EQ(word, "residual");
        EXPECT_LT(std::fabs(residual), 1e-11);
    }

    const CliRun one_sign = with_input("flows --all-rates", "0;100\n365;50\n");
    EXPECT_EQ(one_sign.status, 1);
    EXPECT_EQ(one_sign.out, "No rate balances this register: all movements have the same sign\n");
    // From -1 to 1,000,000 a year later the rate would be 99,999,900 %, above the 1,000,000 %
    // limit.
    const CliRun beyond = with_input("flows --all-rates", "0;-1\n365;1000000\n");
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(
        beyond.out,
        "No rate balances this register: the rate lies beyond -99.99 % to 1,000,000 % a year\n");
}

} // namespace
