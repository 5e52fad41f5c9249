#include "core/text/code_page.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(CodePage, ConvertsBothWays) {
    const struct {
        std::string_view utf8, bytes;
    } cases[] = {
        {"", ""},
        {"Zelto 12+3 =?\r\n", "Zelto 12+3 =?\r\n"},
        {"à è ñ ü ß €", "\xE0 \xE8 \xF1 \xFC \xDF \x80"},
        {"¯", "\xAF"},
        {"€", "\x80"},
        {"Ÿ", "\x9F"},
        {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
         "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97"
         "\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u00A0ÿ", "\xA0\xFF"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(to_windows_1252(c.utf8), c.bytes);
        EXPECT_EQ(from_windows_1252(c.bytes), c.utf8);
    }
}

TEST(CodePage, WritesQuestionMarkForWhatThePageCannotHold) {
    const struct {
        std::string_view utf8, bytes;
    } cases[] = {
        {"✓", "?"},
        {"a✓b", "a?b"},
        {"\u0100", "?"},
        {"\u0080", "?"},       // a C1 control whose byte is the euro sign
        {"\U0001F600x", "?x"}, // four bytes, one character
        {"\xFF", "?"},         // never in UTF-8
        {"a\x80"
         "b",
         "a?b"}, // a lone continuation byte
        {"\xE2\x9C"
         "x",
         "??x"},            // a sequence cut short
        {"\xE2\x9C", "??"}, // cut short by the end of the text
        {"\xC0\xAF", "??"}, // overlong "/"
        {"\xE0\x80\xAF", "???"},
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(to_windows_1252(c.utf8), c.bytes);
    }
}

TEST(CodePage, EveryByteComesBackUnchanged) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(to_windows_1252(from_windows_1252(byte)), byte) << "byte " << b;
    }
}

} // namespace
} // namespace zelto
