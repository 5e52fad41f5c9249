// The complex calculator's operand fields, memories and clipboard keys, and
// the display texts of its numbers.

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/complex/complex_display.h"
#include "core/complex/complex_memory.h"
#include "core/complex/operand_entry.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

using F = OperandField;

// Levels 100 to 107 at angle 0, so lifts show.
ComplexCalc numbered_stack() {
    ComplexCalc c;
    for (int i = 0; i < ComplexCalc::levels; ++i)
        c.cplx_modulus[i] = 100 + i;
    return c;
}

// Copies the eight moduli into one array so a single EXPECT_EQ compares the whole stack against
// unlifted or lifted.
std::array<double, 8> moduli(const ComplexCalc& c) {
    std::array<double, 8> m{};
    for (int i = 0; i < 8; ++i)
        m[i] = c.cplx_modulus[i];
    return m;
}

constexpr std::array<double, 8> unlifted = {100, 101, 102, 103, 104, 105, 106, 107};
// After one lift, level 0 is copied into level 1, every other level has moved up one, and the 107
// from level 7 is gone.
constexpr std::array<double, 8> lifted = {100, 100, 101, 102, 103, 104, 105, 106};

// Two decimals, fixed form and Italian separators, so stack labels read like "3,00".
ComplexView italian_view() {
    ComplexView v;
    v.display = {2, false, italian_separators()};
    return v;
}

// Only the four main fields lift, and only on their first edit while armed: the three edits copy
// level 0 up once, and the field ends with the last text keyed. A main-field edit sets
// entry_edited and clears lift_armed. The gradi and secondi fields leave the stack, entry_edited
// and lift_armed as they found them.
TEST(ComplexEntry, KeyingIntoAMainFieldLiftsOnlyWhenArmedAndOnlyOnce) {
    struct Case {
        F field;
        bool armed;
        std::array<double, 8> levels;
    } const cases[] = {
        {F::vettore, true, lifted},     {F::angolo, true, lifted},     {F::reale, true, lifted},
        {F::immaginario, true, lifted}, {F::vettore, false, unlifted}, {F::reale, false, unlifted},
        {F::gradi, true, unlifted},     {F::secondi, true, unlifted},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.field));
        auto c = numbered_stack();
        auto v = italian_view();
        c.lift_armed = k.armed;
        // Three edits in a row; a second lift would leave 100 in levels 0 to 2, so matching lifted
        // shows the lift happened once.
        for (const char* keyed : {"7", "72", "7"})
            cplx_field_edited(c, v, k.field, keyed);
        EXPECT_EQ(moduli(c), k.levels);
        EXPECT_EQ(field_text(v.fields, k.field), "7");
        const bool main = k.field == F::vettore || k.field == F::angolo || k.field == F::reale ||
                          k.field == F::immaginario;
        EXPECT_EQ(c.entry_edited, main);
        EXPECT_EQ(c.lift_armed, !main && k.armed);
    }
}

// The keyed text "1,5e" is shown unparsed. A vettore or reale edit replaces the x label of level
// 0, an immaginario edit replaces the y label, and an angolo edit changes neither.
TEST(ComplexEntry, AnEditEchoesInTheLevelZeroLabelsUntilTheFieldIsLeft) {
    struct Case {
        F field;
        const char* x;
        const char* y;
    } const cases[] = {
        {F::vettore, "1,5e", "old y"},
        {F::reale, "1,5e", "old y"},
        {F::immaginario, "old x", "1,5e"},
        {F::angolo, "old x", "old y"},
    };
    for (const auto& k : cases) {
        ComplexCalc c;
        auto v = italian_view();
        v.stack.x[0] = "old x";
        v.stack.y[0] = "old y";
        cplx_field_edited(c, v, k.field, "1,5e");
        EXPECT_EQ(v.stack.x[0], k.x);
        EXPECT_EQ(v.stack.y[0], k.y);
    }
}

TEST(ComplexEntry, LeavingAnEditedFieldTakesOnlyThatFieldOver) {
    struct Case {
        EntryForm form;
        F field;
        const char* keyed;
        double modulus;
        double angle;
    } const cases[] = {
        {EntryForm::polar, F::vettore, "12", 12, 30},
        // A number edited in the regional form the fields show is read whole;
        // a text that is not wholly a number keeps the plain reading.
        {EntryForm::polar, F::vettore, "1,5", 1.5, 30},
        {EntryForm::polar, F::vettore, "2180,24", 2180.24, 30},
        {EntryForm::polar, F::vettore, "2.180,24", 2180.24, 30},
        {EntryForm::polar, F::vettore, "1,5x", 1, 30},
        {EntryForm::polar, F::vettore, "12.5", 12.5, 30},
        {EntryForm::polar, F::angolo, "-22,5", 2, -22.5},
        {EntryForm::polar, F::vettore, "-4", -4, 30},
        {EntryForm::polar, F::angolo, "45", 2, 45},
        // Real keyed 3 beside the imaginary text 4 already held.
        {EntryForm::cartesian, F::reale, "3", 5, 53.13010235415598},
        {EntryForm::cartesian, F::reale, "-4", -5.656854249492381, -45},
        {EntryForm::cartesian, F::immaginario, "0", 3, 0},
        {EntryForm::cartesian, F::immaginario, "-3", 4.242640687119285, -45},
        {EntryForm::cartesian, F::immaginario, "-3,0", 4.242640687119285, -45},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.keyed);
        ComplexCalc c;
        c.cplx_modulus[0] = 2;
        c.cplx_angle[0] = 30;
        c.text_modulus = " 2";
        c.text_angle = " 30";
        c.text_real = " 3";
        c.text_imag = " 4";
        auto v = italian_view();
        v.fields.form = k.form;
        // The value reaches level 0 only on leaving; the edit before it sets the field text and
        // entry_edited.
        cplx_field_edited(c, v, k.field, k.keyed);
        cplx_field_left(c, v, k.field);
        EXPECT_NEAR(c.cplx_modulus[0], k.modulus, 1e-12);
        EXPECT_NEAR(c.cplx_angle[0], k.angle, 1e-12);
        EXPECT_FALSE(c.entry_edited);
        // The other text of the pair stays for the next commit.
        if (k.field != F::angolo) EXPECT_EQ(c.text_angle, " 30");
        if (k.field != F::immaginario) EXPECT_EQ(c.text_imag, " 4");
    }
}

// Without a preceding edit, leaving commits nothing even though the fields hold "55" against the
// stored " 9": the stack, the modulus text and the stack labels all stay.
TEST(ComplexEntry, LeavingAnUneditedFieldChangesNothing) {
    for (const F field : {F::vettore, F::angolo, F::reale, F::immaginario}) {
        auto c = numbered_stack();
        c.text_modulus = " 9";
        auto v = italian_view();
        v.fields.vettore = v.fields.reale = "55";
        v.stack.x[3] = "kept";
        cplx_field_left(c, v, field);
        EXPECT_EQ(moduli(c), unlifted);
        EXPECT_EQ(c.text_modulus, " 9");
        EXPECT_EQ(v.stack.x[3], "kept");
    }
}

TEST(ComplexEntry, CartesianKeyingGivesThreePlusFourI) {
    auto c = numbered_stack();
    c.lift_armed = true;
    auto v = italian_view();
    // Choosing the cartesian form moves the focus to the real-part field.
    cplx_select_form(c, v, EntryForm::cartesian);
    EXPECT_EQ(v.focus, F::reale);
    // The first edit lifts, because lift_armed is set, and then disarms. The imaginary edit after
    // it does not lift again, which leaves 100 and 101 in levels 1 and 2.
    cplx_field_edited(c, v, F::reale, "3");
    cplx_field_left(c, v, F::reale);
    cplx_field_edited(c, v, F::immaginario, "4");
    cplx_field_left(c, v, F::immaginario);
    EXPECT_DOUBLE_EQ(c.cplx_modulus[0], 5);
    EXPECT_NEAR(c.cplx_angle[0], 53.130102354156, 1e-12);
    EXPECT_EQ(c.cplx_modulus[1], 100);
    EXPECT_EQ(c.cplx_modulus[2], 101);
    // Labels follow the form: level 0 reads real 3 and imaginary 4, and level 1, which holds 100
    // at angle 0, reads real 100.
    EXPECT_EQ(v.stack.x[0], "3,00");
    EXPECT_EQ(v.stack.y[0], "4,00");
    EXPECT_EQ(v.stack.x[1], "100,00");
}

// Degrees, minutes and seconds come from the angle text. 30.51 gives 30 degrees and 30.6 minutes,
// so 30 minutes and 36 seconds. A negative angle floors the degrees, so -30.5 is -31 plus 30
// minutes. 10.12345 gives 7.407 minutes and 24.42 seconds, shown as 24. An empty text reads 0, and
// 360 is not reduced.
TEST(ComplexEntry, DmsFieldsFollowTheAngle) {
    struct Case {
        const char* angle;
        const char* g;
        const char* p;
        const char* s;
    } const cases[] = {
        {"30.51", "30", "30", "36"}, {"-30.5", "-31", "30", "0"}, {"10.12345", "10", "7", "24"},
        {"0", "0", "0", "0"},        {"", "0", "0", "0"},         {"-.25", "-1", "45", "0"},
        {"360", "360", "0", "0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.angle);
        ComplexCalc c;
        auto v = italian_view();
        c.text_angle = k.angle;
        cplx_field_left(c, v, F::angolo); // not edited: only the refresh
        EXPECT_EQ(v.fields.gradi, k.g);
        EXPECT_EQ(v.fields.primi, k.p);
        EXPECT_EQ(v.fields.secondi, k.s);
    }
}

// While the angle is being edited, the DMS fields keep the old 30.5 (30 minutes); leaving commits
// 45.75, and the fields then read 45 degrees 45 minutes.
TEST(ComplexEntry, AnAngleEditShowsTheOldAngleInTheDmsFieldsUntilLeft) {
    ComplexCalc c;
    c.text_angle = " 30.5";
    auto v = italian_view();
    cplx_field_edited(c, v, F::angolo, "45.75");
    EXPECT_EQ(v.fields.primi, "30");
    cplx_field_left(c, v, F::angolo);
    EXPECT_EQ(v.fields.gradi, "45");
    EXPECT_EQ(v.fields.primi, "45");
    EXPECT_EQ(c.cplx_angle[0], 45.75);
}

// Leaving a DMS field rebuilds the angle as degrees + minutes/60 + seconds/3600. 45 30 0 gives
// 45.5 and empty fields read 0. An unreadable "x" reads 0, so 36 seconds alone add .01. -31 30 0
// gives -30.5 because the minutes add to the negative degrees. Minutes read the regional decimal
// separator, so "30,5" in Italian and "30.5" in English both give 45.508333.
TEST(ComplexEntry, LeavingADmsFieldRebuildsTheAngle) {
    struct Case {
        Regional regional;
        const char* g;
        const char* p;
        const char* s;
        double angle;
    } const cases[] = {
        {italian_separators(), "45", "30", "0", 45.5},
        {italian_separators(), "45", "", "", 45},
        {italian_separators(), "45", "x", "36", 45.01},
        {italian_separators(), "45", "30,5", "", 45.508333333333333},
        {english_separators(), "45", "30.5", "", 45.508333333333333},
        {italian_separators(), "-31", "30", "0", -30.5},
        {italian_separators(), "10", "7", "24", 10.123333333333333},
        // Degrees use the plain reader: a comma ends the number.
        {italian_separators(), "45,9", "0", "0", 45},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.g) + " " + k.p + " " + k.s);
        auto c = numbered_stack();
        c.lift_armed = true;
        auto v = italian_view();
        // Only the separators change per case; they decide how the minutes text is read.
        v.display.regional = k.regional;
        v.fields.gradi = k.g;
        v.fields.primi = k.p;
        v.fields.secondi = k.s;
        cplx_field_left(c, v, F::secondi);
        EXPECT_NEAR(c.cplx_angle[0], k.angle, 1e-12);
        // The rebuilt angle is also written into text_angle, which the next commit reads.
        EXPECT_NEAR(cplx_value(c.text_angle), k.angle, 1e-12);
        EXPECT_FALSE(c.entry_edited);
        // The changed angle field counts as a keyed edit and lifts.
        EXPECT_EQ(moduli(c), lifted);
    }
}

// DMS fields refreshed from " 45.5" agree with that angle, so leaving primi commits nothing: no
// lift happens and lift_armed stays set.
TEST(ComplexEntry, LeavingDmsFieldsThatMatchTheAngleDoesNotLift) {
    auto c = numbered_stack();
    c.lift_armed = true;
    c.text_angle = " 45.5";
    auto v = italian_view();
    v.fields.angolo = " 45.5";
    cplx_refresh_dms(c.text_angle, v.fields);
    cplx_field_left(c, v, F::primi);
    EXPECT_EQ(moduli(c), unlifted);
    EXPECT_TRUE(c.lift_armed);
}

TEST(ComplexEntry, ClearKeyEmptiesTheFieldsLiftsOnceAndKeepsTheTexts) {
    auto c = numbered_stack();
    c.lift_armed = true;
    c.text_angle = " 30";
    auto v = italian_view();
    cplx_show_operand(c, v);
    // Clearing empties all eight operand fields and both level-0 labels, lifts once because
    // lift_armed was set, and marks the entry edited, yet text_angle keeps " 30".
    cplx_clear_entry(c, v);
    for (const auto* t :
         {&v.fields.vettore, &v.fields.angolo, &v.fields.reale, &v.fields.immaginario,
          &v.fields.vet, &v.fields.ang, &v.fields.ics, &v.fields.ips})
        EXPECT_EQ(*t, "");
    EXPECT_EQ(moduli(c), lifted);
    EXPECT_TRUE(c.entry_edited);
    EXPECT_EQ(v.stack.x[0], "");
    EXPECT_EQ(v.stack.y[0], "");
    EXPECT_EQ(c.text_angle, " 30");
    // A modulus keyed next keeps the previous angle text.
    cplx_field_edited(c, v, F::vettore, "3");
    cplx_field_left(c, v, F::vettore);
    EXPECT_EQ(c.cplx_modulus[0], 3);
    EXPECT_EQ(cplx_value(c.text_angle), 30);
}

TEST(ComplexEntry, EnteringAFieldSelectsAllItsText) {
    OperandFields f;
    f.primi = "30";
    f.vettore = "1.234,5";
    // The selection starts at 0 and covers every character, separators included: 2 for "30", 7 for
    // "1.234,5".
    EXPECT_EQ(cplx_enter_field(f, F::primi).length, 2u);
    EXPECT_EQ(cplx_enter_field(f, F::vettore).length, 7u);
    EXPECT_EQ(cplx_enter_field(f, F::vettore).start, 0u);
}

// With no prefix a memory key does nothing. A store prefix copies level 0 into the memory and
// lifts. The Mem A B values show the store mode still on for the next key, which lifts and stores
// 100 again. A recall prefix lifts and puts the memory at level 0: 0 for the unused memory C.
TEST(ComplexMemory, StoreAndRecall) {
    struct Step {
        CplxMemMode prefix; // none: no prefix pressed before the key
        int memory;
    };
    struct Case {
        const char* name;
        std::array<Step, 3> steps;
        int steps_used;
        std::array<double, 8> levels;
        std::array<double, 4> memory_moduli;
    } const cases[] = {
        {"A alone", {{{CplxMemMode::none, 0}}}, 1, unlifted, {0, 0, 0, 0}},
        {"Mem A", {{{CplxMemMode::store, 0}}}, 1, lifted, {100, 0, 0, 0}},
        {"Mem A B",
         {{{CplxMemMode::store, 0}, {CplxMemMode::none, 1}}},
         2,
         {100, 100, 100, 101, 102, 103, 104, 105},
         {100, 100, 0, 0}},
        {"Ric C",
         {{{CplxMemMode::recall, 2}}},
         1,
         {0, 100, 101, 102, 103, 104, 105, 106},
         {0, 0, 0, 0}},
        {"Mem A, Ric A",
         {{{CplxMemMode::store, 0}, {CplxMemMode::recall, 0}}},
         2,
         {100, 100, 100, 101, 102, 103, 104, 105},
         {100, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = numbered_stack();
        auto v = italian_view();
        for (int i = 0; i < k.steps_used; ++i) {
            if (k.steps[i].prefix != CplxMemMode::none) cplx_mem_prefix(c, v, k.steps[i].prefix);
            cplx_memory_key(c, v, k.steps[i].memory);
        }
        EXPECT_EQ(moduli(c), k.levels);
        // .first is compared with the modulus column; a memory pair holds modulus then angle, as
        // the {-2, 30} in the next test.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.cplx_memories[i].first, k.memory_moduli[i]) << i;
    }
}

// The memory {-2, 30} comes back as 2 at 210 in polar form and stays -2 at 30 in cartesian form;
// both are -1.732 - 1i, shown as "-1,73" and "-1,00". Recall also arms the lift and clears the
// entry_edited that was set.
TEST(ComplexMemory, RecallGivesTheSameNumberInEitherForm) {
    struct Case {
        EntryForm form;
        double modulus;
        double angle;
    } const cases[] = {
        {EntryForm::polar, 2, 210},
        {EntryForm::cartesian, -2, 30}, // signed like a cartesian commit
    };
    for (const auto& k : cases) {
        ComplexCalc c;
        c.cplx_memories[1] = {-2, 30};
        c.entry_edited = true;
        auto v = italian_view();
        v.fields.form = k.form;
        cplx_mem_prefix(c, v, CplxMemMode::recall);
        cplx_memory_key(c, v, 1);
        EXPECT_NEAR(c.cplx_modulus[0], k.modulus, 1e-12);
        EXPECT_NEAR(c.cplx_angle[0], k.angle, 1e-12);
        EXPECT_TRUE(c.lift_armed);
        EXPECT_FALSE(c.entry_edited);
        EXPECT_EQ(v.fields.reale, "-1,73");
        EXPECT_EQ(v.fields.immaginario, "-1,00");
    }
}

// Modulus and angle are copied from level 0 with a leading blank and no leading zero, as " 5" and
// " .5". The real and imaginary parts are copied as their stored texts, so "3,5x" and an empty
// text go in unchanged, replacing "old".
TEST(ComplexClipboard, CopyWritesPlainText) {
    struct Case {
        CplxPart part;
        const char* text;
    } const cases[] = {
        {CplxPart::modulus, " 5"},
        {CplxPart::angle, " .5"},
        {CplxPart::real, "3,5x"},
        {CplxPart::imag, ""},
    };
    for (const auto& k : cases) {
        ComplexCalc c;
        c.cplx_modulus[0] = 5;
        c.cplx_angle[0] = 0.5;
        c.text_real = "3,5x";
        auto v = italian_view();
        RecordingPlatform p;
        p.clipboard = "old";
        cplx_copy(c, v, k.part, p);
        EXPECT_EQ(p.clipboard, k.text);
    }
}

// A paste is read as far as it is a number: "12abc" gives 12, "1,5" gives 1 and "abc" gives 0, and
// the field then shows " 12", " 1" or " 0". A real-part paste sets the text "7,5" without changing
// level 0. In every case level 1 keeps 101 and lift_armed stays set; with no clipboard text
// nothing changes and entry_edited stays false.
TEST(ComplexClipboard, PasteIsAnEditThatNeverLifts) {
    struct Case {
        CplxPart part;
        std::optional<std::string> clip;
        double modulus;
        double angle;
        const char* field;
        bool edited;
    } const cases[] = {
        {CplxPart::modulus, "12abc", 12, 30, " 12", true},
        {CplxPart::modulus, "1,5", 1, 30, " 1", true},
        {CplxPart::modulus, "abc", 0, 30, " 0", true},
        {CplxPart::angle, "-45", 100, -45, "-45", true},
        {CplxPart::real, "7,5", 100, 30, "7,5", true},
        {CplxPart::modulus, std::nullopt, 100, 30, "keyed", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.clip.value_or("no text"));
        auto c = numbered_stack();
        c.cplx_angle[0] = 30;
        c.lift_armed = true;
        auto v = italian_view();
        v.fields.vettore = v.fields.angolo = v.fields.reale = "keyed";
        RecordingPlatform p;
        p.clipboard = k.clip;
        cplx_paste(c, v, k.part, p);
        EXPECT_EQ(c.cplx_modulus[0], k.modulus);
        EXPECT_EQ(c.cplx_angle[0], k.angle);
        EXPECT_EQ(c.cplx_modulus[1], 101);
        EXPECT_TRUE(c.lift_armed);
        EXPECT_EQ(c.entry_edited, k.edited);
        // The field each part is pasted into; the modulus part also covers the no-text case.
        const F field = k.part == CplxPart::angle  ? F::angolo
                        : k.part == CplxPart::real ? F::reale
                                                   : F::vettore;
        EXPECT_EQ(field_text(v.fields, field), k.field);
    }
}

TEST(ComplexDisplay, NumbersUseTheComplexThreshold) {
    struct Case {
        double v;
        int decimals;
        bool sci;
        const char* text;
    } const cases[] = {
        {9999999999999.99, 2, false, "9.999.999.999.999,99"},
        {1e13, 2, false, "1,00E+13"},
        {-9999e9, 2, false, "-9.999.000.000.000,00"},
        {-9999.5e9, 2, false, "-1,00E+13"},
        {0.01, 2, false, "1,00E-02"},
        {0.011, 2, false, "0,01"},
        {5e-11, 2, false, "0,00"},
        {-5e-11, 0, true, "0,00E00"},
        {999999999999999, 0, false, "999.999.999.999.999,"},
        {1e15, 0, false, "1,00E+15"},
        {123.456, 9, false, "123,456000000"},
        {1e6, 9, false, "1,00E+06"},
        {2.5, 2, true, "2,50E+00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(cplx_format(k.v, {k.decimals, k.sci, italian_separators()}), k.text);
    }
}

TEST(ComplexDisplay, StackLabelsFollowTheEntryForm) {
    ComplexCalc c;
    // Set so that level 1's angle converts from degrees: the cartesian labels read 0 and 2 for 2
    // at 90.
    c.deg_to_rad = degrees_to_radians();
    c.cplx_modulus[0] = -2;
    c.cplx_modulus[1] = 2;
    c.cplx_angle[1] = 90;
    const CplxDisplaySettings s{2, false, italian_separators()};
    CplxStackLabels polar, cart;
    cplx_show_stack(c, EntryForm::polar, s, polar);
    cplx_show_stack(c, EntryForm::cartesian, s, cart);
    // A negative modulus at angle 0 reads the same in both forms: -2,00 and 0,00.
    EXPECT_EQ(polar.x[0], "-2,00");
    EXPECT_EQ(polar.y[0], "0,00");
    EXPECT_EQ(cart.x[0], "-2,00");
    EXPECT_EQ(cart.y[0], "0,00");
    EXPECT_EQ(polar.x[1], "2,00");
    EXPECT_EQ(polar.y[1], "90,00");
    EXPECT_EQ(cart.x[1], "0,00");
    EXPECT_EQ(cart.y[1], "2,00");
    EXPECT_EQ(cart.x[7], "0,00");
}

} // namespace
} // namespace zelto
