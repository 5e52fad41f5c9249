// The words a screen reader says after each key.
#include <gtest/gtest.h>

#include <string>

#include "core/history/announcement.h"
#include "core/text/announce_text_ids.h"
#include "core/text/strings.h"
#include "history_fixture.h"

namespace zelto {
namespace {

using testing_support::HistoryFixture;

// One row of the parameterized table: the step a key recorded, the display format and interface
// language it is said in, and the exact text expected; name becomes the suffix of the generated
// test.
struct SaidCase {
    const char* name;
    Step step;
    ShownFormat format;
    Language language;
    const char* said;
};

class AnnouncementTest : public ::testing::TestWithParam<SaidCase> {};

TEST_P(AnnouncementTest, SaysTheStepInTheLanguage) {
    const auto& c = GetParam();
    // The separators are always italian_separators here, so even the english, german and spanish
    // rows expect a point for thousands and a comma for decimals; the language only chooses words
    // such as "Speicher", "Movement" or "Tasa hallada".
    EXPECT_EQ(step_announcement(c.step, c.format, italian_separators(), c.language), c.said);
}

// The rows show how each kind is worded: an operation says its result (15), not its operand (3);
// time_value_set says its text and result but not its symbol "*"; movement_amount drops the
// leading spaces of its text; complex_key collapses doubled spaces; a pasted date is said as its
// text rather than as 15,06.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnnouncementTest,
    ::testing::Values(
        SaidCase{"entered",
                 {.kind = StepKind::entered, .operand = 1234.5},
                 {},
                 Language::italian,
                 "1.234,50"},
        // The new X, not the number that went into the operation.
        SaidCase{"operation",
                 {.kind = StepKind::operation, .operand = 3, .result = 15},
                 {},
                 Language::english,
                 "15,00"},
        SaidCase{"four_decimals",
                 {.kind = StepKind::operation, .operand = 8, .result = 0.125},
                 {.decimals = 4},
                 Language::italian,
                 "0,1250"},
        SaidCase{"scientific",
                 {.kind = StepKind::stack_move, .result = 12345},
                 {.decimals = 2, .sci = true},
                 Language::italian,
                 "1,23E+04"},
        SaidCase{
            "memory_store",
            {.kind = StepKind::memory_store, .operand = 2, .result = 6, .index = 3, .symbol = "+"},
            {},
            Language::german,
            "Speicher 3 + 2,00"},
        SaidCase{"memory_recall",
                 {.kind = StepKind::memory_recall, .result = 7, .index = 3},
                 {},
                 Language::italian,
                 "7,00"},
        SaidCase{"decimals",
                 {.kind = StepKind::decimals, .index = 4},
                 {},
                 Language::french,
                 "Décimales 4"},
        SaidCase{"pasted_date",
                 {.kind = StepKind::stack_move, .result = 15.062024, .text = "15/06/2024"},
                 {},
                 Language::italian,
                 "15/06/2024"},
        SaidCase{
            "time_value_solved",
            {.kind = StepKind::time_value_set, .result = -1199.1, .symbol = "*", .text = "PMT"},
            {},
            Language::english,
            "PMT -1.199,10"},
        SaidCase{"time_value_recalled",
                 {.kind = StepKind::time_value_recalled, .result = 360, .text = "n"},
                 {},
                 Language::italian,
                 "360,00"},
        SaidCase{"movement_date",
                 {.kind = StepKind::movement_date, .index = 2, .text = "15/03/2026"},
                 {},
                 Language::italian,
                 "Movimento 2 15/03/2026"},
        SaidCase{"movement_amount",
                 {.kind = StepKind::movement_amount,
                  .result = -1000,
                  .index = 1,
                  .text = "  01/01/2026"},
                 {},
                 Language::english,
                 "Movement 1 01/01/2026 -1.000,00"},
        SaidCase{"rate_found",
                 {.kind = StepKind::rate_found, .result = 9.97},
                 {},
                 Language::spanish,
                 "Tasa hallada: 9,97 %"},
        SaidCase{"amount_found",
                 {.kind = StepKind::amount_found, .result = 250, .index = 4},
                 {},
                 Language::italian,
                 "Movimento 4 250,00"},
        SaidCase{"register_cleared",
                 {.kind = StepKind::register_cleared},
                 {},
                 Language::italian,
                 "Registro azzerato"},
        SaidCase{"complex_key",
                 {.kind = StepKind::complex_key, .text = "15,00  +  0,00 i"},
                 {},
                 Language::italian,
                 "15,00 + 0,00 i"},
        // A message box's two lines, said as one.
        SaidCase{"refused",
                 {.kind = StepKind::refused, .message = "Numero troppo grande\r\nErrore Nr.: 6"},
                 {},
                 Language::italian,
                 "Numero troppo grande Errore Nr.: 6"},
        // Keys echo themselves: the digits being keyed and prefixes add nothing.
        SaidCase{"keying", {.kind = StepKind::keying}, {}, Language::italian, ""},
        SaidCase{"prefix", {.kind = StepKind::prefix}, {}, Language::italian, ""},
        SaidCase{"silent", {.kind = StepKind::silent}, {}, Language::italian, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every announcement id must have non-empty text in every interface language; on failure the trace
// prints the id and the language code that lacks it.
TEST(Announcement, EveryTextHasEveryLanguage) {
    for (const int id : text_id::announce::all)
        for (const LanguageInfo& info : interface_languages)
            EXPECT_FALSE(text(id, info.language).empty()) << id << ' ' << info.code;
}

// The steps the keys record are said as the display shows them afterwards.
TEST(Announcement, SaysWhatTheDisplayShowsAfterTheKeys) {
    HistoryFixture f;
    // The lambda presses the key first and only then reads decimals, sci_mode, the regional
    // separators and the language, so the announcement is built from the format the key left
    // behind, the same one the display uses.
    const auto said = [&f](Key k) {
        const Step step = f.key(k);
        return step_announcement(step, {f.st.calc.decimals, f.st.calc.sci_mode}, f.calc.regional,
                                 f.st.settings.language);
    };
    f.type("12");
    // After 12 ENTER the spoken text must equal the display exactly, whatever decimals the fixture
    // starts with.
    EXPECT_EQ(said(Key::enter), f.display());
    f.type("3");
    // 12 + 3 is said as its result 15,00, and the display shows the same text.
    EXPECT_EQ(said(Key::add), "15,00");
    EXPECT_EQ(f.display(), "15,00");
    f.type("0");
    // Dividing by the 0 just keyed is refused; the refusal must still be spoken, as the very text
    // the display shows.
    const std::string refusal = said(Key::divide);
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(refusal, f.display());
}

} // namespace
} // namespace zelto
