// Copy and paste of X as plain number text.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::Levels;

TEST(CalcClipboard, CopyWritesPlainNumberText) {
    // Each case pairs a value of X with the exact clipboard text: a leading space for zero and
    // positive values, a minus for negatives, no zero before the point, and a point whatever the
    // regional separators; 1/3 keeps fifteen significant digits, and from 1e15 on, as for 1e-5,
    // the E form has a sign and at least two exponent digits.
    struct Case {
        double x;
        const char* text;
    } const cases[] = {
        {1234.5, " 1234.5"}, {-0.25, "-.25"},
        {0, " 0"},           {0.5, " .5"},
        {-7, "-7"},          {1e15, " 1E+15"},
        {1e-5, " 1E-05"},    {-2.5e-7, "-2.5E-07"},
        {1e300, " 1E+300"},  {1.0 / 3, " .333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CalcFixture f;
        // The other levels, last_x, the entry state and the old clipboard text are seeded with
        // markers, so the checks below prove copy only replaces the clipboard.
        f.set_levels({c.x, 2, 3, 4, 5, 6, 7, 8});
        f.st.calc.last_x = 9;
        f.st.calc.entry.entry_state = EntryState::number_entry;
        f.fx.clipboard = "old";
        f.press({Key::copy});
        EXPECT_EQ(f.fx.clipboard, c.text);
        // Copy reads X without lifting or dropping any level.
        EXPECT_EQ(f.levels(), (Levels{c.x, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(f.st.calc.last_x, 9);
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::number_entry);
    }
}

// ENTER, then "12,5" keyed with the regional comma, is copied with a point as " 12.5"; the 6 keyed
// afterwards extends the same entry to 12.56, so copy does not end number entry.
TEST(CalcClipboard, CopyMidEntryTakesTheKeyedValue) {
    CalcFixture f;
    f.press({Key::enter});
    f.type("12,5");
    f.press({Key::copy});
    EXPECT_EQ(f.fx.clipboard, " 12.5");
    f.type("6");
    EXPECT_EQ(f.st.calc.stack.reg_x, 12.56);
}

// X holds 3 with 2, 1 and 0 above it before each paste.
TEST(CalcClipboard, Paste) {
    // Each case gives the clipboard text, the X expected after paste and the display expected with
    // italian separators.
    struct Case {
        std::optional<std::string> text;
        double x;
        const char* display;
    } const cases[] = {
        {"12.5", 12.5, "12,50"},
        {"  -2.5E3", -2500, "-2.500,00"},
        {"+.75", 0.75, "0,75"},
        {"abc", 0, "0,00"},
        {"123/4", 123, "123,00"},
        // Read whole as a plain number, so taken as such.
        {"1.234", 1.234, "1,23"},
        // The plain reading stops short; the regional form takes the whole text.
        {"1.234,56", 1234.56, "1.234,56"},
        {"12,5", 12.5, "12,50"},
        {" 1.234.567,8", 1234567.8, "1.234.567,80"},
        {"-1.234,5E2", -123450, "-123.450,00"},
        // Neither reading takes it whole: the plain reading stands.
        {"1,234.56", 1, "1,00"},
        {"1.23,4", 1.23, "1,23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.text);
        CalcFixture f;
        // Paste lifts only the first four levels: 3, 2, 1 move up, the 0 is lost and the four
        // levels after it keep 5 to 8.
        f.set_levels({3, 2, 1, 0, 5, 6, 7, 8});
        f.st.calc.last_x = 9;
        f.fx.clipboard = c.text;
        // Text that reads as no number pastes 0 ("abc"), and a number followed by other characters
        // keeps only its leading part ("123/4" gives 123).
        f.press({Key::paste});
        EXPECT_EQ(f.levels(), (Levels{c.x, 3, 2, 1, 5, 6, 7, 8}));
        EXPECT_EQ(f.display(), c.display);
        // Paste leaves last_x as it was.
        EXPECT_EQ(f.st.calc.last_x, 9);
    }
}

// With no clipboard text, paste still lifts, so X is duplicated into Y (3, 3, 2, 1) and the
// display keeps its earlier text.
TEST(CalcClipboard, PasteWithoutTextOnlyLifts) {
    CalcFixture f;
    f.press({Key::enter});
    f.set_levels({3, 2, 1, 0, 5, 6, 7, 8});
    const std::string shown = f.display();
    f.fx.clipboard.reset();
    f.press({Key::paste});
    EXPECT_EQ(f.levels(), (Levels{3, 3, 2, 1, 5, 6, 7, 8}));
    EXPECT_EQ(f.display(), shown);
}

// From either entry state, the 7 keyed after a paste overwrites the pasted 12.5 instead of lifting
// it again.
TEST(CalcClipboard, NumberKeyedAfterPasteReplacesIt) {
    for (EntryState state : {EntryState::start, EntryState::number_entry}) {
        SCOPED_TRACE(static_cast<int>(state));
        CalcFixture f;
        f.set_levels({3, 2, 1, 0, 0, 0, 0, 0});
        f.st.calc.entry.entry_state = state;
        f.fx.clipboard = "12.5";
        f.press({Key::paste});
        f.type("7");
        EXPECT_EQ(f.levels(), (Levels{7, 3, 2, 1, 0, 0, 0, 0}));
    }
}

// ENTER copies 3 into Y; paste still lifts, so 12.5 lands above 3, 3, 2 and the old 1 is lost.
TEST(CalcClipboard, PasteLiftsEvenAfterEnter) {
    CalcFixture f;
    f.set_levels({3, 2, 1, 0, 0, 0, 0, 0});
    f.press({Key::enter});
    f.fx.clipboard = "12.5";
    f.press({Key::paste});
    EXPECT_EQ(f.levels(), (Levels{12.5, 3, 3, 2, 0, 0, 0, 0}));
}

// With english separators the comma groups and the point is decimal: "1,234.56" reads whole,
// "-3,000" reads as -3000, but "1,2345" has four digits after the comma and stops there, leaving
// 1.
TEST(CalcClipboard, PasteWithEnglishSeparators) {
    struct Case {
        const char* text;
        double x;
    } const cases[] = {{"1,234.56", 1234.56}, {"12.5", 12.5}, {"1,2345", 1}, {"-3,000", -3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CalcFixture f;
        f.calc.regional = english_separators();
        f.fx.clipboard = c.text;
        f.press({Key::paste});
        EXPECT_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

} // namespace
} // namespace zelto
