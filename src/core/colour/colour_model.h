#pragma once
// Colours by hue, saturation and luminosity (each 0 to 240) and by red, green
// and blue (each 0 to 255), converted both ways with the chooser's own ramp
// and rounding: Int(x + 0.5) throughout, Int being the floor. Also the
// pictures the chooser shows: the hue/saturation field and the luminosity bar.

#include <array>

namespace zelto {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour at luminosity 120: hue and saturation applied, luminosity not. Its
// channels may leave 0..255 slightly when they come from typed red, green and
// blue; only the pictures clamp them.
struct BaseColour {
    float red = 0, green = 0, blue = 0;
    friend bool operator==(const BaseColour&, const BaseColour&) = default;
};

inline constexpr int hsl_max = 240;
inline constexpr int rgb_max = 255;

// Int(x + 0.5).
int round_half_up(double x);

// The rising edge of the hue colours: 0 at t = 0, 255 at t = 40.
int hue_ramp(double t);

// The fully saturated colour of hue h: red at 0, yellow at 40, green at 80,
// cyan at 120, blue at 160, magenta at 200 and red again at 240.
Rgb hue_colour(double hue);

struct HslToRgb {
    BaseColour base;
    Rgb rgb;
};
HslToRgb hsl_to_rgb(double hue, double saturation, double luminosity);

struct RgbToHsl {
    int hue = 0;
    int saturation = 0; // may fall below 0 for colours far from their hue; the box clamps it
    int luminosity = 0;
    // For the near-whites of luminosity 240 the base colour cannot be
    // recovered (its formula would divide by zero): the previous one stays.
    BaseColour base;
};
RgbToHsl rgb_to_hsl(double red, double green, double blue, BaseColour previous_base);

// The gradient of the luminosity bar: entry i (0 black .. 240 white) is the
// line drawn i units above the bar's bottom line, channels clamped to 0..255.
using LuminosityBar = std::array<Rgb, hsl_max + 1>;
LuminosityBar luminosity_bar(BaseColour base);

// The number a colour is kept as: red + 256 x green + 65536 x blue.
float colour_number(Rgb colour);

} // namespace zelto
