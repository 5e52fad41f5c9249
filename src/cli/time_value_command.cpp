// zelto-cli tvm: solves one of n, i, PV, PMT and FV from the other four;
// zelto-cli dates: days between two dates, a date moved by days, week days.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/cashflow/date_arithmetic.h"
#include "core/cashflow/time_value.h"
#include "core/cashflow/time_value_text.h"
#include "core/text/languages.h"
#include "core/text/time_value_text_ids.h"

namespace zelto::cli {

namespace {

// These are the full help texts shown by tvm --help and printed after any usage error.
constexpr std::string_view tvm_usage =
    "usage: zelto-cli tvm [--n N] [--i I] [--pv PV] [--pmt PMT] [--fv FV] [--py P] [--cy C]\n"
    "                     [--begin] --solve n|i|pv|pmt|fv [--amortize K|FIRST-LAST] [--json]\n"
    "                     [--lang it|en|de|es]\n"
    "       A field not given is 0; --py defaults to 12 and --cy to --py. i is the\n"
    "       nominal annual rate in percent, compounded C/Y times a year; n counts the\n"
    "       payments, P/Y a year; money received is positive, money paid negative.\n"
    "       --begin: payments at the start of each period (END when not given).\n"
    "       Prints the solved value with the digits that give it back exactly; --json\n"
    "       prints all five with P/Y, C/Y and the mode. A refusal exits with status 1\n"
    "       and its reason in the language of --lang; when two rates balance the\n"
    "       amounts, the one nearer 0 % is printed and a note names the other.\n"
    "       --amortize: after the solve, payments 1 to K (or FIRST to LAST, at most\n"
    "       100000) of the loan: each payment's interest and principal (the payment's\n"
    "       sign) and the balance after it (PV's sign), one line each, tab-separated\n"
    "       under a header; with --json the array \"amortization\".\n";

constexpr std::string_view dates_usage =
    "usage: zelto-cli dates DATE [--to DATE | --add DAYS] [--us-dates] [--json]\n"
    "                       [--lang it|en|de|es]\n"
    "       DATE is dd/mm/yyyy (mm/dd/yyyy with --us-dates) or yyyy-mm-dd.\n"
    "       --to: the days from DATE to the other date, as the register counts them\n"
    "       (every fourth year a leap year) and on the real calendar; --add: the date\n"
    "       DAYS days later (earlier when negative) and its day of the week; neither:\n"
    "       the day of the week of DATE.\n";

// With no precision given, to_chars writes the shortest text that reads back to the same double:
// for example, 0.1 becomes "0.1", not "0.10000000000000001". If the conversion fails, the result
// is an empty string.
std::string shortest(double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// The language of a --lang code; Italian, as the program starts, without one.
Language language_of(std::string_view code) {
    return language_of_code(code).value_or(Language::italian);
}

// Matches the text of --solve exactly and case-sensitively, so "PV" is refused.
std::optional<TimeValueField> field_named(std::string_view name) {
    if (name == "n") return TimeValueField::n;
    if (name == "i") return TimeValueField::i;
    if (name == "pv") return TimeValueField::pv;
    if (name == "pmt") return TimeValueField::pmt;
    if (name == "fv") return TimeValueField::fv;
    return std::nullopt;
}

// name_of indexes this array by the enum's numeric value. The array must therefore list the fields
// in the same order as TimeValueField.
constexpr std::string_view field_names[] = {"n", "i", "pv", "pmt", "fv"};

std::string_view name_of(TimeValueField field) {
    return field_names[static_cast<int>(field)];
}

// All five fields appear, with the solved one already written back in. When --cy was not given,
// "cy" falls back to P/Y. "rates" appears only when i was solved, and "other_rate" only when more
// than one rate was found.
nlohmann::json tvm_json(const TimeValue& tv, TimeValueField solved, const TimeValueSolution& s) {
    nlohmann::json out = {{"n", tv.n},
                          {"i", tv.i},
                          {"pv", tv.pv},
                          {"pmt", tv.pmt},
                          {"fv", tv.fv},
                          {"py", tv.payments_per_year},
                          {"cy", tv.compoundings_per_year.value_or(tv.payments_per_year)},
                          {"mode", tv.begin ? "begin" : "end"},
                          {"solved", name_of(solved)}};
    if (solved == TimeValueField::i) {
        out["rates"] = s.rates;
        if (s.rates > 1) out["other_rate"] = s.other_rate;
    }
    return out;
}

// K or FIRST-LAST, whole numbers.
std::optional<std::pair<long, long>> payment_range(std::string_view text) {
    // Accepts only a complete integer: an empty string, a trailing sign or any extra characters
    // give nothing.
    const auto whole = [](std::string_view t) -> std::optional<long> {
        long v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
        return v;
    };
    // The search starts at position 1, so a leading minus belongs to the number rather than
    // separating two numbers. For example, "-5" gives (1, -5), "3-7" gives (3, 7), "3--7" gives
    // (3, -7), and "3-" is refused. Order and size are not checked here.
    const auto dash = text.find('-', 1);
    if (dash == std::string_view::npos) {
        const auto last = whole(text);
        if (!last) return std::nullopt;
        return std::pair{1L, *last};
    }
    const auto first = whole(text.substr(0, dash)), last = whole(text.substr(dash + 1));
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

// Each row becomes one object, with the payment number, its interest, its principal and the
// balance after it.
nlohmann::json rows_json(const std::vector<AmortizationRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& row : rows)
        out.push_back({{"payment", row.payment},
                       {"interest", row.interest},
                       {"principal", row.principal},
                       {"balance", row.balance}});
    return out;
}

// With --us-dates the month comes first. The 16-byte buffer holds the ten characters of a
// four-digit year plus the terminator.
std::string written_day(const CivilDate& d, bool us_order) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", us_order ? d.month : d.day,
                  us_order ? d.day : d.month, d.year);
    return buffer;
}

// The ISO yyyy-mm-dd form is used in JSON whatever the input order was.
std::string iso_day(const CivilDate& d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

CivilDate civil(const CalendarDay& d) {
    return {d.year, d.month, d.day};
}

} // namespace

// Reads the fields and options, solves the one field named by --solve, and writes the solution
// back into tv, so that the amortization and the JSON both see all five values. The exit status is
// 2 for bad usage, and 1 when the solver or the amortization refuses. Text output is the solved
// value, followed by the table when --amortize is given.
int run_tvm(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    TimeValue tv;
    std::optional<TimeValueField> unknown;
    std::optional<std::pair<long, long>> amortize;
    bool json = false;
    // Without --lang, the language is the one a freshly built CalcState starts with.
    Language language = language_of(CalcState{}.settings.lang_code);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        const bool has_value = i + 1 < args.size();
        const auto number = [&](double& into) {
            const auto v = finite_number(args[++i]);
            if (!v) {
                err << "zelto-cli: " << a << " takes a number\n";
                return false;
            }
            into = *v;
            return true;
        };
        // --help wins wherever it appears, unless an earlier argument has already been refused.
        if (a == "--help" || a == "-h") {
            out << tvm_usage;
            return 0;
        } else if (a == "--begin") {
            // When both --begin and --end are given, the last one wins.
            tv.begin = true;
        } else if (a == "--end") {
            tv.begin = false;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--lang" && has_value) {
            const auto code = args[++i];
            if (!is_language_code(code)) {
                err << language_refusal();
                return 2;
            }
            language = language_of(code);
        } else if (a == "--solve" && has_value) {
            unknown = field_named(args[++i]);
            if (!unknown) {
                err << "zelto-cli: --solve takes n, i, pv, pmt or fv\n";
                return 2;
            }
        } else if (a == "--amortize" && has_value) {
            amortize = payment_range(args[++i]);
            if (!amortize) {
                err << "zelto-cli: --amortize takes K or FIRST-LAST, whole numbers\n";
                return 2;
            }
        } else if (a == "--n" && has_value) {
            if (!number(tv.n)) return 2;
        } else if (a == "--i" && has_value) {
            if (!number(tv.i)) return 2;
        } else if (a == "--pv" && has_value) {
            if (!number(tv.pv)) return 2;
        } else if (a == "--pmt" && has_value) {
            if (!number(tv.pmt)) return 2;
        } else if (a == "--fv" && has_value) {
            if (!number(tv.fv)) return 2;
        } else if (a == "--py" && has_value) {
            if (!number(tv.payments_per_year)) return 2;
        } else if (a == "--cy" && has_value) {
            // C/Y is stored only when given. Left empty, it falls back to P/Y in tvm_json.
            double cy = 0;
            if (!number(cy)) return 2;
            tv.compoundings_per_year = cy;
        } else {
            // The full help text follows the message, because the tvm command has many options.
            err << "zelto-cli: unknown or incomplete option '" << a << "'\n" << tvm_usage;
            return 2;
        }
    }
    if (!unknown) {
        err << tvm_usage;
        return 2;
    }
    const TimeValueResult result = solve_time_value(tv, *unknown);
    if (const auto* error = std::get_if<TimeValueError>(&result)) {
        err << "zelto-cli: " << describe(*error, language) << "\n";
        return 1;
    }
    const auto& solution = std::get<TimeValueSolution>(result);
    // The solved value replaces whatever the field held before: for --solve pmt, any --pmt given
    // is overwritten.
    set_field(tv, *unknown, solution.value);
    // The note about two rates goes to stderr, so stdout still carries only the solved value. The
    // note quotes both rates in their shortest form.
    if (solution.rates > 1)
        err << "zelto-cli: "
            << two_rates_note(shortest(solution.value), shortest(solution.other_rate), language)
            << "\n";
    std::vector<AmortizationRow> rows;
    if (amortize) {
        // Amortizes with the solved values. The range is passed exactly as given, so its limits
        // are checked by amortize_time_value.
        auto plan = amortize_time_value(tv, amortize->first, amortize->second);
        if (const auto* error = std::get_if<TimeValueError>(&plan)) {
            err << "zelto-cli: " << describe(*error, language) << "\n";
            return 1;
        }
        rows = std::get<std::vector<AmortizationRow>>(std::move(plan));
    }
    if (json) {
        nlohmann::json j = tvm_json(tv, *unknown, solution);
        if (amortize) j["amortization"] = rows_json(rows);
        out << j.dump(2) << "\n";
        return 0;
    }
    // Payment numbers are written as integers; the amounts are written in their shortest exact
    // form.
    out << shortest(solution.value) << "\n";
    if (amortize) {
        out << "payment\tinterest\tprincipal\tbalance\n";
        for (const auto& row : rows)
            out << row.payment << "\t" << shortest(row.interest) << "\t" << shortest(row.principal)
                << "\t" << shortest(row.balance) << "\n";
    }
    return 0;
}

// Reads DATE and at most one of --to or --add. With --to, it prints the register's day count and
// the calendar day count between the two dates. Otherwise, it prints DATE moved by the given days
// together with that date's day of the week. Status 2 means bad usage or an unreadable date;
// status 1 means a date the calendar refuses.
int run_dates(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    bool us_order = false, json = false;
    Language language = language_of(CalcState{}.settings.lang_code);
    std::optional<std::string_view> date_text, to_text;
    std::optional<long long> add;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--us-dates") us_order = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            out << dates_usage;
            return 0;
        } else if (a == "--us-dates") {
            continue;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--lang" && has_value) {
            const auto code = args[++i];
            if (!is_language_code(code)) {
                err << language_refusal();
                return 2;
            }
            language = language_of(code);
        } else if (a == "--to" && has_value) {
            to_text = args[++i];
        } else if (a == "--add" && has_value) {
            const auto v = finite_number(args[++i]);
            // The days must be a whole number no larger than 10000000 in either direction. For
            // example, 2.5 and 10000001 are refused, while -10000000 is accepted.
            if (!v || *v != std::trunc(*v) || std::fabs(*v) > 1e7) {
                err << "zelto-cli: --add takes a whole number of days, at most 10000000 either "
                       "way\n";
                return 2;
            }
            add = static_cast<long long>(*v);
        } else if (!date_text && !a.starts_with("--")) {
            date_text = a;
        } else {
            err << "zelto-cli: unknown or incomplete option '" << a << "'\n" << dates_usage;
            return 2;
        }
    }
    // DATE is required, and --to and --add exclude each other.
    if (!date_text || (to_text && add)) {
        err << dates_usage;
        return 2;
    }
    // Reads a date in the chosen order and converts it to a CivilDate. On failure, it reports the
    // text and the accepted forms.
    const auto day = [&](std::string_view text) -> std::optional<CivilDate> {
        const auto d = read_day(text, us_order);
        if (!d) {
            err << "zelto-cli: '" << text
                << "' is no date: dd/mm/yyyy (mm/dd/yyyy with --us-dates) or yyyy-mm-dd, "
                   "years 1 to 9999\n";
            return std::nullopt;
        }
        return civil(*d);
    };
    const auto from = day(*date_text);
    if (!from) return 2;
    // A label is the localized text followed by ": ".
    const auto label = [&](int id) { return std::string(text(id, language)) + ": "; };
    // Prints the localized refusal and gives status 1.
    const auto refuse = [&](int id) {
        err << "zelto-cli: " << text(id, language) << "\n";
        return 1;
    };

    if (to_text) {
        const auto to = day(*to_text);
        if (!to) return 2;
        // When the span has no calendar count, "calendar_days" is null in JSON and the text form
        // omits that line. A note then goes to stderr, and the status is still 0.
        const DaysBetween between = *days_between(*from, *to);
        if (json) {
            out << nlohmann::json{{"from", iso_day(*from)},
                                  {"to", iso_day(*to)},
                                  {"register_days", between.register_days},
                                  {"calendar_days", between.actual ? nlohmann::json(*between.actual)
                                                                   : nlohmann::json()}}
                       .dump(2)
                << "\n";
        } else {
            out << label(text_id::days_register) << shortest(between.register_days) << "\n";
            if (between.actual) out << label(text_id::days_calendar) << *between.actual << "\n";
        }
        if (!between.actual)
            err << "zelto-cli: " << text(text_id::date_register_only, language) << "\n";
        return 0;
    }

    // Without --to, a date that read_day accepts but is_calendar_day rejects is refused with
    // status 1.
    if (!is_calendar_day(*from)) return refuse(text_id::date_register_only);
    // Without --add the shift is 0, so the week day printed is that of DATE itself.
    const auto moved = add_days(*from, add.value_or(0));
    // An empty result from add_days is refused as a date outside the allowed years.
    if (!moved) return refuse(text_id::date_out_of_years);
    const int week_day = *iso_week_day(*moved);
    if (json) {
        nlohmann::json o = {{"date", iso_day(*moved)},
                            {"week_day", week_day},
                            {"week_day_name", week_day_name(week_day, language)}};
        // The starting date and the shift are added only when --add was given.
        if (add) {
            o["from"] = iso_day(*from);
            o["days"] = *add;
        }
        out << o.dump(2) << "\n";
    } else {
        // The moved date is written in the same order the input used.
        if (add) out << label(text_id::date_label) << written_day(*moved, us_order) << "\n";
        out << label(text_id::week_day_label) << week_day_name(week_day, language) << "\n";
    }
    return 0;
}

} // namespace zelto::cli
