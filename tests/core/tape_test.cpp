// The tape's line format, its records on disk and its CSV, and the bounded
// undo levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history/tape.h"
#include "core/history/tape_texts.h"
#include "core/history/undo_levels.h"
#include "core/text/strings.h"

namespace zelto {
namespace {

struct LineCase {
    const char* name;
    TapeStep step;
    Language language;
    std::string expected;
};

class TapeTextTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TapeTextTest, ShowsTheStepAsThePaperWould) {
    const auto& c = GetParam();
    EXPECT_EQ(tape_text(c.step, italian_separators(), c.language), c.expected);
}

TapeStep value_step(StepKind kind, double v, std::string symbol, int index = 0, int decimals = 2) {
    TapeStep step{kind, std::move(symbol), v, index, {}};
    step.decimals = decimals;
    return step;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TapeTextTest,
    ::testing::Values(LineCase{"number_with_enter", value_step(StepKind::number, 1234.5, "ENT"),
                               Language::italian, "            1.234,50 ENT"},
                      LineCase{"number_alone", value_step(StepKind::number, 3, ""),
                               Language::italian, "                3,00"},
                      LineCase{"result", value_step(StepKind::result, -15, ""), Language::english,
                               "              -15,00 *"},
                      LineCase{"four_decimals", value_step(StepKind::result, 0.125, "", 0, 4),
                               Language::italian, "              0,1250 *"},
                      LineCase{"memory_add", value_step(StepKind::memory_store, 7, "+", 3),
                               Language::italian, "                7,00 M3+"},
                      LineCase{"memory_recall", value_step(StepKind::memory_recall, 7, "", 3),
                               Language::italian, "                7,00 \u2190M3"},
                      LineCase{"movement_it",
                               TapeStep{StepKind::movement, {}, -1000.0, 2, "15/01/2026"},
                               Language::italian, "Mov. 2  15/01/2026 -1.000,00"},
                      LineCase{"movement_de", TapeStep{StepKind::movement, {}, 500.0, 12, "30"},
                               Language::german, "Bew. 12  30   500,00"},
                      LineCase{"rate_en", TapeStep{StepKind::rate_found, {}, {}, 0, "5,1234"},
                               Language::english, "Rate found: 5,1234"},
                      LineCase{"rate_es", TapeStep{StepKind::rate_found, {}, {}, 0, "5,1234"},
                               Language::spanish, "Tasa hallada: 5,1234"},
                      LineCase{"cleared_de", TapeStep{StepKind::register_cleared, {}, {}, 0, {}},
                               Language::german, "Register gelöscht"},
                      LineCase{"decimals_it", TapeStep{StepKind::decimals, {}, {}, 4, {}},
                               Language::italian, "Decimali 4"},
                      LineCase{"sci", TapeStep{StepKind::display_mode, {}, {}, 0, "SCI"},
                               Language::italian, "                 SCI"},
                      LineCase{"refusal", TapeStep{StepKind::shown, "/", {}, 0, "Errore 0"},
                               Language::italian, "            Errore 0 /"},
                      LineCase{"undone_en", TapeStep{StepKind::undone, "+", {}, 0, {}},
                               Language::english, "Undone: +"},
                      LineCase{"redone_es", TapeStep{StepKind::redone, "+", {}, 0, {}},
                               Language::spanish, "Rehecho: +"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapeTexts, EveryIdHasEveryLanguage) {
    for (const int id : text_id::tape::all)
        for (const LanguageInfo& info : interface_languages)
            EXPECT_FALSE(text(id, info.language).empty()) << id << ' ' << info.code;
}

TEST(TapeRecord, ReadsBackWhatItWrites) {
    const std::vector<TapeLine> lines = {{"            1.234,50 ENT", 1234.5},
                                         {"Registro azzerato", std::nullopt},
                                         {"  -0,10 *", -0.1},
                                         {"", std::nullopt},
                                         {"x", 1e300}};
    for (const auto& line : lines) {
        const auto back = read_tape_record(tape_record(line));
        ASSERT_TRUE(back.has_value()) << line.text;
        EXPECT_EQ(*back, line);
    }
}

TEST(TapeRecord, RefusesWhatIsNoRecord) {
    for (const std::string_view bad : {"no tab", "a\tb\tc", "a\t1x", "a\t1\r", "\t--1"})
        EXPECT_FALSE(read_tape_record(bad).has_value()) << bad;
}

TEST(TapeCsv, OneRowPerLineWithTheValueAsANumber) {
    const std::vector<TapeLine> lines = {{"     1.234,50 ENT", 1234.5},
                                         {"Registro \"A\"", std::nullopt}};
    EXPECT_EQ(tape_csv(lines, Language::english),
              "\"Step\",\"Value\"\r\n\"1.234,50 ENT\",1234.5\r\n\"Registro \"\"A\"\"\",\r\n");
}

TEST(TapeLines, KeepTheNewestBeyondTheCapAndHandOutEachNewLineOnce) {
    Tape tape(3);
    for (int i = 0; i < 5; ++i)
        tape.add({std::to_string(i), i});
    ASSERT_EQ(tape.lines().size(), 3U);
    EXPECT_EQ(tape.lines().front().text, "2");
    EXPECT_EQ(tape.take_new().size(), 5U);
    EXPECT_TRUE(tape.take_new().empty());
}

struct Small {
    int a = 0;
    bool operator==(const Small&) const = default;
};

TEST(UndoLevelsTest, AStepThatChangedNothingAddsNoLevel) {
    UndoLevels<Small> levels;
    EXPECT_FALSE(levels.record({1}, {1}, "x"));
    EXPECT_FALSE(levels.can_undo());
}

TEST(UndoLevelsTest, UndoAndRedoWalkTheLevelsAndANewStepDropsTheRedo) {
    UndoLevels<Small> levels;
    Small current{0};
    for (int i = 1; i <= 3; ++i) {
        levels.record(current, {i}, "k" + std::to_string(i));
        current = {i};
    }
    EXPECT_EQ(levels.undo(current), "k3");
    EXPECT_EQ(current.a, 2);
    EXPECT_EQ(levels.undo(current), "k2");
    EXPECT_EQ(current.a, 1);
    EXPECT_EQ(levels.redo(current), "k2");
    EXPECT_EQ(current.a, 2);
    levels.record(current, {9}, "k9");
    current = {9};
    EXPECT_FALSE(levels.can_redo());
    EXPECT_EQ(levels.redo(current), std::nullopt);
    EXPECT_EQ(current.a, 9);
}

TEST(UndoLevelsTest, KeepsTheNewestLevelsUpToItsCapacity) {
    UndoLevels<Small> levels(100);
    Small current{0};
    for (int i = 1; i <= 150; ++i) {
        levels.record(current, {i}, {});
        current = {i};
    }
    EXPECT_EQ(levels.undo_count(), 100U);
    while (levels.undo(current)) {
    }
    EXPECT_EQ(current.a, 50);
}

// The two halves of a step, as the calculator fills a level in place.
TEST(UndoLevelsTest, AStepFilledInPlaceActsAsARecordedOne) {
    UndoLevels<Small> levels(3);
    Small current{0};
    for (int i = 1; i <= 5; ++i) {
        levels.open_step() = current;
        // A step that changed nothing leaves no level and keeps the redo side.
        if (i == 3) {
            EXPECT_FALSE(levels.end_step(false, "same"));
            continue;
        }
        current = {i};
        EXPECT_TRUE(levels.end_step(true, "k" + std::to_string(i)));
    }
    EXPECT_EQ(levels.undo_count(), 3U);
    EXPECT_EQ(levels.undo(current), "k5");
    EXPECT_EQ(current.a, 4);
    levels.open_step() = current;
    EXPECT_FALSE(levels.end_step(false, "same"));
    EXPECT_TRUE(levels.can_redo());
    levels.open_step() = current;
    current = {7};
    EXPECT_TRUE(levels.end_step(true, "k7"));
    EXPECT_FALSE(levels.can_redo());
    std::vector<std::string> labels;
    while (const auto label = levels.undo(current))
        labels.push_back(*label);
    EXPECT_EQ(labels, (std::vector<std::string>{"k7", "k4", "k2"}));
    EXPECT_EQ(current.a, 1);
}
} // namespace
} // namespace zelto
