/*
 * Converts between hue, saturation and luminosity and red, green and blue through a base colour at
 * luminosity 120. hsl_to_rgb takes the pure hue colour, pulls it towards grey by the saturation,
 * then darkens or lightens it by the luminosity. rgb_to_hsl runs these steps backwards: luminosity
 * from the brightest and dimmest channels, hue from the order of the channels, and the base colour
 * by undoing the lightening. luminosity_bar reuses lighten for all 241 levels, and every result is
 * rounded by round_half_up.
 */
#include "core/colour/colour_model.h"

#include <algorithm>
#include <cmath>

namespace zelto {

namespace {

constexpr double grey = 127;

// Saturation s pulls channel c towards grey: s = 240 keeps it, s = 0 gives grey.
double saturate(double c, double s) {
    // Trace with hue 120, whose pure colour is 0, 255, 255, at saturation 120: 255 - 120 x 128 /
    // 240 = 191, and 0 + 120 x 127 / 240 = 63.5, which rounds to 64. Saturation 0 turns 255 and 0
    // alike into 127.
    return round_half_up(c - (hsl_max - s) * (c - grey) / hsl_max);
}

// Luminosity l darkens channel c towards black below 120 and lightens it
// towards white above.
int lighten(double c, double l) {
    if (l <= 120) return round_half_up(c * l / 120);
    // At l = 240 every channel reaches 255. A base channel outside 0..255 can give a result
    // outside that range too.
    return round_half_up(c + (l - 120) * (rgb_max - c) / 120);
}

int hue_of(double r, double g, double b) {
    // Two zero channels give a primary, and equal pairs give a multiple of 40. Black counts as red
    // here, while a grey such as 100, 100, 100 gets 160 from the r == g test.
    if (g == 0 && b == 0) return 0;
    if (r == 0 && b == 0) return 80;
    if (g == 0 && r == 0) return 160;
    if (r == g) return r <= b ? 160 : 40;
    if (g == b) return g > r ? 120 : 0;
    if (b == r) return b < g ? 80 : 200;
    // All three channels differ now, so none of the distances below is zero.
    if (r >= g && g >= b) return round_half_up(40 * (g - b) / (r - b));
    if (g >= r && r >= b) return round_half_up(40 + 40 * (g - r) / (g - b));
    if (g >= b && b >= r) return round_half_up(80 + 40 * (b - r) / (g - r));
    if (b >= g && g >= r) return round_half_up(120 + 40 * (b - g) / (b - r));
    if (b >= r && r >= g) return round_half_up(160 + 40 * (r - g) / (b - g));
    return round_half_up(200 + 40 * (r - b) / (r - g));
}

int clamp_channel(int c) {
    // Clamps channels that lighten pushed out of range, which happens only for base colours
    // outside 0..255.
    return std::clamp(c, 0, rgb_max);
}

} // namespace

int round_half_up(double x) {
    // Halves round towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5));
}

int hue_ramp(double t) {
    // 6.38 x 40 = 255.2, so the ramp ends at 255. At t = 20 it gives 127.6, which rounds to 128.
    return round_half_up(6.38 * t);
}

Rgb hue_colour(double h) {
    if (h <= 40) return {rgb_max, hue_ramp(h), 0};
    if (h <= 80) return {rgb_max - hue_ramp(h - 40), rgb_max, 0};
    if (h <= 120) return {0, rgb_max, hue_ramp(h - 80)};
    if (h <= 160) return {0, rgb_max - hue_ramp(h - 120), rgb_max};
    if (h <= 200) return {hue_ramp(h - 160), 0, rgb_max};
    // Hues above 240 also take this branch. At 240 blue falls back to 0, giving pure red.
    return {rgb_max, 0, rgb_max - hue_ramp(h - 200)};
}

HslToRgb hsl_to_rgb(double hue, double saturation, double luminosity) {
    const Rgb pure = hue_colour(hue);
    const BaseColour base{static_cast<float>(saturate(pure.red, saturation)),
                          static_cast<float>(saturate(pure.green, saturation)),
                          static_cast<float>(saturate(pure.blue, saturation))};
    return {base,
            {lighten(base.red, luminosity), lighten(base.green, luminosity),
             lighten(base.blue, luminosity)}};
}

RgbToHsl rgb_to_hsl(double r, double g, double b, BaseColour previous_base) {
    RgbToHsl out;
    const double most = std::max({r, g, b});
    const double least = std::min({r, g, b});
    // For 64, 191, 191: (191 + 64) x 120 / 255 = 120.
    out.luminosity = round_half_up((most + least) * 120 / rgb_max);
    out.hue = hue_of(r, g, b);

    const double l = out.luminosity;
    if (l != 0 && l <= 120) {
        const auto channel = [l](double c) { return static_cast<float>(c * 120 / l); };
        out.base = {channel(r), channel(g), channel(b)};
    } else if (l < hsl_max) {
        const double t = (l - 120) / 120;
        const auto channel = [t](double c) {
            return static_cast<float>((c - rgb_max * t) / (1 - t));
        };
        out.base = {channel(r), channel(g), channel(b)};
    } else {
        // The base cannot be recovered here, so the caller's previous base is kept.
        out.base = previous_base;
    }

    // The saturation is how far the base colour has moved from the hue
    // colour towards grey, measured on a channel of the hue colour that is
    // not grey itself.
    const Rgb pure = hue_colour(out.hue);
    double hue_channel = pure.blue;
    if (hue_channel == grey) {
        hue_channel = pure.red;
        // Otherwise the division just below would be by zero.
        out.base.blue = out.base.red;
    }
    // For 64, 191, 191 the hue is 120 and the base is the colour itself: 240 x (1 - 64 / 128) =
    // 120.
    out.saturation = round_half_up(
        hsl_max * (1 - std::fabs((out.base.blue - hue_channel) / (hue_channel - grey))));
    // The order of these overrides matters. Pure white ends at 0, but black ends at 240 because
    // the zero test comes last.
    if (r == rgb_max || g == rgb_max || b == rgb_max) out.saturation = hsl_max;
    if (r == g && g == b) out.saturation = 0;
    if (r == 0 || g == 0 || b == 0) out.saturation = hsl_max;
    return out;
}

LuminosityBar luminosity_bar(BaseColour base) {
    LuminosityBar bar;
    for (int i = 0; i <= hsl_max; ++i)
        bar[static_cast<std::size_t>(i)] = {clamp_channel(lighten(base.red, i)),
                                            clamp_channel(lighten(base.green, i)),
                                            clamp_channel(lighten(base.blue, i))};
    return bar;
}

float colour_number(Rgb colour) {
    // Channels are not checked. 255, 255, 255 gives 16777215, which still fits a float exactly.
    return static_cast<float>(colour.red + 256 * colour.green + 65536 * colour.blue);
}

} // namespace zelto
