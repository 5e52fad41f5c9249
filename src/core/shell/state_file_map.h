#pragma once
// The record map of the state file: which field of the state each record of
// the file holds. The codec (state_file.cpp) reads and writes through it, and
// the tests walk it to fill every field the file carries.

#include <cstddef>

#include "core/calc/calc_state.h"

namespace zelto::state_map {

// How a text that does not fit its record is treated when saved.
enum class Fit { refuse, cut };

constexpr Int16 set_flag = 1;
constexpr Int16 set_boolean = -1; // always_on_top keeps the true of the platform's booleans

constexpr int flow_amount_first = 78;
constexpr int flow_date_first = 679;
constexpr int flow_days_first = 1280;
constexpr int display_texts_first = 1889;

// An array of numbers in consecutive records from first.
template <typename Io, typename Array> void numbers(Io& io, int first, Array& values) {
    for (std::size_t k = 0; k < values.size(); ++k)
        io.number(first + static_cast<int>(k), values[k]);
}

// The record map, the one list of what the file holds, in the order the file
// is written and read. State is CalcState for reading and const CalcState for
// writing; Io has one function per kind of record (int16, flag, number, raw,
// text, named), each taking the record's number and the field.
template <typename Io, typename State> void visit(Io& io, State& s) {
    auto& r = s.extras;
    io.flag(1, s.calc.entry.new_entry);
    io.flag(2, s.calc.entry.exp_entry_used);
    io.flag(3, s.calc.entry.lift_disabled);
    io.flag(4, s.calc.sci_mode);
    io.named(5, s.calc.entry.entry_state);
    io.text(6, s.calc.entry.entry_text, Fit::refuse, "entry_text");
    io.number(7, s.calc.entry.mantissa_value);
    io.number(8, s.calc.entry.exponent);
    io.text(9, s.calc.entry.key_text, Fit::refuse, "key_text");
    io.number(10, s.calc.stack.swap_temp);
    io.number(11, s.calc.stack.reg_x);
    io.number(12, s.calc.stack.reg_y);
    io.number(13, s.calc.stack.reg_t);
    io.number(14, s.calc.stack.reg_z);
    io.number(15, s.calc.last_x);
    io.number(16, s.extras.tvm_residual);
    io.number(17, s.calc.tvm.tvm_n);
    io.number(18, r.record_18);
    io.number(19, r.record_19);
    io.number(20, s.calc.tvm.tvm_i);
    io.number(21, s.calc.tvm.tvm_pv);
    io.number(22, s.calc.tvm.tvm_pmt);
    io.number(23, s.calc.tvm.tvm_fv);
    for (int k = 0; k < static_cast<int>(s.calc.memories.size()); ++k)
        io.number(24 + k, s.calc.memories[static_cast<std::size_t>(k)]);
    io.int16(35, s.calc.decimals);
    io.int16(36, s.extras.start_flag_a);
    io.text(37, s.extras.reg_text, Fit::refuse, "reg_text");
    io.flag(38, s.windows.reg_window_open);
    io.flag(39, s.windows.notes_window_open);
    io.int16(40, s.calc.tvm.tvm_begin);
    io.flag(41, s.calc.entry.exp_entry);
    io.named(42, s.calc.entry.prefix_origin);
    io.flag(43, s.calc.reg.cashflow_keys);
    io.flag(44, s.calc.entry.mem_exit_10);
    io.flag(45, s.calc.dates.date_keyed);
    io.int16(46, r.record_46);
    io.flag(47, s.calc.dates.date_invalid);
    for (std::size_t k = 0; k < 4; ++k)
        io.int16(48 + static_cast<int>(k), s.calc.dates.date_day[k]);
    numbers(io, 52, s.calc.dates.date_month);
    numbers(io, 56, s.calc.dates.date_year);
    numbers(io, 60, s.calc.dates.day_count_adjust);
    numbers(io, 64, s.calc.dates.day_count_year);
    numbers(io, 68, s.calc.dates.day_number);
    io.int16(72, s.calc.dates.date_slot);
    io.number(73, s.calc.entry.entry_value);
    io.int16(74, r.record_74);
    io.flag(75, s.calc.entry.mem_exit_11);
    io.number(76, r.record_76);
    io.int16(77, s.extras.start_flag_b);
    numbers(io, flow_amount_first, s.calc.reg.flow_amount);
    numbers(io, flow_date_first, s.calc.reg.flow_date);
    numbers(io, flow_days_first, s.calc.reg.flow_days);
    io.int16(1881, s.calc.reg.flow_index);
    io.int16(1882, s.calc.reg.flow_half);
    io.int16(1883, s.extras.error_code);
    io.int16(1884, s.calc.reg.flow_capacity);
    io.number(1885, s.calc.reg.daily_rate);
    for (std::size_t k = 0; k < 3; ++k)
        io.raw(1886 + static_cast<int>(k), r.records_1886_1888[k]);
    for (std::size_t k = 0; k < s.extras.display_texts.size(); ++k)
        io.text(display_texts_first + static_cast<int>(k), s.extras.display_texts[k], Fit::cut,
                "display text");
    io.flag(1898, s.windows.mem_window_open);
    io.int16(1899, s.calc.tvm.tvm_ca_row);
    // Over the lengths of display texts 1 and 2, as files have always had them.
    io.int16(1890, s.calc.tvm.tvm_ca);
    io.flag(1891, s.settings.us_date_format);
    io.flag(1915, s.windows.always_on_top, set_boolean);
}

} // namespace zelto::state_map
