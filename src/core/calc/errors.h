#pragma once
// Refusals shown in the display, the message boxes of failures, and the
// failures that stop a command.

#include <stdexcept>
#include <string>

#include "core/calc/calc.h"

namespace zelto {

// The run-time failures a calculation can meet; the number is the one the
// message boxes show.
enum class Failure : int {
    invalid_argument = 5,
    overflow = 6,
    division_by_zero = 11,
};

// A failure that a key function does not handle itself; the dispatcher reports
// it with the unexpected-error message box.
class RuntimeFailure : public std::runtime_error {
public:
    RuntimeFailure(Failure failure, const std::string& description)
        : std::runtime_error(description), failure_(failure) {}
    Failure failure() const { return failure_; }

private:
    Failure failure_;
};

// v itself, or a RuntimeFailure when arithmetic left the range of doubles.
double checked(double v);

// v without its fraction as a 16-bit integer; a value outside -32768..32767
// (or not a number) is the overflow failure. The one way a double becomes an
// Int16.
Int16 to_int16(double v);

// The refusals the main calculator shows in its display. Error k shows the
// text text_id::error_base + k; a plain refusal shows its own text.
enum class CalcError : Int16 {
    refused = 0,            // a key that is not taken in this state
    general = 1,            // "Errore"
    log_of_zero = 2,        // shows the division-by-zero text
    register_full = 4,      // a movement past the register's capacity
    wrong_sign = 7,         // the movements do not change sign
    missing_date = 9,       // an amount keyed before its movement's date
    missing_amount = 10,    // a date keyed before the previous amount
    missing_separator = 11, // a date with one "/" only
    wrong_month = 12,
    wrong_day = 13,
    log_of_negative = 14, // "negative number"
    out_of_range = 15,
    root_of_negative = 16,
    zero_rate = 17,
    rate_too_high = 19,
};

// Shows error in the display and makes the next key start a new number.
void report_error(Calc& c, CalcError error);
// The message box of an overflowing power: "Numeri troppo grandi." or
// "Numero troppo grande." and the failure number.
void report_overflow(Calc& c, const char* what, Failure failure);
// The unexpected-error message box.
void report_failure(Calc& c, Failure failure, const std::string& description);

} // namespace zelto
