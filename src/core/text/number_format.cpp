#include "core/text/number_format.h"

#include <cmath>
#include <cstdio>

#include "core/text/finite.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

// What one character of a section means. Both passes over a section go through
// classify_section, so the layout they see cannot disagree.
enum class Role {
    integer_digit,
    fraction_digit,
    exponent_digit,
    comma,
    point,
    exponent, // "E+" or "E-": the character is the E, the sign follows it
    literal,
    ignored,
};

template <class Visit> void classify_section(std::string_view s, Visit&& visit) {
    enum class Part { integer, fraction, exponent } part = Part::integer;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool placeholder = c == '0' || c == '#';
        if (part == Part::exponent) {
            if (placeholder)
                visit(Role::exponent_digit, c, i);
            else if (c == ',' || c == '.')
                visit(Role::ignored, c, i);
            else
                visit(Role::literal, c, i);
        } else if (placeholder) {
            visit(part == Part::integer ? Role::integer_digit : Role::fraction_digit, c, i);
        } else if (c == ',') {
            visit(part == Part::integer ? Role::comma : Role::ignored, c, i);
        } else if (c == '.') {
            visit(part == Part::integer ? Role::point : Role::ignored, c, i);
            part = Part::fraction;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() &&
                   (s[i + 1] == '+' || s[i + 1] == '-')) {
            visit(Role::exponent, c, i);
            ++i;
            part = Part::exponent;
        } else {
            visit(Role::literal, c, i);
        }
    }
}

struct Layout {
    int integer_count = 0;
    int integer_min = 0; // placeholders from the leftmost "0" to the end of the integer part
    bool grouping = false;
    int fraction_count = 0;
    int fraction_min = 0; // up to and including the rightmost "0"
    bool scientific = false;
    bool exponent_always_signed = false;
    int exponent_count = 0;
    int exponent_min = 0;
};

Layout analyse(std::string_view section) {
    Layout l;
    int leftmost_zero = -1;
    int leftmost_exponent_zero = -1;
    bool comma_after_digit = false;
    classify_section(section, [&](Role role, char c, std::size_t i) {
        switch (role) {
        case Role::integer_digit:
            if (comma_after_digit) l.grouping = true;
            if (c == '0' && leftmost_zero < 0) leftmost_zero = l.integer_count;
            ++l.integer_count;
            break;
        case Role::fraction_digit:
            ++l.fraction_count;
            if (c == '0') l.fraction_min = l.fraction_count;
            break;
        case Role::exponent_digit:
            if (c == '0' && leftmost_exponent_zero < 0) leftmost_exponent_zero = l.exponent_count;
            ++l.exponent_count;
            break;
        case Role::comma:
            // Grouping needs a placeholder on both sides; a trailing comma does nothing.
            if (l.integer_count > 0) comma_after_digit = true;
            break;
        case Role::exponent:
            l.scientific = true;
            l.exponent_always_signed = section[i + 1] == '+';
            break;
        default: break;
        }
    });
    if (leftmost_zero >= 0) l.integer_min = l.integer_count - leftmost_zero;
    if (leftmost_exponent_zero >= 0) l.exponent_min = l.exponent_count - leftmost_exponent_zero;
    return l;
}

// A rounded decimal: digit[0] has weight 10^top; digits past len are zero.
// len == 0 is the value zero.
struct Decimal {
    char digit[16]{};
    int len = 0;
    int top = 0;

    char at_weight(int w) const {
        const int i = top - w;
        return i >= 0 && i < len ? digit[i] : '0';
    }
    int integer_length() const { return len > 0 && top >= 0 ? top + 1 : 0; }
};

// The 15 significant digits of a nonzero magnitude, and the weight of the first.
Decimal digits15(double magnitude) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    Decimal d;
    d.digit[0] = buf[0];
    for (int i = 1; i < 15; ++i)
        d.digit[i] = buf[i + 1];
    d.len = 15;
    const char* p = buf + 17; // just past the 'e'
    const bool negative = *p == '-';
    int e = 0;
    for (++p; *p >= '0' && *p <= '9'; ++p)
        e = e * 10 + (*p - '0');
    d.top = negative ? -e : e;
    return d;
}

// Keeps the first keep digits, rounding half away from zero on the next one.
void round_to(Decimal& d, int keep) {
    if (keep >= d.len) return;
    if (keep < 0) {
        d.len = 0;
        return;
    }
    const bool up = d.digit[keep] >= '5';
    d.len = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9')
        --i;
    if (i >= 0) {
        ++d.digit[i];
        d.len = i + 1;
    } else {
        // All nines (or nothing kept): the carry makes a new leading digit.
        d.digit[0] = '1';
        d.len = 1;
        ++d.top;
    }
}

// Digits for a run of placeholders, right-aligned, with the surplus at the first one.
struct DigitRun {
    int length; // digits to show, padding included
    int placeholders;

    // Positions in [first, last] go at placeholder i.
    int first(int i) const { return i == 0 ? 0 : length - placeholders + i; }
    int last(int i) const { return length - placeholders + i; }
};

// With no section to follow: the plain text, without its leading blank.
std::string plain_section(double magnitude, bool minus) {
    std::string out = plain_number_text(magnitude);
    if (minus)
        out[0] = '-';
    else
        out.erase(0, 1);
    return out;
}

// The value as a layout shows it: rounded to the digits the layout has room
// for and, in a scientific layout, scaled so that the integer placeholders
// hold the leading digits.
struct Scaled {
    Decimal number;
    int exponent = 0;
};

Scaled scale_to(const Layout& l, double magnitude) {
    Scaled s;
    if (magnitude == 0) return s;
    s.number = digits15(magnitude);
    if (l.scientific) {
        const int integer_digits = l.integer_count > 0 ? l.integer_count : 1;
        round_to(s.number, integer_digits + l.fraction_count);
        s.exponent = s.number.top - (integer_digits - 1);
        s.number.top = integer_digits - 1;
    } else {
        round_to(s.number, s.number.top + 1 + l.fraction_count);
    }
    return s;
}

// The digits of an exponent's magnitude, least significant first; none for 0.
struct ExponentDigits {
    char digit[8]{};
    int length = 0;

    explicit ExponentDigits(int exponent) {
        for (int x = exponent < 0 ? -exponent : exponent; x > 0; x /= 10)
            digit[length++] = static_cast<char>('0' + x % 10);
    }
};

// How many digits each run of placeholders shows.
struct Shown {
    DigitRun integer;
    int fraction; // trailing zeros past the rightmost "0" are left out
    DigitRun exponent;
};

Shown shown_digits(const Layout& l, const Decimal& number, const ExponentDigits& exponent) {
    const int integer_length = number.integer_length();
    int fraction = l.fraction_count;
    while (fraction > l.fraction_min && number.at_weight(-fraction) == '0')
        --fraction;
    // Without placeholders the exponent still shows a digit.
    const int exponent_floor = l.exponent_count > 0 ? l.exponent_min : 1;
    return {
        {integer_length > l.integer_min ? integer_length : l.integer_min, l.integer_count},
        fraction,
        {exponent.length > exponent_floor ? exponent.length : exponent_floor, l.exponent_count}};
}

std::string format_section(double magnitude, std::string_view section, const Regional& regional,
                           bool minus) {
    if (section.empty()) return plain_section(magnitude, minus);

    const Layout l = analyse(section);
    const Scaled value = scale_to(l, magnitude);
    const Decimal& number = value.number;
    const ExponentDigits exponent_digits(value.exponent);
    const Shown shown = shown_digits(l, number, exponent_digits);

    std::string out;
    out.reserve(section.size() + shown.integer.length +
                shown.integer.length / 3 * regional.grouping.size() + regional.decimal.size() + 8);
    if (minus) out += '-';

    const auto put_integer = [&](int from, int to) {
        for (int p = from < 0 ? 0 : from; p <= to; ++p) {
            const int weight = shown.integer.length - 1 - p;
            out += number.at_weight(weight);
            if (l.grouping && weight > 0 && weight % 3 == 0) out += regional.grouping;
        }
    };
    const auto put_exponent = [&](int from, int to) {
        for (int p = from < 0 ? 0 : from; p <= to; ++p) {
            const int i = shown.exponent.length - 1 - p;
            out += i < exponent_digits.length ? exponent_digits.digit[i] : '0';
        }
    };

    // Integer digits go at their placeholders; a layout without any goes before
    // the separator or the exponent.
    bool integer_pending = l.integer_count == 0;
    const auto flush_integer = [&] {
        if (integer_pending) put_integer(0, shown.integer.length - 1);
        integer_pending = false;
    };

    int integer_index = 0;
    int fraction_index = 0;
    int exponent_index = 0;
    classify_section(section, [&](Role role, char c, std::size_t) {
        switch (role) {
        case Role::integer_digit:
            put_integer(shown.integer.first(integer_index), shown.integer.last(integer_index));
            ++integer_index;
            break;
        case Role::fraction_digit:
            ++fraction_index;
            if (fraction_index <= shown.fraction) out += number.at_weight(-fraction_index);
            break;
        case Role::exponent_digit:
            put_exponent(shown.exponent.first(exponent_index), shown.exponent.last(exponent_index));
            ++exponent_index;
            break;
        case Role::point:
            flush_integer();
            out += regional.decimal;
            break;
        case Role::exponent:
            flush_integer();
            out += c;
            if (value.exponent < 0)
                out += '-';
            else if (l.exponent_always_signed)
                out += '+';
            if (l.exponent_count == 0) put_exponent(0, shown.exponent.length - 1);
            break;
        case Role::literal: out += c; break;
        case Role::comma:
        case Role::ignored: break;
        }
    });
    return out;
}

} // namespace

// The section follows the sign of v itself, so a negative value that rounds to
// zero still shows as negative ("-0,00"), as the display always has. An empty
// negative or zero section falls back to the first one; a fourth section is
// ignored. An empty pattern, or an empty section chosen, gives the plain text
// without its leading blank. Commas not between integer placeholders, and any
// "." after the first, are dropped; a section without placeholders shows only
// its literals.
std::string format_number(double v, std::string_view pattern, const Regional& regional) {
    finite_or_throw(v);
    if (pattern.empty()) return format_section(std::fabs(v), {}, regional, v < 0);

    std::string_view section[3];
    int sections = 0;
    std::size_t start = 0;
    while (sections < 3) {
        const std::size_t end = pattern.find(';', start);
        section[sections++] =
            pattern.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    const double magnitude = std::fabs(v);
    if (v < 0) {
        // A negative section carries its own sign; without one the first section gets a "-".
        if (sections >= 2 && !section[1].empty())
            return format_section(magnitude, section[1], regional, false);
        return format_section(magnitude, section[0], regional, true);
    }
    if (v == 0 && sections >= 3 && !section[2].empty())
        return format_section(magnitude, section[2], regional, false);
    return format_section(magnitude, section[0], regional, false);
}

} // namespace zelto
