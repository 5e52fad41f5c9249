#pragma once
// The fixed texts of the keyboard-map and About windows. They do not go
// through the string table: the maps are whole texts, one for each language
// whose row of the language list names its own (the others show the English
// one, or both boxes), and the About title is Italian in every language.

#include <string>
#include <string_view>

namespace zelto {

// Which of the two map boxes the keyboard-map window shows: the Italian box,
// the other box (with the English map or a language's own), or both.
enum class KeymapLanguage { italian, english, both };

// The English, Italian and French keyboard maps in UTF-8: lines separated by
// CR LF, the last one ending with CR LF too.
std::string_view keymap_text_english();
std::string_view keymap_text_italian();
std::string_view keymap_text_french();

// The boxes shown for lang_code, as its row of the language list says: "it"
// the Italian box, "en", "de" and "fr" the other one; a language without a map of
// its own (Spanish) and an unknown code leave both boxes visible as designed.
KeymapLanguage keymap_texts_shown(std::string_view lang_code);

// The map the other box shows for lang_code: the language's own, else the
// English one.
std::string_view keymap_text_shown(std::string_view lang_code);

inline constexpr std::string_view about_title =
    "Zelto - Calcolatrice Scientifica, Matematica e Finanziaria";

// The About window's version line; each number comes with the blank of a
// non-negative plain number text, so 1.2.3 reads "Versione  1. 2. 3 (32 Bit)".
std::string about_version_line(int major, int minor, int revision);

} // namespace zelto
