#include "core/text/strings.h"
#include "core/text/text_ids.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

struct TextCase {
    int id;
    std::string_view expected;
};

// Offsets: Italian +0, English +200, German +400, Spanish +600.
const TextCase text_cases[] = {
    // Error reporter block (3999 + error code), Italian and English.
    {4000, "Errore"},
    {4200, "Error"},
    {4400, "Fehler"},
    {4600, "Error"},
    {4001, "Divisione per zero"},
    {4201, "Division per zero"},
    {4002, "Logaritmo numero nullo o negativo"},
    {4202, "Logarithm of a neg. or null number"},
    {4003, "Superati 600 valori"},
    {4403, "Mehr als 600  Werten"},
    {4006, "Errore di segno"},
    {4206, "Wrong sign"},
    {4007, "Deve essere un numero"},
    {4207, "Must be a number"},
    {4008, "Manca la data precedente"},
    {4208, "Missing preceding date"},
    {4009, "Manca importo precedente"},
    {4209, "Missing preceding value"},
    {4010, "Manca /"},
    {4210, "Missing  /"},
    {4011, "Mese errato"},
    {4211, "Wrong month"},
    {4012, "Giorno errato"},
    {4212, "Wrong day"},
    {4013, "Numero negativo"},
    {4213, "Negativ number"},
    {4014, "Fuori dei valori consentiti"},
    {4214, "Out of range"},
    {4015, "Radice di numero negativo"},
    {4215, "Square of a negative number"},
    {4016, "Tasso = false"},
    {4216, "Interest rate = 0"},
    {4018, "Tasso troppo alto"},
    {4218, "Interest rate too high"},
    // Leading and trailing spaces are part of the text.
    {134, "interesse: "},
    {334, "interest: "},
    {734, "Interés:"},
    {336, "    PAYMENT"},
    {536, "   ZAHLUNG"},
    {4247, " Will you overwrite it?"},
    {11501, "Errore "},
    {12101, "Error"},
    {11502, "Errore imprevisto. "},
    {11700, "Number too large. "},
    // Non-ASCII text survives the embedding byte for byte.
    {4414, "Außerhalb der zulässigen Werte"},
    {12100, "Número muy grande."},
    {468, "For&wärts"},
    {16402, "Helligkeit"},
    {16001, "Saturazione"},
    {16602, "Luminosidad"},
    // First and last rows of the table and the program's own block.
    {10, "salva"},
    {610, "Guardar"},
    {16607, "ANNULLA"},
    {9000, "Tasto non valido"},
    {9200, "Key refused"},
    {9400, "Taste abgelehnt"},
    {9600, "Tecla rechazada"},
    {9001, "Non ancora disponibile"},
    {9201, "Not available yet"},
    {9401, "Noch nicht verfügbar"},
    {9601, "Todavía no disponible"},
};

TEST(StringTable, TextsAreVerbatim) {
    for (const auto& c : text_cases)
        EXPECT_EQ(text_by_id(c.id), c.expected) << "id " << c.id;
}

TEST(StringTable, LoadTextAddsTheLanguageOffset) {
    const struct {
        int base, offset;
        std::string_view expected;
    } cases[] = {
        {14, 0, "GIU"},
        {14, 200, "Down"},
        {14, 400, "Down"},
        {14, 600, "Ret"},
        {4013, 200, "Negativ number"},
        {3999 + 2, 400, "Geteilt durch Null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load_text(c.base, c.offset), c.expected) << c.base << " + " << c.offset;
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
        for (const int offset : {0, 200, 400, 600})
            EXPECT_NO_THROW(EXPECT_FALSE(load_text(base, offset).empty()))
                << "id " << base << " + " << offset;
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

TEST(StringTable, LoadTextOutsideSixteenBitsThrows) {
    const struct {
        int base, offset;
    } cases[] = {{32767, 600}, {INT_MAX, 600}, {INT_MIN, -600}, {-32768, -1}, {14, INT_MAX}};
    for (const auto& c : cases)
        EXPECT_THROW(load_text(c.base, c.offset), MissingText) << c.base << " + " << c.offset;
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
