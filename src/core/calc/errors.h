#pragma once
// Refusals shown in the display, the message boxes of failures, and the
// failures that stop a command.

#include <stdexcept>
#include <string>

#include "core/calc/calc.h"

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

// v without its fraction as a 16-bit integer; a value outside -32768..32767
// (or not a number) is the overflow failure. The one way a double becomes an
// Int16.
Int16 to_int16(double v);

// Reports error_code in the display (error 0: a plain refusal).
void report_error(Calc& c, int code);
// The message box of an overflowing power: "Numeri troppo grandi." or
// "Numero troppo grande." and the failure number.
void report_overflow(Calc& c, const char* what, int number);
// The unexpected-error message box.
void report_failure(Calc& c, int number, const std::string& description);

} // namespace zelto
