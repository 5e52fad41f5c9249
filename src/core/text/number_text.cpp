/*
 * Converts doubles to plain text and back. plain_number_text takes the 15 rounded significant
 * digits from digits15 and drops trailing zeros. It writes exponent form for a decimal exponent of
 * 15 or more or below -4, and fixed form otherwise. read_number finds the extent of a number by
 * hand, then lets from_chars convert exactly that span; it settles out-of-range results as
 * infinity or zero itself. value_of_text and number_text_length each return one half of its
 * result. value_of_regional_text checks the regional separators, rebuilds the text with "." and
 * "E", and passes it to value_of_text.
 */
#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/text/finite.h"

namespace zelto {

namespace {

// The digits of |v| rounded to 15 significant places, first digit nonzero,
// with the decimal exponent of that first digit. snprintf rounds exactly.
struct Digits15 {
    char digit[15];
    int exponent;
};

Digits15 digits15(double magnitude) {
    char buf[32];
    // The output is one digit, a point, 14 digits, then the exponent, so digit i from 1 on sits at
    // buf[i + 1], just past the point.
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    Digits15 d{};
    d.digit[0] = buf[0];
    for (int i = 1; i < 15; ++i)
        d.digit[i] = buf[i + 1];
    const char* p = buf + 17; // just past the 'e'
    const bool negative = *p == '-';
    int e = 0;
    for (++p; *p >= '0' && *p <= '9'; ++p)
        e = e * 10 + (*p - '0');
    d.exponent = negative ? -e : e;
    return d;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string plain_number_text(double v) {
    finite_or_throw(v);
    if (v == 0) return " 0"; // also -0, which shows no sign
    const Digits15 d = digits15(std::fabs(v));
    int count = 15;
    // At least one digit is kept; 2.5 gives the digits "25" and a count of 2.
    while (count > 1 && d.digit[count - 1] == '0')
        --count;
    const int e = d.exponent;

    std::string out;
    out.reserve(24);
    out += v < 0 ? '-' : ' ';
    // 1e15 has e = 15 and gives " 1E+15"; 0.0001 has e = -4 and stays fixed as " .0001"; 0.00001
    // gives " 1E-05".
    if (e >= 15 || e < -4) {
        out += d.digit[0];
        if (count > 1) {
            out += '.';
            out.append(d.digit + 1, count - 1);
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        const int a = e < 0 ? -e : e;
        // A third exponent digit appears only from 100 on; a double's decimal exponent stays below
        // 1000, so three digits always suffice.
        if (a >= 100) out += static_cast<char>('0' + a / 100);
        out += static_cast<char>('0' + a / 10 % 10);
        out += static_cast<char>('0' + a % 10);
    } else if (e >= 0) {
        const int whole = e + 1;
        // 1200 has the digits "12", count 2 and e = 3, so whole is 4 and two zeros pad it to "
        // 1200".
        if (count <= whole) {
            out.append(d.digit, count);
            out.append(whole - count, '0');
        } else {
            out.append(d.digit, whole);
            out += '.';
            out.append(d.digit + whole, count - whole);
        }
    } else {
        // 0.025 has e = -2, so one zero follows the point before "25", giving " .025".
        out += '.';
        out.append(-e - 1, '0');
        out.append(d.digit, count);
    }
    return out;
}

namespace {

struct Reading {
    double value;
    std::size_t length;
};

Reading read_number(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Skipped blanks and tabs still count in the returned length.
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    // Find the extent of the number; from_chars then converts exactly that span.
    const char* const start = p;
    const char* first_nonzero = nullptr;
    const char* point = nullptr;
    bool any_digit = false;
    for (; p != end; ++p) {
        if (is_digit(*p)) {
            any_digit = true;
            if (*p != '0' && !first_nonzero) first_nonzero = p;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            break;
        }
    }
    // A sign or a point without any digit reads as no number at all: value 0 and length 0.
    if (!any_digit) return {0, 0};
    const char* const mantissa_end = p;
    if (!point) point = mantissa_end;

    // The exponent belongs to the number only when a digit follows "E" and its sign.
    long long exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        bool exponent_negative = false;
        if (q != end && (*q == '+' || *q == '-')) exponent_negative = *q++ == '-';
        // In "1E" or "1E+" no digit follows, so p stays at the E and only "1" is read.
        if (q != end && is_digit(*q)) {
            for (; q != end && is_digit(*q); ++q) {
                // Anything past this is beyond every double anyway.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (*q - '0');
            }
            if (exponent_negative) exponent = -exponent;
            p = q;
        }
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(start, p, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched: decide between overflow and underflow
        // from the position of the first significant digit.
        if (!first_nonzero) {
            // With only zeros, the value is zero whatever the exponent.
            value = 0;
        } else {
            // lead is the power of ten of the first significant digit: 2 in "123.4" and -3 in
            // ".004". Adding the exponent gives the magnitude's order, positive for an overflow.
            const long long lead =
                first_nonzero < point ? point - first_nonzero - 1 : -(first_nonzero - point);
            value = lead + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return {negative ? -value : value, static_cast<std::size_t>(p - text.data())};
}

bool starts_with_digit(std::string_view text) {
    return !text.empty() && is_digit(text.front());
}

// Moves the leading digits of text to out; how many there were.
std::size_t take_digits(std::string_view& text, std::string& out) {
    std::size_t n = 0;
    while (starts_with_digit(text)) {
        out += text.front();
        text.remove_prefix(1);
        ++n;
    }
    return n;
}

} // namespace

double value_of_text(std::string_view text) {
    return read_number(text).value;
}

std::size_t number_text_length(std::string_view text) {
    return read_number(text).length;
}

std::optional<double> value_of_regional_text(std::string_view text, const Regional& regional) {
    std::string plain;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        plain += text.front();
        text.remove_prefix(1);
    }
    const std::size_t first_group = take_digits(text, plain);
    if (first_group == 0) return std::nullopt;
    const std::string_view grouping = regional.grouping;
    // Grouping is tried only after a first group of at most three digits, and every later group
    // needs exactly three. With "." as grouping, "1.234.567" reads but "1.23" is refused.
    if (!grouping.empty() && text.starts_with(grouping) && first_group <= 3) {
        while (!grouping.empty() && text.starts_with(grouping)) {
            text.remove_prefix(grouping.size());
            if (take_digits(text, plain) != 3) return std::nullopt;
        }
    }
    const std::string_view decimal = regional.decimal;
    if (!decimal.empty() && text.starts_with(decimal)) {
        text.remove_prefix(decimal.size());
        plain += '.';
        // The decimal separator needs at least one digit after it, so "12," followed by nothing is
        // refused.
        if (take_digits(text, plain) == 0) return std::nullopt;
    }
    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        plain += 'E';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        if (take_digits(text, plain) == 0) return std::nullopt;
    }
    // Any character left over refuses the whole text.
    if (!text.empty()) return std::nullopt;
    // An out-of-range magnitude comes back infinite here rather than as nothing.
    return value_of_text(plain);
}

} // namespace zelto
