// ENTER, exchange, roll down and last X, and the stack movements.
#include "core/calc/stack.h"

#include "core/calc/display.h"
#include "core/calc/handlers.h"
#include "core/calc/key_entry.h"

namespace zelto {

// push copies X into Y and leaves X in place. lift_disabled makes the next keyed number replace X
// instead of lifting again, and the step records X as the operand.
void key_enter(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    s.calc.entry.entry_sci_shown = false;
    s.calc.entry.entry_state = EntryState::start;
    s.calc.stack.push();
    s.calc.entry.new_entry = true;
    s.calc.entry.lift_disabled = true;
    s.calc.entry.entry_text.clear();
    reset_exponent_view(s);
    redraw_display(c);
    record_step(c, Step{.kind = StepKind::entered, .operand = s.calc.stack.reg_x});
}

// The new X, after a key that moved the stack.
void record_stack_move(Calc& c) {
    record_step(c, Step{.kind = StepKind::stack_move, .result = c.st.calc.stack.reg_x});
}

// The end shared by exchange and roll down.
static void after_rearrange(Calc& c) {
    reset_exponent_view(c.st);
    redraw_display(c);
    finish(c.st);
    state_to_zero_unless(c.st, {EntryState::stored_number_entry, EntryState::start});
    record_stack_move(c);
}

void key_swap_xy(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    s.calc.stack.swap_xy();
    after_rearrange(c);
}

void key_roll_down(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    s.calc.stack.roll_down();
    after_rearrange(c);
}

void key_last_x(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // The lift is skipped when lift is disabled, for instance right after ENT, so last X replaces
    // the copy in X.
    lift_once(s);
    s.calc.stack.reg_x = s.calc.last_x;
    reset_exponent_view(s);
    redraw_display(c);
    finish(s);
    record_stack_move(c);
}

void Stack::lift() {
    // T is saved in swap_temp before it is overwritten; X stays and Y gets a copy of it.
    swap_temp = reg_t;
    reg_t = reg_z;
    reg_z = reg_y;
    reg_y = reg_x;
}

void Stack::drop() {
    // X and T stay, so T ends up in both Z and T.
    reg_y = reg_z;
    reg_z = reg_t;
}

void Stack::roll_down() {
    // X=1, Y=2, Z=3, T=4 becomes X=2, Y=3, Z=4, T=1.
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
    // Unlike lift, push also shifts through r, s, u and v above T; the old value of v is lost.
    reg_v = reg_u;
    reg_u = reg_s;
    reg_s = reg_r;
    reg_r = reg_t;
    reg_t = reg_z;
    reg_z = reg_y;
    reg_y = reg_x;
}

void lift(CalcState& s) {
    s.calc.stack.lift();
    s.calc.entry.new_entry = true;
}

void lift_once(CalcState& s) {
    if (s.calc.entry.lift_disabled) return;
    lift(s);
    s.calc.entry.lift_disabled = true;
}

void drop(CalcState& s) {
    s.calc.stack.drop();
    finish(s);
}

} // namespace zelto
