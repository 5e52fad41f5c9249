// The registers and memories windows: showing and hiding them, and the rows
// they display.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/companion_rows.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;

using Lines = std::vector<std::string>;

// Each window key toggles its window: the first press records exactly the one event line in shown
// and sets the flag to 1. The second press records one hide event and clears the flag to 0. A
// third press shows the window again with the same line as the first.
TEST(CompanionWindows, KeyShowsThenHides) {
    struct Case {
        Key key;
        const char* shown;
        const char* name;
        // A pointer to the WindowFlags member that records whether this window is open, read
        // through f.st.windows.*open so one loop checks either window.
        bool WindowFlags::*open;
    } const cases[] = {
        {Key::registers_window, "show registers 4305,15", "registers",
         &WindowFlags::reg_window_open},
        {Key::memories_window, "show memories 4305,2000", "memories",
         &WindowFlags::mem_window_open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so the registers window left open by the first case
        // cannot change what the memories key does.
        CalcFixture f;
        // Clearing first makes each comparison see only the events recorded by the press that
        // follows.
        f.fx.events.clear();
        f.press({c.key});
        EXPECT_EQ(event_lines(f.fx), Lines{c.shown});
        EXPECT_EQ(f.st.windows.*c.open, 1);

        f.fx.events.clear();
        f.press({c.key});
        // Asserted rather than expected, so events[0] is never read from an empty list.
        ASSERT_EQ(f.fx.events.size(), 1u);
        EXPECT_EQ(f.fx.events[0].kind, "hide");
        // rfind with position 0 can only match at the start, so this checks that the hide detail
        // begins with the window name; the detail is printed on failure.
        EXPECT_EQ(f.fx.events[0].detail.rfind(c.name, 0), 0u) << f.fx.events[0].detail;
        EXPECT_EQ(f.st.windows.*c.open, 0);

        f.fx.events.clear();
        f.press({c.key});
        EXPECT_EQ(event_lines(f.fx), Lines{c.shown});
    }
}

// A window key pressed while a recall is pending leaves the entry state back at start afterwards,
// for either window key.
TEST(CompanionWindows, KeyCancelsAPendingRecall) {
    for (Key key : {Key::registers_window, Key::memories_window}) {
        SCOPED_TRACE(key_info(key).token);
        CalcFixture f;
        f.press({Key::recall, key});
        EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
    }
}

struct Row {
    const char* name;
    const char* value;
};

// Compares all five rows by name and value; SCOPED_TRACE adds the row index to any failure.
void expect_rows(const std::array<CompanionRow, 5>& rows, const std::array<Row, 5>& want) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, want[i].name);
        EXPECT_EQ(rows[i].value, want[i].value);
    }
}

TEST(CompanionRegisterRows, LowerAndUpperViewAfterEnter) {
    CalcFixture f;
    f.set_levels({1, 2, 3, 4, 5, 6, 7, 8});
    f.st.calc.last_x = 9;
    // The expected rows show that Enter copied X into Y and pushed every level up: T=3, Z=2, Y=1,
    // X=1, and R to V hold 4 to 7, with 8 gone; last_x keeps 9.
    f.press({Key::enter});

    const auto lower = register_rows(f.st, italian_separators());
    // value_label names the register each lower row reads, in the same top-to-bottom order as the
    // rows.
    const char* const labels[] = {"regT", "regZ", "Regy", "Regx", "last_x"};
    for (std::size_t i = 0; i < lower.size(); ++i)
        EXPECT_EQ(lower[i].value_label, labels[i]);
    expect_rows(
        lower, {{{"T", "3,00"}, {"Z", "2,00"}, {"Y", "1,00"}, {"X", "1,00"}, {"Ult   x", "9,00"}}});

    // Both view flags are set together; with them the four stack rows switch to V, U, S, R while
    // the last_x row stays as it was.
    f.st.windows.upper_view = f.st.windows.upper_view_toggle = true;
    expect_rows(
        register_rows(f.st, italian_separators()),
        {{{"V", "7,00"}, {"U", "6,00"}, {"S", "5,00"}, {"R", "4,00"}, {"Ult   x", "9,00"}}});
}

// Fixed form holds while integer and decimal digits together are at most 15. At 6 decimals
// 999999999 (9+6) stays fixed but 1e9 (10+6) turns to exponent form; at 2 decimals 9999999999999
// (13+2) stays fixed while 1e13 (14+2) does not. Exponent form keeps two mantissa decimals
// whatever decimals is, 0.0000005 is in exponent form at both 6 and 2 decimals, and sci_mode puts
// all five rows in exponent form.
TEST(CompanionRegisterRows, FormattingFollowsDecimalsAndMode) {
    CalcFixture f;
    f.set_levels({1e9, 999999999, 0.0000005, -2.5, 0, 0, 0, 1e13});
    f.st.calc.last_x = 9999999999999;
    f.st.calc.decimals = 6;
    f.st.windows.upper_view = f.st.windows.upper_view_toggle = true;
    expect_rows(register_rows(f.st, italian_separators()), {{{"V", "1,00E+13"},
                                                             {"U", "0,000000"},
                                                             {"S", "0,000000"},
                                                             {"R", "0,000000"},
                                                             {"Ult   x", "1,00E+13"}}});
    f.st.windows.upper_view = f.st.windows.upper_view_toggle = false;
    expect_rows(register_rows(f.st, italian_separators()), {{{"T", "-2,500000"},
                                                             {"Z", "5,00E-07"},
                                                             {"Y", "999.999.999,000000"},
                                                             {"X", "1,00E+09"},
                                                             {"Ult   x", "1,00E+13"}}});
    f.st.calc.decimals = 2;
    expect_rows(register_rows(f.st, italian_separators()), {{{"T", "-2,50"},
                                                             {"Z", "5,00E-07"},
                                                             {"Y", "999.999.999,00"},
                                                             {"X", "1.000.000.000,00"},
                                                             {"Ult   x", "9.999.999.999.999,00"}}});
    f.st.calc.sci_mode = true;
    expect_rows(register_rows(f.st, italian_separators()), {{{"T", "-2,50E+00"},
                                                             {"Z", "5,00E-07"},
                                                             {"Y", "1,00E+09"},
                                                             {"X", "1,00E+09"},
                                                             {"Ult   x", "1,00E+13"}}});
}

// The upper rows are still shown after add and a typed digit, so neither resets the view flags;
// Ult x reads 1, the X that add consumed.
TEST(CompanionRegisterRows, NumberAfterAnOperationLeavesTheUpperViewAlone) {
    CalcFixture f;
    f.set_levels({1, 2, 3, 4, 5, 6, 7, 8});
    f.st.windows.upper_view = f.st.windows.upper_view_toggle = true;
    f.press({Key::add});
    f.type("9");
    expect_rows(
        register_rows(f.st, italian_separators()),
        {{{"V", "8,00"}, {"U", "7,00"}, {"S", "6,00"}, {"R", "5,00"}, {"Ult   x", "1,00"}}});
}

TEST(CompanionMemoryRows, NamesAndValues) {
    CalcFixture f;
    // Memory k+1 holds k, so each row name reads the memory one index above it: row "3" shows
    // memories[4] and row "5" shows memories[6].
    for (int k = 0; k < 10; ++k)
        f.st.calc.memories[k + 1] = k;
    f.st.calc.memories[4] = 1234.5;
    f.st.calc.memories[6] = 1e13;
    f.st.calc.memories[0] = 77; // not a memory register
    f.st.calc.tvm.tvm_n = 12;
    f.st.calc.tvm.tvm_i = 0.5;
    f.st.calc.tvm.tvm_pv = -1000;
    f.st.calc.tvm.tvm_pmt = 9999999999999;
    f.st.calc.tvm.tvm_fv = 0.001;
    // memories[0] holds 77, yet no row shows it. At 2 decimals, 1e13 in row 5 and 0.001 in the fut
    // row are in exponent form, while 9999999999999 in the per row fits fixed.
    const auto rows = memory_rows(f.st, italian_separators());
    const Row want[] = {
        {"0", "0,00"},        {"1", "1,00"},
        {"2", "2,00"},        {"3", "1.234,50"},
        {"4", "4,00"},        {"5", "1,00E+13"},
        {"6", "6,00"},        {"7", "7,00"},
        {"8", "8,00"},        {"9", "9,00"},
        {"n", "12,00"},       {"i", "0,50"},
        {"att", "-1.000,00"}, {"per", "9.999.999.999.999,00"},
        {"fut", "1,00E-03"},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, want[i].name);
        EXPECT_EQ(rows[i].value, want[i].value);
        EXPECT_TRUE(rows[i].visible);
    }
    // The sixteenth row, C/A, exists but is hidden here, with tvm_ca_row left unset.
    EXPECT_EQ(rows[15].name, "C/A");
    EXPECT_FALSE(rows[15].visible);
    // The window is 4260 high with C/A hidden and 4500 with it shown, 240 more, as
    // CaRowShownWhenFlagged expects.
    EXPECT_EQ(memories_window_height(f.st), 4260);

    // The same 10^13 is shown in fixed form by the main display.
    f.st.calc.stack.reg_x = 1e13;
    f.press({Key::enter});
    EXPECT_EQ(f.display(), "10.000.000.000.000,00");
}

TEST(CompanionMemoryRows, DecimalsAndSciReformatEveryRow) {
    CalcFixture f;
    f.st.calc.memories[4] = 1234.5;
    f.st.calc.tvm.tvm_n = 12;
    // Decimals then 0 sets zero decimals: 1234.5 rounds to "1.235," and zero reads "0,", keeping
    // the decimal comma with no digits after it.
    f.press({Key::decimals, Key::digit_0});
    auto rows = memory_rows(f.st, italian_separators());
    EXPECT_EQ(rows[3].value, "1.235,");
    EXPECT_EQ(rows[10].value, "12,");
    EXPECT_EQ(rows[0].value, "0,");
    // In sci mode the rows use two mantissa decimals even with decimals at 0; zero reads
    // "0,00E00", with no exponent sign.
    f.press({Key::sci});
    rows = memory_rows(f.st, italian_separators());
    EXPECT_EQ(rows[3].value, "1,23E+03");
    EXPECT_EQ(rows[10].value, "1,20E+01");
    EXPECT_EQ(rows[0].value, "0,00E00");
}

TEST(CompanionMemoryRows, CaRowShownWhenFlagged) {
    CalcFixture f;
    // tvm_ca_row set to 1 makes the C/A row visible, showing tvm_ca's value.
    f.st.calc.tvm.tvm_ca_row = 1;
    f.st.calc.tvm.tvm_ca = 3;
    const auto rows = memory_rows(f.st, italian_separators());
    EXPECT_TRUE(rows[15].visible);
    EXPECT_EQ(rows[15].name, "C/A");
    EXPECT_EQ(rows[15].value, "3,00");
    EXPECT_EQ(memories_window_height(f.st), 4500);
}

TEST(CompanionMemoryRows, MemoryChangesShowInTheRows) {
    CalcFixture f;
    f.type("8");
    // 8 is stored in memory 2, then store with multiply multiplies that memory by X, still 8,
    // giving 64 in row 2.
    f.press({Key::store, Key::digit_2, Key::store, Key::multiply, Key::digit_2});
    EXPECT_EQ(memory_rows(f.st, italian_separators())[2].value, "64,00");
}

} // namespace
} // namespace zelto
