#pragma once
// Whether a text is well-formed UTF-8, checked apart from the program's own
// code: no stray continuation byte, no cut or overlong sequence, no
// surrogate, nothing above U+10FFFF.

#include <cstddef>
#include <string_view>

namespace zelto::testing_support {

inline bool whole_utf8(std::string_view text) {
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000}; // by sequence length
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 2) return false;
            code = code << 6 | (next & 0x3Fu);
        }
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace zelto::testing_support
