#pragma once
// How the complex calculator shows its numbers: the main display's fixed and
// scientific patterns, with a threshold of its own so that fifteen digits fit
// the narrower labels.

#include <array>
#include <string>
#include <string_view>

#include "core/complex/complex_calc.h"
#include "core/text/regional.h"

namespace zelto {

// The threshold exponent is this base minus the decimals.
constexpr int complex_threshold = 11;

// The settings shared with the main calculator.
struct CplxDisplaySettings {
    int decimals = 2;
    bool sci_mode = false;
    Regional regional;
};

// The pattern v is shown with; magnitudes below cplx_snap_threshold count as 0.
std::string_view cplx_pattern(double v, int decimals, bool sci_mode);

// The display text of one number.
std::string cplx_format(double v, const CplxDisplaySettings& s);

// The two labels of each stack level, level 0 first.
struct CplxStackLabels {
    std::array<std::string, ComplexCalc::levels> x;
    std::array<std::string, ComplexCalc::levels> y;

    bool operator==(const CplxStackLabels&) const = default;
};

// Modulus and angle of every level in polar form, real and imaginary part in
// cartesian form (converted with c.deg_to_rad).
void cplx_show_stack(const ComplexCalc& c, EntryForm form, const CplxDisplaySettings& s,
                     CplxStackLabels& labels);

} // namespace zelto
