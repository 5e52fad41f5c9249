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

constexpr int language_offsets[] = {0, 200, 400, 600}; // it, en, de, es

// strings.tsv as it stands in the source tree.
std::string table_file() {
    std::ifstream in(ZELTO_STRINGS_TSV, std::ios::binary);
    EXPECT_TRUE(in) << ZELTO_STRINGS_TSV;
    return {std::istreambuf_iterator<char>(in), {}};
}

// One row of the file, split at its tabs apart from the program's parser: the
// base id and the texts in the order of language_offsets.
struct FileRow {
    int base;
    std::array<std::string, 4> texts;
};

std::vector<FileRow> file_rows(const std::string& file) {
    std::vector<FileRow> rows;
    std::istringstream lines(file);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields(1);
        for (const char ch : line) {
            if (ch == '\t')
                fields.emplace_back();
            else
                fields.back() += ch;
        }
        EXPECT_EQ(fields.size(), 5u) << line;
        if (fields.size() != 5) continue;
        rows.push_back({std::stoi(fields[0]), {fields[1], fields[2], fields[3], fields[4]}});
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
TEST(StringTable, EveryRowHasItsTextInAllFourLanguages) {
    const auto rows = file_rows(table_file());
    ASSERT_FALSE(rows.empty());
    for (const FileRow& row : rows) {
        for (std::size_t k = 0; k < 4; ++k) {
            const int offset = language_offsets[k];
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
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string_view text = text_by_id(row.base + language_offsets[k]);
            if (std::ranges::all_of(text, [](char ch) { return (ch & 0x80) == 0; })) continue;
            ++non_ascii;
            EXPECT_TRUE(whole_utf8(text))
                << "id " << row.base + language_offsets[k] << ": " << text;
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
    EXPECT_GT(checked, 40);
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

// Every id some window or message of the program fetches, in all four languages.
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
        for (const Language language :
             {Language::italian, Language::english, Language::german, Language::spanish})
            EXPECT_NO_THROW(EXPECT_FALSE(text(base, language).empty()))
                << "id " << base << " in " << static_cast<int>(language);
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

TEST(StringTable, EmbeddedTableHoldsFourTextsPerRow) {
    const std::string_view data = strings_tsv_data();
    const std::vector<TextEntry> entries = parse_string_table(data);
    // Every row below the header line gives one entry per language.
    const auto rows = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) - 1;
    EXPECT_GT(rows, 90u);
    EXPECT_EQ(entries.size(), rows * 4);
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
    const std::string_view data = "id\tit\ten\tde\tes\r\n"
                                  "210\t a \tb  \t\t&d\r\n"
                                  "5\tv\tw\tx\ty"; // no final newline
    const std::vector<TextEntry> entries = parse_string_table(data);
    const std::vector<std::pair<int, std::string_view>> expected = {
        {5, "v"},     {205, "w"}, {210, " a "}, {405, "x"},
        {410, "b  "}, {605, "y"}, {610, ""},    {810, "&d"},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i].first);
        EXPECT_EQ(entries[i].text, expected[i].second);
    }
}

TEST(StringTableParser, RejectsMalformedData) {
    const struct {
        std::string_view why;
        std::string_view data;
    } cases[] = {
        {"no header", "10\ta\tb\tc\td\n"},
        {"wrong header", "id\tit\ten\tde\n10\ta\tb\tc\td\n"},
        {"four fields", "id\tit\ten\tde\tes\n10\ta\tb\tc\n"},
        {"six fields", "id\tit\ten\tde\tes\n10\ta\tb\tc\td\te\n"},
        {"empty line", "id\tit\ten\tde\tes\n\n10\ta\tb\tc\td\n"},
        {"empty id", "id\tit\ten\tde\tes\n\ta\tb\tc\td\n"},
        {"letters in id", "id\tit\ten\tde\tes\n1o\ta\tb\tc\td\n"},
        {"space in id", "id\tit\ten\tde\tes\n 10\ta\tb\tc\td\n"},
        {"negative id", "id\tit\ten\tde\tes\n-5\ta\tb\tc\td\n"},
        {"Spanish beyond 16 bits", "id\tit\ten\tde\tes\n32168\ta\tb\tc\td\n"},
        {"id beyond int", "id\tit\ten\tde\tes\n99999999999\ta\tb\tc\td\n"},
        {"same base twice", "id\tit\ten\tde\tes\n10\ta\tb\tc\td\n10\ta\tb\tc\td\n"},
        {"English clashes with a base", "id\tit\ten\tde\tes\n10\ta\tb\tc\td\n210\ta\tb\tc\td\n"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(parse_string_table(c.data), std::logic_error) << c.why;
}

TEST(StringTableParser, AcceptsHighestBase) {
    EXPECT_EQ(parse_string_table("id\tit\ten\tde\tes\n32167\ta\tb\tc\td\n").back().id, 32767);
}

} // namespace
} // namespace zelto
