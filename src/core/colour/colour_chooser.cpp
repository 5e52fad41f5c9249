/*
 * Holds a colour dialog as plain state and drives it without drawing. Three HSL boxes (ton, sat,
 * lum) and three RGB boxes (rosso, verde, blue) hold text. Writing a box through set_box raises
 * box_changed, which clamps the text, converts to the other model, and places the marker or arrow.
 * The flags updating_from_hsl and updating_from_rgb keep a conversion from converting back. The
 * mouse handlers for the field, the bar and the strip move the marker or arrow in twips, turn the
 * position back into hue, saturation or luminosity, and write the boxes. OK copies the swatch into
 * chosen_colour.
 */
#include "core/colour/colour_chooser.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

namespace L = chooser_layout;

// Twips the marker moves per unit of hue and of saturation, and the arrow per
// unit of luminosity; on the bar's own scale the arrow moves 15.6 twips a unit.
constexpr double hue_step = 11.06;
constexpr double sat_step = 11.81;
constexpr double lum_step = 14.785;
constexpr double bar_arrow_step = 15.6;
// The arrow's top at luminosity 240, and where a press on the bar's top line puts it.
constexpr double arrow_top_at_white = 112;
constexpr double arrow_top_at_bar_top = 120;
// The base colour that a press in the field sets before the drag picks a new one.
constexpr float grey = 127;

// The marker's left edge at hue 0 and its top edge at saturation 240.
const double marker_left_origin = round_half_up(L::field.left - L::marker_size / 2.0);
const double marker_top_origin = std::floor(L::field.top - L::marker_size / 2.0);

constexpr std::size_t index(ColourBox box) {
    return static_cast<std::size_t>(box);
}

bool is_hsl(ColourBox box) {
    return box == ColourBox::ton || box == ColourBox::sat || box == ColourBox::lum;
}

// Every conversion reads the boxes' text back through this, never a stored number.
double value(const ColourChooser& ch, ColourBox box) {
    return value_of_text(ch.text(box));
}

std::string whole(int v) {
    return std::to_string(v);
}

// Declared ahead because set_box and box_changed call each other.
void box_changed(ColourChooser& ch, ColourBox box);

// Writing a box raises its change event only when the text is new.
void set_box(ColourChooser& ch, ColourBox box, std::string text) {
    // Unchanged text raises no event. This also ends the recursion when a conversion writes back
    // what a box already holds.
    if (ch.boxes[index(box)] == text) return;
    ch.boxes[index(box)] = std::move(text);
    box_changed(ch, box);
}

void draw_bar(ColourChooser& ch) {
    ch.bar = ch.base;
}

// Each RGB set_box raises box_changed for that box, which does not convert back as long as the
// caller has set updating_from_hsl.
void convert_from_hsl(ColourChooser& ch) {
    const auto [base, rgb] =
        hsl_to_rgb(value(ch, ColourBox::ton), value(ch, ColourBox::sat), value(ch, ColourBox::lum));
    ch.base = base;
    set_box(ch, ColourBox::rosso, whole(rgb.red));
    set_box(ch, ColourBox::verde, whole(rgb.green));
    set_box(ch, ColourBox::blue, whole(rgb.blue));
    ch.swatch = rgb;
}

void convert_from_rgb(ColourChooser& ch) {
    const double r = value(ch, ColourBox::rosso);
    const double g = value(ch, ColourBox::verde);
    const double b = value(ch, ColourBox::blue);
    const RgbToHsl hsl = rgb_to_hsl(r, g, b, ch.base);
    ch.base = hsl.base;
    // Hue and saturation are kept unrounded here, while their boxes get whole numbers. The swatch
    // is rounded from the RGB boxes themselves, not from the HSL result.
    ch.hue_value = static_cast<float>(hsl.hue);
    ch.sat_value = static_cast<float>(hsl.saturation);
    set_box(ch, ColourBox::lum, whole(hsl.luminosity));
    set_box(ch, ColourBox::ton, whole(hsl.hue));
    set_box(ch, ColourBox::sat, whole(hsl.saturation));
    draw_bar(ch);
    ch.swatch = {round_half_up(r), round_half_up(g), round_half_up(b)};
}

void move_marker(ColourChooser& ch, ColourBox box) {
    const double v = value(ch, box);
    switch (box) {
    // Hue 0 puts the marker at its origin, and hue 120 puts it 1327.2 twips to the right.
    // Luminosity counts down from the top: hsl_max puts the arrow at 112, and each unit less moves
    // it down 14.785.
    case ColourBox::ton: ch.marker_left = hue_step * v + marker_left_origin; break;
    case ColourBox::sat: ch.marker_top = sat_step * (hsl_max - v) + marker_top_origin; break;
    case ColourBox::lum: ch.arrow_top = lum_step * (hsl_max - v) + arrow_top_at_white; break;
    default: break;
    }
}

void box_changed(ColourChooser& ch, ColourBox box) {
    const int top = is_hsl(box) ? hsl_max : rgb_max;
    const double v = value(ch, box);
    // The clamped text is written directly, without set_box, so no second event fires. The
    // conversion below reads the clamped text: with a top of 255, "300" becomes "255" first.
    if (v > top)
        ch.boxes[index(box)] = whole(top);
    else if (v < 0)
        ch.boxes[index(box)] = "0";
    // An HSL box moves its mark even during an RGB-driven update, so typing RGB values also moves
    // the marker and the arrow.
    if (is_hsl(box)) {
        if (!ch.updating_from_rgb) {
            ch.updating_from_hsl = true;
            convert_from_hsl(ch);
            ch.updating_from_hsl = false;
        }
        move_marker(ch, box);
    } else if (!ch.updating_from_hsl) {
        ch.updating_from_rgb = true;
        convert_from_rgb(ch);
        ch.updating_from_rgb = false;
    }
}

void clear_update_flags(ColourChooser& ch) {
    ch.updating_from_rgb = ch.updating_from_hsl = false;
}

double clamp_hsl(double v) {
    return std::clamp(v, 0.0, double{hsl_max});
}

// Clamps v to 0..limit; a value past jump_from goes to the limit at once.
// True when a clamp applied.
bool clamp_to(double& v, double limit, double jump_from) {
    if (v < 0) {
        v = 0;
        return true;
    }
    if (v > jump_from) {
        v = limit;
        return true;
    }
    return false;
}

// The pointer reached the edge of a drag: the dialog's own pointer, and the
// mark it moves shown again.
void at_edge(ColourChooser& ch, bool& shown) {
    ch.pointer = Pointer::edge;
    shown = true;
}

// The luminosity where the arrow's top now stands.
void pick_luminosity(ColourChooser& ch) {
    // The inverse of move_marker for lum: arrow_top 112 gives hsl_max, and each 14.785 twips lower
    // gives one unit less, rounded half up.
    const double lum = clamp_hsl(hsl_max - (ch.arrow_top - arrow_top_at_white) / lum_step);
    set_box(ch, ColourBox::lum, whole(round_half_up(lum)));
}

void pick_on_bar(ColourChooser& ch, double y_units) {
    ch.dragging_bar = true;
    ch.pointer = Pointer::arrow;
    // The bar maps 15.6 twips a unit, but pick_luminosity reads with 14.785 from 112. So y_units 0
    // gives arrow_top 120 and luminosity hsl_max - 0.54, which rounds to 239 when hsl_max is 240.
    ch.arrow_top = arrow_top_at_bar_top + bar_arrow_step * y_units;
    pick_luminosity(ch);
    ch.dragging_field = false;
}

void pick_on_strip(ColourChooser& ch, double y) {
    ch.dragging_bar = true;
    // Centres the arrow on the pointer's y.
    ch.arrow_top = L::strip.top + y - L::arrow_size / 2.0;
    pick_luminosity(ch);
}

} // namespace

std::vector<std::pair<std::string_view, std::string_view>> chooser_captions(Language language) {
    constexpr std::pair<std::string_view, int> ids[] = {
        {"Label2", 16000}, {"Label3", 16001}, {"label5", 16002}, {"label6", 16003},
        {"Label7", 16004}, {"Label8", 16005}, {"colori", 16006}, {"Command2", 16007}};
    std::vector<std::pair<std::string_view, std::string_view>> captions;
    for (const auto& [name, id] : ids)
        captions.emplace_back(name, text(id, language));
    return captions;
}

void open_chooser(ColourChooser& ch, float chosen_colour) {
    // Resets every field first. Each of the three writes of "120" that changes a box's text
    // converts to RGB and places its mark.
    ch = ColourChooser{};
    ch.chosen_colour = chosen_colour;
    for (ColourBox box : {ColourBox::ton, ColourBox::sat, ColourBox::lum})
        set_box(ch, box, "120");
}

void activate_chooser(ColourChooser& ch, bool always_on_top) {
    // This only ever sets topmost, never clears it.
    if (always_on_top) ch.topmost = true;
    draw_bar(ch);
}

void type_in_box(ColourChooser& ch, ColourBox box, std::string_view text) {
    set_box(ch, box, std::string(text));
}

void field_mouse(ColourChooser& ch, MouseStep step, double x, double y) {
    switch (step) {
    case MouseStep::down:
        ch.dragging_field = true;
        ch.marker_visible = false;
        ch.pointer = Pointer::crosshair;
        clear_update_flags(ch);
        // A press changes no box; it only greys the base and redraws the bar.
        ch.base = {grey, grey, grey};
        draw_bar(ch);
        break;
    case MouseStep::move: {
        if (!ch.dragging_field) return;
        // With both flags set, the two set_box calls below do not convert. convert_from_hsl then
        // runs once with the new hue and saturation together, not with a half-updated pair.
        ch.updating_from_rgb = ch.updating_from_hsl = true;
        ch.pointer = Pointer::crosshair;
        ch.marker_visible = false;
        const bool x_clamped = clamp_to(x, L::field.width, L::field.width);
        const bool y_clamped = clamp_to(y, L::field.height, L::field.height - L::marker_size);
        if (x_clamped || y_clamped) at_edge(ch, ch.marker_visible);
        // The marker is centred on the clamped pointer, and hue and saturation are read back from
        // where the marker stands.
        ch.marker_left = L::field_mouse.left + x - L::marker_size / 2.0;
        ch.marker_top = L::field_mouse.top + y - L::marker_size / 2.0;
        const double hue = clamp_hsl((ch.marker_left - marker_left_origin) / hue_step);
        const double sat = clamp_hsl(hsl_max - (ch.marker_top - marker_top_origin) / sat_step);
        ch.hue_value = static_cast<float>(hue);
        ch.sat_value = static_cast<float>(sat);
        set_box(ch, ColourBox::ton, whole(round_half_up(hue)));
        set_box(ch, ColourBox::sat, whole(round_half_up(sat)));
        convert_from_hsl(ch);
        clear_update_flags(ch);
        break;
    }
    case MouseStep::up:
        ch.dragging_field = false;
        ch.marker_visible = true;
        ch.pointer = Pointer::arrow;
        clear_update_flags(ch);
        draw_bar(ch);
        break;
    }
}

void bar_mouse(ColourChooser& ch, MouseStep step, double x, double y) {
    double x_units = x / L::bar_unit;
    double y_units = y / L::bar_unit;
    switch (step) {
    case MouseStep::down: pick_on_bar(ch, y_units); break;
    case MouseStep::move: {
        if (!ch.dragging_bar) return;
        // The bar's height in bar units.
        const double bottom = L::bar.height / bar_arrow_step;
        const bool x_clamped = clamp_to(x_units, L::strip.width, L::strip.width);
        const bool y_clamped = clamp_to(y_units, bottom, bottom);
        if (x_clamped || y_clamped) at_edge(ch, ch.arrow_visible);
        // A pointer left of the bar clamps to 0 and moves nothing.
        if (x_units == 0) return;
        pick_on_bar(ch, y_units);
        break;
    }
    case MouseStep::up: ch.dragging_bar = false; break;
    }
}

void strip_mouse(ColourChooser& ch, MouseStep step, double x, double y) {
    switch (step) {
    case MouseStep::down: pick_on_strip(ch, y); break;
    case MouseStep::move: {
        if (!ch.dragging_bar) return;
        const bool x_clamped = clamp_to(x, L::strip.width, L::strip.width);
        const bool y_clamped = clamp_to(y, L::strip.height, L::strip.height - L::arrow_size);
        if (x_clamped || y_clamped) at_edge(ch, ch.arrow_visible);
        // Only the part of the strip near the bar moves the arrow.
        constexpr double reach = 400;
        if (x > reach || x <= 0) return;
        pick_on_strip(ch, y);
        break;
    }
    case MouseStep::up: ch.dragging_bar = false; break;
    }
}

void chooser_ok(ColourChooser& ch) {
    // Cancel leaves chosen_colour as it was when the dialog opened; only OK replaces it.
    ch.chosen_colour = colour_number(ch.swatch);
    ch.closed = true;
}

void chooser_cancel(ColourChooser& ch) {
    ch.closed = true;
}

std::vector<Rgb> field_picture(int columns, int rows) {
    std::vector<Rgb> picture;
    picture.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // Each picture pixel covers 15 twips and is sampled at its centre. Column 0 is hue 7.5/11.06 ≈
    // 0.68, and row 0 is saturation hsl_max - 7.5/11.81, both at luminosity 120, stored row by
    // row.
    constexpr double pixel = 15;
    for (int row = 0; row < rows; ++row) {
        const double sat = clamp_hsl(hsl_max - (row + 0.5) * pixel / sat_step);
        for (int column = 0; column < columns; ++column) {
            const double hue = clamp_hsl((column + 0.5) * pixel / hue_step);
            picture.push_back(hsl_to_rgb(hue, sat, 120).rgb);
        }
    }
    return picture;
}

} // namespace zelto
