#pragma once
// Plain number text: numbers written without regional formatting, as on the
// clipboard, in the entry text and in stored amounts.

#include <string>
#include <string_view>

namespace zelto {

// The shortest text of v with at most 15 significant digits: "." as the decimal
// point, no digit before it below 1 (" .5"), exponent form with a sign and at
// least two digits for large and small magnitudes (" 1E+15", " 1E-05"), and a
// leading blank before a value that is not negative ("-.25" otherwise).
// v must be finite.
std::string plain_number_text(double v);

// Reads the number at the start of text: leading blanks, an optional sign,
// digits, an optional "." with digits and an optional exponent ("E" or "e",
// optional sign, digits). Reading stops at the first other character, so a
// comma ends the number; a text without a leading number reads as 0. A
// magnitude beyond the range of a double gives an infinite value, which the
// caller must refuse.
double value_of_text(std::string_view text);

} // namespace zelto
