// zelto-cli print: loads a CSV register and writes the list the print key
// prints, as plain text, each print column one character.
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/cashflow/flows_csv.h"
#include "core/commands/calculator.h"
#include "scripted/recording_platform.h"

namespace zelto::cli {

namespace {

// Built at run time, because the language list comes from a call to language_codes.
std::string usage_line() {
    return "usage: zelto-cli print [--heading TEXT] [--sorted] [--lang " + language_codes("|") +
           "] [--us-dates]\n"
           "                       [--separators GD] [--rate P] FILE|-\n";
}

} // namespace

// Reads the options, loads the register into a started calculator, optionally keys a rate, and
// presses the print key. It writes the last list the recording platform captured. The --sorted and
// --heading options are the answers the recorded print dialog gives when the print key asks. The
// exit status is 2 for usage errors and 1 when nothing was printed.
int run_print(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    RecordingPlatform platform;
    Regional regional = system_separators();
    std::optional<double> rate;
    std::optional<std::string_view> input;
    std::optional<std::string> unused_clipboard;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--us-dates") {
            state.settings.us_date_format = true;
        } else if (a == "--sorted") {
            platform.print_dialog.click_by_date = true;
        } else if (a == "--heading" && has_value) {
            platform.print_dialog.heading = std::string(args[++i]);
        } else if (a == "--lang" && has_value) {
            const auto lang = args[++i];
            if (!is_language_code(lang)) {
                err << language_refusal();
                return 2;
            }
            state.settings.lang_code = std::string(lang);
        } else if (a == "--rate" && has_value) {
            rate = finite_number(args[++i]);
            if (!rate) {
                err << "zelto-cli: --rate takes a number\n";
                return 2;
            }
        } else if (a == "--separators") {
            if (read_shared_option(args, i, regional, unused_clipboard, err) != SharedOption::taken)
                return 2;
        } else if (!input && (a == "-" || !a.starts_with("--"))) {
            input = a;
        } else {
            err << "zelto-cli: unknown or incomplete option '" << a << "'\n";
            return 2;
        }
    }
    if (!input) {
        err << usage_line();
        return 2;
    }
    const auto movements = read_register(*input, state.settings.us_date_format, err);
    if (!movements) return 2;

    Calc calc{state, platform, regional};
    start_up(calc);
    load_movements(state, *movements);
    if (rate) {
        // The rate goes into the X register before the rate key is pressed, the same way a number
        // is typed and then its key is pressed.
        state.calc.stack.reg_x = *rate; // keyed as the rate key takes it, in the start state
        press(calc, Key::rate);
    }
    press(calc, Key::print);
    // When nothing was printed, the print key refused. Its reason is left on the display, and the
    // exit status is 1.
    if (platform.printed.empty()) {
        err << "zelto-cli: " << state.calc.readout.visualizzatore.text << "\n";
        return 1;
    }
    // back() is the last list printed, the one this press produced.
    out << listing_text(platform.printed.back());
    return 0;
}

} // namespace zelto::cli
