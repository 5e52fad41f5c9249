#pragma once
// Colour numbers as the settings file keeps them: red + 256 x green +
// 65536 x blue, held as a float and rounded when applied.

#include <QColor>
#include <cmath>

namespace zelto {

// A number that is no colour (from a damaged settings file) is black.
inline QColor colour_from_number(float number) {
    const long value = number >= 0 && number < 16777216.0f ? std::lround(number) : 0;
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline float colour_number(int red, int green, int blue) {
    return static_cast<float>(red + 256 * green + 65536 * blue);
}

} // namespace zelto
