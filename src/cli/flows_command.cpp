// zelto-cli flows: loads a CSV register, runs the computation of the run key
// and prints its result as the display shows it and at full precision.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/cashflow/all_rates.h"
#include "core/cashflow/flows_csv.h"
#include "core/commands/calculator.h"
#include "core/text/languages.h"
#include "core/text/number_text.h"
#include "scripted/recording_platform.h"

namespace zelto::cli {

namespace {

// A refusal sounds the error sound.
bool refused(const RecordingPlatform& platform) {
    // Scans every recorded event; any error sound counts as a refusal of the run key.
    for (const auto& e : platform.events)
        if (e.kind == "sound" && e.detail == "error") return true;
    return false;
}

// Every rate that balances the register, each at full precision with its
// residual; or why there is none (exit status 1).
int list_all_rates(const std::vector<Movement>& movements, Language language, std::ostream& out) {
    // Prints only the first line of the description; if there is no newline, `substr` with `npos`
    // prints the whole text. Each rate then follows on its own line. The exit status is 1 when the
    // list is empty.
    const AllRates rates = all_rates(movements);
    const std::string text = describe_rates(rates, language, english_separators());
    out << text.substr(0, text.find('\n')) << "\n";
    // `to_chars` without a format gives the shortest text that reads back to the same double. If
    // the buffer were too small, the result would be an empty string.
    const auto shortest = [](double v) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, ec == std::errc() ? end : buffer);
    };
    for (const auto& r : rates.rates)
        out << shortest(r.percent) << " %\tresidual " << shortest(r.residual) << "\n";
    return rates.rates.empty() ? 1 : 0;
}

Language language_of(std::string_view code) {
    // Codes with no language mapping fall back to English.
    return language_of_code(code).value_or(Language::english);
}

} // namespace

// Options and the single input may come in any order; a second positional argument falls to the
// unknown-option error. With `--all-rates`, the register goes straight to `all_rates` and `--rate`
// and `--decimals` are ignored. Otherwise the calculator starts up, takes the movements and
// decimals, optionally presses the rate key with the given rate in X, then presses run.
int run_flows(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    RecordingPlatform platform;
    std::optional<double> rate;
    int decimals = 2;
    std::optional<std::string_view> input;
    bool every_rate = false;
    // Refusals in Italian and every rate in English unless a language is given.
    std::optional<std::string_view> lang;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--us-dates") {
            state.settings.us_date_format = true;
        } else if (a == "--all-rates") {
            every_rate = true;
        } else if (a == "--lang" && has_value) {
            const auto code = args[++i];
            if (!is_language_code(code)) {
                err << language_refusal();
                return 2;
            }
            lang = code;
        } else if (a == "--rate" && has_value) {
            rate = finite_number(args[++i]);
            if (!rate) {
                err << "zelto-cli: --rate takes a number\n";
                return 2;
            }
        } else if (a == "--decimals" && has_value) {
            const auto value = decimals_value(args[++i]);
            if (!value) {
                err << "zelto-cli: --decimals takes 0 to 9\n";
                return 2;
            }
            decimals = *value;
        } else if (!input && (a == "-" || !a.starts_with("--"))) {
            input = a;
        } else {
            err << "zelto-cli: unknown or incomplete option '" << a << "'\n";
            return 2;
        }
    }
    if (!input) {
        err << "usage: zelto-cli flows [--rate P] [--decimals N] [--us-dates] [--all-rates]\n"
               "                       [--lang it|en|de|es] FILE|-\n";
        return 2;
    }
    // On a read failure, `read_register` is given `err`, and the run stops with status 2.
    const auto movements = read_register(*input, state.settings.us_date_format, err);
    if (!movements) return 2;
    if (every_rate)
        return list_all_rates(*movements, lang ? language_of(*lang) : Language::english, out);

    if (lang) state.settings.lang_code = std::string(*lang);
    // The calculator is given fixed separators "," and "." rather than the system ones.
    Calc calc{state, platform, {",", "."}};
    start_up(calc);
    load_movements(state, *movements);
    state.calc.decimals = static_cast<Int16>(decimals);
    if (rate) {
        state.calc.stack.reg_x = *rate; // keyed as the rate key takes it, in the start state
        press(calc, Key::rate);
    }
    press(calc, Key::run);
    // The reason for a refusal is the last message box. If no box was shown, the display text is
    // used. Either goes to `err` with exit status 1.
    if (refused(platform)) {
        const auto boxes = platform.message_boxes();
        err << (boxes.empty() ? state.calc.readout.visualizzatore.text : boxes.back()) << "\n";
        return 1;
    }
    // Two lines: the display as rounded to the decimals, then X at full precision.
    out << state.calc.readout.visualizzatore.text << "\n"
        << plain_number_text(state.calc.stack.reg_x) << "\n";
    return 0;
}

} // namespace zelto::cli
