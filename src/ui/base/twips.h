#pragma once
// Positions and sizes are designed in twips; 15 twips make one
// device-independent pixel and Qt scales those for high-DPI screens.

#include <QRect>

namespace zelto {

constexpr int twips(int t) {
    return t / 15;
}
constexpr int to_twips(int pixels) {
    return pixels * 15;
}

inline QRect twips_rect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace zelto
