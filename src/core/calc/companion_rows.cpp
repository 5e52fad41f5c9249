/*
 * Builds, from the state alone, the rows the registers and memories windows show: each value goes
 * through format_companion, while the upper-view flag and the C/A row flag choose which values
 * show and how tall the memories window is.
 */
#include "core/calc/companion_rows.h"

#include "core/calc/display.h"

namespace zelto {

// With upper_view set the four stack rows show V, U, S and R under the same value labels; the
// last-X row is the same in both views.
std::array<CompanionRow, 5> register_rows(const CalcState& s, const Regional& regional) {
    const bool upper = s.windows.upper_view;
    auto row = [&](std::string_view label, const char* lower_name, const char* upper_name,
                   double lower_value, double upper_value) {
        return CompanionRow{label, upper ? upper_name : lower_name,
                            format_companion(upper ? upper_value : lower_value, s, regional)};
    };
    return {
        row("regT", "T", "V", s.calc.stack.reg_t, s.calc.stack.reg_v),
        row("regZ", "Z", "U", s.calc.stack.reg_z, s.calc.stack.reg_u),
        row("Regy", "Y", "S", s.calc.stack.reg_y, s.calc.stack.reg_s),
        row("Regx", "X", "R", s.calc.stack.reg_x, s.calc.stack.reg_r),
        CompanionRow{"last_x", "Ult   x", format_companion(s.calc.last_x, s, regional)},
    };
}

std::array<CompanionRow, 16> memory_rows(const CalcState& s, const Regional& regional) {
    static constexpr std::array<std::string_view, 16> labels = {
        "Label1_0",  "Label1_1",  "Label1_2",  "Label1_3", "Label1_4",  "Label1_5",
        "Label1_6",  "Label1_7",  "Label1_8",  "Label1_9", "Label1_10", "Label1_11",
        "Label1_12", "Label1_13", "Label1_14", "Label1_15"};
    std::array<CompanionRow, 16> rows;
    // Row k, captioned k, shows memories[k + 1], so rows 0..9 show cells 1..10 and cell 0 has no
    // row.
    for (std::size_t k = 0; k < 10; ++k)
        rows[k] = {labels[k], std::to_string(k),
                   format_companion(s.calc.memories[k + 1], s, regional)};
    const std::array<std::pair<const char*, double>, 6> tvm = {
        {{"n", s.calc.tvm.tvm_n},
         {"i", s.calc.tvm.tvm_i},
         {"att", s.calc.tvm.tvm_pv},
         {"per", s.calc.tvm.tvm_pmt},
         {"fut", s.calc.tvm.tvm_fv},
         {"C/A", double(s.calc.tvm.tvm_ca)}}};
    // The time-value figures fill rows 10..15; C/A is a whole count shown as a number.
    for (std::size_t k = 0; k < tvm.size(); ++k)
        rows[10 + k] = {labels[10 + k], tvm[k].first, format_companion(tvm[k].second, s, regional)};
    rows[15].visible = s.calc.tvm.tvm_ca_row == 1;
    return rows;
}

// The C/A row adds 240 twips.
int memories_window_height(const CalcState& s) {
    return s.calc.tvm.tvm_ca_row == 1 ? 4500 : 4260;
}

} // namespace zelto
