#include "core/text/listing.h"

#include <algorithm>

namespace zelto {

int text_length(std::string_view text) {
    // Continuation bytes of UTF-8 do not start a character.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

std::string listing_text(const Listing& listing) {
    std::string out;
    for (const auto& line : listing) {
        int written = 0; // characters on this line so far
        for (const auto& t : line.texts) {
            const int start = std::max(t.column, 1) - 1;
            const int pad = start >= written ? start - written : (written > 0 ? 1 : 0);
            out.append(static_cast<std::size_t>(pad), ' ');
            out += t.text;
            written += pad + text_length(t.text);
        }
        out += '\n';
    }
    return out;
}

} // namespace zelto
