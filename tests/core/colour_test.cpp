// The colour chooser: the conversions between hue, saturation and luminosity
// and red, green and blue, and the dialog's boxes and mouse.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/colour/colour_chooser.h"

namespace zelto {
namespace {

// The boxes are compared as text, so all three values stay strings.
struct Hsl {
    std::string hue, sat, lum;
};

Hsl hsl_boxes(const ColourChooser& ch) {
    return {std::string(ch.text(ColourBox::ton)), std::string(ch.text(ColourBox::sat)),
            std::string(ch.text(ColourBox::lum))};
}

// std::stoi throws when a box does not start with a number, which fails the test instead of
// comparing nonsense.
Rgb rgb_boxes(const ColourChooser& ch) {
    return {std::stoi(std::string(ch.text(ColourBox::rosso))),
            std::stoi(std::string(ch.text(ColourBox::verde))),
            std::stoi(std::string(ch.text(ColourBox::blue)))};
}

// The chooser is opened with colour 0 and activated without staying on top. The HSL boxes still
// read 120 120 120, which OpensAtHueSaturationAndLuminosity120 checks.
ColourChooser opened() {
    ColourChooser ch;
    open_chooser(ch, 0);
    activate_chooser(ch, false);
    return ch;
}

// Each box converts as soon as it is typed, so typing hue, then saturation, then luminosity passes
// through two intermediate colours before the last one.
void type_hsl(ColourChooser& ch, const Hsl& hsl) {
    type_in_box(ch, ColourBox::ton, hsl.hue);
    type_in_box(ch, ColourBox::sat, hsl.sat);
    type_in_box(ch, ColourBox::lum, hsl.lum);
}

void type_rgb(ColourChooser& ch, const Rgb& rgb) {
    type_in_box(ch, ColourBox::rosso, std::to_string(rgb.red));
    type_in_box(ch, ColourBox::verde, std::to_string(rgb.green));
    type_in_box(ch, ColourBox::blue, std::to_string(rgb.blue));
}

bool finite(const BaseColour& b) {
    return std::isfinite(b.red) && std::isfinite(b.green) && std::isfinite(b.blue);
}

TEST(ColourChooser, OpensAtHueSaturationAndLuminosity120) {
    const ColourChooser ch = opened();
    const Hsl hsl = hsl_boxes(ch);
    EXPECT_EQ(hsl.hue + " " + hsl.sat + " " + hsl.lum, "120 120 120");
    // Luminosity 120 and saturation 120 of 240 are both one half. The channels come out at 0.75 *
    // 255 = 191.25 and 0.25 * 255 = 63.75, which round to 191 and 64. Hue 120 of 240 gives the
    // colour with green and blue equal.
    EXPECT_EQ(rgb_boxes(ch), (Rgb{64, 191, 191}));
    EXPECT_EQ(ch.swatch, (Rgb{64, 191, 191}));
    ASSERT_TRUE(ch.bar.has_value());
    // The middle line of the luminosity bar, at index 120, shows the base colour itself.
    EXPECT_EQ(luminosity_bar(*ch.bar)[120], (Rgb{64, 191, 191}));
}

struct HslCase {
    const char* name;
    Hsl typed;
    Rgb rgb;
};

class TypedHsl : public ::testing::TestWithParam<HslCase> {};

TEST_P(TypedHsl, GivesRedGreenAndBlue) {
    ColourChooser ch = opened();
    type_hsl(ch, GetParam().typed);
    EXPECT_EQ(rgb_boxes(ch), GetParam().rgb);
    EXPECT_EQ(ch.swatch, GetParam().rgb);
}

// At luminosity 240 every hue and saturation gives white, and at 0 they give black. Saturation 0
// gives a grey of 60 / 240 * 255 = 63.75, which rounds to 64, for any hue. Saturation 300 is
// clamped to 240.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedHsl,
    ::testing::Values(HslCase{"PureRed", {"0", "240", "120"}, {255, 0, 0}},
                      HslCase{"WhiteAtHue0", {"0", "240", "240"}, {255, 255, 255}},
                      HslCase{"WhiteAtHue77", {"77", "13", "240"}, {255, 255, 255}},
                      HslCase{"WhiteAtHue200", {"200", "240", "240"}, {255, 255, 255}},
                      HslCase{"BlackAtHue0", {"0", "240", "0"}, {0, 0, 0}},
                      HslCase{"BlackAtHue150", {"150", "90", "0"}, {0, 0, 0}},
                      HslCase{"GreyAtLuminosity60", {"0", "0", "60"}, {64, 64, 64}},
                      HslCase{"GreyAtLuminosity60OtherHue", {"210", "0", "60"}, {64, 64, 64}},
                      HslCase{"SaturationAbove240", {"0", "300", "120"}, {255, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RgbCase {
    const char* name;
    Rgb typed;
    Hsl hsl;
};

class TypedRgb : public ::testing::TestWithParam<RgbCase> {};

TEST_P(TypedRgb, GivesHueSaturationAndLuminosity) {
    ColourChooser ch = opened();
    type_rgb(ch, GetParam().typed);
    const Hsl hsl = hsl_boxes(ch);
    EXPECT_EQ(hsl.hue, GetParam().hsl.hue);
    EXPECT_EQ(hsl.sat, GetParam().hsl.sat);
    EXPECT_EQ(hsl.lum, GetParam().hsl.lum);
    EXPECT_EQ(ch.swatch, GetParam().typed);
    // The boxes of the other model were written without converting back.
    EXPECT_EQ(rgb_boxes(ch), GetParam().typed);
}

// The grey and white cases report hue 160 and saturation 0. Grey 128 gives 128 / 255 * 240 =
// 120.5, shown as 120.
INSTANTIATE_TEST_SUITE_P(Cases, TypedRgb,
                         ::testing::Values(RgbCase{"Red", {255, 0, 0}, {"0", "240", "120"}},
                                           RgbCase{"Grey128", {128, 128, 128}, {"160", "0", "120"}},
                                           RgbCase{"Black", {0, 0, 0}, {"0", "240", "0"}},
                                           RgbCase{"White", {255, 255, 255}, {"160", "0", "240"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
    const char* name;
    ColourBox box;
    const char* typed;
    const char* kept;
};

class ClampedBox : public ::testing::TestWithParam<ClampCase> {};

// An out-of-range entry is replaced by the nearest limit. A second chooser typed with that limit
// directly must end with identical boxes in both models. Even "1e999", too large for a double,
// ends at 240.
TEST_P(ClampedBox, TakesTheNearestLimitAndConvertsFromIt) {
    const auto& c = GetParam();
    ColourChooser typed = opened();
    type_in_box(typed, c.box, c.typed);
    EXPECT_EQ(typed.text(c.box), c.kept);
    ColourChooser limit = opened();
    type_in_box(limit, c.box, c.kept);
    EXPECT_EQ(hsl_boxes(typed).hue, hsl_boxes(limit).hue);
    EXPECT_EQ(hsl_boxes(typed).sat, hsl_boxes(limit).sat);
    EXPECT_EQ(hsl_boxes(typed).lum, hsl_boxes(limit).lum);
    EXPECT_EQ(rgb_boxes(typed), rgb_boxes(limit));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampedBox,
                         ::testing::Values(ClampCase{"Saturation300", ColourBox::sat, "300", "240"},
                                           ClampCase{"HueNegative", ColourBox::ton, "-5", "0"},
                                           ClampCase{"LuminosityHuge", ColourBox::lum, "1e999",
                                                     "240"},
                                           ClampCase{"Red300", ColourBox::rosso, "300", "255"},
                                           ClampCase{"GreenNegative", ColourBox::verde, "-1", "0"},
                                           ClampCase{"Blue256", ColourBox::blue, "256", "255"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The near-whites of luminosity 240 have no base colour of their own: the
// one from before stays, and nothing becomes undefined.
TEST(ColourChooser, WhiteKeepsTheBaseColourItHad) {
    // The first two boxes are typed before base is saved, so only the last box reaches the white.
    // For 255, 255, 254 the luminosity is (255 + 254) / 2 / 255 * 240 = 239.5, which rounds to
    // 240. The same value comes from 255, 254, 254.
    for (const Rgb white : {Rgb{255, 255, 255}, Rgb{255, 255, 254}, Rgb{255, 254, 254}}) {
        ColourChooser ch = opened();
        type_rgb(ch, {200, 40, 90});
        type_in_box(ch, ColourBox::rosso, std::to_string(white.red));
        type_in_box(ch, ColourBox::verde, std::to_string(white.green));
        const BaseColour before = ch.base;
        type_in_box(ch, ColourBox::blue, std::to_string(white.blue));
        EXPECT_EQ(ch.text(ColourBox::lum), "240");
        EXPECT_EQ(ch.base, before);
        EXPECT_TRUE(finite(ch.base));
        EXPECT_EQ(ch.swatch, white);
    }
}

// The ramp reaches 255 at hue 40. Each hue converts back to itself except 240, which comes back as
// 0.
TEST(ColourConversions, HueRampEndsAt255) {
    EXPECT_EQ(hue_ramp(0), 0);
    EXPECT_EQ(hue_ramp(40), 255);
    for (int h = 0; h <= 240; h += 40)
        EXPECT_EQ(rgb_to_hsl(hue_colour(h).red, hue_colour(h).green, hue_colour(h).blue, {}).hue,
                  h % 240)
            << "hue " << h;
}

// Every colour that can be typed goes to hue, saturation and luminosity and
// back inside the boxes' ranges, and nothing along the way is undefined.
TEST(ColourConversions, EveryColourRoundTripsWithinRange) {
    // This is the base used when the dialog opens. It is passed as the colour to keep where no
    // base can be recovered.
    const BaseColour previous{64, 191, 191};
    long outside = 0;
    for (int r = 0; r <= 255; ++r)
        for (int g = 0; g <= 255; ++g)
            for (int b = 0; b <= 255; ++b) {
                const RgbToHsl hsl = rgb_to_hsl(r, g, b, previous);
                // Saturation is checked only against its upper limit, because a value below 0 is
                // clamped here in the same way the box would clamp it.
                const int sat = std::max(hsl.saturation, 0); // the box clamps below 0
                const Rgb back = hsl_to_rgb(hsl.hue, sat, hsl.luminosity).rgb;
                const bool inside = hsl.hue >= 0 && hsl.hue <= 240 && hsl.saturation <= 240 &&
                                    hsl.luminosity >= 0 && hsl.luminosity <= 240 &&
                                    finite(hsl.base) && back.red >= 0 && back.red <= 255 &&
                                    back.green >= 0 && back.green <= 255 && back.blue >= 0 &&
                                    back.blue <= 255;
                if (!inside) ++outside;
            }
    EXPECT_EQ(outside, 0);
}

// The dialog's boxes over a dense sample: whatever is typed, every box and
// the luminosity bar stay in range.
TEST(ColourChooser, BoxesStayInRangeOverADenseSample) {
    // The step of 15 gives 18 values per channel, 0 to 255, so 5832 colours are typed one after
    // another into the same chooser. Each one starts from the state the previous one left. ASSERT
    // stops at the first colour out of range.
    ColourChooser ch = opened();
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                type_rgb(ch, {r, g, b});
                for (ColourBox box : {ColourBox::ton, ColourBox::sat, ColourBox::lum}) {
                    const int v = std::stoi(std::string(ch.text(box)));
                    ASSERT_TRUE(v >= 0 && v <= 240) << r << "," << g << "," << b;
                }
                ASSERT_TRUE(finite(ch.base));
                for (const Rgb& line : luminosity_bar(ch.base))
                    ASSERT_TRUE(line.red >= 0 && line.red <= 255 && line.green >= 0 &&
                                line.green <= 255 && line.blue >= 0 && line.blue <= 255);
            }
}

TEST(ColourConversions, LuminosityBarRunsFromBlackThroughTheBaseToWhite) {
    const BaseColour base{200, 30, 127};
    const LuminosityBar bar = luminosity_bar(base);
    EXPECT_EQ(bar[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(bar[120], (Rgb{200, 30, 127}));
    EXPECT_EQ(bar[240], (Rgb{255, 255, 255}));
    // Only red and green are checked for rising. Blue is not checked.
    for (int i = 1; i <= 240; ++i) {
        EXPECT_GE(bar[i].red, bar[i - 1].red);
        EXPECT_GE(bar[i].green, bar[i - 1].green);
    }
    // A base colour recovered from typed red, green and blue may lie outside
    // 0..255; its lines are drawn in the nearest colour.
    const LuminosityBar wide = luminosity_bar({360, -2, 0});
    EXPECT_EQ(wide[120], (Rgb{255, 0, 0}));
}

TEST(ColourChooser, MarkersFollowTheBoxes) {
    ColourChooser ch = opened();
    // Hue 0 with saturation 240 puts the marker at the field's left and top, and luminosity 240
    // puts the arrow at the top of the bar.
    type_hsl(ch, {"0", "240", "240"});
    const double left_at_0 = ch.marker_left, top_at_240 = ch.marker_top,
                 arrow_at_240 = ch.arrow_top;
    type_hsl(ch, {"240", "0", "0"});
    // Across the field's width and height, and down the bar.
    EXPECT_NEAR(ch.marker_left - left_at_0, chooser_layout::field.width, 40);
    EXPECT_NEAR(ch.marker_top - top_at_240, chooser_layout::field.height, 40);
    // The arrow's tolerance of 100 is wider than the markers' 40.
    EXPECT_NEAR(ch.arrow_top - arrow_at_240, chooser_layout::bar.height, 100);
    // The marker's centre stands on the field's corner at hue 0, saturation 240.
    EXPECT_NEAR(left_at_0 + chooser_layout::marker_size / 2.0, chooser_layout::field.left, 1);
    EXPECT_NEAR(top_at_240 + chooser_layout::marker_size / 2.0, chooser_layout::field.top, 1);
}

TEST(ColourChooser, DragAcrossTheFieldPicksHueAndSaturation) {
    ColourChooser ch = opened();
    type_in_box(ch, ColourBox::lum, "120");
    // Pressing hides the marker and shows the crosshair. While dragging, the bar shows a mid grey
    // of 127 instead of following the base.
    field_mouse(ch, MouseStep::down, 100, 100);
    EXPECT_FALSE(ch.marker_visible);
    EXPECT_EQ(ch.pointer, Pointer::crosshair);
    EXPECT_EQ(ch.bar, (BaseColour{127, 127, 127}));
    // The picture is sampled at 15 units per cell, 179 cells to a row, so a point maps to row y /
    // 15 and column x / 15.
    const std::vector<Rgb> picture = field_picture(179, 191);
    double last_left = -1;
    for (const double x : {300.0, 900.0, 1500.0, 2100.0}) {
        const double y = x / 2;
        field_mouse(ch, MouseStep::move, x, y);
        const Hsl hsl = hsl_boxes(ch);
        // Hue is x / 11.06 and saturation is 240 - y / 11.81, both rounded half up. At x 900 and y
        // 450 that gives 81.4, so 81, and 201.9, so 202.
        EXPECT_EQ(std::stoi(hsl.hue), round_half_up(x / 11.06)) << x;
        EXPECT_EQ(std::stoi(hsl.sat), round_half_up(240 - y / 11.81)) << x;
        EXPECT_GT(ch.marker_left, last_left);
        last_left = ch.marker_left;
        EXPECT_FALSE(ch.marker_visible);
        // What the field shows under the pointer is what the swatch takes.
        const Rgb under =
            picture[static_cast<std::size_t>(y / 15) * 179 + static_cast<std::size_t>(x / 15)];
        EXPECT_NEAR(under.red, ch.swatch.red, 12);
        EXPECT_NEAR(under.green, ch.swatch.green, 12);
        EXPECT_NEAR(under.blue, ch.swatch.blue, 12);
    }
    // Past the edges the pick stays on the field and the marker shows.
    field_mouse(ch, MouseStep::move, -500, 9000);
    EXPECT_EQ(hsl_boxes(ch).hue, "0");
    EXPECT_EQ(hsl_boxes(ch).sat, "0");
    EXPECT_EQ(ch.pointer, Pointer::edge);
    EXPECT_TRUE(ch.marker_visible);
    // Releasing restores the arrow pointer and sets the bar back to the base.
    field_mouse(ch, MouseStep::up, 0, 0);
    EXPECT_TRUE(ch.marker_visible);
    EXPECT_EQ(ch.pointer, Pointer::arrow);
    EXPECT_EQ(ch.bar, ch.base);
    const std::string hue = hsl_boxes(ch).hue;
    field_mouse(ch, MouseStep::move, 1000, 1000); // released: moves pick nothing
    EXPECT_EQ(hsl_boxes(ch).hue, hue);
}

TEST(ColourChooser, BarAndStripPickTheLuminosity) {
    ColourChooser ch = opened();
    // The top of the bar is luminosity 239 or more, and luminosity falls as y grows.
    bar_mouse(ch, MouseStep::down, 50, 0);
    const int at_top = std::stoi(hsl_boxes(ch).lum);
    EXPECT_GE(at_top, 239);
    int last = at_top;
    for (const double y : {600.0, 1500.0, 2400.0, 3300.0}) {
        bar_mouse(ch, MouseStep::move, 50, y);
        const int lum = std::stoi(hsl_boxes(ch).lum);
        EXPECT_LT(lum, last) << y;
        last = lum;
    }
    bar_mouse(ch, MouseStep::move, 50, 9000); // below the bar: black
    EXPECT_EQ(hsl_boxes(ch).lum, "0");
    EXPECT_EQ(rgb_boxes(ch), (Rgb{0, 0, 0}));
    // A point left of the bar is ignored, unlike a point below it, which clamps to black.
    bar_mouse(ch, MouseStep::move, -30, 600); // left of the bar: nothing
    EXPECT_EQ(hsl_boxes(ch).lum, "0");
    bar_mouse(ch, MouseStep::up, 50, 600);
    bar_mouse(ch, MouseStep::move, 50, 600);
    EXPECT_EQ(hsl_boxes(ch).lum, "0");

    // The strip is driven by its own function but ends the same dragging_bar flag.
    strip_mouse(ch, MouseStep::down, 300, 1815); // the middle of the strip
    EXPECT_NEAR(std::stoi(hsl_boxes(ch).lum), 120, 3);
    strip_mouse(ch, MouseStep::move, 450, 300); // too far right: nothing
    EXPECT_NEAR(std::stoi(hsl_boxes(ch).lum), 120, 3);
    strip_mouse(ch, MouseStep::move, 300, -200); // above: the top, white
    EXPECT_EQ(ch.pointer, Pointer::edge);
    EXPECT_GE(std::stoi(hsl_boxes(ch).lum), 239);
    strip_mouse(ch, MouseStep::up, 300, 0);
    EXPECT_FALSE(ch.dragging_bar);
}

TEST(ColourChooser, OkTakesTheSwatchAndCancelKeepsTheColourHandedIn) {
    ColourChooser ok;
    open_chooser(ok, 12345);
    type_rgb(ok, {10, 20, 30});
    chooser_ok(ok);
    // The result packs the channels as red + 256 * green + 65536 * blue = 10 + 5120 + 1966080 =
    // 1971210. The chooser was never activated, and OK still takes the swatch.
    EXPECT_EQ(ok.chosen_colour, 10 + 256 * 20 + 65536 * 30);
    EXPECT_TRUE(ok.closed);
    ColourChooser cancel;
    open_chooser(cancel, 12345);
    type_rgb(cancel, {10, 20, 30});
    chooser_cancel(cancel);
    // Cancel returns the colour handed in unchanged, even after new values were typed.
    EXPECT_EQ(cancel.chosen_colour, 12345);
    EXPECT_TRUE(cancel.closed);
}

TEST(ColourChooser, CaptionsFollowTheLanguage) {
    // Captions are looked up by control name. A missing name gives an empty string, so the test
    // fails on the mismatch.
    const auto text_of = [](Language language, std::string_view name) {
        for (const auto& [n, text] : chooser_captions(language))
            if (n == name) return std::string(text);
        return std::string();
    };
    EXPECT_EQ(text_of(Language::italian, "colori"), "Colori");
    EXPECT_EQ(text_of(Language::italian, "Command2"), "ANNULLA");
    EXPECT_EQ(text_of(Language::english, "colori"), "Colors");
    EXPECT_EQ(text_of(Language::english, "Label2"), "Tonality");
    EXPECT_EQ(text_of(Language::english, "label5"), "Brightness");
    EXPECT_EQ(text_of(Language::german, "Label8"), "Blau");
}

TEST(ColourChooser, ActivationPutsTheDialogOnTopOnlyWhenTheWindowsStayOnTop) {
    ColourChooser ch;
    open_chooser(ch, 0);
    activate_chooser(ch, false);
    EXPECT_FALSE(ch.topmost);
    // Activating again with true raises the dialog after it was opened without staying on top.
    activate_chooser(ch, true);
    EXPECT_TRUE(ch.topmost);
}

} // namespace
} // namespace zelto
