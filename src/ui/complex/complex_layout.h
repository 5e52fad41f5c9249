#pragma once
// Where each control of the complex-number window stands, in twips: the stack
// display from the window's top left, everything else from the top left of
// the key frame.

#include <array>
#include <string_view>

#include "ui/base/main_layout.h"

namespace zelto::complex_layout {

using layout::Place;

constexpr int stack_height = 3345;
constexpr int frame_height = 3300; // the key frame's content ends with entra and esci

// Stack level i (0 at the bottom, 7 at the top).
constexpr int level_top(int i) {
    return 2880 - 377 * i;
}
constexpr int number_left = 360, number_width = 300;
constexpr int modulus_left = 720, angle_left = 2520, label_width = 1695, label_height = 285;

// The function keys: four rows of four; 16..23 stand where the sine and
// cosine columns stand.
constexpr std::array<int, 4> function_rows = {2040, 2340, 2640, 2940};
constexpr std::array<int, 4> function_columns = {2040, 2620, 3200, 3780};
constexpr int function_width = 400, function_height = 255;
constexpr std::array<int, 8> replaced_places = {0, 1, 4, 5, 8, 9, 12, 13};

inline constexpr Place function_place(int k) {
    const int at = k < 16 ? k : replaced_places[static_cast<std::size_t>(k - 16)];
    return {"", function_columns[static_cast<std::size_t>(at % 4)],
            function_rows[static_cast<std::size_t>(at / 4)], function_width, function_height};
}

// Keys of the frame other than the function keys.
inline constexpr std::array keys = {
    Place{"mem", 240, 240, 600, 285},        Place{"ric", 960, 240, 600, 285},
    Place{"mem_a", 1635, 240, 255, 285},     Place{"mem_b", 1905, 240, 255, 285},
    Place{"mem_c", 2175, 240, 255, 285},     Place{"mem_d", 2445, 240, 255, 285},
    Place{"copia2", 2760, 360, 735, 240},    Place{"display", 3615, 465, 1160, 375},
    Place{"incolla1", 600, 600, 735, 240},   Place{"copia1", 1560, 600, 735, 240},
    Place{"incolla2", 2760, 600, 735, 240},  Place{"incolla3", 400, 1680, 735, 255},
    Place{"copia3", 1260, 1680, 735, 255},   Place{"altro", 2100, 1680, 735, 255},
    Place{"incolla4", 2960, 1680, 735, 255}, Place{"copia4", 3820, 1680, 735, 255},
    Place{"somma", 120, 2040, 255, 255},     Place{"differenza", 480, 2040, 255, 255},
    Place{"divisione", 840, 2040, 255, 255}, Place{"moltiplicazione", 1200, 2040, 255, 255},
    Place{"inverso", 1560, 2040, 400, 255},  Place{"ultimo", 4300, 2040, 580, 375},
    Place{"quadrato", 120, 2340, 400, 255},  Place{"radice", 600, 2340, 400, 255},
    Place{"potenza", 1080, 2340, 400, 255},  Place{"x_y", 1560, 2340, 400, 255},
    Place{"log10", 120, 2640, 400, 255},     Place{"logNat", 600, 2640, 400, 255},
    Place{"epot", 1080, 2640, 400, 255},     Place{"giu", 1560, 2640, 400, 255},
    Place{"esci", 4350, 2720, 490, 495},     Place{"entra", 120, 2960, 1845, 280},
    Place{"piccolo", 4605, 165, 195, 260},
};

// The operand fields, and their read-only twins in the same places.
inline constexpr std::array fields = {
    Place{"vettore", 600, 885, 1695, 285},       Place{"angolo", 2700, 885, 735, 285},
    Place{"gradi", 2700, 885, 405, 285},         Place{"primi", 3300, 885, 405, 285},
    Place{"secondi", 3900, 885, 480, 285},       Place{"reale", 600, 1260, 1680, 285},
    Place{"immaginario", 2700, 1260, 1695, 285},
};
constexpr Place twin(std::string_view name, const Place& field) {
    return {name, field.left, field.top, field.width, field.height};
}
inline constexpr std::array twins = {twin("vet", fields[0]), twin("ang", fields[1]),
                                     twin("ics", fields[5]), twin("ips", fields[6])};

// Plain labels of the frame.
inline constexpr std::array marks = {
    Place{"Label1", 3500, 180, 1080, 240},  Place{"Label2", 2355, 960, 330, 240},
    Place{"Label11", 2385, 1320, 300, 240}, Place{"Label12", 3180, 885, 120, 285},
    Place{"Label13", 3780, 885, 120, 285},  Place{"Label14", 4460, 885, 150, 285},
};

inline constexpr Place option_frame{"Frame1", 240, 780, 285, 780};
inline constexpr Place polar_option{"Option1", 15, 90, 255, 255};
inline constexpr Place cartesian_option{"Option2", 15, 435, 255, 255};
inline constexpr Place dms_check{"Check1", 4635, 960, 255, 255};
// The visible names of the two forms and of the check box: above and below
// the option buttons, and under the check box, where no key stands in either form.
inline constexpr Place polar_label{"Option1_label", 0, 600, 585, 180};
inline constexpr Place cartesian_label{"Option2_label", 0, 1575, 390, 270};
inline constexpr Place dms_label{"Check1_label", 4395, 1230, 570, 240};

} // namespace zelto::complex_layout
