// zelto-cli: drives the calculator's core from the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/commands.h"

namespace {

// Prints the synopsis of every command to the given stream. The language list comes from one call
// to language_codes, joined with "|", and is spliced into each --lang bracket, so every command
// shows the same codes.
void usage(std::ostream& out) {
    const std::string languages = zelto::cli::language_codes("|");
    out << "usage: zelto-cli keys [--lang " << languages
        << "] [--us-dates] [--separators GD]\n"
           "                      [--clipboard TEXT] [--load FILE.95d] [--save FILE.95d]\n"
           "                      [--import FILE.csv] [--export FILE.csv] [--kept FILE.95d]\n"
           "                      [--tape FILE] [--json] TOKEN...\n"
           "       zelto-cli flows [--rate P] [--decimals N] [--us-dates] [--all-rates]\n"
           "                       [--lang "
        << languages
        << "] FILE|-\n"
           "       zelto-cli complex [--separators GD] [--decimals N] [--sci]\n"
           "                         [--clipboard TEXT] [--json] TOKEN...\n"
           "       zelto-cli print [--heading TEXT] [--sorted] [--lang "
        << languages
        << "] [--us-dates]\n"
           "                       [--separators GD] [--rate P] FILE|-\n"
           "       zelto-cli plan [--rate R] [--lang "
        << languages
        << "] [--separators GD] [--decimals N]\n"
           "                      [--us-dates] [--json | --csv] FILE|-\n"
           "       zelto-cli loan --amount A --rate R --payments N --every "
           "month|quarter|half|year\n"
           "                      --start DATE [--first DATE] [--balloon B] [--us-dates]\n"
           "       zelto-cli tvm [--n N] [--i I] [--pv PV] [--pmt PMT] [--fv FV] [--py P] [--cy "
           "C]\n"
           "                     [--begin] --solve n|i|pv|pmt|fv [--amortize K|FIRST-LAST]\n"
           "                     [--json] [--lang "
        << languages
        << "]\n"
           "       zelto-cli dates DATE [--to DATE | --add DAYS] [--us-dates] [--json]\n"
           "                       [--lang "
        << languages
        << "]\n"
           "Presses the keys of the main calculator and prints the display, runs\n"
           "the cash-flow computation on a CSV register, or drives the complex-number\n"
           "window (FIELD=TEXT keys a field) and prints level 0 as modulus and angle,\n"
           "or writes the printed list of a CSV register as plain text, its amortization\n"
           "plan, or the register of a loan as CSV; solves the time value of money\n"
           "(n, i, PV, PMT, FV: give four, solve the fifth; a field not given is 0,\n"
           "--py defaults to 12 and --cy to --py, money received positive and paid\n"
           "negative), or counts the days between dates, moves a date by days and\n"
           "names its day of the week (DATE dd/mm/yyyy, mm/dd/yyyy with --us-dates,\n"
           "or yyyy-mm-dd); zelto-cli tvm --help and dates --help tell more.\n";
}

} // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name. The views point into argv's strings, which stay valid
    // for the whole run, so they can be handed to the command functions without copying.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // With no arguments at all, the synopsis goes to stderr and the exit status is 2, marking a
    // misuse. An explicit --help or -h is a request, so it goes to stdout with status 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        usage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    const auto command = args[0];
    // Takes the command word off the front, so each run_* function sees only its own options and
    // never has to skip the command name.
    args.erase(args.begin());
    // Whatever the input, a message and exit status 2, never an abort.
    try {
        // Commands are matched by exact, case-sensitive text. Each run_* function returns the exit
        // status itself: 0 on success, 1 when the computation refuses, and 2 on bad usage.
        if (command == "keys") return zelto::cli::run_keys(args, std::cout, std::cerr);
        if (command == "flows") return zelto::cli::run_flows(args, std::cout, std::cerr);
        if (command == "complex") return zelto::cli::run_complex(args, std::cout, std::cerr);
        if (command == "print") return zelto::cli::run_print(args, std::cout, std::cerr);
        if (command == "plan") return zelto::cli::run_plan(args, std::cout, std::cerr);
        if (command == "loan") return zelto::cli::run_loan(args, std::cout, std::cerr);
        if (command == "tvm") return zelto::cli::run_tvm(args, std::cout, std::cerr);
        if (command == "dates") return zelto::cli::run_dates(args, std::cout, std::cerr);
    } catch (const std::exception& failure) {
        // Catches only std::exception and the types derived from it. The exception's text is
        // printed after the program's prefix.
        std::cerr << "zelto-cli: " << failure.what() << "\n";
        return 2;
    }
    // This is reached only when no command word matched, because every matching branch returns.
    std::cerr << "zelto-cli: unknown command '" << command << "'\n";
    usage(std::cerr);
    return 2;
}
