/*
 * Decides what a character typed into an operand field does, and turns pasted or left texts into
 * the form the field reads. cplx_field_typed splits the text around the replaced range and tries
 * digits, the decimal separator, the exponent letter and a sign in turn. After those it tries the
 * typed_keys table, which cplx_typed_characters reads the other way. Minutes and seconds take the
 * regional separators; the other fields take plain text with ".".
 */
#include "core/complex/field_typing.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"

namespace zelto {

namespace {

// One row of typed_keys: operation_of searches it by character, cplx_typed_characters by key.
struct TypedKey {
    char32_t ch;
    CplxKey key;
};

// The operation keys of the main window's keyboard that the complex window has.
constexpr TypedKey typed_keys[] = {
    {U'+', CplxKey::add},
    {U'-', CplxKey::subtract},
    {U'*', CplxKey::multiply},
    {U'/', CplxKey::divide},
};

// Minutes and seconds are read with the regional separators, the other
// fields as plain number texts.
bool reads_regional(OperandField field) {
    return field == OperandField::primi || field == OperandField::secondi;
}

std::string decimal_of(OperandField field, const Regional& regional) {
    // With a regional decimal of ",", primi and secondi get "," while reale gets ".".
    return reads_regional(field) ? regional.decimal : std::string(".");
}

bool is_exponent_letter(char c) {
    return c == 'E' || c == 'e';
}

bool has_exponent(std::string_view s) {
    return std::any_of(s.begin(), s.end(), is_exponent_letter);
}

bool starts_with_sign(std::string_view s) {
    return !s.empty() && (s.front() == '+' || s.front() == '-');
}

// A typed "." always means the decimal separator, as on the main window's
// keyboard; so does the regional one where the field would not read it as
// grouping.
bool types_decimal(OperandField field, char32_t ch, const Regional& regional) {
    if (ch == U'.') return true;
    const std::string& own = regional.decimal;
    // A regional separator longer than one byte can never match one typed character, so only "."
    // types it there.
    if (own.size() != 1 || static_cast<unsigned char>(own[0]) != ch) return false;
    // In minutes and seconds, a regional decimal equal to the grouping is not taken as the
    // separator.
    return !reads_regional(field) || regional.grouping != own;
}

FieldTyping insert(std::string text) {
    // The key is filler here; only a press reads it.
    return {FieldTyping::Action::insert, std::move(text), CplxKey::enter};
}

FieldTyping refuse() {
    return {};
}

std::optional<CplxKey> operation_of(char32_t ch) {
    for (const auto& t : typed_keys)
        if (t.ch == ch) return t.key;
    return std::nullopt;
}

// A sign goes in where a number or its exponent starts, unless one is there.
bool sign_fits(std::string_view before, std::string_view after, bool minus) {
    // A sign already just after the range blocks another, so "-" typed before "-5" is not a sign.
    if (starts_with_sign(after)) return false;
    // Either sign fits right after E or e. At the number's start only "-" fits, and only with
    // nothing but spaces before it, so a leading "+" goes on to press the addition key.
    if (!before.empty() && is_exponent_letter(before.back())) return true;
    return minus && before.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

FieldTyping cplx_field_typed(OperandField field, std::string_view text, FieldRange range,
                             char32_t ch, const Regional& regional) {
    // The start is clamped to the text, so a cursor past the end appends; after skips the replaced
    // range and is clamped too.
    const std::size_t start = std::min(range.start, text.size());
    const std::string_view before = text.substr(0, start);
    const std::string_view after = text.substr(std::min(text.size(), start + range.length));
    if (ch >= U'0' && ch <= U'9') return insert(std::string(1, static_cast<char>(ch)));
    if (types_decimal(field, ch, regional)) {
        const std::string decimal = decimal_of(field, regional);
        // The separator is looked for outside the range only, so typing over a selected separator
        // puts it back.
        const bool taken = before.find(decimal) != std::string_view::npos ||
                           after.find(decimal) != std::string_view::npos;
        if (taken || has_exponent(before)) return refuse();
        return insert(decimal);
    }
    if (ch == U'E' || ch == U'e') {
        // An exponent needs a digit before the range, and the text on either side may hold no
        // other E.
        const bool digit_before = before.find_first_of("0123456789") != std::string_view::npos;
        if (!digit_before || has_exponent(before) || has_exponent(after)) return refuse();
        return insert(std::string(1, static_cast<char>(ch)));
    }
    if ((ch == U'-' || ch == U'+') && sign_fits(before, after, ch == U'-'))
        return insert(std::string(1, static_cast<char>(ch)));
    // A sign that does not fit reaches here and presses add or subtract.
    if (const auto key = operation_of(ch)) return {FieldTyping::Action::press, {}, *key};
    return refuse();
}

std::optional<std::string> cplx_field_pasted(OperandField field, std::string_view pasted,
                                             const Regional& regional) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = pasted.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    // An all-blank paste was refused above, so first and the last non-blank both exist.
    const std::string_view t = pasted.substr(first, pasted.find_last_not_of(blanks) - first + 1);
    const bool plain_whole = number_text_length(t) == t.size();
    const auto regional_value = value_of_regional_text(t, regional);
    if (reads_regional(field)) {
        if (regional_value) return std::string(t);
        if (!plain_whole) return std::nullopt;
        // A plain number such as "12.5" gets its first "." swapped for the regional decimal,
        // giving "12,5" with ",".
        std::string own(t);
        if (const auto dot = own.find('.'); dot != std::string::npos)
            own.replace(dot, 1, regional.decimal);
        return own;
    }
    if (plain_whole) return std::string(t);
    // Other fields convert a regional number through its value; an infinite or NaN value is
    // refused, and a leading space from plain_number_text is dropped below.
    if (!regional_value || !std::isfinite(*regional_value)) return std::nullopt;
    std::string plain = plain_number_text(*regional_value);
    if (!plain.empty() && plain.front() == ' ') plain.erase(0, 1);
    return plain;
}

std::string cplx_field_reading(OperandField field, const std::string& text,
                               const Regional& regional) {
    // A text such as "2.180,24", with grouping "." and decimal ",", is not plain as a whole, so it
    // goes through the paste conversion; a text that converts to nothing is returned as it is.
    if (reads_regional(field) || number_text_length(text) == text.size()) return text;
    const auto number = cplx_field_pasted(field, text, regional);
    return number ? *number : text;
}

std::vector<char32_t> cplx_typed_characters(CplxKey key) {
    std::vector<char32_t> chars;
    for (const auto& t : typed_keys)
        if (t.key == key) chars.push_back(t.ch);
    return chars;
}

} // namespace zelto
