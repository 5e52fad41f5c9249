#pragma once
// The colour chooser dialog "colori": a hue/saturation field with its marker,
// a luminosity bar with its arrow, three boxes for hue, saturation and
// luminosity and three for red, green and blue, the swatch, OK and cancel.
// Typing in a box of one model converts to the other; the mouse picks on the
// field, the bar and the strip beside the bar. Every event is one function
// here; the dialog window shows the ColourChooser after each one.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/colour/colour_model.h"
#include "core/text/strings.h"

namespace zelto {

// The dialog's layout, in twips from its top left. The marker and arrow
// positions are computed from it.
namespace chooser_layout {
struct Rect {
    int left, top, width, height;
};
inline constexpr Rect dialog{2115, 1380, 4545, 5250};    // on the screen
inline constexpr Rect field{600, 240, 2685, 2865};       // Image1, the hue/saturation field
inline constexpr Rect field_mouse{600, 240, 2655, 2895}; // Label9, over the field
inline constexpr int marker_size = 120;                  // Image2
inline constexpr Rect bar{3960, 240, 195, 3630};         // Picture1, the luminosity bar
inline constexpr int bar_unit = 15;                      // twips of one unit of the bar's scale
inline constexpr Rect strip{3960, 240, 540, 3630}; // Label4: the bar and the strip on its right
inline constexpr int arrow_size = 255;             // Image3
inline constexpr int arrow_left = 4200;
} // namespace chooser_layout

enum class ColourBox { ton, sat, lum, rosso, verde, blue };
inline constexpr std::array<std::string_view, 6> colour_box_names = {"ton",   "sat",   "lum",
                                                                     "ROSSO", "VERDE", "BLUE"};

enum class MouseStep { down, move, up };

// The mouse pointer over the dialog: the arrow, the crosshair while the
// marker is dragged, and the dialog's own picture at the edge of a drag.
enum class Pointer { arrow, crosshair, edge };

struct ColourChooser {
    std::array<std::string, 6> boxes; // texts of ton, sat, lum, ROSSO, VERDE, BLUE
    float hue_value = 0, sat_value = 0;
    BaseColour base;
    bool updating_from_rgb = false, updating_from_hsl = false;
    bool dragging_field = false, dragging_bar = false;

    Rgb swatch;                             // Label1
    double marker_left = 0, marker_top = 0; // Image2, in twips
    bool marker_visible = true;
    double arrow_top = 0; // Image3, in twips
    bool arrow_visible = true;
    Pointer pointer = Pointer::arrow;
    // The base colour the luminosity bar was last drawn from; it stays drawn
    // until the next redraw, whatever the conversions do meanwhile.
    std::optional<BaseColour> bar;
    bool topmost = false;

    float chosen_colour = 0; // handed in, and the picked colour after OK
    bool closed = false;

    std::string_view text(ColourBox box) const { return boxes[static_cast<std::size_t>(box)]; }
};

// The captions of the labels, the dialog (object name "colori") and the
// cancel button Command2 in the language at language; OK keeps "OK".
std::vector<std::pair<std::string_view, std::string_view>> chooser_captions(Language language);

// Load: takes chosen_colour and sets hue, saturation and luminosity to 120 in
// turn, so the chooser always opens at red 64, green 191, blue 191.
void open_chooser(ColourChooser& ch, float chosen_colour);

// Activation: the dialog goes above other applications when the windows stay
// on top; the luminosity bar is drawn.
void activate_chooser(ColourChooser& ch, bool always_on_top);

// The text of a box changed. Hue, saturation and luminosity above 240, and
// red, green and blue above 255, become the maximum; values below 0 become 0.
// The other model follows, without converting back.
void type_in_box(ColourChooser& ch, ColourBox box, std::string_view text);

// The mouse on the field (x, y from the field's top left), on the luminosity
// bar and on the strip (both from the bar's top left), in twips.
void field_mouse(ColourChooser& ch, MouseStep step, double x, double y);
void bar_mouse(ColourChooser& ch, MouseStep step, double x, double y);
void strip_mouse(ColourChooser& ch, MouseStep step, double x, double y);

// OK takes the swatch's colour as chosen_colour; cancel leaves it.
void chooser_ok(ColourChooser& ch);
void chooser_cancel(ColourChooser& ch);

// The field's picture at luminosity 120, columns x rows pixels of 15 twips,
// row by row: hue grows to the right, saturation falls downwards, matching
// where the marker stands for each hue and saturation.
std::vector<Rgb> field_picture(int columns, int rows);

} // namespace zelto
