#pragma once
// How a finished number is shown: fixed with the chosen decimals and grouping,
// or scientific with two decimals when it does not fit or when chosen.

#include <string>
#include <string_view>

#include "core/calc/calc.h"
#include "core/calc/calc_state.h"
#include "core/text/regional.h"

namespace zelto {

// The threshold exponent is base - decimals: 17 for the main display, 12 for
// the registers and memories windows.
constexpr int main_threshold = 17;
constexpr int companion_threshold = 12;

// The fixed pattern with d decimals (0..9) and the scientific pattern.
std::string_view fixed_pattern(int decimals);
constexpr std::string_view scientific_pattern = "0.00E+00;-0.00E+00;0.00E-00";

// The pattern v is shown with.
std::string_view display_pattern(double v, int decimals, bool sci_mode, int threshold);

// v in its display pattern.
std::string format_for_display(double v, int decimals, bool sci_mode, int threshold,
                               const Regional& regional);

// A value of the registers or memories window, with the state's decimals and mode.
std::string format_companion(double v, const CalcState& s, const Regional& regional);

// Shows X in the display with the chosen decimals.
void redraw_display(Calc& c);

// What the display strip shows while a key waits for a digit: the caption of
// Mem (with its operation), Ric or dec, or "esp" during exponent entry; empty
// otherwise. A pure function of the state, computed by the view.
std::string pending_mark(const CalcState& s);

// The caption a key or menu item shows now, by object name: the entry's for
// the keys that follow it (esp, eex), otherwise the language's; empty when
// neither names it (the designed caption stands).
std::string_view shown_caption(const CalcState& s, std::string_view object_name);

// The caption of the decimal key, "," or "." by the date order.
std::string_view decimal_key_caption(const CalcState& s);

} // namespace zelto
