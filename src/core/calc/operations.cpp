// Arithmetic, percentages and the functions of X.
#include <cmath>
#include <optional>

#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/calc/handlers.h"
#include "core/calc/key_entry.h"
#include "core/calc/stack.h"

namespace zelto {

namespace {

// An operation's step: X as it was (kept in last X) and the result in X.
void record_result(Calc& c) {
    // Reads last_x and reg_x when called, so each caller sets last_x before overwriting X and
    // calls this last, once X holds the result.
    record_step(c, Step{.kind = StepKind::operation,
                        .operand = c.st.calc.last_x,
                        .result = c.st.calc.stack.reg_x});
}

// The end of a two-operand operation: the result is in X, the stack drops.
void complete_two_operand(Calc& c) {
    // X already holds the result, so the drop consumes the old Y: Z falls to Y, T to Z, and drop
    // calls finish so the next digit lifts. Example: Y=3, X=4, Z=9, add gives X=7, Y=9.
    drop(c.st);
    reset_exponent_view(c.st);
    redraw_display(c);
    record_result(c);
}

// The end of a one-operand or percentage operation.
void complete_one_operand(Calc& c) {
    // The stack does not drop here, so Y keeps its value; a percentage leaves its base in Y for a
    // following add or subtract.
    reset_exponent_view(c.st);
    redraw_display(c);
    finish(c.st);
    record_result(c);
}

// In the Mem prefix an arithmetic key chooses the memory operation instead.
bool chooses_memory_operation(Calc& c, EntryState state) {
    auto& s = c.st;
    // Only a pending Mem prefix diverts the key. The state becomes the memory operation's, a
    // prefix step is recorded, and the caller returns without touching the stack or last X.
    if (s.calc.entry.entry_state != EntryState::store) return false;
    s.calc.entry.entry_state = state;
    record_step(c, StepKind::prefix);
    return true;
}

// "-" and "X" are no decimals count.
bool refused_in_decimals_prefix(Calc& c, CalcError error) {
    // The state goes back to number entry before the error is reported; subtraction and
    // multiplication pass refused, division passes general.
    if (c.st.calc.entry.entry_state != EntryState::decimals) return false;
    c.st.calc.entry.entry_state = EntryState::number_entry;
    report_error(c, error);
    return true;
}

} // namespace

void key_add(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    // Addition has no dec-prefix refusal, unlike subtraction, multiplication and division.
    if (chooses_memory_operation(c, EntryState::store_add)) return;
    s.calc.last_x = s.calc.stack.reg_x;
    s.calc.stack.reg_x = checked(s.calc.stack.reg_x + s.calc.stack.reg_y);
    complete_two_operand(c);
}

// "-" and "X": in the Mem prefix they choose the memory operation, in the dec
// prefix they are refused, elsewhere they combine Y and X and drop the stack.
template <typename Operation>
static void subtract_or_multiply(Calc& c, EntryState memory_state, Operation operation) {
    auto& s = c.st;
    key_sound(c);
    if (chooses_memory_operation(c, memory_state) ||
        refused_in_decimals_prefix(c, CalcError::refused))
        return;
    s.calc.last_x = s.calc.stack.reg_x;
    // The operation receives Y first and X second, so subtraction gives Y−X: Y=10, X=3 gives 7.
    s.calc.stack.reg_x = checked(operation(s.calc.stack.reg_y, s.calc.stack.reg_x));
    drop(s);
    // This path resets the entry state unless it is a recalled date, stored number entry or start;
    // drop has already called finish.
    state_to_zero_unless(
        s, {EntryState::recalled_date, EntryState::stored_number_entry, EntryState::start});
    reset_exponent_view(s);
    redraw_display(c);
    record_result(c);
}

void key_subtract(Calc& c) {
    subtract_or_multiply(c, EntryState::store_subtract, [](double y, double x) { return y - x; });
}

void key_multiply(Calc& c) {
    subtract_or_multiply(c, EntryState::store_multiply, [](double y, double x) { return y * x; });
}

void key_divide(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    if (chooses_memory_operation(c, EntryState::store_divide) ||
        refused_in_decimals_prefix(c, CalcError::general))
        return;
    // The zero divisor is refused before last_x is set, so a refused division leaves last X and
    // the stack unchanged.
    if (s.calc.stack.reg_x == 0) {
        report_error(c, CalcError::general);
        return;
    }
    s.calc.last_x = s.calc.stack.reg_x;
    s.calc.stack.reg_x = checked(s.calc.stack.reg_y / s.calc.stack.reg_x);
    complete_two_operand(c);
}

void key_power(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    // last_x is set before the checks, so a refused power still changes last X.
    s.calc.last_x = s.calc.stack.reg_x;
    const double base = s.calc.stack.reg_y, exponent = s.calc.stack.reg_x;
    std::optional<Failure> failure;
    double result = 0;
    // Checked before pow: a negative base with a non-integer exponent is refused, so (-8)^0.5 is
    // refused while (-8)^2 gives 64; 0 raised to a negative exponent counts as division by zero.
    if (base < 0 && exponent != std::trunc(exponent))
        failure = Failure::invalid_argument;
    else if (base == 0 && exponent < 0)
        failure = Failure::division_by_zero;
    else {
        result = std::pow(base, exponent);
        // After pow an infinite result counts as overflow, for example 10^400, and NaN as an
        // invalid argument; every failure goes through report_overflow with the same message.
        if (std::isinf(result))
            failure = Failure::overflow;
        else if (std::isnan(result))
            failure = Failure::invalid_argument;
    }
    if (failure) {
        report_overflow(c, "Numeri troppo grandi.", *failure);
        return;
    }
    // The result is not passed through checked, and this path calls no reset_exponent_view.
    s.calc.stack.reg_x = result;
    drop(s);
    redraw_display(c);
    record_result(c);
}

void key_percent(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // X becomes Y×X/100 with Y kept: Y=200, X=15 gives X=30, and adding or subtracting then gives
    // 230 or 170.
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    s.calc.last_x = s.calc.stack.reg_x;
    s.calc.stack.reg_x = checked(s.calc.stack.reg_y * s.calc.stack.reg_x / 100);
    complete_one_operand(c);
}

void key_percent_total(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    date_rule(s);
    // Only stored number entry is kept, so the start state also turns into number entry; this key
    // runs date_rule but not prefix_cancel.
    state_to_zero_unless(s, {EntryState::stored_number_entry});
    s.calc.last_x = s.calc.stack.reg_x;
    // last_x is already set, so a refusal for Y=0 still changes last X.
    if (s.calc.stack.reg_y == 0) {
        report_error(c, CalcError::general);
        return;
    }
    // X as a percentage of Y: Y=200, X=50 gives 25.
    s.calc.stack.reg_x = checked(100 * s.calc.stack.reg_x / s.calc.stack.reg_y);
    complete_one_operand(c);
}

void key_percent_difference(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    s.calc.last_x = s.calc.stack.reg_x;
    if (s.calc.stack.reg_y == 0) {
        report_error(c, CalcError::general);
        return;
    }
    // The change from Y to X as a percentage of Y: Y=80, X=100 gives 25.
    s.calc.stack.reg_x =
        checked(100 * (s.calc.stack.reg_x - s.calc.stack.reg_y) / s.calc.stack.reg_y);
    complete_one_operand(c);
}

void key_inverse(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    s.calc.last_x = s.calc.stack.reg_x;
    // Zero is refused after last_x is set, so last X still changes.
    if (s.calc.stack.reg_x == 0) {
        report_error(c, CalcError::general);
        return;
    }
    s.calc.stack.reg_x = checked(1 / s.calc.stack.reg_x);
    complete_one_operand(c);
    // The state is reset only after complete_one_operand, so it follows finish; most other
    // functions reset it before computing.
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
}

void key_square_root(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    // A negative X is refused before last_x is set, so last X keeps its earlier value; the root is
    // not passed through checked.
    if (s.calc.stack.reg_x < 0) {
        report_error(c, CalcError::root_of_negative);
        return;
    }
    s.calc.last_x = s.calc.stack.reg_x;
    s.calc.stack.reg_x = std::sqrt(s.calc.stack.reg_x);
    complete_one_operand(c);
}

void key_exponential(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    s.calc.last_x = s.calc.stack.reg_x;
    // exp(710) already exceeds the range of double and gives infinity, which is reported. A result
    // that underflows to 0 is accepted.
    const double result = std::exp(s.calc.stack.reg_x);
    if (std::isinf(result)) {
        report_overflow(c, "Numero troppo grande.", Failure::overflow);
        return;
    }
    s.calc.stack.reg_x = result;
    complete_one_operand(c);
}

// Ln and Log refuse zero and negative numbers alike.
static bool refused_logarithm(Calc& c) {
    // Zero and negative X get different errors. This runs before last_x is set, so a refusal
    // leaves last X unchanged; true means refused.
    if (c.st.calc.stack.reg_x == 0)
        report_error(c, CalcError::log_of_zero);
    else if (c.st.calc.stack.reg_x < 0)
        report_error(c, CalcError::log_of_negative);
    else
        return false;
    return true;
}

void key_natural_log(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    if (refused_logarithm(c)) return;
    s.calc.last_x = s.calc.stack.reg_x;
    s.calc.stack.reg_x = std::log(s.calc.stack.reg_x);
    complete_one_operand(c);
}

void key_common_log(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    if (refused_logarithm(c)) return;
    s.calc.last_x = s.calc.stack.reg_x;
    // The base-10 logarithm as ln(x)/ln(10): x=1000 gives 3, up to rounding.
    s.calc.stack.reg_x = std::log(s.calc.stack.reg_x) / std::log(10.0);
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    complete_one_operand(c);
}

// int and fra keep the exponent view as it is.
static void replace_by_part(Calc& c, bool integer) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    date_rule(s);
    s.calc.last_x = s.calc.stack.reg_x;
    // trunc rounds toward zero, so −3.7 splits into −3 and −0.7. finish runs before the redraw
    // here.
    const double whole = std::trunc(s.calc.stack.reg_x);
    s.calc.stack.reg_x = integer ? whole : s.calc.stack.reg_x - whole;
    finish(s);
    redraw_display(c);
    record_result(c);
}

void key_integer_part(Calc& c) {
    replace_by_part(c, true);
}
void key_fractional_part(Calc& c) {
    replace_by_part(c, false);
}

} // namespace zelto
