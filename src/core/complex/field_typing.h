#pragma once
// The keyboard of the complex window's operand fields: a typed character
// becomes part of the number, is refused, or presses an operation key, as the
// main window's keyboard does; pasted text goes in only when it is a number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/complex/complex_keys.h"
#include "core/complex/operand_entry.h"
#include "core/text/regional.h"

namespace zelto {

// The range a typed character replaces: the selection, or the cursor with
// length 0. Offsets are in bytes of the field's text.
struct FieldRange {
    std::size_t start = 0;
    std::size_t length = 0;
};

struct FieldTyping {
    enum class Action { insert, refuse, press };
    Action action = Action::refuse;
    std::string text;             // insert: what goes in place of the range
    CplxKey key = CplxKey::enter; // press: the key the character presses
};

// What the printable character ch typed over range of a field's text does.
// Digits go in; "." and the regional decimal separator type the separator the
// field reads (at most one, before the exponent); "E" or "e" starts the
// exponent after a digit; "-" is a sign at the start of the number or of the
// exponent, "+" a sign only at the start of the exponent; otherwise "+", "-",
// "*" and "/" press the operation keys. Anything else is refused.
FieldTyping cplx_field_typed(OperandField field, std::string_view text, FieldRange range,
                             char32_t ch, const Regional& regional);

// The text a paste puts into a field: the clipboard text without surrounding
// blanks and line breaks when it is a number the field reads, or a number
// written with the regional separators turned into the field's own form.
// Nothing for any other text.
std::optional<std::string> cplx_field_pasted(OperandField field, std::string_view pasted,
                                             const Regional& regional);

// The text a field's number is read from when the field is left. A field
// shows its number in the regional form ("2.180,24"), so a number edited there
// is still in that form: when the plain reading would stop short of the end
// and the whole text is a regional number, its plain form; otherwise the
// text itself, read the plain way.
std::string cplx_field_reading(OperandField field, const std::string& text,
                               const Regional& regional);

// The characters that press key from a field ("+" for the addition ...);
// empty for keys no character presses. Enter in a field presses entra.
std::vector<char32_t> cplx_typed_characters(CplxKey key);

} // namespace zelto
