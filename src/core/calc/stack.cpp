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
    s.stack.push();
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
    s.stack.swap_xy();
    after_rearrange(c);
}

void key_roll_down(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    s.stack.roll_down();
    after_rearrange(c);
}

void key_last_x(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    lift_once(s);
    s.stack.reg_x = s.last_x;
    reset_exponent_view(s);
    redraw_display(c);
    finish(s);
}

void Stack::lift() {
    swap_temp = reg_t;
    reg_t = reg_z;
    reg_z = reg_y;
    reg_y = reg_x;
}

void Stack::drop() {
    reg_y = reg_z;
    reg_z = reg_t;
}

void Stack::roll_down() {
    swap_temp = reg_x;
    reg_x = reg_y;
    reg_y = reg_z;
    reg_z = reg_t;
    reg_t = swap_temp;
}

void Stack::swap_xy() {
    swap_temp = reg_x;
    reg_x = reg_y;
    reg_y = swap_temp;
}

void Stack::push() {
    reg_v = reg_u;
    reg_u = reg_s;
    reg_s = reg_r;
    reg_r = reg_t;
    reg_t = reg_z;
    reg_z = reg_y;
    reg_y = reg_x;
}

void lift(CalcState& s) {
    s.stack.lift();
    s.new_entry = true;
}

void lift_once(CalcState& s) {
    if (s.lift_disabled) return;
    lift(s);
    s.lift_disabled = true;
}

void drop(CalcState& s) {
    s.stack.drop();
    finish(s);
}

} // namespace zelto
