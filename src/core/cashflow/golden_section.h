#pragma once
// Golden-section search for the least value of a function on an interval,
// shared by the searches that look for rates the balance only comes near.

#include <cmath>

namespace zelto {

// The point of [lo, hi] where f is least, found in at most `steps` narrowings;
// the search ends early at a point where f is below 0.
template <class F> double golden_section_minimum(const F& f, double lo, double hi, int steps) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = lo, b = hi;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < steps && a < c && c < d && d < b; ++i) {
        if (fc < 0) return c;
        if (fd < 0) return d;
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return fc <= fd ? c : d;
}

} // namespace zelto
