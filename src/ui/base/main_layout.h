/*
 * The main window's layout as constant tables of Place entries, each a name plus left, top, width
 * and height in twips. Strip entries are measured from the window's top left, keypad entries from
 * keypad_frame, which itself sits at top 1320. Entries may overlap: visualizzatore covers the same
 * area as mantissa and esponente.
 */
#pragma once
// Where each control of the main window stands, in twips: the display strip
// from the window's top left, the keypad from the top left of its frame.

#include <array>
#include <string_view>

namespace zelto::layout {

// name is the object name a widget takes. The four numbers are twips, 15 to a pixel, so a width of
// 4215 is 281 pixels.
struct Place {
    std::string_view name;
    int left, top, width, height;
};

constexpr int window_width = 4215;
// The frame ends at 1320 + 5080 = 6400, 20 twips short of designed_height. The strip's 1335
// overlaps the frame's top by 15 twips, one pixel.
constexpr int designed_height = 6420;
constexpr int strip_height = 1335;
// Its top is where keypad coordinates start: a key at top 240 stands at 1560 in the window.
inline constexpr Place keypad_frame{"Frame1", 0, 1320, 4215, 5080};

// Labels and the tiny button of the display strip.
inline constexpr std::array strip = {
    Place{"Label1", 0, 0, 4215, 1335},
    Place{"Picture1", 3600, 0, 615, 495},
    Place{"indica", 120, 120, 255, 255},
    Place{"slv", 360, 120, 255, 255},
    Place{"finestra1", 1560, 240, 1095, 135},
    Place{"nom_giorno", 2760, 240, 615, 135},
    Place{"piccolo", 3280, 240, 190, 190},
    Place{"visualizzatore", 120, 480, 3375, 375},
    Place{"mantissa", 120, 480, 2295, 375},
    Place{"indicatore", 2400, 600, 375, 255},
    Place{"esponente", 2760, 480, 735, 375},
    Place{"controll", 3520, 600, 375, 255},
    Place{"movimento", 120, 960, 2295, 255},
    Place{"fin_data", 2460, 960, 1215, 255},
    Place{"fin_n", 3720, 960, 375, 255},
    Place{"an", 120, 1080, 375, 255},
    // The mark of a key waiting for its digit, between the indicators and finestra1.
    Place{"attesa", 660, 120, 855, 255},
};

// Keypad columns: keys 495 wide with 75 between them.
constexpr int col(int i) {
    // Column i starts at 120 + 570 i, a key's 495 plus the 75 gap: col(0) is 120, col(3) is 1830
    // and col(5) is 2970.
    return 120 + i * 570;
}
constexpr int key_w = 495;
constexpr int key_h = 375;
// Both right-hand groups end at 4020 inside the 4215 frame: avanti and indietro at 3120 are 900
// wide, and copia and incolla at 3285 are 735 wide.
constexpr int right_left = 3120; // the narrow keys on the right
constexpr int right_small_left = 3285;

// Rows stand 480 apart, from 240 to 4560. The row at 1680 has its own lefts: giu is 630 wide,
// which shifts x_y to 1965. esp, memorie, regist and note sit at col(5) + 120 = 3090, 75 past the
// 615-wide eex. entra, 1335 tall from 3120, spans three rows and ends at 4455, level with the keys
// at 4080.
inline constexpr std::array keypad = {
    Place{"numero_periodi", col(0), 240, 1095, key_h},
    Place{"valore_attuale", col(2), 240, 1120, key_h},
    Place{"valore_futuro", col(4), 240, key_w, key_h},
    Place{"avanti", right_left, 240, 900, 255},
    Place{"indietro", right_left, 600, 900, 255},
    Place{"PercTot", col(0), 720, key_w, key_h},
    Place{"DiffPerc", col(1), 720, key_w, key_h},
    Place{"percentuale", col(2), 720, key_w, key_h},
    Place{"inverso", col(3), 720, key_w, key_h},
    Place{"anticipati", col(4), 720, key_w, key_h},
    Place{"copia", right_small_left, 960, 735, 255},
    Place{"potenza", col(0), 1200, key_w, key_h},
    Place{"epotenza", col(1), 1200, key_w, key_h},
    Place{"radice", col(2), 1200, key_w, key_h},
    Place{"logare", col(3), 1200, key_w, key_h},
    Place{"Logar10", col(4), 1200, key_w, key_h},
    Place{"incolla", right_small_left, 1320, 735, 255},
    Place{"off", 120, 1680, key_w, key_h},
    Place{"last", 690, 1680, key_w, key_h},
    Place{"giu", 1260, 1680, 630, key_h},
    Place{"x_y", 1965, 1680, key_w, key_h},
    Place{"intero", 2535, 1680, key_w, key_h},
    Place{"frazionario", 3105, 1680, key_w, key_h},
    Place{"stampa", 3675, 1680, 375, key_h},
    Place{"Sto", col(0), 2160, key_w, key_h},
    Place{"Rcl", col(1), 2160, key_w, key_h},
    Place{"clx", col(2), 2160, key_w, key_h},
    Place{"CancT", col(3), 2160, key_w, key_h},
    Place{"decimali", col(4), 2160, key_w, key_h},
    Place{"complessi", col(5), 2160, key_w, key_h},
    Place{"Command1_7", col(0), 2640, key_w, key_h},
    Place{"Command1_8", col(1), 2640, key_w, key_h},
    Place{"Command1_9", col(2), 2640, key_w, key_h},
    Place{"divisione", col(3), 2640, key_w, key_h},
    Place{"eex", col(4), 2640, 615, key_h},
    Place{"esp", col(5) + 120, 2640, key_w, key_h},
    Place{"Command1_4", col(0), 3120, key_w, key_h},
    Place{"Command1_5", col(1), 3120, key_w, key_h},
    Place{"Command1_6", col(2), 3120, key_w, key_h},
    Place{"moltiplicazione", col(3), 3120, key_w, key_h},
    Place{"entra", col(4), 3120, 615, 1335},
    Place{"memorie", col(5) + 120, 3120, key_w, key_h},
    Place{"Command1_1", col(0), 3600, key_w, key_h},
    Place{"Command1_2", col(1), 3600, key_w, key_h},
    Place{"Command1_3", col(2), 3600, key_w, key_h},
    Place{"addizione", col(3), 3600, key_w, key_h},
    Place{"regist", col(5) + 120, 3600, key_w, key_h},
    Place{"Command1_0", col(0), 4080, key_w, key_h},
    Place{"Command1_10", col(1), 4080, key_w, key_h},
    Place{"CancUno", col(2), 4080, key_w, key_h},
    Place{"sottrazione", col(3), 4080, key_w, key_h},
    Place{"note", col(5) + 120, 4080, key_w, key_h},
    Place{"Command1_11", col(0), 4560, key_w, key_h},
    Place{"Command1_12", col(1), 4560, key_w, key_h},
    Place{"chx", col(2), 4560, key_w, key_h},
    Place{"punti", col(3), 4560, 255, key_h},
    Place{"carica", 2160, 4560, 720, key_h},
    Place{"salva", 2955, 4560, 720, key_h},
};

} // namespace zelto::layout
