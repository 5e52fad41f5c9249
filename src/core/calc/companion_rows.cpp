#include "core/calc/companion_rows.h"

#include "core/calc/display.h"

namespace zelto {

std::array<CompanionRow, 5> register_rows(const CalcState& s, const Regional& regional) {
    const bool upper = s.upper_view;
    auto row = [&](std::string_view label, const char* lower_name, const char* upper_name,
                   double lower_value, double upper_value) {
        return CompanionRow{label, upper ? upper_name : lower_name,
                            format_companion(upper ? upper_value : lower_value, s, regional)};
    };
    return {
        row("regT", "T", "V", s.stack.reg_t, s.stack.reg_v),
        row("regZ", "Z", "U", s.stack.reg_z, s.stack.reg_u),
        row("Regy", "Y", "S", s.stack.reg_y, s.stack.reg_s),
        row("Regx", "X", "R", s.stack.reg_x, s.stack.reg_r),
        CompanionRow{"last_x", "Ult   x", format_companion(s.last_x, s, regional)},
    };
}

std::array<CompanionRow, 16> memory_rows(const CalcState& s, const Regional& regional) {
    static constexpr std::array<std::string_view, 16> labels = {
        "Label1_0",  "Label1_1",  "Label1_2",  "Label1_3", "Label1_4",  "Label1_5",
        "Label1_6",  "Label1_7",  "Label1_8",  "Label1_9", "Label1_10", "Label1_11",
        "Label1_12", "Label1_13", "Label1_14", "Label1_15"};
    std::array<CompanionRow, 16> rows;
    for (std::size_t k = 0; k < 10; ++k)
        rows[k] = {labels[k], std::to_string(k), format_companion(s.memories[k + 1], s, regional)};
    const std::array<std::pair<const char*, double>, 6> tvm = {{{"n", s.tvm_n},
                                                                {"i", s.tvm_i},
                                                                {"att", s.tvm_pv},
                                                                {"per", s.tvm_pmt},
                                                                {"fut", s.tvm_fv},
                                                                {"C/A", double(s.tvm_ca)}}};
    for (std::size_t k = 0; k < tvm.size(); ++k)
        rows[10 + k] = {labels[10 + k], tvm[k].first, format_companion(tvm[k].second, s, regional)};
    rows[15].visible = s.tvm_ca_row == 1;
    return rows;
}

int memories_window_height(const CalcState& s) {
    return s.tvm_ca_row == 1 ? 4500 : 4260;
}

} // namespace zelto
