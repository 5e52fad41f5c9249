#pragma once
// The tape and undo of the main calculator. press_recorded() runs a command as
// press() does, then writes its tape lines and keeps the calculation as it was
// before, so that undo() can take the command back and redo() put it back.
// Language, date order, colours, sounds and windows are outside the calculation
// and are neither recorded nor undone.

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "core/calc/calc.h"
#include "core/commands/keys.h"
#include "core/history/tape.h"
#include "core/history/undo_levels.h"

namespace zelto {

// Every field of the state a calculation changes: stack, last X, the number
// being keyed, memories, dates, register and rate, time-value rows, decimals
// and SCI. Settings, windows and print choices are not among them.
inline auto calculation_fields(CalcState& s) {
    auto& k = s.stack;
    return std::tie(
        s.new_entry, s.exp_entry_used, s.lift_disabled, s.sci_mode, s.entry_state, s.entry_text,
        s.mantissa_value, s.exponent, s.key_text, k.reg_x, k.reg_y, k.reg_z, k.reg_t, k.reg_r,
        k.reg_s, k.reg_u, k.reg_v, k.swap_temp, s.last_x, s.memories, s.mem_value, s.decimals,
        s.exp_entry, s.prefix_origin, s.mem_exit_10, s.mem_exit_11, s.entry_value, s.error_code,
        s.entry_sci_shown, s.date_keyed, s.date_invalid, s.date_day, s.date_month, s.date_year,
        s.day_count_adjust, s.day_count_year, s.day_number, s.date_slot, s.date_text1, s.date_text2,
        s.date_text_year, s.flow_amount, s.flow_date, s.flow_days, s.flow_index, s.flow_half,
        s.flow_capacity, s.daily_rate, s.tvm_n, s.tvm_i, s.tvm_pv, s.tvm_pmt, s.tvm_fv,
        s.tvm_ca_row, s.tvm_ca, s.tvm_residual, s.tvm_begin);
}
template <class... T> std::tuple<T...> values_of(const std::tuple<T&...>& fields) {
    return fields;
}
// Those fields as one value that can be copied and compared.
using Calculation = decltype(values_of(calculation_fields(std::declval<CalcState&>())));
inline Calculation calculation_of(const CalcState& s) {
    return values_of(calculation_fields(const_cast<CalcState&>(s)));
}

// The calculation and what the display showed of it: an undo level.
struct UndoPoint {
    Calculation calc;
    // The labels of the display, the register captions, and the captions of
    // the keys that follow the state (esp, eex).
    std::array<std::pair<std::string, bool>, 10> labels; // text, visible
    std::array<std::string, 2> captions;

    bool operator==(const UndoPoint&) const = default;
};

struct CalcHistory {
    static constexpr std::size_t undo_capacity = 100;

    Tape tape;
    UndoLevels<UndoPoint> levels{undo_capacity};
    bool keying = false; // a number is being keyed; its line is written by the key that takes it
};

// Runs a command, then records its tape lines and its undo level.
void press_recorded(Calc& c, CalcHistory& h, Key key);

// Takes back the last command that changed the calculation: the calculation and
// the display return to what they were, and the tape says what was undone.
// Does nothing (but the refusal sound) when there is nothing to take back.
void undo(Calc& c, CalcHistory& h);
// Puts back the command undo took back last.
void redo(Calc& c, CalcHistory& h);

} // namespace zelto
