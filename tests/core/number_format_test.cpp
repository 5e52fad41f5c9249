/*
 * These tests check format_number, which writes a double through a pattern of up to three sections
 * (positive;negative;zero) built from '0' and '#' digit places, '.', ',', an exponent part and
 * literal text. The pattern always uses '.' and ','; the text gets the thousands and decimal
 * separators of the given Regional, so with Italian separators 1234.5 becomes "1.234,50". Table
 * rows go through expect_rows; further tests compare with integer arithmetic, check the length of
 * huge values and feed random patterns.
 */
#include "core/text/number_format.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

// The display's fixed pattern with the given number of decimals.
std::string fixed(int decimals) {
    // fixed(2) gives "#,##0.00;-#,##0.00;#,##0.00". With zero decimals the '.' stays, so the text
    // ends in the decimal separator, e.g. 2 gives "2,".
    const std::string body = "#,##0." + std::string(decimals, '0');
    return body + ";-" + body + ";" + body;
}

// The third section's "E-00" writes no sign for a positive exponent, which is why zero shows as
// "0,00E00".
const char* const scientific = "0.00E+00;-0.00E+00;0.00E-00";

struct Row {
    std::string pattern;
    double value;
    const char* text;
};

// The failure message names the pattern and value, since many rows share a pattern.
void expect_rows(const std::vector<Row>& rows, const Regional& regional) {
    for (const Row& row : rows)
        EXPECT_EQ(format_number(row.value, row.pattern, regional), row.text)
            << "pattern \"" << row.pattern << "\" value " << row.value;
}

// Digits past the fifteenth significant one come out as zeros: 123456789012345678 rounds to
// 123456789012346 followed by zeros. -0.0 shows no minus sign.
TEST(FormatNumber, Fixed) {
    expect_rows(
        {
            {fixed(2), 1234.5, "1.234,50"},
            {fixed(2), 0, "0,00"},
            {fixed(2), -0.0, "0,00"},
            {fixed(2), 0.004, "0,00"},
            {fixed(2), 12, "12,00"},
            {fixed(2), 123, "123,00"},
            {fixed(2), 1234567.891, "1.234.567,89"},
            {fixed(2), -1234567.891, "-1.234.567,89"},
            {fixed(0), 2, "2,"},
            {fixed(0), 1234567, "1.234.567,"},
            {fixed(0), 0.4, "0,"},
            {fixed(1), -1234.5, "-1.234,5"},
            {fixed(3), 123.4567, "123,457"},
            {fixed(5), 0.000005, "0,00001"},
            {fixed(9), 1.0 / 3, "0,333333333"},
            {fixed(9), 12345.6789, "12.345,678900000"},
            {fixed(2), 1e17, "100.000.000.000.000.000,00"},
            {fixed(2), 123456789012345678.0, "123.456.789.012.346.000,00"},
            {fixed(0), 1e20, "100.000.000.000.000.000.000,"},
        },
        italian_separators());
}

// The value is first rounded to fifteen significant digits, then half away from zero at the
// pattern's place. So 1.005, stored just below, reads as 1.00500000000000 and gives "1,01", and
// 0.49999999999999994 becomes 0.5 and then "1,", while 1.0049999999999 keeps its fourteen digits
// and gives "1,00".
TEST(FormatNumber, RoundsHalfAwayFromZeroOnFifteenDigits) {
    expect_rows(
        {
            {fixed(2), 1.005, "1,01"},
            {fixed(2), 2.675, "2,68"},
            {fixed(2), 0.125, "0,13"},
            {fixed(2), -0.125, "-0,13"},
            {fixed(2), 1.0049999999999, "1,00"},
            {fixed(2), 99999.995, "100.000,00"},
            {fixed(2), 999.996, "1.000,00"},
            {fixed(0), 0.5, "1,"},
            {fixed(0), -2.5, "-3,"},
            {fixed(0), 0.4999999999999, "0,"},
            {fixed(0), 0.49999999999999994, "1,"},
            {fixed(5), 0.000004999, "0,00000"},
            {fixed(9), 0.0000000005, "0,000000001"},
            {"#,##0", -0.5, "-1"},
            {"#,##0", 1234.4, "1.234"},
            // A value that rounds to zero keeps its negative section.
            {"0.00", -0.001, "-0,00"},
            {"0.00;(0.00)", -0.001, "(0,00)"},
            {fixed(2), -0.001, "-0,00"},
        },
        italian_separators());
}

// Mantissa rounding can carry into the exponent: 9.995 rounds to 10,0 and is written "1,00E+01".
// The number of integer places sets the mantissa's scale ("00.0E+00" gives "12,3E+02"), and 45
// with "0E+00" rounds 4,5 up to "5E+01".
TEST(FormatNumber, Scientific) {
    expect_rows(
        {
            {scientific, 1e13, "1,00E+13"},
            {scientific, 0, "0,00E00"},
            {scientific, 0.01, "1,00E-02"},
            {scientific, -0.005, "-5,00E-03"},
            {scientific, 9.999, "1,00E+01"},
            {scientific, 9.995, "1,00E+01"},
            {scientific, 9.994, "9,99E+00"},
            {scientific, -1234.5, "-1,23E+03"},
            {scientific, 1.005e-10, "1,01E-10"},
            {scientific, 1e100, "1,00E+100"},
            {scientific, 1e-300, "1,00E-300"},
            {scientific, std::numeric_limits<double>::denorm_min(), "4,94E-324"},
            {"0.00E+0#", 1.23456e20, "1,23E+20"},
            {"0.00E+0#", 5, "5,00E+00"},
            {"0.00E-0#", -1.5e-7, "-1,50E-07"},
            {"0.00E-0#", 1.5e7, "1,50E07"},
            {"0.00E+#", 1.5e7, "1,50E+7"},
            {"0.00E+000", 1.5e7, "1,50E+007"},
            {"0.00e-00", 1.5e-7, "1,50e-07"},
            {"00.0E+00", 1234.5, "12,3E+02"},
            {"#.##E+00", 0, ",E+00"},
            {"0E+00", 45, "5E+01"},
        },
        italian_separators());
}

// '0' always writes a digit and '#' only a needed one, so "####" writes nothing for 0. A ','
// groups only after a digit place (",##0" gives "1234"). An empty second section sends negatives
// to the first with a minus, while zero takes the third: "###;;-###" gives "-" for 0. The long
// pattern's negative section has eleven decimals, hence eleven threes.
TEST(FormatNumber, Placeholders) {
    const std::string long_pattern = "#,##0.############;-#,##0.###########";
    expect_rows(
        {
            {"#,##0.", 1234, "1.234,"},
            {"###;;-###", 5, "5"},
            {"###;;-###", -5, "-5"},
            {"###;;-###", 0, "-"},
            {"00;;-00", 5, "05"},
            {"00;;-00", -5, "-05"},
            {"00;;-00", 0, "-00"},
            {"0#", 8, "08"},
            {"0#", 123, "123"},
            {"000#", 1889, "1889"},
            {"000#", 89, "0089"},
            {"####", 89, "89"},
            {"####", 0, ""},
            {"#,###", 30, "30"},
            {"#,###", 1234, "1.234"},
            {"#,###", 1234567, "1.234.567"},
            {"#,##0", 0, "0"},
            {"0,000", 5, "0.005"},
            {"#,##0,", 1234, "1.234"},
            {",##0", 1234, "1234"},
            {"0#.#####0", 5.25, "05,250000"},
            {"#.00", 0.5, ",50"},
            {".00", 12.5, "12,50"},
            {"0.0#", 2.5, "2,5"},
            {"0.0#", 2.504, "2,5"},
            {"0.0#", 2.505, "2,51"},
            {"0.#0", 2.5, "2,50"},
            {long_pattern, 1234.5, "1.234,5"},
            {long_pattern, 2, "2,"},
            {long_pattern, -0.1, "-0,1"},
            {long_pattern, 1.0 / 3, "0,333333333333"},
            {long_pattern, -1.0 / 3, "-0,33333333333"},
            {long_pattern, 1234567.891, "1.234.567,891"},
        },
        italian_separators());
}

// Literals keep their place among the digits, and extra leading digits all go into the first digit
// group: "##-##" gives "12-34" and "1234-56". The minus comes before a leading literal ("-x2,0y"),
// and an 'E' followed by a blank is plain text.
TEST(FormatNumber, SectionsAndLiterals) {
    expect_rows(
        {
            {"0.00;(0.00)", -1.5, "(1,50)"},
            {"0.00;(0.00)", 1.5, "1,50"},
            {"0.0;-0.0", 0, "0,0"},
            {"0;-0;", 0, "0"},
            {"0;-0;zero", 0, "zero"},
            {"0;-0;zero", -0.0, "zero"},
            {"0;-0;zero", 3, "3"},
            {"0;;zero", -3, "-3"},
            {"(#,##0)", 1234, "(1.234)"},
            {"##-##", 1234, "12-34"},
            {"##-##", 123456, "1234-56"},
            {"0 EUR", 5, "5 EUR"},
            {"x0.0y", -2, "-x2,0y"},
            {"0.0 E", 2, "2,0 E"},
        },
        italian_separators());
}

// An empty pattern, or one whose chosen section is empty, gives a general form with '.' whatever
// the Regional and no leading zero, such as ".5" and "1E+20". Repeated separators act as one:
// "#,,##.." gives "1.235," for 1234.5.
TEST(FormatNumber, OddPatterns) {
    expect_rows(
        {
            {"", 5, "5"},
            {"", -2.5, "-2.5"},
            {"", 0.5, ".5"},
            {"", 1e20, "1E+20"},
            {";;;", 5, "5"},
            {";;;", -5, "-5"},
            {";-0", 1.5, "1.5"},
            {"E+", 5, "5E+0"},
            {"E-", 0.05, "5E-2"},
            {"#,,##..", 1234.5, "1.235,"},
            {"...", 7, "7,"},
            {",", 7, ""},
        },
        italian_separators());
}

// Separators are inserted as whole strings of any length, and an empty thousands separator leaves
// the digits ungrouped.
TEST(FormatNumber, OtherRegionalSeparators) {
    expect_rows(
        {
            {fixed(2), 1234.5, "1,234.50"},
            {fixed(0), 1234, "1,234."},
            {scientific, 1e13, "1.00E+13"},
            {"#,##0.############", 1234567.891, "1,234,567.891"},
        },
        english_separators());
    expect_rows({{fixed(1), -1234567.5, "-1 234 567·5"}}, Regional{" ", "·"});
    expect_rows({{fixed(1), 1234567.5, "1234567,5"}}, Regional{"", ","});
    expect_rows({{fixed(2), 1234567.5, "1'''234'''567<>50"}}, Regional{"'''", "<>"});
}

// Whole cents survive the trip through a double: the 15-digit rounding restores them.
TEST(FormatNumber, MatchesIntegerArithmetic) {
    // Fixed seed for repeatable draws. The range is up to 10^14 - 1 cents, fifteen digits, so
    // dividing by 100 gives a double that is not exact, and only the fifteen-digit rounding
    // restores the cents.
    std::mt19937_64 random(11);
    std::uniform_int_distribution<long long> cents(-999'999'999'999'99, 999'999'999'999'99);
    for (int i = 0; i < 20000; ++i) {
        const long long n = cents(random);
        const std::string whole = std::to_string(n / 100);
        const long long c = std::llabs(n % 100);
        // n / 100 truncates toward zero, so for n = -50 whole is "0" and the minus must be added
        // here to get "-0,50".
        std::string expected = (n < 0 && n / 100 == 0 ? "-" : "") + whole + ",";
        expected += static_cast<char>('0' + c / 10);
        expected += static_cast<char>('0' + c % 10);
        ASSERT_EQ(format_number(static_cast<double>(n) / 100, "0.00", italian_separators()),
                  expected);
        // Whole numbers up to fifteen digits must come out exactly, with no grouping.
        ASSERT_EQ(format_number(static_cast<double>(n), "0", italian_separators()),
                  std::to_string(n));
    }
}

TEST(FormatNumber, HugeFixedValues) {
    // 1e300 has 301 integer digits; with groups of three that makes 100 separators, plus ",00":
    // 404 characters.
    const std::string text = format_number(1e300, fixed(2), italian_separators());
    ASSERT_EQ(text.size(), 301 + 100 + 3);
    EXPECT_EQ(text.substr(0, 20), "1.000.000.000.000.00");
    EXPECT_EQ(text.substr(text.size() - 7), ".000,00");

    // A default Regional is enough, since "0" neither groups nor has decimals. DBL_MAX rounds to
    // the fifteen digits 179769313486232 followed by 294 zeros: 309 digits after the minus.
    const std::string max = format_number(-std::numeric_limits<double>::max(), "0", {});
    ASSERT_EQ(max.size(), 1 + 309);
    EXPECT_EQ(max.substr(0, 16), "-179769313486232");
    EXPECT_EQ(max.find_first_not_of('0', 16), std::string::npos);
}

// Placeholders and section separators never reach the text, whatever the pattern.
TEST(FormatNumber, SurvivesArbitraryPatterns) {
    std::mt19937 random(3);
    // The alphabet mixes every pattern character with literals, so random strings hit empty
    // sections, stray exponents and repeated separators.
    const std::string alphabet = "0#,.;Ee+-x ";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    // The values cover signed zeros, rounding edges, huge and tiny magnitudes, the smallest
    // subnormal and DBL_MAX.
    const double values[] = {0,      -0.0,      1,       -1,     0.5,
                             -0.005, 1234.5678, 9.999,   1e15,   -1e20,
                             1e-7,   1e300,     -1e-300, 5e-324, 1.7976931348623157e308};
    for (int i = 0; i < 5000; ++i) {
        std::string pattern;
        for (int n = length(random); n > 0; --n)
            pattern += alphabet[pick(random)];
        for (double v : values) {
            const std::string text = format_number(v, pattern, italian_separators());
            ASSERT_EQ(text.find_first_of("#;"), std::string::npos)
                << "pattern \"" << pattern << "\" value " << v << " gave " << text;
        }
    }
}

} // namespace
} // namespace zelto
