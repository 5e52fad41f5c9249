#pragma once
// The commands of the complex-number window, one function per key, option
// button, check box and menu item; the key table binds them to their keys.
// They run unguarded: cplx_press reports whatever fails inside them.

#include "core/complex/complex_math.h"
#include "core/complex/complex_memory.h"
#include "core/complex/complex_window.h"

namespace zelto {

// Stack and arithmetic.
void cplx_key_enter(CplxSession& s);
void cplx_key_add(CplxSession& s);
void cplx_key_subtract(CplxSession& s);
void cplx_key_multiply(CplxSession& s);
void cplx_key_divide(CplxSession& s);
void cplx_key_reciprocal(CplxSession& s);
void cplx_key_square(CplxSession& s);
void cplx_key_square_root(CplxSession& s);
void cplx_key_power(CplxSession& s);
void cplx_key_exp(CplxSession& s);
void cplx_key_ln(CplxSession& s);
void cplx_key_log10(CplxSession& s);
void cplx_key_swap(CplxSession& s);
void cplx_key_roll_down(CplxSession& s);
void cplx_key_last_value(CplxSession& s);

// Entry.
void cplx_key_clear_entry(CplxSession& s);
void cplx_key_polar(CplxSession& s);
void cplx_key_cartesian(CplxSession& s);
void cplx_key_dms(CplxSession& s); // the check box, silent

// Memories and clipboard.
void cplx_key_store_prefix(CplxSession& s);
void cplx_key_recall_prefix(CplxSession& s);
void cplx_key_memory(CplxSession& s, int memory); // 0..3, A..D
void cplx_key_copy(CplxSession& s, CplxPart part);
void cplx_key_paste(CplxSession& s, CplxPart part);

// The function keys and the key that switches their columns.
void cplx_key_function(CplxSession& s, CplxFunction f);
void cplx_key_more_functions(CplxSession& s);

// The window. Always on top is silent; a sound item sounds as it says.
void cplx_key_compact(CplxSession& s);
void cplx_menu_minimize(CplxSession& s);
void cplx_menu_always_on_top(CplxSession& s);
void cplx_menu_sound_system(CplxSession& s);
void cplx_menu_sound_own(CplxSession& s);
void cplx_menu_sound_off(CplxSession& s);
void cplx_key_exit(CplxSession& s);

} // namespace zelto
