#include "core/cashflow/plan_listing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/calc/date_entry.h"
#include "core/text/finite.h"
#include "core/text/number_format.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Where each column ends (right-aligned) or starts (left-aligned), in print
// columns.
constexpr int number_end = 5;
constexpr int date_start = 7;
constexpr int days_end = 24;
constexpr int movement_end = 42;
constexpr int interest_end = 60;
constexpr int capital_end = 78;
constexpr int balance_end = 96;
constexpr int day_count_end = 14;

std::string amount_text(double v, int decimals, const Regional& regional) {
    if (!std::isfinite(v)) return "-";
    const double scale = std::pow(10.0, decimals);
    // No "-0,00" for what rounds to nothing.
    if (std::round(std::fabs(v) * scale) == 0) v = 0;
    std::string pattern = "#,##0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format_number(v, pattern, regional);
}

ColumnText right_aligned(int end, std::string text, bool bold = false) {
    const int start = std::max(1, end - text_length(text));
    return {start, std::move(text), bold, false};
}

std::string listed_date(double stored, bool us_order) {
    const UnpackedDate d = unpack_date(stored);
    char buffer[24];
    const int day = static_cast<int>(d.first), month = static_cast<int>(d.second);
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", us_order ? month : day,
                  us_order ? day : month, static_cast<int>(d.year));
    return buffer;
}

std::string plain(double v) {
    finite_or_throw(v);
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

} // namespace

double annual_percent_of(double daily_rate) {
    return 100 * std::expm1(365 * std::log1p(daily_rate));
}

std::string iso_date(double stored) {
    const UnpackedDate d = unpack_date(stored);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", static_cast<int>(d.year),
                  static_cast<int>(d.second), static_cast<int>(d.first));
    return buffer;
}

Listing plan_listing(const Plan& plan, double percent, const CalcState& s,
                     const Regional& regional) {
    const auto text = [&](int id) { return std::string(zelto::text(id, s.settings.language)); };
    const int decimals = std::clamp<int>(s.calc.decimals, 0, 9);
    const auto amount = [&](double v) { return amount_text(v, decimals, regional); };
    Listing out;
    out.push_back({ListingPart::top, {{1, "Zelto", true, false}}});
    out.push_back({ListingPart::top, {{1, text(text_id::plan_title), true, true}}});
    std::string rate = format_number(percent, "#,##0.00####", regional);
    out.push_back({ListingPart::top, {{1, text(text_id::plan_rate) + ": " + rate + " %"}}});
    out.push_back({ListingPart::top, {}});

    ListingLine header{ListingPart::column_header,
                       {right_aligned(number_end, text(text_id::plan_number))}};
    if (plan.calendar)
        header.texts.push_back({date_start, text(text_id::plan_date)});
    else
        header.texts.push_back(right_aligned(day_count_end, text(text_id::plan_day_count)));
    header.texts.push_back(right_aligned(days_end, text(text_id::plan_days)));
    header.texts.push_back(right_aligned(movement_end, text(text_id::plan_movement)));
    header.texts.push_back(right_aligned(interest_end, text(text_id::plan_interest)));
    header.texts.push_back(right_aligned(capital_end, text(text_id::plan_capital)));
    header.texts.push_back(right_aligned(balance_end, text(text_id::plan_balance)));
    for (auto& t : header.texts)
        t.bold = true;
    out.push_back(std::move(header));
    out.push_back({ListingPart::column_header, {}});

    for (const PlanRow& row : plan.rows) {
        ListingLine line{ListingPart::movement,
                         {right_aligned(number_end, std::to_string(row.number))}};
        if (plan.calendar)
            line.texts.push_back({date_start, listed_date(row.date, s.settings.us_date_format)});
        else
            line.texts.push_back(
                right_aligned(day_count_end, format_number(row.date, "0", regional)));
        line.texts.push_back(right_aligned(days_end, format_number(row.days, "#,##0", regional)));
        line.texts.push_back(right_aligned(movement_end, amount(row.movement)));
        line.texts.push_back(right_aligned(interest_end, amount(row.interest)));
        line.texts.push_back(right_aligned(capital_end, amount(row.capital)));
        line.texts.push_back(right_aligned(balance_end, amount(row.balance)));
        out.push_back(std::move(line));
    }

    out.push_back({ListingPart::bottom, {}});
    out.push_back({ListingPart::bottom,
                   {{date_start, text(text_id::plan_paid_in), true, false},
                    right_aligned(movement_end, amount(plan.paid_in), true)}});
    out.push_back({ListingPart::bottom,
                   {{date_start, text(text_id::plan_paid_out), true, false},
                    right_aligned(movement_end, amount(plan.paid_out), true)}});
    out.push_back({ListingPart::bottom,
                   {{date_start, text(text_id::plan_total_interest), true, false},
                    right_aligned(interest_end, amount(plan.interest), true)}});
    out.push_back({ListingPart::bottom, {}});
    if (plan.overflow)
        out.push_back(
            {ListingPart::bottom,
             {{date_start, "*** " + text(text_id::number_too_large) + " ***", true, false}}});
    else if (plan.balances)
        out.push_back({ListingPart::bottom, {{date_start, text(text_id::plan_balanced)}}});
    else
        out.push_back(
            {ListingPart::bottom,
             {{date_start,
               "*** " + text(text_id::plan_residual) + ": " + amount(plan.residual) + " ***", true,
               false}}});
    return out;
}

std::string plan_csv(const Plan& plan) {
    std::string out = plan.calendar ? "number;date;days;movement;interest;capital;balance\n"
                                    : "number;day_count;days;movement;interest;capital;balance\n";
    for (const PlanRow& row : plan.rows) {
        out += std::to_string(row.number) + ";";
        out += (plan.calendar ? iso_date(row.date) : plain(row.date)) + ";";
        out += plain(row.days) + ";" + plain(row.movement) + ";" + plain(row.interest) + ";" +
               plain(row.capital) + ";" + plain(row.balance) + "\n";
    }
    return out;
}

} // namespace zelto
