#pragma once
// The time-value solver's and the date arithmetic's texts in a language.

#include <string>
#include <string_view>

#include "core/cashflow/time_value.h"
#include "core/text/strings.h"

namespace zelto {

// Why the quantity could not be solved.
std::string describe(TimeValueError error, Language language);

// The note that two rates balance the flows, with the two rates as texts:
// the one given as the result, then the other.
std::string two_rates_note(std::string_view given, std::string_view other, Language language);

// The name of the week day iso_day (Monday 1 … Sunday 7).
std::string week_day_name(int iso_day, Language language);

} // namespace zelto
