#pragma once
// The fixed texts of the keyboard-map and About windows. They do not go
// through the string table: the map exists in Italian and English only, and
// the About title is Italian in every language.

#include <string>
#include <string_view>

namespace zelto {

// Which of the two map boxes the keyboard-map window shows.
enum class KeymapLanguage { italian, english, both };

// The English and Italian keyboard maps in UTF-8: lines separated by CR LF,
// the last one ending with CR LF too.
std::string_view keymap_text_english();
std::string_view keymap_text_italian();

// "it" shows the Italian map, "en" and "de" the English one; any other code
// (Spanish among them) leaves both boxes visible as designed.
KeymapLanguage keymap_texts_shown(std::string_view lang_code);

inline constexpr std::string_view about_title =
    "Zelto - Calcolatrice Scientifica, Matematica e Finanziaria";

// The About window's version line; each number comes with the blank of a
// non-negative plain number text, so 1.2.3 reads "Versione  1. 2. 3 (32 Bit)".
std::string about_version_line(int major, int minor, int revision);

} // namespace zelto
