#pragma once
// The printed list of the cash-flow register and its preview: the product
// name, the heading, one line per movement with its number, date or day
// count, amount and the word for a deposit or a withdrawal, then the annual
// rate. The printer and the preview lay out the same lines at their columns.

#include "core/calc/calc_state.h"
#include "core/text/listing.h"
#include "core/text/regional.h"

namespace zelto {

// Where the printout and the preview put each part, in print columns.
struct ListingColumns {
    int blank_lines_on_top;   // before the product name
    int product;              // "Zelto", bold
    int blank_after_product;  // then the heading, bold and underlined
    int heading;              //
    int blank_after_heading;  //
    int number;               // "Nr." and the movement's number
    int date_header;          // "DATA" over calendar dates
    int days_header;          // "GIORNI" over day counts
    int payment_header_dates; // "MOVIMENTO" beside dates
    int payment_header_days;  // "MOVIMENTO" beside day counts
    int blank_after_header;   //
    int date;                 // the date
    int days;                 // the day count
    int amount_end;           // the amount ends just before this column
    int word;                 // "entrata" or "uscita"
    int rate;                 // "interesse: "
    bool rate_as_printed;     // the rate as the printer prints a number ("5,25 ") or as text (".")
};

inline constexpr ListingColumns printer_columns{6,  15, 1,  36, 2,  40, 49, 47,  67,
                                                67, 1,  48, 48, 78, 83, 40, true};
inline constexpr ListingColumns preview_columns{0,  5, 0,  16, 0,  4,  14, 18,   36,
                                                34, 0, 12, 22, 46, 50, 4,  false};

// The listing of movements first to last (1 to 600 for the printer) in the
// language, date order and regional separators given. The calendar layout is
// used when movement 1 has a date; otherwise the day-count layout.
Listing cashflow_listing(const CalcState& s, const Regional& regional,
                         const ListingColumns& columns, int first, int last);

// The printed page, every movement of the register.
Listing printed_listing(const CalcState& s, const Regional& regional);

// The preview's lines: movements preview_first to preview_last.
Listing preview_listing(const CalcState& s, const Regional& regional);

// The annual rate of the listing: 10000 x ((1 + daily_rate)^365 - 1) rounded
// to a whole number, over 100.
double listed_annual_rate(double daily_rate);

// Reorders the movements by date, earliest first, with the exchange sort users
// know: equal dates keep no particular order. Cell 0 is its scratch cell. The
// register stays in the new order.
void sort_register_by_date(CalcState& s);

// The preview's scroll bar: one movement per small step, twenty per page, up
// to the last movement of a full register.
namespace preview_scroll {
inline constexpr int minimum = 1;
inline constexpr int small_step = 100;
inline constexpr int page_step = 2000;
inline constexpr int maximum = (flow_cells - 1 - 21) * small_step;
} // namespace preview_scroll

// The movements the preview draws for scroll value v: 1 + v / 100 to
// 21 + v / 100, each rounded half to even.
void set_preview_range(CalcState& s, int value);

// The scroll value that shows the preview's first movement at the top.
int preview_scroll_value(const CalcState& s);

} // namespace zelto
