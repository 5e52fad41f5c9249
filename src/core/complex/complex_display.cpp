/*
 * Turns stored numbers into label text: cplx_pattern picks a fixed or scientific pattern for one
 * value, cplx_format applies it with the regional settings, and cplx_show_stack fills both labels
 * of every stack level.
 */
#include "core/complex/complex_display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/calc/display.h"
#include "core/text/number_format.h"

namespace zelto {

namespace {

// Exact decimal literals, so that 0.01 compares with the 0.01 a user keys.
constexpr std::array<double, 10> one_unit = {1,    1e-1, 1e-2, 1e-3, 1e-4,
                                             1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

} // namespace

std::string_view cplx_pattern(double v, int decimals, bool sci_mode) {
    if (std::fabs(v) < cplx_snap_threshold) v = 0;
    if (sci_mode) return scientific_pattern;
    const int d = std::clamp(decimals, 0, 9);
    if (v == 0) return fixed_pattern(d);
    // Fixed while the quotient's plain text is shorter than six characters.
    const double q = std::floor(v / std::pow(10.0, complex_threshold - d));
    // With d = 2 the divisor is 10^9: v = 123456789012 gives q = 123, so fixed; v = 0.01 fails the
    // strict test against one_unit[2] and goes scientific.
    if (q >= -9999 && q <= 9999 && std::fabs(v) > one_unit[static_cast<std::size_t>(d)])
        return fixed_pattern(d);
    return scientific_pattern;
}

std::string cplx_format(double v, const CplxDisplaySettings& s) {
    // Snaps again because cplx_pattern snaps only its own copy, and format_number must also
    // receive the 0.
    if (std::fabs(v) < cplx_snap_threshold) v = 0;
    return format_number(v, cplx_pattern(v, s.decimals, s.sci_mode), s.regional);
}

void cplx_show_stack(const ComplexCalc& c, EntryForm form, const CplxDisplaySettings& s,
                     CplxStackLabels& labels) {
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        const double m = c.cplx_modulus[i];
        const double a = c.cplx_angle[i];
        if (form == EntryForm::polar) {
            labels.x[i] = cplx_format(m, s);
            labels.y[i] = cplx_format(a, s);
        } else {
            labels.x[i] = cplx_format(m * std::cos(a * c.deg_to_rad), s);
            labels.y[i] = cplx_format(m * std::sin(a * c.deg_to_rad), s);
        }
    }
}

} // namespace zelto
