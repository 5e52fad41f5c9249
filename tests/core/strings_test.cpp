#include "core/text/code_page.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "utf8_check.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

using testing_support::whole_utf8;

int offset_of(std::size_t k) {
    return interface_languages[k].id_offset;
}

// A table in the layout of strings.tsv with the list's header and each row's
// texts given once for every language: the rows' base ids and first texts,
// the other languages' texts made from it ("a" -> "a1", "a2", ...).
std::string table_of(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    std::string data = string_table_header() + "\n";
    for (const auto& [id, first] : rows) {
        data += id;
        for (std::size_t k = 0; k < language_count; ++k)
            (data += '\t') += std::string(first) + (k == 0 ? "" : std::to_string(k));
        data += '\n';
    }
    return data;
}

// The header of the table for the list's languages.
TEST(StringTable, HeaderNamesTheListsLanguagesInOrder) {
    std::string expected = "id";
    for (const LanguageInfo& info : interface_languages)
        expected += "\t" + std::string(info.code);
    EXPECT_EQ(string_table_header(), expected);
    EXPECT_TRUE(string_table_header().starts_with("id\tit\ten\tde\tes"));
}

// strings.tsv as it stands in the source tree.
std::string table_file() {
    std::ifstream in(ZELTO_STRINGS_TSV, std::ios::binary);
    EXPECT_TRUE(in) << ZELTO_STRINGS_TSV;
    return {std::istreambuf_iterator<char>(in), {}};
}

// One row of the file, split at its tabs apart from the program's parser: the
// base id and the texts in the order of the language list.
struct FileRow {
    int base;
    std::array<std::string, language_count> texts;
};

std::vector<FileRow> file_rows(const std::string& file) {
    std::vector<FileRow> rows;
    std::istringstream lines(file);
    std::string line;
    std::getline(lines, line); // the header
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_EQ(line, string_table_header());
    while (std::getline(lines, line)) {
        std::vector<std::string> fields(1);
        for (const char ch : line) {
            if (ch == '\t')
                fields.emplace_back();
            else
                fields.back() += ch;
        }
        EXPECT_EQ(fields.size(), 1 + language_count) << line;
        if (fields.size() != 1 + language_count) continue;
        FileRow row{std::stoi(fields[0]), {}};
        std::copy(fields.begin() + 1, fields.end(), row.texts.begin());
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(StringTable, TheProgramHoldsTheFileByteForByte) {
    const std::string file = table_file();
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(strings_tsv_data() == file);
}

// Each text of the file, spaces and all, comes back at its base id plus its
// language's offset, and no language is left without a text.
TEST(StringTable, EveryRowHasItsTextInEveryLanguage) {
    const auto rows = file_rows(table_file());
    ASSERT_FALSE(rows.empty());
    for (const FileRow& row : rows) {
        for (std::size_t k = 0; k < language_count; ++k) {
            const int offset = offset_of(k);
            SCOPED_TRACE(testing::Message() << "id " << row.base << " + " << offset);
            EXPECT_FALSE(row.texts[k].empty());
            EXPECT_EQ(text_by_id(row.base + offset), row.texts[k]);
            EXPECT_EQ(text(row.base, static_cast<Language>(k)), row.texts[k]);
        }
    }
}

// Texts beyond ASCII (ß, ñ, ×, …) are whole UTF-8 as the windows read them.
TEST(StringTable, NonAsciiTextsAreWholeUtf8) {
    int non_ascii = 0;
    for (const FileRow& row : file_rows(table_file()))
        for (std::size_t k = 0; k < language_count; ++k) {
            const std::string_view text = text_by_id(row.base + offset_of(k));
            if (std::ranges::all_of(text, [](char ch) { return (ch & 0x80) == 0; })) continue;
            ++non_ascii;
            EXPECT_TRUE(whole_utf8(text)) << "id " << row.base + offset_of(k) << ": " << text;
        }
    EXPECT_GT(non_ascii, 0);
}

// What the display shows for a refusal (the error reporter's block and the
// refused key) is saved with the state in the file's code page: every such
// text, in every language, reads back the same.
TEST(StringTable, RefusalTextsSurviveTheStateFile) {
    int checked = 0;
    for (const FileRow& row : file_rows(table_file())) {
        const bool error_block =
            row.base > text_id::error_base && row.base < text_id::error_base + 20;
        if (!error_block && row.base != text_id::refused_key) continue;
        for (const std::string& text : row.texts) {
            EXPECT_EQ(from_windows_1252(to_windows_1252(text)), text) << "id " << row.base;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10 * static_cast<int>(language_count));
}

TEST(StringTable, TextInALanguageSitsAtItsOffset) {
    const struct {
        int base;
        Language language;
        std::string_view expected;
    } cases[] = {
        {14, Language::italian, "GIU"},
        {14, Language::english, "Down"},
        {14, Language::german, "Down"},
        {14, Language::spanish, "Ret"},
        {4013, Language::english, "Negativ number"},
        {3999 + 2, Language::german, "Geteilt durch Null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.base, c.language), c.expected)
            << c.base << " in " << static_cast<int>(c.language);
}

// Every id some window or message of the program fetches, in every language.
TEST(StringTable, EveryIdTheProgramUsesHasAllLanguages) {
    const int used[] = {
        10,    11,    12,    13,    14,    15,    16,    21,    35,    36,    37,    38,
        39,    40,    41,    42,    49,    50,    56,    57,    58,    59,    60,    61,
        62,    63,    64,    65,    68,    69,    70,    71,    75,    87,    88,    89,
        90,    91,    92,    130,   131,   132,   133,   134,   135,   136,   143,   1125,
        1126,  1127,  4000,  4001,  4002,  4003,  4006,  4007,  4008,  4009,  4010,  4011,
        4012,  4013,  4014,  4015,  4016,  4018,  4025,  4046,  4047,  4050,  8500,  8501,
        8502,  8503,  8504,  11500, 11501, 11502, 14000, 14001, 16000, 16001, 16002, 16003,
        16004, 16005, 16006, 16007, 9000,  9001,  9002,  9003,  9004,
    };
    auto check = [](int base) {
        for (const LanguageInfo& info : interface_languages)
            EXPECT_NO_THROW(EXPECT_FALSE(text(base, info.language).empty()))
                << "id " << base << " in " << info.code;
    };
    for (const int base : used)
        check(base);
    // The ids the code names.
    for (const int base : text_id::all)
        check(base);
    for (const int base : text_id::spoken::all)
        check(base);
    for (const auto& [first, last] : text_id::tip::ranges)
        for (int base = first; base <= last; ++base)
            check(base);
}

TEST(StringTable, EmbeddedTableHoldsATextPerLanguageInEveryRow) {
    const std::string_view data = strings_tsv_data();
    const std::vector<TextEntry> entries = parse_string_table(data);
    // Every row below the header line gives one entry per language.
    const auto rows = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) - 1;
    EXPECT_GT(rows, 90u);
    EXPECT_EQ(entries.size(), rows * language_count);
}

TEST(StringTable, MissingIdsThrowWithThatId) {
    // 3999 is error code 0; 4004, 4005 and 4017 are error codes no operation reports.
    for (const int id : {3999, 4199, 17, 4004, 4005, 4017, 0, -1, 32767, 32768, INT_MIN, INT_MAX}) {
        try {
            text_by_id(id);
            ADD_FAILURE() << "id " << id << " found";
        } catch (const MissingText& e) {
            EXPECT_EQ(e.id(), id);
            EXPECT_EQ(std::string(e.what()), "no text with id " + std::to_string(id));
        }
    }
}

TEST(StringTable, TextOutsideSixteenBitsThrows) {
    const struct {
        int base;
        Language language;
    } cases[] = {{32767, Language::spanish},
                 {32200, Language::german},
                 {INT_MAX, Language::spanish},
                 {INT_MIN, Language::italian},
                 {-32769, Language::italian}};
    for (const auto& c : cases)
        EXPECT_THROW(text(c.base, c.language), MissingText)
            << c.base << " in " << static_cast<int>(c.language);
}

TEST(StringTableParser, KeepsFieldsExactly) {
    // Row 210: " a ", "b  ", an empty text, then "&d" in every further language;
    // row 5: "v", "w", "x", ... CR LF line ends and no final newline.
    const std::string row210[] = {" a ", "b  ", ""};
    std::string data = string_table_header() + "\r\n210";
    for (std::size_t k = 0; k < language_count; ++k)
        data += "\t" + (k < std::size(row210) ? row210[k] : std::string("&d"));
    data += "\r\n5";
    for (std::size_t k = 0; k < language_count; ++k)
        data += "\t" + std::string(1, static_cast<char>('v' + k));
    std::vector<std::pair<int, std::string>> expected;
    for (std::size_t k = 0; k < language_count; ++k) {
        expected.emplace_back(5 + offset_of(k), std::string(1, static_cast<char>('v' + k)));
        expected.emplace_back(210 + offset_of(k),
                              k < std::size(row210) ? row210[k] : std::string("&d"));
    }
    std::ranges::sort(expected);

    const std::vector<TextEntry> entries = parse_string_table(data);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i].first);
        EXPECT_EQ(entries[i].text, expected[i].second);
    }
    // The four languages the table began with keep their blocks.
    EXPECT_EQ(entries[1].id, 205);
    EXPECT_EQ(entries[3].id, 405);
}

TEST(StringTableParser, RejectsMalformedData) {
    const std::string header = string_table_header();
    const std::string row = table_of({{"10", "a"}}).substr(header.size() + 1);
    // A row of 10 with one text less, or one more, than there are languages.
    const std::string short_row = row.substr(0, row.rfind('\t')) + "\n";
    const std::string long_row = row.substr(0, row.size() - 1) + "\te\n";
    const std::string beyond =
        std::to_string(32768 - interface_languages.back().id_offset); // last language > 16 bits
    const struct {
        std::string_view why;
        std::string data;
    } cases[] = {
        {"no header", row},
        {"wrong header", header.substr(0, header.rfind('\t')) + "\n" + row},
        {"too few fields", header + "\n" + short_row},
        {"too many fields", header + "\n" + long_row},
        {"empty line", header + "\n\n" + row},
        {"empty id", table_of({{"", "a"}})},
        {"letters in id", table_of({{"1o", "a"}})},
        {"space in id", table_of({{" 10", "a"}})},
        {"negative id", table_of({{"-5", "a"}})},
        {"last language beyond 16 bits", table_of({{beyond, "a"}})},
        {"id beyond int", table_of({{"99999999999", "a"}})},
        {"same base twice", table_of({{"10", "a"}, {"10", "a"}})},
        {"English clashes with a base", table_of({{"10", "a"}, {"210", "a"}})},
    };
    for (const auto& c : cases)
        EXPECT_THROW(parse_string_table(c.data), std::logic_error) << c.why;
    EXPECT_NO_THROW(parse_string_table(header + "\n" + row));
}

TEST(StringTableParser, AcceptsHighestBase) {
    const std::string highest = std::to_string(32767 - interface_languages.back().id_offset);
    EXPECT_EQ(parse_string_table(table_of({{highest, "a"}})).back().id, 32767);
}

} // namespace
} // namespace zelto
