/*
 * Reports refusals and failures to the user, and turns bad arithmetic results into exceptions.
 * report_error writes a refusal text into the display and ends the number being keyed;
 * report_overflow and report_failure show message boxes instead. Each of the three replaces c.step
 * with a refused step carrying the message shown. checked and to_int16 throw RuntimeFailure rather
 * than report anything themselves.
 */
#include "core/calc/errors.h"

#include <cmath>

#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

// The text id is error_base plus the enum value, so wrong_month (12) shows text error_base + 12;
// refused has its own text. Setting new_entry and lift_disabled makes the next digit start a fresh
// number without lifting the stack.
void report_error(Calc& c, CalcError error) {
    auto& s = c.st;
    c.fx.feedback.play(Sound::error);
    const int code = static_cast<int>(error);
    const TextId base =
        error == CalcError::refused ? text_id::refused_key : text_id::error_base + code;
    s.calc.readout.visualizzatore.text = std::string(text(base, s.settings.language));
    s.calc.entry.new_entry = true;
    s.calc.entry.lift_disabled = true;
    s.extras.error_code = 0;
    c.step = Step{
        .kind = StepKind::refused, .error = error, .message = s.calc.readout.visualizzatore.text};
}

// Unlike the other two reports, this one leaves the display and extras.error_code as they were.
void report_overflow(Calc& c, const char* what, Failure failure) {
    const int number = static_cast<int>(failure);
    // The same words in every language.
    const std::string message = std::string(what) + "\r\nErrore Nr.: " + std::to_string(number);
    report_in_box(c.fx.feedback, message);
    c.step = Step{.kind = StepKind::refused, .message = message};
}

void report_failure(Calc& c, Failure failure, const std::string& description) {
    const int number = static_cast<int>(failure);
    auto& s = c.st;
    std::string detail(text(text_id::error_word, s.settings.language));
    detail += plain_number_text(number);
    detail += ": ";
    detail += description;
    report_unexpected(c.fx.feedback, s.settings.language, detail);
    s.extras.error_code = 0;
    c.step = Step{.kind = StepKind::refused, .message = detail};
}

// NaN becomes failure 5 and either infinity failure 6; a finite value passes through unchanged.
double checked(double v) {
    if (std::isnan(v))
        throw RuntimeFailure(Failure::invalid_argument, "Invalid procedure call or argument");
    if (std::isinf(v)) throw RuntimeFailure(Failure::overflow, "Overflow");
    return v;
}

// The negated comparison also catches NaN, since both tests are false for it. The cast drops the
// fraction toward zero, so -32768.9 becomes -32768 and 32767.9 becomes 32767.
Int16 to_int16(double v) {
    if (!(v > -32769.0 && v < 32768.0)) throw RuntimeFailure(Failure::overflow, "Overflow");
    return static_cast<Int16>(v);
}

} // namespace zelto
