#pragma once
// Positions and sizes are designed in twips; 15 twips make one
// device-independent pixel and Qt scales those for high-DPI screens.

constexpr int twips(int t) {
    return t / 15;
}
