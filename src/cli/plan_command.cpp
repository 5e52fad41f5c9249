// zelto-cli plan: the amortization plan of a CSV register, at the rate given
// or at the rate the run key finds; zelto-cli loan: a loan's register as CSV.
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/cashflow/all_rates.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/plan_listing.h"
#include "core/cashflow/plan_rate.h"
#include "core/cashflow/rate_search.h"
#include "core/commands/calculator.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "scripted/recording_platform.h"

namespace zelto::cli {

namespace {

// Built at run time, because the language list comes from a function call. The list is joined with
// "|" the same way as in the main synopsis.
std::string plan_usage() {
    return "usage: zelto-cli plan [--rate R] [--lang " + language_codes("|") +
           "] [--separators GD] [--decimals N]\n"
           "                      [--us-dates] [--json | --csv] FILE|-\n";
}

constexpr std::string_view loan_usage =
    "usage: zelto-cli loan --amount A --rate R --payments N --every month|quarter|half|year\n"
    "                      --start DATE [--first DATE] [--balloon B] [--us-dates]\n"
    "       DATE is dd/mm/yyyy (mm/dd/yyyy with --us-dates) or yyyy-mm-dd\n";

// Builds the JSON form of a plan. A calendar plan gives each row an ISO "date"; any other plan
// gives the raw value as "day_count". The plan's totals sit beside the rows at the top level.
nlohmann::json plan_json(const Plan& plan, double percent, PlanRateSource source) {
    nlohmann::json rows = nlohmann::json::array();
    for (const PlanRow& row : plan.rows) {
        nlohmann::json r;
        r["number"] = row.number;
        if (plan.calendar)
            r["date"] = iso_date(row.date);
        else
            r["day_count"] = row.date;
        r["days"] = row.days;
        r["movement"] = row.movement;
        r["interest"] = row.interest;
        r["capital"] = row.capital;
        r["balance"] = row.balance;
        rows.push_back(r);
    }
    // Any source other than balancing or set is written as "none".
    const char* from = source == PlanRateSource::balancing ? "balancing"
                       : source == PlanRateSource::set     ? "set"
                                                           : "none";
    return {{"rate_percent", percent},   {"rate_source", from},
            {"calendar", plan.calendar}, {"rows", rows},
            {"paid_in", plan.paid_in},   {"paid_out", plan.paid_out},
            {"interest", plan.interest}, {"residual", plan.residual},
            {"balances", plan.balances}};
}

} // namespace

// Reads the options first, then the register, starts the calculator on it, and picks the rate:
// either the one given with --rate or the one that balances the register. It then writes the
// amortization plan as text, JSON or CSV. The exit status is 2 for bad usage, and 1 when no rate
// balances or when JSON or CSV output would overflow.
int run_plan(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    RecordingPlatform platform;
    Regional regional = system_separators();
    std::optional<double> rate;
    std::optional<std::string_view> input;
    std::optional<std::string> unused_clipboard;
    int decimals = 2;
    // Text is the default form. Once any form option has been seen, a second one is refused, even
    // a repeat of the same option, so "--json --json" also exits with 2.
    enum class Form { text, json, csv } form = Form::text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        // An option that takes a value matches only when another argument follows it. Otherwise
        // the argument falls to the last branch and is reported as incomplete: for example, a
        // trailing "--rate".
        const bool has_value = i + 1 < args.size();
        if (a == "--us-dates") {
            state.settings.us_date_format = true;
        } else if (a == "--json" || a == "--csv") {
            if (form != Form::text) {
                err << "zelto-cli: --json and --csv exclude each other\n";
                return 2;
            }
            form = a == "--json" ? Form::json : Form::csv;
        } else if (a == "--lang" && has_value) {
            const auto lang = args[++i];
            if (!is_language_code(lang)) {
                err << language_refusal();
                return 2;
            }
            state.settings.lang_code = std::string(lang);
        } else if (a == "--rate" && has_value) {
            rate = finite_number(args[++i]);
            // The negated comparison rejects -100 itself and every value below it.
            if (!rate || !(*rate > -100)) {
                err << "zelto-cli: --rate takes a number above -100\n";
                return 2;
            }
        } else if (a == "--decimals" && has_value) {
            const auto value = decimals_value(args[++i]);
            if (!value) {
                err << "zelto-cli: --decimals takes 0 to 9\n";
                return 2;
            }
            decimals = *value;
        } else if (a == "--separators") {
            // read_shared_option reads the separators and moves i past their value. Any result
            // other than taken has already been reported, so the function just returns 2.
            // unused_clipboard only fills the parameter, because this command keys no clipboard.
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
        err << plan_usage();
        return 2;
    }
    // The register is read only after the loop, so --us-dates takes effect wherever it appears on
    // the command line.
    const auto movements = read_register(*input, state.settings.us_date_format, err);
    if (!movements) return 2;

    Calc calc{state, platform, regional};
    start_up(calc);
    load_movements(state, *movements);
    // The cast is exact, because decimals_value has already limited the count to 0 to 9.
    state.calc.decimals = static_cast<Int16>(decimals);
    PlanRate plan_rate_used;
    const auto movements_in = register_movements(state);
    // A given rate is used as it stands, marked as set, with its daily rate taken from
    // daily_rate_of.
    if (rate) {
        plan_rate_used.source = PlanRateSource::set;
        plan_rate_used.percent = *rate;
        plan_rate_used.daily_rate = daily_rate_of(*rate);
    } else {
        // The rate that balances the register, as the window's plan finds it.
        plan_rate_used = plan_rate(movements_in, 0, decimals, false);
        // Any source other than balancing means no rate was found. The reason is then taken from
        // the calculator itself rather than made up here.
        if (plan_rate_used.source != PlanRateSource::balancing) {
            // The run key's refusal says why: it sounds the error sound and
            // shows its message.
            state.calc.reg.daily_rate = 0;
            press(calc, Key::run);
            // The message comes from the last message box the recording platform captured, or from
            // the display text when no box was shown. Exit status 1 separates this refusal from a
            // usage error.
            const auto boxes = platform.message_boxes();
            err << "zelto-cli: "
                << (boxes.empty() ? state.calc.readout.visualizzatore.text : boxes.back()) << "\n";
            return 1;
        }
    }
    const double percent = plan_rate_used.percent;
    const Plan plan = amortization_plan(movements_in, plan_rate_used.daily_rate);
    // Only the JSON and CSV forms stop on overflow. The text listing is written even then.
    if (plan.overflow && form != Form::text) {
        err << "zelto-cli: " << zelto::text(text_id::number_too_large, state.settings.language)
            << "\n";
        return 1;
    }
    switch (form) {
    case Form::json: out << plan_json(plan, percent, plan_rate_used.source).dump(2) << "\n"; break;
    case Form::csv: out << plan_csv(plan); break;
    case Form::text:
        // The text form goes through plan_listing with the calculator state and the separators, so
        // the listing follows --lang and --separators. The JSON and CSV forms ignore both.
        out << listing_text(plan_listing(plan, percent, state, regional, plan_rate_used.source));
        break;
    }
    return 0;
}

// Builds a loan's movements from its terms and writes them as a CSV register. The options
// --amount, --rate, --payments, --every and --start are required; --first and --balloon are
// optional. Every error exits with 2.
int run_loan(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    LoanTerms terms;
    bool us_order = false;
    std::optional<std::string_view> start, first;
    bool has_amount = false, has_rate = false, has_payments = false, has_every = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --us-dates is collected in its own pass, and the main loop simply skips it.
        if (args[i] == "--us-dates") us_order = true;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        const bool has_value = i + 1 < args.size();
        // Consumes the option's value by advancing i. A value that is not a finite number is
        // reported with the option's name, and the lambda returns false.
        const auto number = [&](double& into) {
            const auto v = finite_number(args[++i]);
            if (!v) {
                err << "zelto-cli: " << a << " takes a number\n";
                return false;
            }
            into = *v;
            return true;
        };
        if (a == "--us-dates") {
            continue;
        } else if (a == "--amount" && has_value) {
            if (!number(terms.amount)) return 2;
            has_amount = true;
        } else if (a == "--rate" && has_value) {
            if (!number(terms.percent)) return 2;
            has_rate = true;
        } else if (a == "--balloon" && has_value) {
            if (!number(terms.balloon)) return 2;
        } else if (a == "--payments" && has_value) {
            double n = 0;
            // The count must be whole and between 1 and 599. For example, 12.5, 0 and 600 are all
            // refused.
            if (!number(n) || n != std::trunc(n) || n < 1 || n > 599) {
                err << "zelto-cli: --payments takes a whole number from 1 to 599\n";
                return 2;
            }
            terms.payments = static_cast<int>(n);
            has_payments = true;
        } else if (a == "--every" && has_value) {
            const auto v = args[++i];
            if (v == "month")
                terms.every = LoanPeriod::month;
            else if (v == "quarter")
                terms.every = LoanPeriod::quarter;
            else if (v == "half")
                terms.every = LoanPeriod::half_year;
            else if (v == "year")
                terms.every = LoanPeriod::year;
            else {
                err << "zelto-cli: --every takes month, quarter, half or year\n";
                return 2;
            }
            has_every = true;
        } else if (a == "--start" && has_value) {
            start = args[++i];
        } else if (a == "--first" && has_value) {
            first = args[++i];
        } else {
            err << "zelto-cli: unknown or incomplete option '" << a << "'\n";
            return 2;
        }
    }
    // The --balloon and --first options are optional. When --balloon is absent, terms.balloon
    // keeps LoanTerms' own default.
    if (!has_amount || !has_rate || !has_payments || !has_every || !start) {
        err << loan_usage;
        return 2;
    }
    // Both dates are checked before either one is used, so the error names the option that is
    // wrong. A missing --first is skipped.
    for (const auto& [name, text] : {std::pair{"--start", start}, std::pair{"--first", first}}) {
        if (!text) continue;
        if (!read_day(*text, us_order)) {
            err << "zelto-cli: " << name << " takes an existing date, dd/mm/yyyy or yyyy-mm-dd\n";
            return 2;
        }
    }
    // This dereference cannot fail, because the loop above has already read --start with the same
    // order.
    terms.lent_on = *read_day(*start, us_order);
    if (first) terms.first_payment = read_day(*first, us_order);
    // build_loan returns either the movements or a LoanError. The error is described in English,
    // since this command has no --lang option.
    const auto built = build_loan(terms);
    if (const auto* error = std::get_if<LoanError>(&built)) {
        err << "zelto-cli: " << describe(*error, Language::english) << "\n";
        return 2;
    }
    // A fresh state carries only the date order and the movements that write_flows_csv needs.
    CalcState state;
    state.settings.us_date_format = us_order;
    load_movements(state, std::get<std::vector<Movement>>(built));
    out << write_flows_csv(state);
    return 0;
}

} // namespace zelto::cli
