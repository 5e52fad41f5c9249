// How finished numbers are shown: the fixed pattern with grouping and the
// chosen decimals, the scientific pattern past the thresholds, and SCI/NOR.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/display.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

// One row: the value, the chosen decimals, whether SCI mode is on, the threshold (main or
// companion), and the exact text expected with italian separators.
struct FormatCase {
    double v;
    int decimals;
    bool sci;
    int threshold;
    const char* text;
};

TEST(CalcDisplay, FormatForDisplay) {
    constexpr int main = main_threshold, comp = companion_threshold;
    // Nonzero values no larger in size than one unit of the last decimal shown go scientific: with
    // two decimals 0.01 is "1,00E-02" while 0.011 is "0,01", and with none 1 and 0.4 are
    // scientific while 2 is "2,". Zero and -0.0 stay fixed without a sign.
    const FormatCase cases[] = {
        {1234.5, 2, false, main, "1.234,50"},
        {-1234.5, 2, false, main, "-1.234,50"},
        {0, 2, false, main, "0,00"},
        {-0.0, 2, false, main, "0,00"},
        {0.01, 2, false, main, "1,00E-02"},
        {0.011, 2, false, main, "0,01"},
        {-0.01, 2, false, main, "-1,00E-02"},
        {-0.005, 2, false, main, "-5,00E-03"},
        {0.125, 2, false, main, "0,13"},
        {-0.125, 2, false, main, "-0,13"},
        {1, 0, false, main, "1,00E+00"},
        {2, 0, false, main, "2,"},
        {0, 0, false, main, "0,"},
        {2.5, 0, false, main, "3,"},
        {-2.5, 0, false, main, "-3,"},
        {1234567, 0, false, main, "1.234.567,"},
        {0.4, 0, false, main, "4,00E-01"},
        {2e-9, 9, false, main, "0,000000002"},
        {1e-9, 9, false, main, "1,00E-09"},
        {1234.5, 9, false, main, "1.234,500000000"},
        {99999999999.0, 9, false, main, "99.999.999.999,000000000"},
        {1e11, 9, false, main, "1,00E+11"},
        {1e18, 2, false, main, "1,00E+18"},
        {-1e18, 2, false, main, "-1,00E+18"},
        {123456789, 2, false, main, "123.456.789,00"},
        {9999999999999.0, 2, false, comp, "9.999.999.999.999,00"},
        {1e13, 2, false, comp, "1,00E+13"},
        {1e13, 2, false, main, "10.000.000.000.000,00"},
        {999999, 9, false, comp, "999.999,000000000"},
        {1e6, 9, false, comp, "1,00E+06"},
        {0.01, 2, false, comp, "1,00E-02"},
        {0, 2, true, main, "0,00E00"},
        {0, 2, true, comp, "0,00E00"},
        {1234.5, 2, true, main, "1,23E+03"},
        {1234.5, 7, true, main, "1,23E+03"},
        {-1234.5, 2, true, main, "-1,23E+03"},
        {0.001, 2, true, main, "1,00E-03"},
        {-0.001, 0, true, comp, "-1,00E-03"},
        {1.5e-7, 2, false, main, "1,50E-07"},
    };
    // Halves round away from zero (0.125 to "0,13", -2.5 to "-3,"), and with no decimals the
    // separator still trails the digits ("2,", "1.234.567,").
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " decimals " << c.decimals << " sci " << c.sci
                                        << " threshold " << c.threshold);
        // In SCI mode the mantissa always has two decimals (seven decimals still give "1,23E+03"),
        // and zero shows an unsigned exponent, "0,00E00". The threshold decides where the fixed
        // pattern ends: 1e13 with two decimals is fixed against main_threshold but scientific
        // against companion_threshold.
        EXPECT_EQ(format_for_display(c.v, c.decimals, c.sci, c.threshold, italian_separators()),
                  c.text);
    }
}

// Which side of a threshold a value falls, for values whose fixed text
// depends on how many digits the formatter keeps.
TEST(CalcDisplay, PatternAtTheThresholds) {
    // One row: the value, decimals and threshold, and whether display_pattern must choose the
    // fixed pattern for those decimals rather than the scientific one.
    struct Case {
        double v;
        int decimals;
        int threshold;
        bool fixed;
    } const cases[] = {
        {999999999999999872.0, 2, main_threshold, true},
        {1e18, 2, main_threshold, false},
        {-999999999999999872.0, 2, main_threshold, false},
        {999.5e15, 2, main_threshold, true},
        {-999.5e15, 2, main_threshold, false},
        {-999e15, 2, main_threshold, true},
        {9.9e19, 0, main_threshold, true},
        {1e20, 0, main_threshold, false},
        {999e12, 0, companion_threshold, true},
        {1e15, 0, companion_threshold, false},
        {-999.5e10, 2, companion_threshold, false},
        {999.5e10, 2, companion_threshold, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.v << " decimals " << c.decimals << " threshold " << c.threshold);
        // Sign and decimals both move the boundary: 999.5e15 is fixed while -999.5e15 is
        // scientific and -999e15 is fixed again; at two decimals 1e18 is scientific, while with
        // none 9.9e19 is still fixed.
        EXPECT_EQ(display_pattern(c.v, c.decimals, false, c.threshold),
                  c.fixed ? fixed_pattern(c.decimals) : scientific_pattern);
    }
}

// The sci key toggles sci_mode between 0 and 1, and eex_caption names the mode the next press
// switches to, "NOR" while in SCI; X keeps 1234.5, since only the presentation changes.
TEST(CalcDisplay, SciKeyTogglesTheModeAndCaption) {
    CalcFixture f;
    f.type("1234,5");
    f.press({Key::sci});
    EXPECT_EQ(f.st.calc.sci_mode, 1);
    EXPECT_EQ(f.st.calc.readout.eex_caption, "NOR");
    EXPECT_EQ(f.display(), "1,23E+03");
    f.press({Key::sci});
    EXPECT_EQ(f.st.calc.sci_mode, 0);
    EXPECT_EQ(f.st.calc.readout.eex_caption, "SCI");
    EXPECT_EQ(f.display(), "1.234,50");
    EXPECT_EQ(f.st.calc.stack.reg_x, 1234.5);
}

// SCI applies to the 250 ENTER redraw and also to a number being keyed: in number entry "1234"
// already shows as "1,23E+03".
TEST(CalcDisplay, SciModeAppliesToEveryRedrawAndToNumberEntry) {
    CalcFixture f;
    f.press({Key::sci});
    f.type("250");
    f.press({Key::enter});
    EXPECT_EQ(f.display(), "2,50E+02");
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.type("1234");
    EXPECT_EQ(f.display(), "1,23E+03");
}

// dec 0 takes effect at the next redraw: 1 ENTER is then "1,00E+00", since 1 is not larger than
// one unit at zero decimals, while 2 ENTER is "2,".
TEST(CalcDisplay, DecimalsApplyFromTheNextRedraw) {
    CalcFixture f;
    f.press({Key::decimals, Key::digit_0});
    f.type("1");
    f.press({Key::enter});
    EXPECT_EQ(f.display(), "1,00E+00");
    f.type("2");
    f.press({Key::enter});
    EXPECT_EQ(f.display(), "2,");
}

// A key waiting for its digit shows in the strip; nothing waits, nothing shows.
TEST(CalcDisplay, PendingMarkNamesTheKeyThatWaits) {
    // Each case gives keys pressed from a fresh fixture and the mark pending_mark must return:
    // "Mem", "Mem +", "Ric", "dec", "esp" while a prefix waits, nothing once its digit arrives,
    // and "Rcl" for recall after menu_english.
    struct Case {
        std::vector<Key> keys;
        const char* mark;
    } const cases[] = {
        {{}, ""},
        {{Key::store}, "Mem"},
        {{Key::store, Key::add}, "Mem +"},
        {{Key::store, Key::divide}, "Mem /"},
        {{Key::store, Key::digit_1}, ""},
        {{Key::recall}, "Ric"},
        {{Key::decimals}, "dec"},
        {{Key::decimals, Key::digit_3}, ""},
        {{Key::exponent_entry}, "esp"},
        {{Key::menu_english, Key::recall}, "Rcl"},
    };
    for (const Case& c : cases) {
        CalcFixture f;
        f.press(c.keys);
        EXPECT_EQ(pending_mark(f.st), c.mark) << c.mark;
    }
}

} // namespace
} // namespace zelto
