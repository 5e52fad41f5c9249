/*
 * Builds the cash-flow listings from the calculator's register cells. cashflow_listing walks the
 * cells from first to last and places each text at the columns a ListingColumns gives;
 * printed_listing and preview_listing call it with the printer's or the preview's columns and
 * range. sort_register_by_date reorders the date, amount and day cells together, in place.
 * set_preview_range and preview_scroll_value convert between the preview's scroll value and the
 * first and last movements stored in s.print.
 */
#include "core/cashflow/print_listing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/calc/date_entry.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Keeps every index inside the cell arrays, 0 to flow_cells - 1.
std::size_t cell(int k) {
    return static_cast<std::size_t>(std::clamp(k, 0, flow_cells - 1));
}

std::string text_of(int id, const CalcState& s) {
    return std::string(text(id, s.settings.language));
}

// A number as the printer prints it: a blank for the sign of a number that is
// not negative, the regional decimal character, a blank after it.
std::string printed_number(double v, const Regional& regional) {
    // Only the first '.' is replaced by the regional decimal text.
    std::string text = plain_number_text(v);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, regional.decimal);
    return text + " ";
}

// A stored day-first date as two-digit day and month and four-digit year, in
// the chosen order.
std::string listed_date(double stored, bool us_order, const Regional& regional) {
    const UnpackedDate d = unpack_date(stored);
    const std::string day = format_number(d.first, "00", regional);
    const std::string month = format_number(d.second, "00", regional);
    const std::string year = format_number(d.year, "0000", regional);
    return us_order ? month + "/" + day + "/" + year : day + "/" + month + "/" + year;
}

// A non-finite value gives empty text, so its cell prints as nothing.
std::string whole_number(double v, const Regional& regional) {
    return std::isfinite(v) ? format_number(v, "#,##0", regional) : std::string();
}

void add_blank_lines(Listing& listing, ListingPart part, int count) {
    for (int i = 0; i < count; ++i)
        listing.push_back({part, {}});
}

} // namespace

double listed_annual_rate(double daily_rate) {
    // Rounded, not cut: 5 % set with the key i comes back from the daily rate
    // as 4.9999999..., which must still list as 5.
    return std::round(10000 * (std::pow(1 + daily_rate, 365) - 1)) / 100;
}

Listing cashflow_listing(const CalcState& s, const Regional& regional, const ListingColumns& c,
                         int first, int last) {
    Listing out;
    add_blank_lines(out, ListingPart::top, c.blank_lines_on_top);
    out.push_back({ListingPart::top, {{c.product, "Zelto", true, false}}});
    add_blank_lines(out, ListingPart::top, c.blank_after_product);
    out.push_back({ListingPart::top, {{c.heading, s.print.print_heading, true, true}}});
    add_blank_lines(out, ListingPart::top, c.blank_after_heading);

    // The layout is chosen once, from movement 1: a non-zero date there means the calendar layout
    // for every line.
    const bool dates = s.calc.reg.flow_date[1] != 0;
    if (dates)
        out.push_back({ListingPart::column_header,
                       {{c.number, "Nr."},
                        {c.date_header, text_of(text_id::list_date, s)},
                        {c.payment_header_dates, text_of(text_id::list_payment, s)}}});
    else
        out.push_back({ListingPart::column_header,
                       {{c.number, "Nr."},
                        {c.days_header, text_of(text_id::list_days, s)},
                        {c.payment_header_days, text_of(text_id::list_payment_gg, s)}}});
    add_blank_lines(out, ListingPart::column_header, c.blank_after_header);

    const std::string pay_in = text_of(text_id::list_pay_in, s);
    const std::string pay_out = text_of(text_id::list_pay_out, s);
    // Whatever first and last are, only cells 1 to flow_cells - 1 are read.
    for (int k = std::max(first, 1); k <= std::min(last, flow_cells - 1); ++k) {
        const double date = s.calc.reg.flow_date[cell(k)];
        const double amount = s.calc.reg.flow_amount[cell(k)];
        // The list ends at the first empty movement. In the calendar layout that is a zero date;
        // in the day-count layout it is a zero day count with a zero amount, so a zero-day
        // movement with an amount is still listed.
        if (dates ? date == 0 : date == 0 && amount == 0) break;
        ListingLine line{ListingPart::movement, {{c.number, printed_number(k, regional)}}};
        if (dates)
            line.texts.push_back({c.date, listed_date(date, s.settings.us_date_format, regional)});
        else
            line.texts.push_back({c.days, whole_number(date, regional)});
        std::string shown = whole_number(amount, regional);
        // Right-aligned to end just before amount_end, never starting left of column 1.
        const int start = std::max(1, c.amount_end - text_length(shown));
        line.texts.push_back({start, std::move(shown)});
        // A zero amount gets neither word.
        if (amount > 0) line.texts.push_back({c.word, pay_in});
        if (amount < 0) line.texts.push_back({c.word, pay_out});
        out.push_back(std::move(line));
    }

    add_blank_lines(out, ListingPart::bottom, 1);
    const double rate = listed_annual_rate(s.calc.reg.daily_rate);
    // A zero or non-finite rate gets no rate line.
    if (std::isfinite(rate) && rate != 0) {
        const std::string number =
            c.rate_as_printed ? printed_number(rate, regional) : plain_number_text(rate);
        out.push_back(
            {ListingPart::bottom, {{c.rate, text_of(text_id::list_interest, s) + number + " %"}}});
    }
    return out;
}

Listing printed_listing(const CalcState& s, const Regional& regional) {
    return cashflow_listing(s, regional, printer_columns, 1, flow_cells - 1);
}

Listing preview_listing(const CalcState& s, const Regional& regional) {
    return cashflow_listing(s, regional, preview_columns, s.print.preview_first,
                            s.print.preview_last);
}

void sort_register_by_date(CalcState& s) {
    const int capacity = std::clamp<int>(s.calc.reg.flow_capacity, 1, flow_cells - 1);
    // The register ends before the first zero date found from cell 2 on. Cell 1 is always counted,
    // and a register with no zero date sorts up to its capacity.
    int n = capacity;
    for (int k = 2; k <= capacity; ++k)
        if (s.calc.reg.flow_date[cell(k)] == 0) {
            n = k - 1;
            break;
        }
    // Year, then month, then day: one number that orders as the dates do.
    const auto order = [&](int k) {
        const UnpackedDate d = unpack_date(s.calc.reg.flow_date[cell(k)]);
        return (d.year * 100 + d.second) * 100 + d.first;
    };
    // Cell 0 of each array is overwritten as the scratch cell.
    const auto exchange = [&](std::array<double, flow_cells>& cells, int i, int j) {
        cells[0] = cells[cell(i)];
        cells[cell(i)] = cells[cell(j)];
        cells[cell(j)] = cells[0];
    };
    // Each out-of-order pair i < j is swapped in dates, amounts and day counts alike, so each
    // movement's cells stay together.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (order(i) > order(j)) {
                exchange(s.calc.reg.flow_date, i, j);
                exchange(s.calc.reg.flow_amount, i, j);
                exchange(s.calc.reg.flow_days, i, j);
            }
}

void set_preview_range(CalcState& s, int value) {
    const int v = std::clamp(value, preview_scroll::minimum, preview_scroll::maximum);
    const double steps = static_cast<double>(v) / preview_scroll::small_step;
    // nearbyint rounds in the current rounding mode, half to even by default. Value 150 gives 1.5
    // steps and so movements 2 to 22; value 250 gives 4 to 24.
    s.print.preview_first = static_cast<Int16>(std::nearbyint(1 + steps));
    s.print.preview_last = static_cast<Int16>(std::nearbyint(21 + steps));
}

int preview_scroll_value(const CalcState& s) {
    // The inverse of set_preview_range for whole steps: first movement 5 gives 400.
    return std::clamp((s.print.preview_first - 1) * preview_scroll::small_step,
                      preview_scroll::minimum, preview_scroll::maximum);
}

} // namespace zelto
