#pragma once
// Number patterns in the notation of the display: up to three sections
// (positive;negative;zero), "0" a digit always shown, "#" a digit shown when
// significant, "," thousands grouping, "." the decimal separator, "E+"/"E-" an
// exponent. Grouping and decimal characters are the regional ones.

#include <string>
#include <string_view>

#include "core/text/regional.h"

namespace zelto {

// Formats v with pattern. Rounding is half away from zero, decided on the
// 15-significant-digit decimal form of v, so 1.005 with two decimals gives
// 1,01. An infinity or a NaN is never written: it throws NotFinite.
std::string format_number(double v, std::string_view pattern, const Regional& regional);

} // namespace zelto
