/*
 * Parses the embedded tab-separated table into one entry per language for each row, then answers
 * lookups by id. Each row's base id is spread over the languages by adding their offsets, and the
 * entries are sorted and checked for clashes. The first lookup builds the table once for the whole
 * run. Faults in the table throw std::logic_error; a lookup of an absent id throws MissingText.
 */
#include "core/text/strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>

namespace zelto {

namespace {

// Ids are 16-bit signed numbers, so every translation must stay below this.
constexpr int id_limit = 32768;
// The check in parse_base_id uses the last language's offset as the highest one a base may
// receive.
constexpr int last_offset = interface_languages.back().id_offset;

[[noreturn]] void fail(int line_number, const std::string& what) {
    throw std::logic_error("strings.tsv line " + std::to_string(line_number) + ": " + what);
}

// Splits off the next line, dropping a trailing CR so a CRLF checkout still parses.
std::string_view next_line(std::string_view& rest) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

int parse_base_id(std::string_view field, int line_number) {
    int base = -1;
    const auto* first = field.data();
    const auto* last = field.data() + field.size();
    // An out-of-range value makes from_chars report an error, and trailing text such as "12a"
    // leaves end short of last.
    const auto [end, error] = std::from_chars(first, last, base);
    // from_chars accepts a leading '-', which no base id may have.
    if (field.empty() || field.front() == '-' || error != std::errc{} || end != last)
        fail(line_number, "bad id '" + std::string(field) + "'");
    // With a last offset of 800, base 31967 passes (31967 + 800 = 32767) and 31968 fails.
    if (base >= id_limit - last_offset)
        fail(line_number, "id " + std::string(field) + " leaves no room for the translations");
    return base;
}

struct Table {
    std::vector<TextEntry> entries;

    const TextEntry* find(int id) const {
        // This binary search is correct only because parse_string_table returns its entries sorted
        // by id.
        const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                         [](const TextEntry& e, int v) { return e.id < v; });
        return it != entries.end() && it->id == id ? &*it : nullptr;
    }
};

const Table& table() {
    // The table is built on the first call; if parsing throws, the static stays unbuilt and the
    // next call tries again.
    static const Table built{parse_string_table(strings_tsv_data())};
    return built;
}

} // namespace

MissingText::MissingText(int id)
    : std::runtime_error("no text with id " + std::to_string(id)), id_(id) {}

std::string string_table_header() {
    std::string header = "id";
    for (const LanguageInfo& info : interface_languages)
        (header += '\t') += info.code;
    return header;
}

std::vector<TextEntry> parse_string_table(std::string_view data) {
    std::string_view rest = data;
    int line_number = 1;
    if (next_line(rest) != string_table_header())
        fail(line_number, "header is not the expected columns");

    std::vector<TextEntry> entries;
    // One entry a language on every line: the table is kept for the whole run.
    entries.reserve(language_count *
                    static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n') + 1));
    // A final newline leaves rest empty, so no empty last line is parsed; a blank line inside the
    // data still fails the field count.
    while (!rest.empty()) {
        ++line_number;
        const std::string_view line = next_line(rest);
        std::array<std::string_view, 1 + language_count> fields;
        std::size_t count = 0;
        std::string_view tail = line;
        for (;;) {
            const auto tab = tail.find('\t');
            // Fields past the array are only counted, so the error reports the real number: a line
            // with one tab too many gives one more than expected.
            if (count < fields.size()) fields[count] = tail.substr(0, tab);
            ++count;
            if (tab == std::string_view::npos) break;
            tail.remove_prefix(tab + 1);
        }
        if (count != fields.size())
            fail(line_number, "expected " + std::to_string(fields.size()) + " fields, found " +
                                  std::to_string(count));
        const int base = parse_base_id(fields[0], line_number);
        for (std::size_t k = 0; k < language_count; ++k)
            entries.push_back({base + interface_languages[k].id_offset, fields[k + 1]});
    }

    // Sorting puts equal ids next to each other, so a single pass of adjacent_find catches a
    // clash, such as one row's Italian id landing on another row's id plus an offset.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TextEntry& a, const TextEntry& b) { return a.id < b.id; });
    const auto clash =
        std::adjacent_find(entries.begin(), entries.end(),
                           [](const TextEntry& a, const TextEntry& b) { return a.id == b.id; });
    if (clash != entries.end())
        throw std::logic_error("strings.tsv: id " + std::to_string(clash->id) + " given twice");
    return entries;
}

std::string_view text_by_id(int id) {
    const TextEntry* entry = table().find(id);
    if (entry == nullptr) throw MissingText(id);
    return entry->text;
}

std::string_view text(TextId base, Language language) {
    // Widened so that a wild base cannot overflow before the range check.
    const long long id = static_cast<long long>(base) + language_info(language).id_offset;
    // The clamp keeps the reported id within int when the sum exceeds it; inside the 16-bit range
    // the id passes unchanged.
    if (id < INT16_MIN || id > INT16_MAX)
        throw MissingText(static_cast<int>(std::clamp<long long>(id, INT_MIN, INT_MAX)));
    return text_by_id(static_cast<std::int16_t>(id));
}

} // namespace zelto
