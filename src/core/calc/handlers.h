#pragma once
// The key functions of the main calculator, one per command; the key table
// binds them to their keys.

#include "core/calc/calc.h"

namespace zelto {

// Stack
void key_enter(Calc& c);
void key_swap_xy(Calc& c);
void key_roll_down(Calc& c);
void key_last_x(Calc& c);

// Key entry
// The digit keys, by their index in the keypad: 0 to 9, 10 the decimal key,
// 11 "00" and 12 "000".
void key_digit(Calc& c, int index);
void key_store(Calc& c);
void key_recall(Calc& c);
void key_decimals(Calc& c);
void key_delete_last(Calc& c);
void key_change_sign(Calc& c);
void key_clear_x(Calc& c);
void key_clear_register(Calc& c);
void key_exponent_entry(Calc& c);

// Operations
void key_add(Calc& c);
void key_subtract(Calc& c);
void key_multiply(Calc& c);
void key_divide(Calc& c);
void key_power(Calc& c);
void key_percent(Calc& c);
void key_percent_total(Calc& c);
void key_percent_difference(Calc& c);
void key_inverse(Calc& c);
void key_square_root(Calc& c);
void key_exponential(Calc& c);
void key_natural_log(Calc& c);
void key_common_log(Calc& c);
void key_integer_part(Calc& c);
void key_fractional_part(Calc& c);

// Display
void key_sci(Calc& c);

// Companion windows, clipboard, window
void key_memories_window(Calc& c);
void key_registers_window(Calc& c);
// The button of the registers window that switches between X..T and R..V.
void key_switch_register_view(Calc& c);
void key_copy(Calc& c);
void key_paste(Calc& c);
void key_compact(Calc& c);
void key_complex(Calc& c);
void key_fold_main(Calc& c);
void key_fold_keymap(Calc& c);
void key_help(Calc& c);
void key_off(Calc& c);
// The EXIT button of the keyboard map.
void key_close_keymap(Calc& c);
// A companion window closed from its title bar: its key opens it again.
void companion_closed(CalcState& s, Companion window);

// Menus
void menu_always_on_top(Calc& c);
void menu_keymap(Calc& c);
void menu_about(Calc& c);

} // namespace zelto
