/*
 * Converts between UTF-8 and Windows-1252. A single table covers bytes 0x80 to 0x9F, and every
 * other byte stands for the code point of the same value. to_windows_1252 decodes each UTF-8
 * sequence and maps its code point to a byte. from_windows_1252 maps each byte to a code point and
 * encodes it as UTF-8.
 */
#include "core/text/code_page.h"

#include <array>
#include <cstdint>

namespace zelto {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char32_t, 32> bytes_80_to_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The table holds the five undefined bytes as their C1 code points, so U+0081 comes back as 0x81;
// U+20AC is found at index 0 and gives 0x80.
char byte_of(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < bytes_80_to_9f.size(); ++i)
        if (bytes_80_to_9f[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes at most, since only code points of the page arrive here.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Every code point of the page lies below U+10000.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 sequence at text[i]; returns its length, or 0 when the
// byte does not start a well-formed sequence.
std::size_t decode(std::string_view text, std::size_t i, char32_t& cp) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800, and so gives 0.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string to_windows_1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = decode(utf8, i, cp);
        // A malformed byte becomes one "?" and the scan moves on by a single byte, so the bytes
        // after it are examined again as possible leads.
        out += length == 0 ? '?' : byte_of(cp);
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string from_windows_1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        // For example, 0x80 maps to U+20AC and is written as E2 82 AC.
        append_utf8(out, b >= 0x80 && b <= 0x9F ? bytes_80_to_9f[b - 0x80] : char32_t{b});
    }
    return out;
}

} // namespace zelto
