#pragma once
// The amortization plan laid out: as a listing for the window, the printer and
// plain text, and as CSV for spreadsheets.

#include <string>

#include "core/calc/calc_state.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/plan_rate.h"
#include "core/text/listing.h"
#include "core/text/regional.h"

namespace zelto {

// The annual rate in percent of a daily compound rate.
double annual_percent_of(double daily_rate);

// The listing: the product name, the title and the annual rate on top, a
// column header, one line per row, then the totals and whether the register
// balances (or its residual, marked). Amounts in s.decimals decimals with the
// regional separators, dates in the register's date order, texts in its
// language. The rate line says where the rate comes from; the columns widen
// to their widest text.
Listing plan_listing(const Plan& plan, double percent, const CalcState& s, const Regional& regional,
                     PlanRateSource source = PlanRateSource::set);

// The plan as CSV: a header row, then one row per movement; dates ISO 8601
// (or the day count), numbers plain with "." as the decimal point.
std::string plan_csv(const Plan& plan);

// A calendar date as ISO 8601, from the packed day-first form.
std::string iso_date(double stored);

} // namespace zelto
