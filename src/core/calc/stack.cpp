// ENTER, exchange, roll down and last X, and the stack movements.
#include "core/calc/stack.h"

#include "core/calc/display.h"
#include "core/calc/handlers.h"
#include "core/calc/key_entry.h"

namespace zelto {

void key_enter(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    s.entry_sci_shown = false;
    s.entry_state = EntryState::start;
    s.reg_v = s.reg_u;
    s.reg_u = s.reg_s;
    s.reg_s = s.reg_r;
    s.reg_r = s.reg_t;
    s.reg_t = s.reg_z;
    s.reg_z = s.reg_y;
    s.reg_y = s.reg_x;
    s.new_entry = true;
    s.lift_disabled = true;
    s.entry_text.clear();
    reset_exponent_view(s);
    redraw_display(c);
}

// The end shared by exchange and roll down.
static void after_rearrange(Calc& c) {
    reset_exponent_view(c.st);
    redraw_display(c);
    finish(c.st);
    state_to_zero_unless(c.st, {EntryState::stored_number_entry, EntryState::start});
}

void key_swap_xy(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    s.swap_temp = s.reg_x;
    s.reg_x = s.reg_y;
    s.reg_y = s.swap_temp;
    after_rearrange(c);
}

void key_roll_down(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    s.swap_temp = s.reg_x;
    s.reg_x = s.reg_y;
    s.reg_y = s.reg_z;
    s.reg_z = s.reg_t;
    s.reg_t = s.swap_temp;
    after_rearrange(c);
}

void key_last_x(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    if (!s.lift_disabled) {
        lift(s);
        s.lift_disabled = true;
    }
    s.reg_x = s.last_x;
    reset_exponent_view(s);
    redraw_display(c);
    finish(s);
}

void lift(CalcState& s) {
    s.swap_temp = s.reg_t;
    s.reg_t = s.reg_z;
    s.reg_z = s.reg_y;
    s.reg_y = s.reg_x;
    s.new_entry = true;
}

void drop(CalcState& s) {
    s.reg_y = s.reg_z;
    s.reg_z = s.reg_t;
    finish(s);
}

} // namespace zelto
