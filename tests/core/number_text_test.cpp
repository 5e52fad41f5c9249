/*
 * These tests cover plain_number_text, which writes a double with at most fifteen significant
 * digits and a blank where a minus would go, and value_of_text, which reads the leading number of
 * a string view and gives 0 when there is none. Round-trip tests tie the two together: the
 * writer's output must read back close to the value and write the same text again. Both
 * plain_number_text and format_number must throw NotFinite for infinities and NaNs rather than
 * write any text.
 */
#include "core/text/finite.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// The leading zero before the point is dropped (" .5"). Exponent form starts at 1e15 and below
// 1e-4, with at least two exponent digits ("E-05"). 999999999999999.9 rounds to sixteen digits'
// worth, 1E+15, and so switches to exponent form.
TEST(PlainNumberText, WritesShortestFifteenDigitText) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1, " 1"},
        {-7, "-7"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {1234.5, " 1234.5"},
        {100, " 100"},
        {1e14, " 100000000000000"},
        {123456789012345, " 123456789012345"},
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {1.5e20, " 1.5E+20"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {-0.00012, "-.00012"},
        {1e-5, " 1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1e-300, " 1E-300"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.99999999999999999, " 1"},
        {0.9999999999999999, " 1"},
        {999999999999999.9, " 1E+15"},
        {99999.99999999999, " 100000"},
        {0.000099999999999999999, " .0001"},
        {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(plain_number_text(row.value), row.text) << "value " << row.value;
}

TEST(ValueOfText, ReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double value;
    };
    // Leading blanks and tabs are skipped and one sign is taken; reading stops at the first
    // character that cannot continue the number, so ',' ends it ("1.234,56" gives 1.234). An
    // exponent with no digits is dropped and the mantissa kept ("1E" gives 1). Overflow gives an
    // infinity, underflow 0, and a zero mantissa stays 0 whatever the exponent. 9007199254740993
    // lies halfway between two doubles and rounds to the even one.
    const Row rows[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"E5", 0},
        {".E5", 0},
        {"42", 42},
        {"+3", 3},
        {" -.5", -0.5},
        {"\t 7x", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1.234,56", 1.234},
        {"12,5", 12},
        {"1.2.3", 1.2},
        {"  1E+15", 1e15},
        {"1e-3", 0.001},
        {"2.5E2abc", 250},
        {"1E", 1},
        {"2e+", 2},
        {"3e-x", 3},
        {"4E 5", 4},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e99999999999999999999", inf},
        {"0e99999999999999999999", 0},
        {"1e-400", 0},
        {"0.000001e-330", 0},
        {"1.7976931348623159e308", inf},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"9007199254740993", 9007199254740992.0},
        {"0.1", 0.1},
        {"1 2", 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(value_of_text(row.text), row.value) << "text \"" << row.text << "\"";
}

TEST(ValueOfText, ReadsLongDigitStrings) {
    struct Row {
        std::string text;
        double value;
    };
    // 3000 zeros go beyond any fixed digit buffer, so leading zeros, long fractions and exponents
    // that cancel long runs must all be handled. In the last row a digit after the zeros tips an
    // exact halfway case upward.
    const std::string zeros(3000, '0');
    const Row rows[] = {
        {zeros + "1.5", 1.5},
        {"1." + zeros + "1", 1.0},
        {"1" + zeros + "e-3000", 1.0},
        {"0." + zeros + "25e3002", 25},
        {"1" + zeros, inf},
        {"0." + zeros + "1e2000", 0},
        {"-." + zeros + "1", -0.0},
        {std::string(5000, '9'), inf},
        // Just above half an ulp past 1: only the far digit decides the rounding.
        {"1.00000000000000011102230246251565404236316680908203125" + zeros + "1",
         1.0000000000000002},
    };
    for (const Row& row : rows)
        EXPECT_EQ(value_of_text(row.text), row.value) << "length " << row.text.size();
}

TEST(ValueOfText, StaysWithinTheView) {
    // The characters after each view would extend the number if they were read.
    struct Row {
        const char* buffer;
        std::size_t length;
        double value;
    };
    // Each view is a prefix of a longer buffer: "3.5e12" cut at 5 is "3.5e1", i.e. 35, and "-5"
    // cut at 1 is a lone sign, i.e. 0.
    const Row rows[] = {
        {"12345", 2, 12}, {"1.25", 2, 1}, {"1e5", 2, 1},      {"1e+5", 3, 1},
        {"-5", 1, 0},     {"  9", 2, 0},  {"3.5e12", 4, 3.5}, {"3.5e12", 5, 35},
    };
    for (const Row& row : rows) {
        const std::string text(row.buffer);
        EXPECT_EQ(value_of_text(std::string_view(text).substr(0, row.length)), row.value)
            << row.buffer << " cut at " << row.length;
    }
}

TEST(ValueOfText, RoundsCorrectly) {
    // Random bit patterns reach subnormals and extreme exponents; seventeen significant digits
    // identify any double exactly, so the read must return the same value.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        double v;
        const auto bits = random();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        ASSERT_EQ(value_of_text(text), v) << text;
    }
}

// Every double, infinities and NaNs included: a finite one is written as a
// number without a NUL that reads back finite, in the plain form and in the
// display's patterns; one that is not finite is never written at all.
TEST(NumberFormatters, WriteEveryFiniteDoubleAndNoOtherAsANumber) {
    std::vector<double> values = {inf,
                                  -inf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::signaling_NaN(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::min(),
                                  0.0,
                                  -0.0};
    std::mt19937_64 random(34);
    for (int i = 0; i < 40000; ++i) {
        double v;
        auto bits = random();
        // One draw in eight has the exponent of an infinity or a NaN.
        if (i % 8 == 0) bits |= 0x7ff0000000000000ull;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    const Regional regional = italian_separators();
    const char* patterns[] = {"", "0", "#,##0.00", "0.000000000E+00", "#,##0.00;-#,##0.00;0"};
    for (const double v : values) {
        // Flags empty text, an embedded NUL, or any 'n' or 'N', which catches texts such as "nan"
        // or "inf".
        const auto bad = [&](const std::string& text) {
            return text.empty() || text.find('\0') != std::string::npos ||
                   text.find_first_of("nN") != std::string::npos;
        };
        // For a value that is not finite both writers must throw, for every pattern, rather than
        // write a text.
        if (!std::isfinite(v)) {
            ASSERT_THROW(plain_number_text(v), NotFinite) << v;
            for (const char* pattern : patterns)
                ASSERT_THROW(format_number(v, pattern, regional), NotFinite) << pattern;
            continue;
        }
        const std::string plain = plain_number_text(v);
        ASSERT_FALSE(bad(plain)) << v;
        // Near DBL_MAX the fifteen-digit text can round above it (1.79769313486232E+308) and read
        // back as an infinity, so only those values are exempt.
        ASSERT_TRUE(std::isfinite(value_of_text(plain)) || std::fabs(v) > 1.7e308) << plain;
        for (const char* pattern : patterns) {
            const std::string text = format_number(v, pattern, regional);
            ASSERT_FALSE(bad(text)) << v << " " << pattern;
            // Every pattern here has a '0' digit place, so each formatted text holds at least one
            // digit.
            ASSERT_NE(text.find_first_of("0123456789"), std::string::npos) << text;
        }
    }
}

TEST(PlainNumberText, ReadsBackToTheSameText) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 307);
    for (int i = 0; i < 20000; ++i) {
        // Exponents down to -320 make some values subnormal.
        const double v = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = plain_number_text(v);
        const double back = value_of_text(text);
        // Writing what was read must give the same text, so the text is stable under the round
        // trip.
        ASSERT_EQ(plain_number_text(back), text) << v;
        // Fifteen digits keep the value to half a unit in the fifteenth place.
        if (std::fabs(v) >= std::numeric_limits<double>::min()) {
            // Half a unit in the fifteenth place is at most 5e-15 of the value; subnormals carry
            // fewer significant bits, so they are skipped.
            ASSERT_LE(std::fabs(back - v), std::fabs(v) * 6e-15) << text;
        }
    }
}

} // namespace
} // namespace zelto
