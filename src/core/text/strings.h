#pragma once
// The numbered string table: each text in Italian at its base id, and in every
// other language of core/text/languages.h at base + that language's offset
// (English + 200, German + 400, Spanish + 600, French + 800). Only this file's
// functions apply those offsets; the program asks for a text in a Language.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/languages.h"

namespace zelto {

// A lookup of an id the table does not hold: a programming fault, reported to
// the caller instead of crashing.
class MissingText : public std::runtime_error {
public:
    explicit MissingText(int id);
    int id() const { return id_; }

private:
    int id_;
};

// The text with identifier id; throws MissingText when there is none.
std::string_view text_by_id(int id);

// A text of the string table by the id of its Italian row, as text_id names it;
// the other languages sit at that id + their offset.
using TextId = int;

// The text id in language; throws MissingText when there is none.
std::string_view text(TextId id, Language language);

// The raw table, embedded at build time from strings.tsv.
std::string_view strings_tsv_data();

struct TextEntry {
    int id;
    std::string_view text; // views into the parsed data
};

// The header line of strings.tsv: "id", then the languages' codes in the
// order of the list, separated by tabs.
std::string string_table_header();

// Parses data in the layout of strings.tsv into entries sorted by id, one per
// language. A malformed line (field count, id, or an id clashing with another
// block) throws std::logic_error: the table is wrong, not the user's input.
std::vector<TextEntry> parse_string_table(std::string_view data);

} // namespace zelto
