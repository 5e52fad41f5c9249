#pragma once
// What the registers and memories windows show: pure functions of the state,
// computed by the views at render time.

#include <array>
#include <string>
#include <string_view>

#include "core/calc/calc_state.h"
#include "core/text/regional.h"

namespace zelto {

struct CompanionRow {
    std::string_view value_label; // object name of the value label
    std::string name;             // caption of the name beside it
    std::string value;
    bool visible = true;
};

// Registers window, top to bottom: T (or V), Z (U), Y (S), X (R), last X.
std::array<CompanionRow, 5> register_rows(const CalcState& s, const Regional& regional);

// Memories window: memories 0 to 9, then n, i, att, per, fut and C/A.
std::array<CompanionRow, 16> memory_rows(const CalcState& s, const Regional& regional);

// Height of the memories window in twips; taller while the C/A row shows.
int memories_window_height(const CalcState& s);

// Where the registers and memories windows open, in twips from the main
// window's top-left corner; a loaded state file shows the memories lower.
namespace companion_place {
inline constexpr int left = 4305;
inline constexpr int registers_top = 15;
inline constexpr int memories_top = 2000;
inline constexpr int memories_top_after_load = 2120;
} // namespace companion_place

} // namespace zelto
