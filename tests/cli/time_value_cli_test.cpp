// End-to-end runs of zelto-cli tvm and zelto-cli dates.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/cli/run_cli.h"

namespace {

using CliRun = zelto::testing_support::Run; // Run would name the test's own member
using zelto::testing_support::zelto_cli;

// 200,000 over 360 payments at 6 %, with a trailing blank so options can follow.
const std::string mortgage = "tvm --n 360 --i 6 --pv 200000 ";

// The number a plain run printed, read back exactly.
double printed_number(const CliRun& run) {
    // v stays NAN when the parse fails, and the check below also needs the whole first line read.
    double v = NAN;
    const std::string text = run.out.substr(0, run.out.find('\n'));
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << run.out;
    return v;
}

TEST(TvmCli, SolvesEachFieldAndPrintsDigitsThatGiveItBack) {
    const CliRun pmt = zelto_cli(mortgage + "--solve pmt");
    ASSERT_EQ(pmt.status, 0) << pmt.out;
    const double payment = printed_number(pmt);
    // 0.5 % a month on 200,000 over 360 months is about 1,199.10. It is negative because it is
    // paid against a positive pv.
    EXPECT_NEAR(payment, -1199.10, 0.005);
    // The digits printed, given back, give the other fields again exactly as
    // the solver would from the full value.
    const std::string given = " --pmt " + pmt.out.substr(0, pmt.out.find('\n'));
    const struct {
        std::string args;
        double expected, tolerance;
    } cases[] = {
        {"tvm --i 6 --pv 200000" + given + " --solve n", 360, 1e-9},
        {"tvm --n 360 --pv 200000" + given + " --solve i", 6, 1e-12},
        {"tvm --n 360 --i 6" + given + " --solve pv", 200000, 1e-8},
        {mortgage + given + " --solve fv", 0, 1e-8},
        // A penny a second for a year at 10 % compounded every second.
        {"tvm --n 31536000 --i 10 --pmt -0.01 --py 31536000 --solve fv", 331667.0067, 0.00005},
        // Monthly payments, the rate compounded twice a year.
        {"tvm --n 300 --i 5 --pv 100000 --cy 2 --solve pmt",
         -100000 * std::expm1(std::log1p(0.025) / 6) / -std::expm1(-300 * std::log1p(0.025) / 6),
         1e-9},
        // Paid in advance: the first payment is made at once.
        {"tvm --n 2 --i 0 --pv 100 --begin --py 1 --solve pmt", -50, 0},
    };
    for (const auto& c : cases) {
        const CliRun run = zelto_cli(c.args);
        ASSERT_EQ(run.status, 0) << c.args << "\n" << run.out;
        EXPECT_NEAR(printed_number(run), c.expected, c.tolerance) << c.args;
    }
}

TEST(TvmCli, JsonHoldsAllFiveWithTheSettings) {
    const CliRun run = zelto_cli(mortgage + "--cy 2 --begin --solve pmt --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["n"], 360);
    EXPECT_EQ(j["i"], 6);
    EXPECT_EQ(j["pv"], 200000);
    EXPECT_EQ(j["fv"], 0);
    // With no --py given, P/Y comes out as 12.
    EXPECT_EQ(j["py"], 12);
    EXPECT_EQ(j["cy"], 2);
    EXPECT_EQ(j["mode"], "begin");
    EXPECT_EQ(j["solved"], "pmt");
    const CliRun plain = zelto_cli(mortgage + "--cy 2 --begin --solve pmt");
    // The plain form's digits read back to the very double the JSON holds.
    EXPECT_EQ(j["pmt"].get<double>(), printed_number(plain));

    const CliRun end = zelto_cli(mortgage + "--solve fv --json");
    ASSERT_EQ(end.status, 0) << end.out;
    const auto e = nlohmann::json::parse(end.out);
    EXPECT_EQ(e["cy"], 12); // C/Y follows P/Y when not given
    EXPECT_EQ(e["mode"], "end");
    // "rates" appears only when solving for i finds two rates, as in the test below.
    EXPECT_FALSE(e.contains("rates"));
}

TEST(TvmCli, AmortizesTheLoanSolved) {
    const CliRun run = zelto_cli(mortgage + "--solve pmt --amortize 2");
    ASSERT_EQ(run.status, 0) << run.out;
    const double payment = printed_number(run);
    // The first month's interest is 0.5 % of 200,000; the rest pays the debt down.
    const double principal = payment + 1000, balance = 200000 + principal;
    const double second_interest = -0.005 * balance;
    // to_chars without a format gives the shortest digits that read back exactly, and the rows
    // must use the same form.
    const auto shortest = [](double v) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, end);
    };
    const std::string rows = run.out.substr(run.out.find('\n') + 1);
    EXPECT_TRUE(rows.starts_with("payment\tinterest\tprincipal\tbalance\n1\t-1000\t" +
                                 shortest(principal) + "\t"))
        << rows;
    // Only the first 12 characters of the second interest are compared, so its last digits may
    // differ.
    EXPECT_NE(rows.find("\n2\t" + shortest(second_interest).substr(0, 12)), std::string::npos)
        << rows;

    // The range 359-360 gives two rows. The last leaves a balance near 0, and its interest and
    // principal add up to the payment.
    const CliRun json = zelto_cli(mortgage + "--solve pmt --amortize 359-360 --json");
    ASSERT_EQ(json.status, 0) << json.out;
    const auto j = nlohmann::json::parse(json.out);
    ASSERT_EQ(j["amortization"].size(), 2u);
    EXPECT_EQ(j["amortization"][0]["payment"], 359);
    EXPECT_NEAR(j["amortization"][1]["balance"].get<double>(), 0, 1e-6);
    EXPECT_NEAR(j["amortization"][1]["interest"].get<double>() +
                    j["amortization"][1]["principal"].get<double>(),
                j["pmt"].get<double>(), 1e-9);

    // A range running downward is refused with 1, while a value that is no payment number is a
    // usage error with 2.
    const CliRun backwards = zelto_cli(mortgage + "--solve pmt --amortize 5-2 --lang en", true);
    EXPECT_EQ(backwards.status, 1);
    EXPECT_NE(backwards.out.find("The payments asked for run from 1 upward"), std::string::npos)
        << backwards.out;
    const CliRun bad = zelto_cli(mortgage + "--solve pmt --amortize 1.5", true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--amortize takes K or FIRST-LAST"), std::string::npos) << bad.out;
}

TEST(TvmCli, TwoRatesPrintTheNearerAndNameTheOther) {
    // At 10 %: -100 + 230/1.1 + (230 - 362)/1.21 = -100 + 209.09 - 109.09 = 0. The same holds at
    // 20 %.
    const std::string args = "tvm --n 2 --pv -100 --pmt 230 --fv -362 --py 1 --solve i";
    const CliRun run = zelto_cli(args + " --lang en", true);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Two rates balance these amounts: "), std::string::npos) << run.out;
    const CliRun quiet = zelto_cli(args);
    // The plain form prints only the nearer rate, 10.
    EXPECT_NEAR(printed_number(quiet), 10, 1e-11);
    const CliRun json = zelto_cli(args + " --json");
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["rates"], 2);
    EXPECT_NEAR(j["other_rate"].get<double>(), 20, 1e-11);
    EXPECT_NEAR(j["i"].get<double>(), 10, 1e-11);
}

TEST(TvmCli, RefusalsGiveTheirReasonInTheLanguage) {
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"tvm --n 10 --pv 1000 --pmt 100 --fv 500 --solve i --lang en", 1,
         "No solution with these signs"},
        {"tvm --n 10 --pv 1000 --pmt 100 --fv 500 --solve i --lang it", 1,
         "Nessuna soluzione con questi segni"},
        {"tvm --n 10 --pv 1000 --pmt 100 --fv 500 --solve i --lang de", 1,
         "Keine Lösung mit diesen Vorzeichen"},
        {"tvm --n 10 --pv 1000 --pmt 100 --fv 500 --solve i --lang es", 1,
         "No hay solución con estos signos"},
        {"tvm --i 6 --pv 1000 --solve pmt --lang en", 1,
         "The number of payments n must be above 0."},
        {"tvm --n 12 --i 6 --pv 1000 --py 0 --solve pmt --lang en", 1,
         "Payments per year (P/Y) must be a number above 0."},
        {"tvm --n 12 --i 6 --pv 1000 --cy -2 --solve fv --lang en", 1,
         "Compounding periods per year (C/Y) must be a number above 0."},
        {"tvm --n 12 --i -1200 --pv 1000 --solve fv --lang en", 1, "The rate i must be above"},
        {"tvm --i 12 --pv 1000 --pmt -10 --solve n --lang en", 1, "No solution with these signs"},
        {"tvm --n 12 --solve i --lang en", 1, "Every value balances these amounts"},
        {"tvm --n 1000000 --i 1000 --pv -1 --py 1 --solve fv --lang en", 1,
         "The result is too large."},
        {"tvm --n 12 --i 6 --pv 1000", 2, "usage: zelto-cli tvm"},
        {"tvm --n twelve --solve pmt", 2, "--n takes a number"},
        {"tvm --n 12 --solve rate", 2, "--solve takes n, i, pv, pmt or fv"},
        {"tvm --n 12 --solve pmt --lang fr-XX", 2, "--lang takes"},
        {"tvm --n 12 --solve pmt --pv", 2, "unknown or incomplete option '--pv'"},
        {"tvm --n nan --solve pmt", 2, "--n takes a number"},
    };
    // Values that cannot be solved exit with 1, while malformed command lines, including --n nan,
    // exit with 2.
    for (const auto& c : cases) {
        const CliRun run = zelto_cli(c.args, true);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    }
    const CliRun help = zelto_cli("tvm --help");
    // Help is no refusal: it exits with 0.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--solve n|i|pv|pmt|fv"), std::string::npos) << help.out;
}

TEST(DatesCli, DaysBetweenOnBothCalendars) {
    const struct {
        std::string args;
        std::string out;
    } cases[] = {
        {"dates 01/01/2000 --to 01/01/2001 --lang en",
         "Days (register): 366\nDays (calendar): 366\n"},
        {"dates 28/02/1900 --to 01/03/1900 --lang en", "Days (register): 2\nDays (calendar): 1\n"},
        {"dates 2001-01-01 --to 2000-01-01 --lang it",
         "Giorni (registro): -366\nGiorni (calendario): -366\n"},
        {"dates 02/28/1900 --to 03/01/1900 --us-dates --lang de",
         "Tage (Register): 2\nTage (Kalender): 1\n"},
        {"dates 31/12/1999 --add 1 --lang en", "Date: 01/01/2000\nDay of the week: Saturday\n"},
        {"dates 01/03/2000 --add -1 --lang es", "Fecha: 29/02/2000\nDía de la semana: martes\n"},
        {"dates 12/31/1999 --add 1 --us-dates --lang en",
         "Date: 01/01/2000\nDay of the week: Saturday\n"},
        {"dates 2026-12-14 --lang it", "Giorno della settimana: lunedì\n"},
    };
    // The register's calendar has 29 February 1900, so 28/02 to 01/03/1900 is 2 days there and 1
    // on the calendar. A --to before the start gives a negative count.
    for (const auto& c : cases) {
        const CliRun run = zelto_cli(c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_EQ(run.out, c.out) << c.args;
    }
}

TEST(DatesCli, JsonAndRefusals) {
    const CliRun between = zelto_cli("dates 29/02/1900 --to 01/03/1900 --json --lang en", true);
    EXPECT_EQ(between.status, 0);
    // Only the register has 29 February 1900: the real calendar has no count.
    EXPECT_NE(between.out.find("only in the register's calendar"), std::string::npos);
    // The note about the register's calendar follows the JSON in the merged output, so the text is
    // cut at the last closing brace before parsing.
    const auto j = nlohmann::json::parse(between.out.substr(0, between.out.rfind('}') + 1));
    EXPECT_EQ(j["register_days"], 1);
    EXPECT_TRUE(j["calendar_days"].is_null());
    EXPECT_EQ(j["from"], "1900-02-29");

    const CliRun moved = zelto_cli("dates 2000-01-01 --add 10000 --json --lang en");
    ASSERT_EQ(moved.status, 0);
    const auto m = nlohmann::json::parse(moved.out);
    // Ten thousand days after 2000-01-01 is 2027-05-19, a Wednesday, reported as week day 3.
    EXPECT_EQ(m["date"], "2027-05-19");
    EXPECT_EQ(m["week_day"], 3);
    EXPECT_EQ(m["week_day_name"], "Wednesday");
    EXPECT_EQ(m["days"], 10000);

    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"dates 29/02/1900 --add 1 --lang en", 1, "only in the register's calendar"},
        {"dates 31/12/9999 --add 1 --lang en", 1, "outside the years 1 to 9999"},
        {"dates 01/01/0001 --add -1 --lang it", 1, "fuori dagli anni da 1 a 9999"},
        {"dates 31/02/2000", 2, "is no date"},
        {"dates 01/01/2000 --to 01/13/2000", 2, "is no date"},
        {"dates 01/01/2000 --to 02/01/2000 --add 3", 2, "usage: zelto-cli dates"},
        {"dates 01/01/2000 --add 1.5", 2, "--add takes a whole number"},
        {"dates", 2, "usage: zelto-cli dates"},
    };
    // Moving past 31/12/9999 or before 01/01/0001 is refused with 1, and the message follows the
    // language.
    for (const auto& c : cases) {
        const CliRun run = zelto_cli(c.args, true);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    }
}

} // namespace
