/*
 * Places the notes pad beside the calculator and converts notes files to and from the pad's text.
 * notes_place only compares fixed twip distances with the screen size. Reading uses valid_utf8 to
 * choose between the bytes as they are and a Windows-1252 conversion, then folds every line break
 * to "\n"; writing turns each one back into CR LF.
 */
#include "core/shell/notes_text.h"

#include "core/text/code_page.h"

namespace zelto {

namespace {

constexpr int notes_width = 5040;
constexpr int right_gap = 4460;
constexpr int left_room = 7040;
constexpr int below_gap = 3400;
constexpr int below_room = 3480;
constexpr int bottom_margin = 3880;

// True when bytes is well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool valid_utf8(std::string_view bytes) {
    // Works one sequence at a time: the lead byte gives the number of continuation bytes, its
    // payload bits and the least code point that length may encode, so C0 80 (a two-byte form of
    // U+0000) fails as overlong.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            more = 1, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3, cp = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the bytes fails: its last continuation byte, at i +
        // more, must still lie inside.
        if (i + static_cast<std::size_t>(more) >= bytes.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

} // namespace

NotesPlace notes_place(int main_left, int main_top, int screen_width, int screen_height) {
    NotesPlace p;
    // Example: main_left 1000 on a 19200-twip screen leaves 19200 - 1000 - 4460 = 13740 > 5040, so
    // the pad opens at 5460.
    if (screen_width - main_left - right_gap > notes_width)
        p.left = main_left + right_gap;
    else if (screen_width - main_left < left_room)
        p.left = main_left - notes_width;
    else
        p.left = main_left;
    if (screen_height - main_top - below_gap > below_room)
        p.top = main_top + below_gap;
    else
        p.top = screen_height - bottom_margin;
    return p;
}

std::string notes_text_from_file(std::string_view bytes) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::string text;
    // The byte-order mark is dropped only from valid UTF-8; in the Windows-1252 branch its bytes
    // are converted like any others.
    if (valid_utf8(bytes)) {
        if (bytes.starts_with(bom)) bytes.remove_prefix(bom.size());
        text = std::string(bytes);
    } else {
        text = from_windows_1252(bytes);
    }
    std::string out;
    out.reserve(text.size() + 1);
    // CR LF and a lone CR each become one "\n"; a lone LF is copied as it is. Empty input stays
    // empty, with no break added.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

// Every "\n" gets a CR before it, and CR LF is always appended, so even an empty text writes two
// bytes.
std::string notes_file_bytes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (char ch : text) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    out += "\r\n";
    return out;
}

} // namespace zelto
