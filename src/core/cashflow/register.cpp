#include "core/cashflow/register.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/calc/key_entry.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

constexpr int page = 10;

std::size_t cell(int k) {
    return static_cast<std::size_t>(std::clamp(k, 0, last_movement));
}

int capacity(const CalcState& s) {
    return std::clamp<int>(s.calc.reg.flow_capacity, 0, last_movement);
}

// A state file may carry any index; the cells end at 600.
int current_index(const CalcState& s) {
    return std::clamp<int>(s.calc.reg.flow_index, 0, last_movement);
}

// Both separators of a full date (d/m/y, d/mm/y, dd/m/y, dd/mm/y), as the
// parser reads them. Without its second one a date is only its first field.
bool has_full_date(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    auto slash = [&](std::size_t i) { return text.size() > i && text[i] == '/'; };
    return (slash(1) && (slash(3) || slash(4))) || (slash(2) && (slash(4) || slash(5)));
}

// Refuses starting a movement past the capacity, else moves to the next half:
// the second half completes movement flow_index, the first starts the next.
bool advance_pair(Calc& c) {
    auto& s = c.st;
    if (s.calc.reg.flow_half == 0 && current_index(s) >= capacity(s)) {
        report_error(c, CalcError::register_full);
        return false;
    }
    if (s.calc.reg.flow_half == 1) {
        s.calc.reg.flow_half = 0;
    } else {
        s.calc.reg.flow_index = static_cast<Int16>(current_index(s) + 1);
        s.calc.reg.flow_half = 1;
    }
    s.calc.readout.controll.text = std::to_string(s.calc.reg.flow_half);
    return true;
}

// The movement the register strip shows (its number is part of the readout); 0 when blank.
double shown_number(const CalcState& s) {
    return value_of_text(s.calc.readout.fin_n.text);
}

// The highest movement at or below limit that has a date; 0 when none has.
int highest_dated(const CalcState& s, int limit) {
    for (int k = std::min(limit, last_movement); k >= 1; --k)
        if (s.calc.reg.flow_date[cell(k)] != 0) return k;
    return 0;
}

void show_target(Calc& c, double target) {
    if (!(target >= 1 && target <= last_movement)) {
        report_error(c, CalcError::out_of_range);
        return;
    }
    show_movement(c, static_cast<int>(target));
}

} // namespace

int movement_count(const CalcState& s) {
    const int cap = capacity(s);
    for (int k = 2; k <= cap; ++k)
        if (s.calc.reg.flow_date[cell(k)] == 0) return k - 1;
    return last_movement;
}

void key_date_days(Calc& c) {
    auto& s = c.st;
    auto& r = s.calc.readout;
    key_sound(c);
    prefix_cancel(s);
    const int index = current_index(s);
    if (index >= 3 && s.calc.reg.flow_amount[cell(index - 1)] == 0) {
        report_error(c, CalcError::missing_amount);
        return;
    }
    s.calc.entry.new_entry = true;
    s.calc.entry.lift_disabled = true;
    reset_exponent_view(s);
    s.calc.dates.date_invalid = false;
    if (!parse_entry_date(c)) return;
    // "31/08" without its second separator is the number 31: a day count,
    // stored and shown as one, as browsing back to it will show it.
    const bool full_date = has_full_date(s.calc.entry.entry_text);
    if (full_date)
        r.fin_data.text = s.calc.dates.date_text1 + "/" + s.calc.dates.date_text2 + "/" +
                          s.calc.dates.date_text_year;
    else
        r.fin_data.text = plain_number_text(s.calc.stack.reg_x);
    s.calc.entry.entry_text.clear();
    r.visualizzatore.text.clear();
    if (!advance_pair(c)) return;

    const std::size_t k = cell(s.calc.reg.flow_index);
    double stored = s.calc.stack.reg_x;
    if (full_date && s.settings.us_date_format) // the register keeps dates day-first
        stored = (s.calc.dates.date_day[2] * 1000000.0 + s.calc.dates.date_month[2] * 10000 +
                  s.calc.dates.date_year[2]) /
                 1000000;
    s.calc.reg.flow_date[k] = stored;
    r.fin_n.text = std::to_string(s.calc.reg.flow_index);
    s.calc.reg.flow_days[k] = stored;
    record_step(c, Step{.kind = StepKind::movement_date,
                        .index = s.calc.reg.flow_index,
                        .text = r.fin_data.text});
    s.calc.entry.lift_disabled = false;
    if (s.calc.reg.flow_half == 1) {
        // Re-keying a movement: its amount comes back into X.
        s.calc.stack.reg_x = s.calc.reg.flow_amount[k];
        if (s.calc.stack.reg_x != 0) {
            redraw_display(c);
            r.movimento.text = r.visualizzatore.text;
            r.visualizzatore.text.clear();
        } else {
            r.movimento.text.clear();
        }
    }
    s.calc.dates.date_keyed = false;
}

void key_payment(Calc& c) {
    auto& s = c.st;
    auto& r = s.calc.readout;
    key_sound(c);
    prefix_cancel(s);
    const int index = current_index(s);
    if (index >= 3 && s.calc.reg.flow_date[cell(index - 1)] == 0) {
        report_error(c, CalcError::missing_date);
        return;
    }
    s.calc.entry.new_entry = true;
    s.calc.entry.lift_disabled = true;
    reset_exponent_view(s);
    if (s.calc.entry.entry_text.size() > 2 && s.calc.entry.entry_text[2] == '/') {
        // A date keyed here stays in view; the amount is still X.
        r.visualizzatore.text = s.calc.entry.entry_text;
        s.calc.entry.entry_text.clear();
    } else {
        redraw_display(c);
        r.movimento.text = r.visualizzatore.text;
        s.calc.entry.entry_text.clear();
        r.visualizzatore.text.clear();
    }
    if (!advance_pair(c)) return;

    const std::size_t k = cell(s.calc.reg.flow_index);
    s.calc.reg.flow_amount[k] = s.calc.stack.reg_x;
    r.fin_n.text = std::to_string(s.calc.reg.flow_index);
    record_step(c, Step{.kind = StepKind::movement_amount,
                        .result = s.calc.stack.reg_x,
                        .index = s.calc.reg.flow_index,
                        .text = s.calc.reg.flow_date[k] == 0
                                    ? std::string()
                                    : format_date_text(s.calc.reg.flow_date[k], s, c.regional)});
    if (s.calc.reg.flow_half == 1) {
        r.fin_data.text.clear();
        if (s.calc.reg.flow_date[k] != 0)
            r.fin_data.text = format_date_text(s.calc.reg.flow_date[k], s, c.regional);
    }
}

void show_movement(Calc& c, int k) {
    auto& s = c.st;
    auto& r = s.calc.readout;
    const std::size_t i = cell(k);
    r.controll.text.clear();
    s.calc.reg.flow_index = static_cast<Int16>(i - 1);
    s.calc.reg.flow_half = 0;
    s.calc.entry.entry_text = plain_number_text(s.calc.reg.flow_amount[i]);
    s.calc.stack.reg_x = value_of_text(s.calc.entry.entry_text);
    redraw_display(c);
    r.movimento.text = r.visualizzatore.text;
    r.fin_n.text = std::to_string(i);
    r.fin_data.text = format_date_text(s.calc.reg.flow_date[i], s, c.regional);
    // The amount shown is no number being keyed: the next digit starts anew.
    s.calc.entry.new_entry = true;
}

void key_forward(Calc& c) {
    key_sound(c);
    prefix_cancel(c.st);
    const double n = shown_number(c.st);
    if (n >= last_movement) {
        report_error(c, CalcError::out_of_range);
        return;
    }
    show_target(c, n + 1);
}

void key_backward(Calc& c) {
    key_sound(c);
    prefix_cancel(c.st);
    const double n = shown_number(c.st);
    if (n <= 1) {
        report_error(c, CalcError::out_of_range);
        return;
    }
    show_target(c, n - 1);
}

void key_browse_first(Calc& c) {
    show_movement(c, 1);
}

// With i the first undated cell from 2 upward, the last dated cell at or below
// 2i - 3; a full register (all 600 dated) shows movement 600. With no dated
// cell there (an empty register, or only an amount keyed) nothing happens:
// there is no last movement to go to, and a half-keyed pair stays as it is.
void key_browse_last(Calc& c) {
    const auto& s = c.st;
    int first_empty = 0;
    for (int k = 2; k <= last_movement && first_empty == 0; ++k)
        if (s.calc.reg.flow_date[cell(k)] == 0) first_empty = k;
    const int target = first_empty == 0 ? last_movement : highest_dated(s, 2 * first_empty - 3);
    if (target != 0) show_movement(c, target);
}

// Up to 10 movements on, to the last dated one; counting back goes below the
// current movement when none ahead is dated. With no dated cell at all at or
// below the target nothing happens, as for End.
void key_browse_forward_page(Calc& c) {
    const double n = shown_number(c.st);
    if (!(n + page >= 1)) return;
    const int target =
        highest_dated(c.st, static_cast<int>(std::min<double>(n + page, last_movement)));
    if (target != 0) show_movement(c, target);
}

void key_browse_back_page(Calc& c) {
    const double n = shown_number(c.st);
    show_target(c, std::clamp<double>(n - page, 1, last_movement));
}

} // namespace zelto
