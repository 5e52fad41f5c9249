// The tape lines and undo levels the main calculator records as keys are pressed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/commands/history_commands.h"
#include "history_fixture.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

using testing_support::HistoryFixture;

// A key that leaves the calculation unchanged adds no undo level. The window, memory, sound and
// keymap keys first leave nothing to undo. Typing "5" then makes exactly one level, and the later
// window and sound keys keep the count at 1.
TEST(HistoryCommands, AKeyThatChangedNothingAddsNoLevel) {
    HistoryFixture f;
    f.keys({Key::registers_window, Key::memories_window, Key::menu_no_sound, Key::menu_keymap});
    EXPECT_FALSE(f.history.levels.can_undo());
    f.type("5");
    EXPECT_EQ(f.history.levels.undo_count(), 1U);
    f.keys({Key::registers_window, Key::menu_own_sound});
    EXPECT_EQ(f.history.levels.undo_count(), 1U);
}

// A level keeps a copy of the register only when a key changed it: the
// levels of keys that leave it alone share one, and undo still gives it back.
TEST(HistoryCommands, LevelsShareTheRegisterWhileKeysLeaveItAlone) {
    HistoryFixture f;
    f.type("12");
    f.keys({Key::enter});
    f.type("3");
    f.keys({Key::add});
    // Typing "12", ENTER, "3" and + records one level per key that changed the calculation, so at
    // least three are expected.
    const auto levels = f.history.levels.undo_count();
    ASSERT_GE(levels, 3U);
    // Each level holds one reference to the kept register and the history holds one more. With 3
    // levels the count is 4, which shows that no level made its own copy.
    EXPECT_EQ(f.history.kept_register.use_count(), static_cast<long>(levels) + 1);

    // Snapshot taken before the payment key, which the next assertion requires to change the
    // register.
    const Register before = f.st.calc.reg;
    f.keys({Key::payment});
    ASSERT_FALSE(f.st.calc.reg == before);
    f.type("5");
    // After the register has changed, the copy the older levels share is no longer the kept one,
    // so the count falls from levels + 1 to 2.
    EXPECT_EQ(f.history.kept_register.use_count(), 2); // the newest level and the history
    // Two undos take back the typed "5" and then the payment, so the register must equal the
    // snapshot again.
    undo(f.calc, f.history);
    undo(f.calc, f.history);
    EXPECT_TRUE(f.st.calc.reg == before);
    // A single redo replays only the payment, which is enough to make the register differ from the
    // snapshot again.
    redo(f.calc, f.history);
    EXPECT_FALSE(f.st.calc.reg == before);
}

// Undo restores both the display text and the whole calculation exactly, and writes a tape line
// naming the key it took back. Redo writes its own line for the same key.
TEST(HistoryCommands, UndoShowsTheDisplayAsItWasAndSaysWhatItTookBack) {
    HistoryFixture f;
    f.type("12");
    f.keys({Key::enter});
    f.type("3");
    // The display and calculation are captured just before + so the undo can be compared against
    // them.
    const std::string before = f.display();
    const auto calc_before = f.st.calc;
    f.keys({Key::add});
    // 12 + 3 = 15, shown with the comma separator and two decimals.
    EXPECT_EQ(f.display(), "15,00");
    undo(f.calc, f.history);
    EXPECT_EQ(f.display(), before);
    EXPECT_TRUE(f.st.calc == calc_before);
    EXPECT_EQ(f.tape().back(), "Annullato: +");
    redo(f.calc, f.history);
    EXPECT_EQ(f.display(), "15,00");
    EXPECT_EQ(f.tape().back(), "Ripristinato: +");
}

// The language and US-date menu keys are kept out of undo. Undoing every level takes back the
// typed 7, so X returns to 0, yet the English caption, the "en" code, the US date flag and its "U"
// indicator all stay as set.
TEST(HistoryCommands, LanguageAndDateOrderAreNotTakenBack) {
    HistoryFixture f;
    f.type("7");
    f.keys({Key::menu_english, Key::menu_us_dates});
    // Loops until no level is left, so every level recorded after the 7 is taken back.
    while (f.history.levels.can_undo())
        undo(f.calc, f.history);
    EXPECT_EQ(f.st.display.captions["Command1_10"], ".");
    EXPECT_EQ(f.st.settings.lang_code, "en");
    EXPECT_TRUE(f.st.settings.us_date_format);
    EXPECT_EQ(f.st.display.indica.text, "U");
    EXPECT_EQ(f.st.calc.stack.reg_x, 0);
}

// The date order stays as chosen, so the dates undo brings back are written in
// it: 1 February keyed in the European order reads 02/01/2025 in the US one.
TEST(HistoryCommands, DatesUndoBringsBackAreWrittenInTheDateOrderOfNow) {
    // Keys 1, separator, 2, separator, 2025 and then the date key, so the date is entered day
    // first.
    HistoryFixture f;
    f.type("1");
    f.keys({Key::date_separator});
    f.type("2");
    f.keys({Key::date_separator});
    f.type("2025");
    f.keys({Key::date_days});
    // The European order writes day then month.
    ASSERT_EQ(f.st.calc.readout.fin_data.text, "01/02/2025");
    f.keys({Key::menu_us_dates});
    // Switching to US order rewrites the same date month first, at once.
    ASSERT_EQ(f.st.calc.readout.fin_data.text, "02/01/2025");
    // The readout is captured after the switch, so the undo is compared against the US-order text.
    const std::string shown = f.st.calc.readout.visualizzatore.text;
    // The date setting is no undo level, so this undo takes back an earlier key; the date must
    // still read in the current US order.
    undo(f.calc, f.history);
    EXPECT_TRUE(f.st.settings.us_date_format);
    EXPECT_EQ(f.st.display.indica.text, "U");
    EXPECT_EQ(f.st.calc.readout.fin_data.text, "02/01/2025");
    EXPECT_EQ(f.st.calc.readout.visualizzatore.text, shown);
    // Redo also writes the date in the current order.
    redo(f.calc, f.history);
    EXPECT_EQ(f.st.calc.readout.fin_data.text, "02/01/2025");
}

// On the tape, each entry is right-aligned with the key that follows it, and lines ending in "*"
// hold results. √15 = 3,87 at two decimals. After the decimals key writes "Decimali 4", recalling
// M2 shows the stored 3.873 as 3,8730. The store and recall keys each write one line with their
// memory digit.
TEST(HistoryCommands, TheTapeShowsEntriesOperationsAndResults) {
    HistoryFixture f;
    f.type("12");
    f.keys({Key::enter});
    f.type("3");
    f.keys({Key::add, Key::square_root, Key::store, Key::digit_2, Key::decimals, Key::digit_4,
            Key::recall, Key::digit_2, Key::sci});
    EXPECT_EQ(f.tape(), (std::vector<std::string>{
                            "               12,00 ENT",
                            "                3,00 +",
                            "               15,00 *",
                            "               15,00 /\u00afx",
                            "                3,87 *",
                            "                3,87 M2=",
                            "Decimali 4",
                            "              3,8730 \u2190M2",
                            "                 SCI",
                        }));
}

// Keys a random run draws from: numbers, stack and arithmetic, memories,
// decimals and the register.
const std::vector<Key> random_keys = {
    Key::digit_0,        Key::digit_1,       Key::digit_5,  Key::digit_9,        Key::decimal_point,
    Key::enter,          Key::add,           Key::subtract, Key::multiply,       Key::divide,
    Key::percent,        Key::square_root,   Key::inverse,  Key::change_sign,    Key::roll_down,
    Key::swap_xy,        Key::last_x,        Key::clear_x,  Key::delete_last,    Key::store,
    Key::recall,         Key::decimals,      Key::sci,      Key::date_separator, Key::payment,
    Key::date_days,      Key::rate,          Key::run,      Key::forward,        Key::backward,
    Key::clear_register, Key::percent_total, Key::power,    Key::integer_part,
};

// Parameterized by the random seed, so each seed is a separate reproducible run.
class RandomRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomRun, UndoingEveryStepGivesTheStartAndRedoingEveryStepTheEnd) {
    HistoryFixture f;
    // Room for 5000 levels, more than the 2000 keys pressed, so every key that made a level can
    // still be taken back.
    f.history.levels = UndoLevels<UndoPoint>(5000);
    // Seeding from the parameter makes each run repeat the same key sequence.
    std::mt19937 random(GetParam());
    // The distribution is inclusive at both ends, hence size - 1.
    std::uniform_int_distribution<std::size_t> pick(0, random_keys.size() - 1);
    // The start and end states are captured as values, to be compared after undoing and redoing
    // everything.
    const Calculation start = f.st.calc;
    const std::string start_display = f.display();
    for (int i = 0; i < 2000; ++i)
        f.keys({random_keys[pick(random)]});
    const Calculation end = f.st.calc;
    const std::string end_display = f.display();

    // Every level takes something back: no undo leaves the calculation and the display as they
    // were.
    while (f.history.levels.can_undo()) {
        // Snapshots before each undo, so a level that restores nothing visible is caught.
        const Calculation before = f.st.calc;
        const MainDisplay shown = f.st.display;
        undo(f.calc, f.history);
        EXPECT_FALSE(f.st.calc == before && f.st.display == shown);
    }
    // The parts are compared first so that a failure names the part that differs before the whole
    // is compared.
    EXPECT_TRUE(f.st.calc.entry == start.entry);
    EXPECT_TRUE(f.st.calc.stack == start.stack);
    EXPECT_TRUE(f.st.calc.memories == start.memories);
    EXPECT_TRUE(f.st.calc.dates == start.dates);
    EXPECT_TRUE(f.st.calc.reg == start.reg);
    EXPECT_TRUE(f.st.calc == start);
    EXPECT_EQ(f.display(), start_display);

    // Redoing every level must replay the run to its exact end state and display.
    while (f.history.levels.can_redo())
        redo(f.calc, f.history);
    EXPECT_TRUE(f.st.calc.stack == end.stack);
    EXPECT_TRUE(f.st.calc.reg == end.reg);
    EXPECT_TRUE(f.st.calc == end);
    EXPECT_EQ(f.display(), end_display);
}

// Each seed listed here gives one instance of the random run.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, ::testing::Values(1U, 2U, 3U, 17U, 2026U));

// The complex calculator's own undo over random keys and typed operands: its
// stack, last value, memories and fields come back, and its lines are on the tape.
const std::vector<CplxKey> random_complex_keys = {
    CplxKey::enter,
    CplxKey::add,
    CplxKey::subtract,
    CplxKey::multiply,
    CplxKey::divide,
    CplxKey::reciprocal,
    CplxKey::square,
    CplxKey::square_root,
    CplxKey::power,
    CplxKey::exp,
    CplxKey::ln,
    CplxKey::log10,
    CplxKey::swap,
    CplxKey::roll_down,
    CplxKey::last_value,
    CplxKey::clear_entry,
    CplxKey::polar,
    CplxKey::cartesian,
    CplxKey::dms,
    CplxKey::store_prefix,
    CplxKey::recall_prefix,
    CplxKey::memory_a,
    CplxKey::memory_b,
    CplxKey::memory_c,
    CplxKey::memory_d,
    function_key(0),
    function_key(5),
    function_key(11),
    function_key(17),
    function_key(23),
    CplxKey::more_functions,
    CplxKey::compact,
};

class RandomComplexRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomComplexRun, UndoingEveryStepGivesTheStartAndRedoingEveryStepTheEnd) {
    // A loaded and activated complex window in Italian separators, with its own history and tape
    // kept apart from the main calculator.
    CalcState st;
    ComplexWindow w;
    RecordingPlatform fx;
    CplxSession s{st, w, fx, italian_separators()};
    cplx_load(s, false, false);
    cplx_activate(s);
    ComplexHistory history;
    // 5000 levels, above the 2000 steps, so nothing recorded is lost before the undo pass.
    history.levels = UndoLevels<ComplexUndoPoint>(5000);
    Tape tape;
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<std::size_t> pick(0, random_complex_keys.size() - 1);
    // Operands from -99 to 99, typed as text into the field.
    std::uniform_int_distribution<int> number(-99, 99);
    const ComplexWindow start = w;
    // Counts the tape lines and levels that the steps should produce, to check against the history
    // and the tape.
    std::size_t taped = 0, levels = 0;
    for (int i = 0; i < 2000; ++i) {
        // A number typed into the main field of the form shown, now and then.
        if (i > 0 && random() % 3 == 0) {
            // Polar form has its main value in the vettore field, every other form in reale.
            const OperandField field = w.view.fields.form == EntryForm::polar
                                           ? OperandField::vettore
                                           : OperandField::reale;
            // Entered, edited, then left: the same order a window gives, so the value is taken
            // when the field is left.
            cplx_on_field_entered(s, field);
            cplx_on_field_edited(s, field, std::to_string(number(random)));
            cplx_on_field_left(s, field);
        }
        const Step step = cplx_press_recorded(s, history, tape, random_complex_keys[pick(random)]);
        // A key that changed the calculator writes one line; a refused key writes its refusal.
        taped += step.refused() || step.changed ? 1U : 0U;
        // Only a change adds a level; a refused key writes a tape line but no level.
        levels += step.changed ? 1U : 0U;
    }
    const ComplexWindow end = w;
    // More than 1000 levels out of 2000 steps ensures the undo pass below covers a long history.
    EXPECT_GT(history.levels.undo_count(), 1000U);
    EXPECT_EQ(history.levels.undo_count(), levels);
    EXPECT_EQ(tape.lines().size(), taped);

    // Undo every level; the layout flags checked afterwards stay as they were at the end.
    while (history.levels.can_undo())
        cplx_undo(s, history, tape);
    EXPECT_TRUE(w.calc.cplx_modulus == start.calc.cplx_modulus);
    EXPECT_TRUE(w.calc.cplx_angle == start.calc.cplx_angle);
    EXPECT_TRUE(w.calc.cplx_memories == start.calc.cplx_memories);
    EXPECT_TRUE(w.view.fields == start.view.fields);
    EXPECT_TRUE(w.view.stack == start.view.stack);
    // The window's layout is not taken back.
    EXPECT_EQ(w.calc.compact_layout, end.calc.compact_layout);
    EXPECT_EQ(w.calc.more_functions, end.calc.more_functions);

    while (history.levels.can_redo())
        cplx_redo(s, history, tape);
    // After redoing everything the whole calculation, layout included, matches the end.
    EXPECT_TRUE(w.calc == end.calc);
    EXPECT_TRUE(w.view.fields == end.view.fields);
    EXPECT_TRUE(w.view.stack == end.view.stack);
}

// Each seed gives one reproducible instance of the complex run.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomComplexRun, ::testing::Values(1U, 5U, 2026U));

// A complex-window tape entry shows the value in the form of the window followed by the key's
// name. The first cart press writes level zero as 0,00 + 0,00 i.
TEST(ComplexHistory, TheTapeShowsTheKeyAndLevelZeroInTheWindowsForm) {
    CalcState st;
    ComplexWindow w;
    RecordingPlatform fx;
    CplxSession s{st, w, fx, italian_separators()};
    cplx_load(s, false, false);
    ComplexHistory history;
    Tape tape;
    // Each typed operand goes through enter, edit and leave, the way the window's field events
    // arrive.
    const auto type = [&](OperandField field, const char* text) {
        cplx_on_field_entered(s, field);
        cplx_on_field_edited(s, field, text);
        cplx_on_field_left(s, field);
    };
    cplx_press_recorded(s, history, tape, CplxKey::cartesian);
    type(OperandField::reale, "3");
    type(OperandField::immaginario, "4");
    cplx_press_recorded(s, history, tape, CplxKey::enter);
    type(OperandField::reale, "1");
    type(OperandField::immaginario, "-2");
    // (3 + 4i)(1 − 2i) = 3 − 6i + 4i + 8 = 11 − 2i, taped as "11,00 - 2,00 i  x".
    cplx_press_recorded(s, history, tape, CplxKey::multiply);
    // The polar form of 11 − 2i: modulus √125 ≈ 11,18 and angle atan2(−2, 11) ≈ −10,30°.
    cplx_press_recorded(s, history, tape, CplxKey::polar);
    cplx_undo(s, history, tape);
    std::vector<std::string> lines;
    for (const auto& line : tape.lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0,00 + 0,00 i  cart", "3,00 + 4,00 i  entra", "11,00 - 2,00 i  x",
                         "11,18 \u2220 -10,30\u00b0  polar", "Annullato: polar"}));
    // Undoing the polar key also puts the window back into cartesian form.
    EXPECT_EQ(w.view.fields.form, EntryForm::cartesian);
}

} // namespace
} // namespace zelto
