#pragma once
// Steps shared by the key functions of the main calculator.

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/calc/calculator.h"

namespace zelto {

// A failure that a key function does not handle itself; the dispatcher reports
// it with the unexpected-error message box.
class RuntimeFailure : public std::runtime_error {
public:
    RuntimeFailure(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

constexpr int failure_invalid_argument = 5;
constexpr int failure_overflow = 6;
constexpr int failure_division_by_zero = 11;

// v itself, or a RuntimeFailure when arithmetic left the range of doubles.
double checked(double v);

// The key and digit sounds, as the sound mode says.
void key_sound(Calc& c);
void digit_sound(Calc& c);

// A pending Ric pressed from the start state is abandoned.
void prefix_cancel(CalcState& s);
// A Ric pending over a keyed date shows the recalled date instead.
void date_rule(CalcState& s);
// Sets entry_state to 0 unless it is one of keep.
void state_to_zero_unless(CalcState& s, std::initializer_list<EntryState> keep);
// The next digit starts a new number that lifts the stack.
void finish(CalcState& s);

// Stack movements.
void lift(CalcState& s);
void drop(CalcState& s);

// Hides the exponent-entry view and shows the display again.
void reset_exponent_view(CalcState& s);
// Shows X in the display with the chosen decimals.
void redraw_display(Calc& c);
// The number being keyed in states 0 and 11, as the entry shows it.
void show_entry(Calc& c);
// Adds key_text to the entry of the start state, number or date; false when
// the key is refused.
bool append_key_text(Calc& c);
// Sets the exponent being keyed, its caption in pattern, and X to
// mantissa_value x 10^exponent.
void set_exponent(Calc& c, double exponent, std::string_view pattern);

// Reports error_code in the display (error 0: a plain refusal).
void report_error(Calc& c, int code);
// The message box of an overflowing power: "Numeri troppo grandi." or
// "Numero troppo grande." and the failure number.
void report_overflow(Calc& c, const char* what, int number);
// The unexpected-error message box.
void report_failure(Calc& c, int number, const std::string& description);

// The caption of the decimal key, "," or "." by the date order.
std::string_view decimal_key_caption(const CalcState& s);

} // namespace zelto
