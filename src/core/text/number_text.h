#pragma once
// Plain number text: numbers written without regional formatting, as on the
// clipboard, in the entry text and in stored amounts.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/regional.h"

namespace zelto {

// The shortest text of v with at most 15 significant digits: "." as the decimal
// point, no digit before it below 1 (" .5"), exponent form with a sign and at
// least two digits for large and small magnitudes (" 1E+15", " 1E-05"), and a
// leading blank before a value that is not negative ("-.25" otherwise).
// An infinity or a NaN is never written: it throws NotFinite.
std::string plain_number_text(double v);

// Reads the number at the start of text: leading blanks, an optional sign,
// digits, an optional "." with digits and an optional exponent ("E" or "e",
// optional sign, digits). Reading stops at the first other character, so a
// comma ends the number; a text without a leading number reads as 0. A
// magnitude beyond the range of a double gives an infinite value, which the
// caller must refuse.
double value_of_text(std::string_view text);

// How many characters of text the reading of value_of_text takes, leading
// blanks included; 0 when the text has no leading number.
std::size_t number_text_length(std::string_view text);

// The whole text as a number written with the regional separators: an
// optional sign, digits grouped in threes by the grouping separator (or not
// grouped), the decimal separator with digits, an optional exponent. Nothing
// when the text is anything else.
std::optional<double> value_of_regional_text(std::string_view text, const Regional& regional);

} // namespace zelto
