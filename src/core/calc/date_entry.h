#pragma once
// Dates keyed on the keypad, pasted or shown: the packed date in X is first +
// second / 100 + year / 1000000, its fields in the order keyed.

#include <cmath>
#include <string>
#include <string_view>

#include "core/calc/calc.h"

namespace zelto {

// Whether a keyed or pasted text is laid out as a date: "/" as its second or
// third character.
bool has_date_layout(std::string_view text);

// Whether v carries a date in its decimals; a whole v is a day count.
bool holds_packed_date(double v);

struct UnpackedDate {
    double first = 0, second = 0, year = 0;
};
UnpackedDate unpack_date(double v);
// Whether the packed date v is small enough for its day, month and year to be
// ints: a number keyed as a date that no calendar could hold is not, and is
// written as the number it is.
inline bool packed_date_in_reach(double v) {
    return std::fabs(v) < 1e8;
}

// The ":" key: types the date separator.
void key_date_separator(Calc& c);

// The date side of appending key_text to the entry. Before the append: a
// separator marks the entry as a date and, typed after "dd/mm", checks both
// fields. After it: a long date must have its second separator. Each returns
// false when it reported an error and the key is not taken.
bool date_separator_allowed(Calc& c);
bool date_separators_in_place(Calc& c);

// While digits are still coming, 29 February waits for a four-digit year
// before it is checked against leap years; a taken date is checked at once.
enum class DateStage { keying, taken };

// Turns the date in entry_text into X, date slot 2 and the date texts. False
// when it reported an error: a year of more than four characters, a month or
// a day out of range. A text without a date layout is left alone.
bool parse_entry_date(Calc& c, DateStage stage = DateStage::taken);

// Delete-last-character over a date being keyed in the start state.
void delete_in_keyed_date(Calc& c);

// A date pasted from the clipboard becomes X and date slot 0.
void paste_date(Calc& c, std::string_view text);

// The date order is about to change: the register caption, the display and the
// entry in the layout dd/mm/yyyy swap their first two fields.
void swap_date_fields(Calc& c);

// A stored date for the register labels: a whole number is a day count
// (" 30"); otherwise a day-first packed date, shown in the current order.
std::string format_date_text(double stored, const CalcState& s, const Regional& regional);

} // namespace zelto
