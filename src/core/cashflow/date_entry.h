#pragma once
// Dates keyed on the keypad. The register work fills these in; until then a
// date is refused as a key the calculator does not take.

#include <string_view>

#include "core/calc/calculator.h"

namespace zelto {

// Whether a keyed or pasted text is laid out as a date: "/" as its second or
// third character.
bool has_date_layout(std::string_view text);

// The ":" key: types the date separator.
void key_date_separator(Calc& c);

// Turns the keyed date in entry_text into X.
void parse_entry_date(Calc& c);

} // namespace zelto
