/*
 * Builds the pieces of key tooltips: the language-dependent names of keyboard keys, the Alt
 * shortcut that a caption marks with '&', texts with one "%1" filled in, and the final tooltip
 * with its keyboard line.
 */
#include "core/text/tooltip_text.h"

#include <cctype>

#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// The caption of the main window's keyboard menu: "Tastiera", "Keyboard" ...
constexpr int keyboard_word = 35;

} // namespace

std::string named_key(NamedKey key, Language language) {
    // Enter is the starting value, so the switch leaves a valid id even for a value outside the
    // enum.
    int id = text_id::tip::enter_key;
    switch (key) {
    case NamedKey::enter: id = text_id::tip::enter_key; break;
    case NamedKey::space: id = text_id::tip::space_key; break;
    case NamedKey::backspace: id = text_id::tip::backspace_key; break;
    case NamedKey::del: id = text_id::tip::delete_key; break;
    }
    return std::string(text(id, language));
}

std::string access_key_name(std::string_view caption) {
    // Stopping one short of the end ignores a trailing '&' with nothing to mark, and "&&a&b" gives
    // "Alt+B".
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto letter = static_cast<unsigned char>(caption[i + 1]);
        // Letters are named as the keyboard shows them; a byte of a wider
        // character is taken whole.
        std::string name = "Alt+";
        if (letter < 0x80) {
            name += static_cast<char>(std::toupper(letter));
            return name;
        }
        std::size_t end = i + 2;
        // UTF-8 continuation bytes start with the bits 10, so the marked character is copied with
        // all its bytes and its case is left as written.
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
            ++end;
        name += caption.substr(i + 1, end - i - 1);
        return name;
    }
    return {};
}

std::string text_with(int id, Language language, std::string_view argument) {
    std::string filled(text(id, language));
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    if (const auto at = filled.find("%1"); at != std::string::npos) filled.replace(at, 2, argument);
    return filled;
}

std::string tooltip_text(std::string description, const std::vector<std::string>& keys,
                         Language language) {
    if (keys.empty()) return description;
    description += '\n';
    description += text(keyboard_word, language);
    description += ": ";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) description += " \u00b7 ";
        description += keys[i];
    }
    return description;
}

} // namespace zelto
