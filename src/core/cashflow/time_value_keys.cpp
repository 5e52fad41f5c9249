/*
 * Joins the time-value window to the calculator state. Each key handler begins as a command (key
 * sound, prefix cancelled), reads or writes the TimeValueRows in c.st.calc.tvm, and records a
 * Step. Solving builds a TimeValue from the rows with time_value_of, hands it to solve_time_value,
 * and writes the result back into the solved row and into X. A refusal goes both to a message box
 * and to the step record. Typed text is read with the regional separators by typed_number, and
 * field_text writes numbers in a form typed_number reads back. C/Y is stored in tvm_ca only while
 * it differs from P/Y; 0 there means it follows P/Y.
 */
#include "core/cashflow/time_value_keys.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/calc/display.h"
#include "core/calc/key_entry.h"
#include "core/calc/stack.h"
#include "core/cashflow/time_value_text.h"
#include "core/text/time_value_text_ids.h"

namespace zelto {

namespace {

// Indexed by the TimeValueRow cast to size_t, so the order must match that enum. The casts between
// TimeValueRow and TimeValueField below also assume the first five rows number like the fields.
constexpr std::string_view row_names[] = {"n", "i", "PV", "PMT", "FV", "P/Y", "C/Y"};

// Returns the storage of the field itself, so callers can assign through it. fv breaks out of the
// switch, so every value other than n, i, pv or pmt lands on tvm_fv.
double& quantity(TimeValueRows& rows, TimeValueField field) {
    switch (field) {
    case TimeValueField::n: return rows.tvm_n;
    case TimeValueField::i: return rows.tvm_i;
    case TimeValueField::pv: return rows.tvm_pv;
    case TimeValueField::pmt: return rows.tvm_pmt;
    case TimeValueField::fv: break;
    }
    return rows.tvm_fv;
}

// C/A is kept only while it differs from P/Y, so that the memories window
// shows its row then, and the rows of a calculation that never set it are
// saved as they always were.
void keep_compoundings(TimeValueRows& rows, double compoundings) {
    // With P/Y 12, compoundings 12 store 0 (follow P/Y), while 4 stores 4 and sets the row flag to
    // 1. The Int16 cast relies on refusal_of having let through only whole numbers up to 32767.
    rows.tvm_ca =
        compoundings == rows.payments_per_year ? Int16{0} : static_cast<Int16>(compoundings);
    rows.tvm_ca_row = rows.tvm_ca != 0 ? Int16{1} : Int16{0};
}

// Why v cannot be the row's value, or nothing when it can.
std::optional<int> refusal_of(TimeValueRow row, double v) {
    // !(v > 0) also refuses NaN, which v <= 0 would let through.
    if (row == TimeValueRow::py && !(v > 0)) return text_id::tvm_bad_payments_per_year;
    if (row == TimeValueRow::cy) {
        if (!(v > 0)) return text_id::tvm_bad_compoundings_per_year;
        if (v != std::trunc(v) || v > 32767) return text_id::tvm_bad_whole_compoundings;
    }
    return std::nullopt;
}

void set_row(TimeValueRows& rows, TimeValueRow row, double v) {
    switch (row) {
    case TimeValueRow::py:
        // C/Y follows P/Y unless it was set apart from it.
        rows.payments_per_year = v;
        // Rechecks a C/Y that was set apart. With C/A 4, setting P/Y to 4 stores 0, and from then
        // on C/Y follows P/Y.
        if (rows.tvm_ca != 0) keep_compoundings(rows, rows.tvm_ca);
        return;
    case TimeValueRow::cy: keep_compoundings(rows, v); return;
    // Rows n to FV share their numbering with TimeValueField, so the cast picks the same quantity.
    default: quantity(rows, static_cast<TimeValueField>(row)) = v;
    }
}

void refuse(Calc& c, std::string message) {
    // The box gets the message before it is moved into the step.
    report_in_box(c.fx.feedback, message);
    c.step = Step{.kind = StepKind::refused, .message = std::move(message)};
}

// Takes v into the row, or refuses it; true when taken.
bool take(Calc& c, TimeValueRow row, double v) {
    // The check comes before set_row, so a refused value leaves the rows unchanged.
    if (const auto refusal = refusal_of(row, v)) {
        refuse(c, std::string(text(*refusal, c.st.settings.language)));
        return false;
    }
    set_row(c.st.calc.tvm, row, v);
    return true;
}

// X takes v as a recalled number does: the stack lifts and the next digit
// starts a new number.
void into_x(Calc& c, double v) {
    auto& s = c.st;
    // The lift comes before the write, so the old X moves up rather than being overwritten.
    lift_once(s);
    s.calc.stack.reg_x = v;
    reset_exponent_view(s);
    redraw_display(c);
    finish(s);
}

void begin_command(Calc& c) {
    key_sound(c);
    prefix_cancel(c.st);
}

} // namespace

TimeValue time_value_of(const TimeValueRows& rows) {
    TimeValue tv{.n = rows.tvm_n,
                 .i = rows.tvm_i,
                 .pv = rows.tvm_pv,
                 .pmt = rows.tvm_pmt,
                 .fv = rows.tvm_fv,
                 .payments_per_year = rows.payments_per_year,
                 .begin = rows.tvm_begin != 0};
    // A tvm_ca of 0 leaves compoundings_per_year empty, and the solver then compounds as often as
    // payments are made.
    if (rows.tvm_ca != 0) tv.compoundings_per_year = rows.tvm_ca;
    return tv;
}

double time_value_row(const TimeValueRows& rows, TimeValueRow row) {
    switch (row) {
    case TimeValueRow::py: return rows.payments_per_year;
    case TimeValueRow::cy: return rows.tvm_ca != 0 ? rows.tvm_ca : rows.payments_per_year;
    default: return field_value(time_value_of(rows), static_cast<TimeValueField>(row));
    }
}

std::string_view time_value_row_name(TimeValueRow row) {
    return row_names[static_cast<std::size_t>(row)];
}

std::optional<double> typed_number(std::string_view typed, const Regional& regional) {
    const std::string_view decimal = regional.decimal, grouping = regional.grouping;
    const auto starts = [&](std::size_t at, std::string_view mark) {
        return !mark.empty() && typed.substr(at, mark.size()) == mark;
    };
    // Without the decimal separator, the grouping character groups thousands
    // only when every group after it has three digits ("1.000.000"); otherwise
    // it is the decimal point typed the other way ("6.5" where "6,5" is meant).
    bool groups = typed.find(decimal) != std::string_view::npos;
    // A decimal separator already present settles it: the grouping marks are then dropped, so with
    // "," and "." the text "1.234,5" reads 1234.5.
    if (!groups && !grouping.empty() && typed.find(grouping) != std::string_view::npos) {
        groups = true;
        for (std::size_t at = typed.find(grouping); at != std::string_view::npos;
             at = typed.find(grouping, at + 1)) {
            const std::size_t digits = at + grouping.size();
            std::size_t end = digits;
            while (end < typed.size() && typed[end] >= '0' && typed[end] <= '9')
                ++end;
            // A group of other than three digits, or one followed by anything but another grouping
            // mark, makes the mark a decimal point. With grouping ".", "1.000.000" reads 1000000,
            // while "6.5" and "1.000e3" read 6.5 and 1000.
            if (end - digits != 3 || (end < typed.size() && !starts(end, grouping))) groups = false;
        }
    }
    std::string text;
    for (std::size_t at = 0; at < typed.size();) {
        if (starts(at, decimal)) {
            text += '.';
            at += decimal.size();
        } else if (starts(at, grouping)) {
            if (!groups) text += '.';
            at += grouping.size();
        } else if (typed[at] == ' ') {
            ++at;
        } else {
            text += typed[at++];
        }
    }
    // std::from_chars takes no leading plus sign, so it is stripped here.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "12abc" fails rather than giving 12. "inf" and "nan"
    // parse but are refused as not finite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string field_text(double v, const Regional& regional) {
    char buffer[40];
    // Negative zero is turned into 0 so that "-0" is never shown.
    std::snprintf(buffer, sizeof buffer, "%.12g", v == 0 ? 0.0 : v);
    std::string out;
    for (const char ch : std::string_view(buffer))
        out += ch == '.' ? regional.decimal : std::string(1, ch);
    return out;
}

void key_time_value_window(Calc& c) {
    begin_command(c);
    c.fx.views.show_time_value();
}

void key_tvm_solve(Calc& c, TimeValueField field) {
    begin_command(c);
    const auto language = c.st.settings.language;
    const auto solved = solve_time_value(time_value_of(c.st.calc.tvm), field);
    // On an error the rows and X stay as they were.
    if (const auto* error = std::get_if<TimeValueError>(&solved)) {
        refuse(c, describe(*error, language));
        return;
    }
    const auto& solution = std::get<TimeValueSolution>(solved);
    // The row takes the result before X does. Both hold the same value.
    quantity(c.st.calc.tvm, field) = solution.value;
    into_x(c, solution.value);
    record_step(c,
                Step{.kind = StepKind::time_value_set,
                     .result = solution.value,
                     .symbol = " *",
                     .text = std::string(time_value_row_name(static_cast<TimeValueRow>(field)))});
    // The note shows both rates to 6 digits, the returned one first.
    if (solution.rates == 2) {
        const auto shown = [&](double rate) {
            return format_for_display(rate, 6, false, main_threshold, c.regional) + " %";
        };
        c.fx.feedback.message_box(
            two_rates_note(shown(solution.value), shown(solution.other_rate), language),
            Buttons::ok);
    }
}

void key_tvm_take_x(Calc& c, TimeValueRow row) {
    begin_command(c);
    const double x = c.st.calc.stack.reg_x;
    // X itself is left as it is. finish ends number entry, so the next digit starts a new number.
    if (!take(c, row, x)) return;
    finish(c.st);
    redraw_display(c);
    record_step(c, Step{.kind = StepKind::time_value_set,
                        .result = x,
                        .text = std::string(time_value_row_name(row))});
}

void key_tvm_give_x(Calc& c, TimeValueRow row) {
    begin_command(c);
    // C/Y gives P/Y while tvm_ca is 0.
    const double v = time_value_row(c.st.calc.tvm, row);
    into_x(c, v);
    record_step(c, Step{.kind = StepKind::time_value_recalled,
                        .result = v,
                        .text = std::string(time_value_row_name(row))});
}

void key_tvm_typed(Calc& c, TimeValueRow row) {
    // There is no begin_command here: typing into a field makes no key sound and cancels no
    // prefix. No typed text records an ignored step.
    const auto typed = c.fx.views.time_value_typed(row);
    if (!typed) {
        record_step(c, StepKind::ignored);
        return;
    }
    const auto v = typed_number(*typed, c.regional);
    if (!v) {
        // The refusal names the row, so the message tells which field held the bad text. X and the
        // stack are never touched.
        refuse(c, std::string(time_value_row_name(row)) + " " +
                      std::string(text(text_id::tvm_not_a_number, c.st.settings.language)));
        return;
    }
    if (!take(c, row, *v)) return;
    record_step(c, Step{.kind = StepKind::time_value_set,
                        .result = *v,
                        .text = std::string(time_value_row_name(row))});
}

void key_tvm_begin(Calc& c) {
    begin_command(c);
    // Stored as 1 and 0. time_value_of reads any nonzero value as BEGIN.
    c.st.calc.tvm.tvm_begin = 1;
    record_step(c, Step{.kind = StepKind::display_mode, .text = "BEGIN"});
}

void key_tvm_end(Calc& c) {
    begin_command(c);
    c.st.calc.tvm.tvm_begin = 0;
    record_step(c, Step{.kind = StepKind::display_mode, .text = "END"});
}

} // namespace zelto
