#pragma once
// The guard every number formatter passes its value through: an infinity or
// a NaN is a failure its caller did not catch, never a number to show or
// write. The key dispatcher reports the exception as an unexpected failure
// with the state as it was, and the fuzzers stop on it.

#include <cmath>
#include <stdexcept>

namespace zelto {

class NotFinite : public std::domain_error {
public:
    NotFinite() : std::domain_error("a number beyond the range of a double was to be written") {}
};

// v itself, or NotFinite.
inline double finite_or_throw(double v) {
    if (!std::isfinite(v)) throw NotFinite();
    return v;
}

} // namespace zelto
