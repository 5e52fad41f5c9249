#pragma once
// Dates keyed on the keypad. The register work fills these in; until then a
// date is refused as a key the calculator does not take.

#include "core/calc/calculator.h"

namespace zelto {

// The ":" key: types the date separator.
void key_date_separator(Calc& c);

// Turns the keyed date in entry_text into X.
void parse_entry_date(Calc& c);

} // namespace zelto
