// What a user met on the command line: the help names every option, flows
// speaks the language asked for, the complex calculator takes back keys,
// dates key as the help writes them, and the rates, plans and loans agree
// with the run key.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using CliRun = zelto::testing_support::Run;
using zelto::testing_support::zelto_cli;

std::string file_with(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

TEST(UserReportCli, TheHelpNamesEveryOptionOfKeysAndFlows) {
    const CliRun help = zelto_cli("--help");
    ASSERT_EQ(help.status, 0);
    for (const char* option :
         {"--load", "--save", "--import", "--export", "--kept", "--tape", "--lang", "--all-rates"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(UserReportCli, Cases) {
    const std::string one_sign = file_with("one_sign.csv", "0;1000\n365;1100\n");
    const std::string year = file_with("year.csv", "01/01/2000;1000\n01/01/2001;-1100\n");
    const std::string loan_register = file_with(
        "loan.csv", "date;amount\n01/01/2025;10000\n01/02/2025;-859.82\n01/03/2025;-859.82\n"
                    "01/04/2025;-859.82\n01/05/2025;-859.82\n01/06/2025;-859.82\n"
                    "01/07/2025;-859.82\n01/08/2025;-859.82\n01/09/2025;-859.82\n"
                    "01/10/2025;-859.82\n01/11/2025;-859.82\n01/12/2025;-859.82\n"
                    "01/01/2026;-859.88\n");
    const struct Case {
        const char* item;
        std::string args;
        int status;
        std::string expected; // in the output, standard error merged
    } cases[] = {
        // Refusals of flows in the language asked for; Italian by default.
        {"17", "flows --lang en " + one_sign, 1, "Wrong sign"},
        {"17", "flows --lang de " + one_sign, 1, "Vorzeichen"},
        {"17", "flows " + one_sign, 1, "Errore di segno"},
        {"17", "flows --lang xx " + one_sign, 2, "--lang takes"},
        {"17", "flows --all-rates --lang it " + one_sign, 1, "Nessun tasso"},
        // The complex calculator takes back a key and puts it back.
        {"17", "complex cart reale=3 entra reale=4 + undo", 0, "4 0\n"},
        {"17", "complex cart reale=3 entra reale=4 + undo redo", 0, "7 0\n"},
        // Dates keyed as the help writes them.
        {"17", "keys 01:01:2000", 0, "01/01/2000"},
        {"17", "keys --json 01:01:2000 Data/gg", 0, "\"date\": 1.012"},
        // A rate the run key cannot search is refused up front.
        {"17", "loan --amount 1000 --rate 1000000 --payments 12 --every month --start 01/01/2024",
         2, "at most 100,000 %"},
        {"17", "loan --amount 1000 --rate 1e9 --payments 12 --every month --start 01/01/2024", 2,
         "at most 100,000 %"},
        // The printed rate is rounded, not cut.
        {"1", "print --rate 4 " + year, 0, "interesse:  4  %"},
        {"1", "print --rate 12.5 --separators ,. " + year, 0, "interesse:  12.5  %"},
        // The plan says which rate it is at.
        {"5", "plan --lang en --separators ,. " + loan_register, 0,
         "Annual rate: 6.000036 % (the rate that balances the register)"},
        {"5", "plan --lang en --separators ,. --rate 5 " + loan_register, 0,
         "Annual rate: 5.00 % (the rate set with i)"},
        // An ordinary loan the builder used to refuse.
        {"7", "loan --amount 1000 --rate 5 --payments 599 --every month --start 01/01/2024", 0,
         "01/01/2024;1000\n"},
        // A date of three digits before its separator.
        {"2", "keys 123 :", 0, "Giorno errato"},
        {"2", "keys --us-dates 123 :", 0, "Mese errato"},
        // Exponent entry refuses its digits where dates are keyed.
        {"4", "keys 5 esp 3", 0, "Tasto non valido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("item ") + c.item + ": " + c.args);
        const CliRun run = zelto_cli(c.args, true);
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

} // namespace
