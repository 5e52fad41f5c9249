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

// One parameter case: the step, the context it was keyed in, the language the tape speaks, and the
// texts of the lines it must give, in order.
struct LineCase {
    const char* name;
    Step step;
    TapeContext context;
    Language language;
    std::vector<std::string> expected;
};

class TapeLinesTest : public ::testing::TestWithParam<LineCase> {};

// Only each line's text is compared here. Every case uses Italian separators, so even the English
// and German cases show 1.234,50 with a comma before the decimals.
TEST_P(TapeLinesTest, ShowTheStepAsThePaperWould) {
    const auto& c = GetParam();
    std::vector<std::string> texts;
    // tape_lines may give no line, one, or two (the keyed number, then the step), so the whole
    // list is compared rather than the first line.
    for (const auto& line : tape_lines(c.step, c.context, italian_separators(), c.language))
        texts.push_back(line.text);
    EXPECT_EQ(texts, c.expected);
}

// Builds the context from the key's label, the number keyed just before the step (none by
// default), and the decimals shown (two by default). The fourth field stays false in every case.
TapeContext named(std::string_view key, std::optional<double> keyed = std::nullopt,
                  int decimals = 2) {
    return {key, keyed, decimals, false};
}

// For example, in stack_move_after_keying the 9 keyed before x-y gets a line of its own above the
// result 4,00. In four_decimals both 8 and 0,125 are padded to four decimals. An operation always
// ends with its result marked " *".
INSTANTIATE_TEST_SUITE_P(
    Lines, TapeLinesTest,
    ::testing::Values(
        LineCase{"enter",
                 {.kind = StepKind::entered, .operand = 1234.5},
                 named("ENT"),
                 Language::italian,
                 {"            1.234,50 ENT"}},
        LineCase{"operation",
                 {.kind = StepKind::operation, .operand = 3, .result = -15},
                 named("+"),
                 Language::english,
                 {"                3,00 +", "              -15,00 *"}},
        LineCase{"four_decimals",
                 {.kind = StepKind::operation, .operand = 8, .result = 0.125},
                 named("1/x", std::nullopt, 4),
                 Language::italian,
                 {"              8,0000 1/x", "              0,1250 *"}},
        LineCase{"stack_move_after_keying",
                 {.kind = StepKind::stack_move, .result = 4},
                 named("x-y", 9),
                 Language::italian,
                 {"                9,00", "                4,00 x-y"}},
        // The number added to the memory, not the memory's new value.
        LineCase{
            "memory_add",
            {.kind = StepKind::memory_store, .operand = 2, .result = 6, .index = 3, .symbol = "+"},
            named("3", 2),
            Language::italian,
            {"                2,00 M3+"}},
        LineCase{"memory_recall",
                 {.kind = StepKind::memory_recall, .result = 7, .index = 3},
                 named("3"),
                 Language::italian,
                 {"                7,00 \u2190M3"}},
        LineCase{
            "movement_amount",
            {.kind = StepKind::movement_amount, .result = -1000, .index = 2, .text = "15/01/2026"},
            named("Vers/prel"),
            Language::italian,
            {"Mov. 2  15/01/2026 -1.000,00 Vers/prel"}},
        LineCase{"movement_date_de",
                 {.kind = StepKind::movement_date, .index = 12, .text = "30"},
                 named("Datum/Tage"),
                 Language::german,
                 {"Bew. 12  30 Datum/Tage"}},
        LineCase{"day_count_zero",
                 {.kind = StepKind::movement_date, .index = 1},
                 named("Data/gg"),
                 Language::italian,
                 {"Mov. 1  0 Data/gg"}},
        LineCase{"rate_set",
                 {.kind = StepKind::rate_set, .operand = 7},
                 named("i", 7),
                 Language::italian,
                 {"              7,00 % i"}},
        LineCase{"rate_found_en",
                 {.kind = StepKind::rate_found, .result = 5.1234},
                 named("run", std::nullopt, 4),
                 Language::english,
                 {"Rate found: 5,1234 %"}},
        LineCase{"cleared_de",
                 {.kind = StepKind::register_cleared},
                 named("C/T"),
                 Language::german,
                 {"Register gelöscht"}},
        LineCase{"decimals_it",
                 {.kind = StepKind::decimals, .index = 4},
                 named("4"),
                 Language::italian,
                 {"Decimali 4"}},
        LineCase{"sci",
                 {.kind = StepKind::display_mode, .text = "SCI"},
                 named("SCI"),
                 Language::italian,
                 {"                 SCI"}},
        // A refusal writes the number that was keyed, then the refusal: never a result.
        LineCase{"refusal",
                 {.kind = StepKind::refused, .message = "Numeri troppo grandi.\r\nErrore Nr.: 6"},
                 named("y^x", 0.5),
                 Language::italian,
                 {"                0,50", "Numeri troppo grandi. Errore Nr.: 6  y^x"}},
        LineCase{
            "keying_writes_nothing", {.kind = StepKind::keying}, named("5"), Language::italian, {}},
        LineCase{"prefix_writes_nothing",
                 {.kind = StepKind::prefix},
                 named("Mem", 3),
                 Language::italian,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first argument says whether the step was taken back (true) or put back. The label follows
// the language's word after ": ".
TEST(HistoryLine, SaysWhatWasTakenBackOrPutBack) {
    EXPECT_EQ(history_line(true, "+", Language::english).text, "Undone: +");
    EXPECT_EQ(history_line(false, "+", Language::spanish).text, "Rehecho: +");
}

// Besides its text, a found rate keeps the number in its value field. The CSV then writes that
// value after the quoted text with a dot, not the comma the text shows.
TEST(TapeLines, ARateFoundKeepsItsValueForTheExport) {
    const auto lines = tape_lines({.kind = StepKind::rate_found, .result = 9.97}, named("run"),
                                  italian_separators(), Language::italian);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].value, 9.97);
    // find is used instead of comparing the whole CSV, so the header and time columns are left to
    // the CSV test below.
    EXPECT_NE(tape_csv({lines[0]}, Language::italian).find("\"Tasso trovato: 9,97 %\",9.97"),
              std::string::npos);
}

// Runs over the tape's own list of ids, which the string table tests check only through
// text_id::all and the ids they list.
TEST(TapeTexts, EveryIdHasEveryLanguage) {
    for (const int id : text_id::tape::all)
        for (const LanguageInfo& info : interface_languages)
            EXPECT_FALSE(text(id, info.language).empty()) << id << ' ' << info.code;
}

// Round-trips edge cases through one record each: an empty text, a missing value, a negative
// fraction, a value as large as 1e300, and lines with and without a time.
TEST(TapeRecord, ReadsBackWhatItWrites) {
    const std::vector<TapeLine> lines = {
        {"            1.234,50 ENT", 1234.5},
        {"Registro azzerato", std::nullopt},
        {"  -0,10 *", -0.1},
        {"", std::nullopt},
        {"x", 1e300},
        {"   7,00 ENT", 7.0, "2026-12-14 09:30:05"},
        {"Sessione del 2026-12-14 09:30", std::nullopt, "2026-12-14 09:30"}};
    for (const auto& line : lines) {
        const auto back = read_tape_record(tape_record(line));
        ASSERT_TRUE(back.has_value()) << line.text;
        // Equality covers text, value and time together, so a time lost or a value rounded on the
        // way would fail here.
        EXPECT_EQ(*back, line);
    }
}

// Each string breaks the record form differently: no tab, a field too many, letters, a CR or a
// doubled sign after the number, an empty third field, or four fields.
TEST(TapeRecord, RefusesWhatIsNoRecord) {
    for (const std::string_view bad :
         {"no tab", "a\tb\tc", "a\t1x", "a\t1\r", "\t--1", "a\t1\t", "a\t1\tt\tu"})
        EXPECT_FALSE(read_tape_record(bad).has_value()) << bad;
}

// The expected output shows the CSV's rules. The header is in the chosen language and rows end in
// CR LF. The text loses its leading spaces and its quotes are doubled. A line with no value or
// time leaves those fields empty.
TEST(TapeCsv, OneRowPerLineWithTheValueAsANumber) {
    const std::vector<TapeLine> lines = {{"     1.234,50 ENT", 1234.5, "2026-12-14 09:30:05"},
                                         {"Registro \"A\"", std::nullopt}};
    EXPECT_EQ(tape_csv(lines, Language::english),
              "\"Step\",\"Value\",\"Time\"\r\n\"1.234,50 ENT\",1234.5,\"2026-12-14 "
              "09:30:05\"\r\n\"Registro \"\"A\"\"\",,\r\n");
}

// Lines added before set_clock keep an empty time. After it, each line takes the clock's time
// unless it brings one: the session line keeps its minutes-only time, not the clock's seconds.
TEST(TapeLines, AreStampedByTheHostsClockAndASessionOpensWithItsTime) {
    Tape tape;
    tape.add({"before the clock", std::nullopt});
    tape.set_clock([] { return std::string("2026-12-14 09:30:05"); });
    tape.add(session_line("2026-12-14 09:30", Language::german));
    tape.add({"   7,00 ENT", 7.0});
    ASSERT_EQ(tape.lines().size(), 3U);
    EXPECT_EQ(tape.lines()[0].time, "");
    EXPECT_EQ(tape.lines()[1].text, "Sitzung vom 2026-12-14 09:30");
    EXPECT_EQ(tape.lines()[1].time, "2026-12-14 09:30");
    EXPECT_EQ(tape.lines()[2].time, "2026-12-14 09:30:05");
}

// With a cap of 3, five additions leave "2", "3" and "4". take_new still hands out all five lines
// added since the last call, dropped ones included; a second call has nothing new.
TEST(TapeLines, KeepTheNewestBeyondTheCapAndHandOutEachNewLineOnce) {
    Tape tape(3);
    for (int i = 0; i < 5; ++i)
        tape.add({std::to_string(i), i});
    ASSERT_EQ(tape.lines().size(), 3U);
    EXPECT_EQ(tape.lines().front().text, "2");
    EXPECT_EQ(tape.take_new().size(), 5U);
    EXPECT_TRUE(tape.take_new().empty());
}

// The smallest state with equality, which record compares to tell a changed step from an unchanged
// one.
struct Small {
    int a = 0;
    bool operator==(const Small&) const = default;
};

TEST(UndoLevelsTest, AStepThatChangedNothingAddsNoLevel) {
    UndoLevels<Small> levels;
    // record(before, after, label) returns false and keeps nothing when before equals after.
    EXPECT_FALSE(levels.record({1}, {1}, "x"));
    EXPECT_FALSE(levels.can_undo());
}

// undo writes the state before the step into current and returns the step's label. redo puts the
// state after it back.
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
    // A new step after an undo makes the old future unreachable, so redo returns nullopt and
    // leaves current as it is.
    levels.record(current, {9}, "k9");
    current = {9};
    EXPECT_FALSE(levels.can_redo());
    EXPECT_EQ(levels.redo(current), std::nullopt);
    EXPECT_EQ(current.a, 9);
}

// 150 steps with room for 100 drop the oldest 50, so undoing everything stops at state 50, not 0.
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
    // open_step gives a slot that takes the state before the step, and end_step keeps it as a
    // level only when the step changed something. Steps 1, 2, 4 and 5 change the state, but with a
    // cap of 3 only k2, k4 and k5 survive.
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
    // An unchanged step after an undo must not clear the redo of k5.
    levels.open_step() = current;
    EXPECT_FALSE(levels.end_step(false, "same"));
    EXPECT_TRUE(levels.can_redo());
    // A changed step drops the redo, as record does.
    levels.open_step() = current;
    current = {7};
    EXPECT_TRUE(levels.end_step(true, "k7"));
    EXPECT_FALSE(levels.can_redo());
    std::vector<std::string> labels;
    while (const auto label = levels.undo(current))
        labels.push_back(*label);
    // k1 fell off beyond the cap, so the last undo restores 1, the state before k2.
    EXPECT_EQ(labels, (std::vector<std::string>{"k7", "k4", "k2"}));
    EXPECT_EQ(current.a, 1);
}
} // namespace
} // namespace zelto
