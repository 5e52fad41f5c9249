// What a character typed into an operand field of the complex window does,
// and what a paste puts there.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/complex/field_typing.h"

namespace zelto {
namespace {

using F = OperandField;
using A = FieldTyping::Action;

struct Typed {
    F field;
    const char* text;
    std::size_t start;  // where the cursor or the selection starts
    std::size_t length; // the selection's length
    char32_t ch;
    A action;
    const char* inserted; // insert: the text that goes in
    CplxKey key;          // press: the key pressed
};

void expect_typed(const Typed& t, const Regional& regional) {
    SCOPED_TRACE(std::string("field ") + std::to_string(static_cast<int>(t.field)) + " text '" +
                 t.text + "' at " + std::to_string(t.start) + " char " +
                 std::to_string(static_cast<int>(t.ch)));
    const FieldTyping got = cplx_field_typed(t.field, t.text, {t.start, t.length}, t.ch, regional);
    EXPECT_EQ(got.action, t.action);
    if (t.action == A::insert) {
        EXPECT_EQ(got.text, t.inserted);
    }
    if (t.action == A::press) {
        EXPECT_EQ(got.key, t.key);
    }
}

constexpr auto none = CplxKey::enter; // no key: the character is not a press

TEST(ComplexFieldTyping, WhatGoesIntoANumberAndWhatIsRefused) {
    const Typed cases[] = {
        // Digits go in anywhere, over a selection too.
        {F::vettore, "", 0, 0, U'7', A::insert, "7", none},
        {F::vettore, "12", 2, 0, U'0', A::insert, "0", none},
        {F::reale, "180,25", 0, 6, U'9', A::insert, "9", none},
        {F::primi, "30", 2, 0, U'5', A::insert, "5", none},
        // Letters, blanks and other signs are refused.
        {F::vettore, "12", 2, 0, U'a', A::refuse, "", none},
        {F::angolo, "", 0, 0, U'x', A::refuse, "", none},
        {F::immaginario, "3", 1, 0, U' ', A::refuse, "", none},
        {F::vettore, "3", 1, 0, U'%', A::refuse, "", none},
        {F::gradi, "3", 1, 0, U'i', A::refuse, "", none},
        {F::secondi, "3", 1, 0, U'\u00e8', A::refuse, "", none},
        // The decimal point once, before the exponent; "," types it too
        // where "," is the regional decimal separator.
        {F::vettore, "12", 2, 0, U'.', A::insert, ".", none},
        {F::vettore, "12", 2, 0, U',', A::insert, ".", none},
        {F::vettore, "1.2", 3, 0, U'.', A::refuse, "", none},
        {F::vettore, "1.2", 0, 0, U',', A::refuse, "", none},
        {F::vettore, "1.2", 1, 2, U'.', A::insert, ".", none},
        {F::reale, "1E5", 3, 0, U'.', A::refuse, "", none},
        // Minutes and seconds read the regional separator, which "." types.
        {F::primi, "30", 2, 0, U',', A::insert, ",", none},
        {F::secondi, "30", 2, 0, U'.', A::insert, ",", none},
        {F::secondi, "30,5", 4, 0, U',', A::refuse, "", none},
        // The exponent letter once, after a digit.
        {F::vettore, "12", 2, 0, U'E', A::insert, "E", none},
        {F::angolo, "1.5", 3, 0, U'e', A::insert, "e", none},
        {F::vettore, "", 0, 0, U'E', A::refuse, "", none},
        {F::vettore, "1E5", 3, 0, U'E', A::refuse, "", none},
        {F::vettore, "-", 1, 0, U'E', A::refuse, "", none},
        // A sign where the number or its exponent starts.
        {F::vettore, "", 0, 0, U'-', A::insert, "-", none},
        {F::vettore, "12", 0, 2, U'-', A::insert, "-", none},
        {F::reale, "12", 0, 0, U'-', A::insert, "-", none},
        {F::reale, "-12", 0, 0, U'-', A::press, "", CplxKey::subtract},
        {F::vettore, "1E", 2, 0, U'-', A::insert, "-", none},
        {F::vettore, "1E", 2, 0, U'+', A::insert, "+", none},
        {F::vettore, "1E-", 3, 0, U'+', A::press, "", CplxKey::add},
        // Otherwise the operation keys press their keys.
        {F::vettore, "", 0, 0, U'+', A::press, "", CplxKey::add},
        {F::vettore, "12", 2, 0, U'+', A::press, "", CplxKey::add},
        {F::angolo, "12", 2, 0, U'-', A::press, "", CplxKey::subtract},
        {F::immaginario, "4", 1, 0, U'*', A::press, "", CplxKey::multiply},
        {F::gradi, "4", 1, 0, U'/', A::press, "", CplxKey::divide},
        {F::secondi, "", 0, 0, U'*', A::press, "", CplxKey::multiply},
    };
    for (const auto& t : cases)
        expect_typed(t, italian_separators());
}

TEST(ComplexFieldTyping, WithEnglishSeparatorsACommaIsNoDecimalPoint) {
    const Typed cases[] = {
        {F::vettore, "12", 2, 0, U',', A::refuse, "", none},
        {F::primi, "12", 2, 0, U',', A::refuse, "", none},
        {F::primi, "12", 2, 0, U'.', A::insert, ".", none},
        {F::vettore, "12", 2, 0, U'.', A::insert, ".", none},
    };
    for (const auto& t : cases)
        expect_typed(t, english_separators());
}

TEST(ComplexFieldTyping, APasteTakesOnlyANumber) {
    struct Case {
        F field;
        const char* pasted;
        std::optional<std::string> goes_in;
    } const cases[] = {
        {F::vettore, "12.5", "12.5"},
        {F::vettore, "  -3E-2\r\n", "-3E-2"},
        {F::vettore, "1.234,56", "1234.56"}, // the regional form, as the display shows it
        {F::reale, "-7,5", "-7.5"},
        {F::vettore, "12abc", std::nullopt},
        {F::angolo, "+", std::nullopt},
        {F::immaginario, "", std::nullopt},
        {F::immaginario, " \n", std::nullopt},
        {F::primi, "30,5", "30,5"},
        {F::secondi, "30.5", "30,5"},
        {F::secondi, "half", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        EXPECT_EQ(cplx_field_pasted(c.field, c.pasted, italian_separators()), c.goes_in);
    }
}

TEST(ComplexFieldTyping, TheOperationKeysAndTheirCharacters) {
    EXPECT_EQ(cplx_typed_characters(CplxKey::add), std::vector<char32_t>{U'+'});
    EXPECT_EQ(cplx_typed_characters(CplxKey::subtract), std::vector<char32_t>{U'-'});
    EXPECT_EQ(cplx_typed_characters(CplxKey::multiply), std::vector<char32_t>{U'*'});
    EXPECT_EQ(cplx_typed_characters(CplxKey::divide), std::vector<char32_t>{U'/'});
    EXPECT_TRUE(cplx_typed_characters(CplxKey::power).empty());
}

} // namespace
} // namespace zelto
