/*
 * Lays out an amortization plan two ways: plan_listing builds a Listing of positioned texts for
 * display, and plan_csv writes semicolon-separated text. plan_listing first turns every cell into
 * text and measures the widest text in each column. Each column then ends at its designed place,
 * or at the previous column's end plus a two-column gap plus its widest text, so one wide column
 * pushes every later column right. Amounts go through amount_text with the calculator's decimals
 * and regional separators; the CSV uses plain, which always writes '.' as the decimal point.
 */
#include "core/cashflow/plan_listing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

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

// Non-finite values print as a dash. The pattern gets one zero per decimal after the point, so 2
// decimals give "#,##0.00".
std::string amount_text(double v, int decimals, const Regional& regional) {
    if (!std::isfinite(v)) return "-";
    const double scale = std::pow(10.0, decimals);
    // No "-0,00" for what rounds to nothing.
    if (std::round(std::fabs(v) * scale) == 0) v = 0;
    std::string pattern = "#,##0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format_number(v, pattern, regional);
}

// The text ends just before column end, because it starts at end minus its length; it never starts
// left of column 1. E.g. end 42 and an 8-character amount start at 34.
ColumnText right_aligned(int end, std::string text, bool bold = false) {
    const int start = std::max(1, end - text_length(text));
    return {start, std::move(text), bold, false};
}

// Declared ahead because listed_date falls back to it.
std::string plain(double v);

// Stored values that packed_date_in_reach rejects are shown as the plain stored number; the others
// as dd/mm/yyyy, or mm/dd/yyyy when us_order is set.
std::string listed_date(double stored, bool us_order) {
    if (!packed_date_in_reach(stored)) return plain(stored);
    const UnpackedDate d = unpack_date(stored);
    char buffer[24];
    const int day = static_cast<int>(d.first), month = static_cast<int>(d.second);
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", us_order ? month : day,
                  us_order ? day : month, static_cast<int>(d.year));
    return buffer;
}

// With no format given, to_chars writes the shortest text that reads back to the same double, with
// '.' whatever the locale; on failure the text is empty.
std::string plain(double v) {
    finite_or_throw(v);
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

} // namespace

// log1p and expm1 keep digits that 1 + rate would lose for small daily rates: 0.0001 a day gives
// 365 x log1p = 0.036498, and expm1 of that x 100 is about 3.717 %.
double annual_percent_of(double daily_rate) {
    return 100 * std::expm1(365 * std::log1p(daily_rate));
}

// Year-month-day order for the CSV, whatever the date order setting; out-of-reach values fall back
// to plain as in listed_date.
std::string iso_date(double stored) {
    if (!packed_date_in_reach(stored)) return plain(stored);
    const UnpackedDate d = unpack_date(stored);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", static_cast<int>(d.year),
                  static_cast<int>(d.second), static_cast<int>(d.first));
    return buffer;
}

Listing plan_listing(const Plan& plan, double percent, const CalcState& s, const Regional& regional,
                     PlanRateSource source) {
    const auto text = [&](int id) { return std::string(zelto::text(id, s.settings.language)); };
    const int decimals = std::clamp<int>(s.calc.decimals, 0, 9);
    const auto amount = [&](double v) { return amount_text(v, decimals, regional); };
    Listing out;
    out.push_back({ListingPart::top, {{1, "Zelto", true, false}}});
    out.push_back({ListingPart::top, {{1, text(text_id::plan_title), true, true}}});
    // At least two decimals and up to four more.
    std::string rate = format_number(percent, "#,##0.00####", regional);
    const int which = source == PlanRateSource::balancing ? text_id::plan_rate_balancing
                      : source == PlanRateSource::set     ? text_id::plan_rate_set
                                                          : text_id::plan_rate_none;
    out.push_back({ListingPart::top,
                   {{1, text(text_id::plan_rate) + ": " + rate + " % (" + text(which) + ")"}}});
    out.push_back({ListingPart::top, {}});

    // The cells of every row first: a column ends where its widest text
    // leaves two blanks after the column before, or at its designed place.
    enum Column { number, date, days, movement, interest, capital, balance, columns };
    // Row 0 holds the column headings and each plan row follows, so cells has one row more than
    // plan.rows.
    std::vector<std::array<std::string, columns>> cells;
    cells.push_back({text(text_id::plan_number),
                     text(plan.calendar ? text_id::plan_date : text_id::plan_day_count),
                     text(text_id::plan_days), text(text_id::plan_movement),
                     text(text_id::plan_interest), text(text_id::plan_capital),
                     text(text_id::plan_balance)});
    for (const PlanRow& row : plan.rows)
        cells.push_back({std::to_string(row.number),
                         plan.calendar ? listed_date(row.date, s.settings.us_date_format)
                                       : format_number(row.date, "0", regional),
                         format_number(row.days, "#,##0", regional), amount(row.movement),
                         amount(row.interest), amount(row.capital), amount(row.balance)});
    const std::string totals[] = {amount(plan.paid_in), amount(plan.paid_out),
                                  amount(plan.interest)};
    std::array<int, columns> widest{};
    for (const auto& row : cells)
        for (int c = 0; c < columns; ++c)
            widest[c] = std::max(widest[c], text_length(row[static_cast<std::size_t>(c)]));
    // All three totals are measured against the movement column's width.
    for (const auto& t : totals)
        widest[movement] = std::max(widest[movement], text_length(t));
    constexpr int gap = 2;
    // For calendar dates this designed end is not used: dates start at first_date instead of
    // ending at a column.
    const int designed_end[columns] = {number_end,   plan.calendar ? 0 : day_count_end,
                                       days_end,     movement_end,
                                       interest_end, capital_end,
                                       balance_end};
    std::array<int, columns> end{};
    // At least column 5, or one past the widest number when that is longer.
    end[number] = std::max(number_end, widest[number] + 1);
    // Dates start at their column; day counts end at theirs.
    const int first_date = std::max(date_start, end[number] + gap);
    end[date] = plan.calendar ? first_date + widest[date]
                              : std::max(designed_end[date], end[number] + gap + widest[date]);
    // E.g. with days ending at 24 and a 20-character movement, movement ends at max(42, 24 + 2 +
    // 20) = 46, and each later column is measured from there.
    for (int c = days; c < columns; ++c)
        end[c] = std::max(designed_end[c], end[c - 1] + gap + widest[c]);

    // Header and movement lines both come from here, so they share the same column ends.
    const auto line_of = [&](const std::array<std::string, columns>& row, ListingPart part) {
        ListingLine line{part, {right_aligned(end[number], row[number])}};
        if (plan.calendar)
            line.texts.push_back({first_date, row[date]});
        else
            line.texts.push_back(right_aligned(end[date], row[date]));
        for (int c = days; c < columns; ++c)
            line.texts.push_back(right_aligned(end[c], row[static_cast<std::size_t>(c)]));
        return line;
    };
    // cells.front() is the heading row; every text in it is made bold and a blank header line
    // follows.
    ListingLine header = line_of(cells.front(), ListingPart::column_header);
    for (auto& t : header.texts)
        t.bold = true;
    out.push_back(std::move(header));
    out.push_back({ListingPart::column_header, {}});
    for (std::size_t i = 1; i < cells.size(); ++i)
        out.push_back(line_of(cells[i], ListingPart::movement));

    out.push_back({ListingPart::bottom, {}});
    // Labels start where dates start; paid in and paid out end with the movement column, total
    // interest with the interest column.
    out.push_back({ListingPart::bottom,
                   {{first_date, text(text_id::plan_paid_in), true, false},
                    right_aligned(end[movement], totals[0], true)}});
    out.push_back({ListingPart::bottom,
                   {{first_date, text(text_id::plan_paid_out), true, false},
                    right_aligned(end[movement], totals[1], true)}});
    out.push_back({ListingPart::bottom,
                   {{first_date, text(text_id::plan_total_interest), true, false},
                    right_aligned(end[interest], totals[2], true)}});
    out.push_back({ListingPart::bottom, {}});
    // An empty register has no balance to speak of.
    if (plan.rows.empty()) return out;
    // Overflow is reported before the balance check; otherwise the plan either balances or shows
    // its residual between asterisks.
    if (plan.overflow) {
        out.push_back(
            {ListingPart::bottom,
             {{first_date, "*** " + text(text_id::number_too_large) + " ***", true, false}}});
    } else if (plan.balances) {
        out.push_back({ListingPart::bottom, {{first_date, text(text_id::plan_balanced)}}});
    } else {
        out.push_back(
            {ListingPart::bottom,
             {{first_date,
               "*** " + text(text_id::plan_residual) + ": " + amount(plan.residual) + " ***", true,
               false}}});
        // At the rate that balances it, only the size of the numbers keeps the
        // last balance off the cent.
        if (source == PlanRateSource::balancing)
            out.push_back(
                {ListingPart::bottom, {{first_date, text(text_id::plan_cent_out_of_reach)}}});
    }
    return out;
}

// The second column is headed date or day_count to match what the rows hold; every number goes
// through plain, with no regional separators.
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
