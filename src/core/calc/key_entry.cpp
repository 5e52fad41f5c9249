// The digit keys and the keys that edit or clear the number being keyed:
// number entry, memory and decimals prefixes, exponent entry.
#include "core/calc/key_entry.h"

#include <algorithm>
#include <cmath>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/calc/handlers.h"
#include "core/calc/stack.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

// The exponent is shown without padding while its digits are keyed, and with at least two digits
// after a delete or a change of sign.
constexpr std::string_view exponent_pattern = "###;;-###";
constexpr std::string_view signed_exponent_pattern = "00;;-00";
constexpr std::string_view grouped_entry_pattern = "#,##0.";
// The mantissa shown beside the exponent when exponent entry starts.
constexpr std::string_view mantissa_pattern = "#,##0.############;-#,##0.###########";
// Longest entry shown in fixed form while keying in the start state.
constexpr std::size_t longest_fixed_entry = 20;
// Longest display text kept in fixed form during number entry.
constexpr std::size_t longest_fixed_display = 23;

// Indexes of the keypad's digit keys past "9".
constexpr int decimal_key = 10;
constexpr int double_zero_key = 11;
constexpr int triple_zero_key = 12;

// index must be 0..12: the default branch indexes the ten-digit table directly. The decimal key's
// caption follows the date order.
std::string_view key_caption(const CalcState& s, int index) {
    static constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    switch (index) {
    case decimal_key: return decimal_key_caption(s);
    case double_zero_key: return "00";
    case triple_zero_key: return "000";
    default: return digits[static_cast<std::size_t>(index)];
    }
}

// The memory or decimals number a key chooses: "," "." "00" "000" count as 0.
int key_number(int index) {
    // Example: key 10, the decimal key, chooses memory 0, just as key 0 does.
    return index <= 9 ? index : 0;
}

// Counts code points by skipping UTF-8 continuation bytes, so a separator of several bytes counts
// as one display character.
std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

// Everything after the first '.', so "12.50" gives "50"; a text with no point gives an empty tail.
std::string_view tail_after_point(std::string_view text) {
    const auto point = text.find('.');
    return point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
}

std::string scientific_entry(double v, const Regional& regional) {
    return format_number(v, v > 0 ? "0.00E+0#" : "0.00E-0#", regional);
}

// The whole part is grouped by format_number, and the keyed decimals are appended exactly as
// typed. Trailing zeros such as those of "3.10" therefore stay visible where a formatted value
// would drop them.
std::string grouped_entry(double v, std::string_view tail, const Regional& regional) {
    return format_number(std::trunc(v), grouped_entry_pattern, regional) + std::string(tail);
}

// The text of an entry in the start state as keying shows it: short texts as
// typed, longer ones grouped, very long ones in scientific form.
void show_start_entry(Calc& c) {
    // Dates and texts under three characters are shown as keyed, with '.' replaced by the decimal
    // key's caption. Longer texts are grouped, or turned scientific past 20 characters.
    auto& s = c.st;
    const std::string& text = s.calc.entry.entry_text;
    if (s.calc.dates.date_keyed || text.size() < 3) {
        std::string shown = text;
        for (auto& ch : shown)
            if (ch == '.') ch = decimal_key_caption(s)[0];
        s.calc.readout.visualizzatore.text = shown;
        return;
    }
    const double v = value_of_text(text);
    // entry_sci_shown keeps the entry scientific even after it shrinks, until redraw_display
    // clears the flag or a delete recomputes it.
    if (text.size() > longest_fixed_entry || s.calc.entry.entry_sci_shown) {
        s.calc.readout.visualizzatore.text = scientific_entry(v, c.regional);
        s.calc.entry.entry_sci_shown = true;
    } else {
        s.calc.readout.visualizzatore.text = grouped_entry(v, tail_after_point(text), c.regional);
    }
}

// A text laid out as a date is parsed in the keying stage instead of being read as a number. Any
// other text's value becomes both entry_value and X.
void take_start_entry(Calc& c) {
    auto& s = c.st;
    if (has_date_layout(s.calc.entry.entry_text)) {
        parse_entry_date(c, DateStage::keying);
        return;
    }
    s.calc.entry.entry_value = value_of_text(s.calc.entry.entry_text);
    s.calc.stack.reg_x = s.calc.entry.entry_value;
}

void digit_in_start_state(Calc& c, int key) {
    auto& s = c.st;
    // After Can the display reads 0 and a decimal separator: start afresh.
    const std::string zero_point = "0" + c.regional.decimal + "0";
    if (s.calc.readout.visualizzatore.text.starts_with(zero_point) &&
        s.calc.entry.entry_text == "0")
        s.calc.entry.entry_text.clear();
    s.calc.readout.nom_giorno.visible = false;
    lift_once(s);
    if (s.calc.entry.new_entry) {
        s.calc.readout.visualizzatore.text.clear();
        s.calc.entry.new_entry = false;
        s.calc.entry.entry_text.clear();
        // The date keyed before has ended with its entry; this is a new one.
        s.calc.dates.date_keyed = false;
    }
    // A digit the entry cannot take (a year of four digits is complete) leaves
    // it as it was: no trace of the key is kept.
    std::string previous_key = std::move(s.calc.entry.key_text);
    const std::string previous_text = s.calc.entry.entry_text;
    s.calc.entry.key_text = key_caption(s, key);
    // append_key_text may refuse, having reported an error, or take the key while leaving the text
    // unchanged, for instance when it drops an eleventh date character. Only a changed text
    // reaches X. When nothing was refused, the previous key_text is restored and the step is
    // recorded as ignored. When the key was refused, the refused step set by report_error is kept.
    const bool appended = append_key_text(c);
    if (appended && s.calc.entry.entry_text != previous_text) {
        take_start_entry(c);
    } else if (!c.step.refused()) {
        s.calc.entry.key_text = std::move(previous_key);
        record_step(c, StepKind::ignored);
    }
}

void digit_in_number_entry(Calc& c, int key) {
    auto& s = c.st;
    lift_once(s);
    // A fresh number clears the old text and disables lift for the rest of this entry.
    if (s.calc.entry.new_entry) {
        s.calc.readout.visualizzatore.text.clear();
        s.calc.entry.new_entry = false;
        s.calc.entry.lift_disabled = true;
        s.calc.entry.entry_text.clear();
    }
    s.calc.entry.key_text = key_caption(s, key);
    if (s.calc.entry.exp_entry) {
        // The exponent keeps at most three characters: a fourth digit keeps
        // only the third one before it.
        std::string e = s.calc.readout.esponente.text;
        // Leading spaces are stripped; a text of spaces only becomes empty, because
        // find_first_not_of returns npos. Example: "123" keeps only "3", and the next key 4 makes
        // "34".
        e.erase(0, std::min(e.find_first_not_of(' '), e.size()));
        if (e.size() > 2) e = e.substr(e.size() - 1);
        e += s.calc.entry.key_text;
        // set_exponent throws when the number would overflow, and prefix_origin is then left
        // unchanged.
        set_exponent(c, value_of_text(e), exponent_pattern);
        s.calc.entry.prefix_origin = PrefixOrigin::entry;
        return;
    }
    // The decimal key's "," is stored as ".", so the entry text always uses one separator whatever
    // the caption.
    std::string key_text = s.calc.entry.key_text == "," ? "." : s.calc.entry.key_text;
    const double v = value_of_text(s.calc.entry.entry_text + key_text);
    // A digit that would make the value infinite is refused, leaving both the text and X
    // unchanged.
    if (!std::isfinite(v)) {
        report_error(c, CalcError::refused);
        return;
    }
    s.calc.entry.entry_text += key_text;
    s.calc.stack.reg_x = v;
    s.calc.entry.prefix_origin = PrefixOrigin::entry;
    show_entry(c);
}

// After a memory or decimals digit: back to number entry or the start state.
void leave_prefix(CalcState& s) {
    // Any origin other than start returns to number entry. mem_exit_11 may turn that into
    // stored_number_entry, and mem_exit_10 into recalled_date; mem_exit_10 is tested last, so it
    // wins when both are set. From the start origin, the state goes back to start and the origin
    // is cleared.
    if (s.calc.entry.entry_state == EntryState::stored_number_entry) return;
    if (s.calc.entry.prefix_origin != PrefixOrigin::start) {
        s.calc.entry.entry_state = EntryState::number_entry;
        if (s.calc.entry.mem_exit_11) s.calc.entry.entry_state = EntryState::stored_number_entry;
        if (s.calc.entry.mem_exit_10) s.calc.entry.entry_state = EntryState::recalled_date;
    } else {
        s.calc.entry.entry_state = EntryState::start;
        s.calc.entry.prefix_origin = PrefixOrigin::none;
    }
}

// The result of a memory operation; one that overflows ends the prefix before
// it is reported, so that the next digit is a digit again.
double result_or_leave(CalcState& s, double v) {
    // leave_prefix must run before checked throws, because the throw skips
    // after_memory_arithmetic. The memory keeps its old value, since the assignment never happens.
    if (!std::isfinite(v)) leave_prefix(s);
    return checked(v);
}

double& memory(CalcState& s, int k) {
    // Memory k lives at index k + 1, so keys 0..9 use slots 1..10.
    return s.calc.memories[static_cast<std::size_t>(k) + 1];
}

// finish sets new_entry before the redraw, and the prefix is left only afterwards.
void after_memory_arithmetic(Calc& c) {
    finish(c.st);
    redraw_display(c);
    leave_prefix(c.st);
}

// The mark of a memory operation on the tape.
std::string_view memory_symbol(EntryState state) {
    switch (state) {
    case EntryState::store_add: return "+";
    case EntryState::store_subtract: return "-";
    case EntryState::store_multiply: return "x";
    case EntryState::store_divide: return "/";
    // Plain store reaches here through the default branch and is marked "=".
    default: return "=";
    }
}

void digit_in_memory_prefix(Calc& c, int k) {
    auto& s = c.st;
    double& m = memory(s, k);
    const EntryState operation = s.calc.entry.entry_state;
    const double x = s.calc.stack.reg_x;
    // The lambda reads m by reference when it runs, so the recorded result is the memory's new
    // value, while operand and operation were captured before the switch.
    const auto record = [&] {
        record_step(c, Step{.kind = StepKind::memory_store,
                            .operand = x,
                            .result = m,
                            .index = k,
                            .symbol = std::string(memory_symbol(operation))});
    };
    switch (s.calc.entry.entry_state) {
    case EntryState::store:
        m = s.calc.stack.reg_x;
        record();
        finish(s);
        // Storing over a keyed date skips the redraw, so the date text stays on display. The state
        // becomes recalled_date, or start again when the prefix came from start.
        if (s.calc.dates.date_keyed) {
            s.calc.dates.date_keyed = false;
            s.calc.entry.entry_state = EntryState::recalled_date;
            if (s.calc.entry.prefix_origin == PrefixOrigin::start) {
                s.calc.entry.prefix_origin = PrefixOrigin::none;
                s.calc.entry.entry_state = EntryState::start;
            }
        } else {
            redraw_display(c);
            leave_prefix(s);
        }
        return;
    case EntryState::store_add: m = result_or_leave(s, m + s.calc.stack.reg_x); break;
    case EntryState::store_subtract: m = result_or_leave(s, m - s.calc.stack.reg_x); break;
    case EntryState::store_multiply: m = result_or_leave(s, m * s.calc.stack.reg_x); break;
    case EntryState::store_divide:
        // Mem / is ignored over a keyed date. Both this return and the division-by-zero return
        // skip leave_prefix, so the divide prefix stays in force.
        if (s.calc.dates.date_keyed) {
            record_step(c, StepKind::ignored);
            return;
        }
        if (s.calc.stack.reg_x == 0) {
            report_error(c, CalcError::general);
            return;
        }
        m = result_or_leave(s, m / s.calc.stack.reg_x);
        break;
    default: return; // only the memory prefixes lead here
    }
    record();
    after_memory_arithmetic(c);
}

// A packed date recalled over a keyed date is shown as a date.
void show_recalled_date(Calc& c) {
    auto& s = c.st;
    s.calc.entry.entry_state = EntryState::recalled_date;
    s.calc.entry.entry_text.clear();
    const double x = s.calc.stack.reg_x;
    // A whole number is a day count and is shown grouped, not as a date.
    if (!holds_packed_date(x)) {
        s.calc.readout.visualizzatore.text = format_number(x, "#,###", c.regional);
        return;
    }
    // The date shown before moves from slot 0 to slot 1 before slot 0 takes the recalled one.
    s.calc.dates.date_day[1] = s.calc.dates.date_day[0];
    s.calc.dates.date_month[1] = s.calc.dates.date_month[0];
    s.calc.dates.date_year[1] = s.calc.dates.date_year[0];
    // Example: x = 25.122024 gives day 25 and month trunc(12.2024 + 0.5) = 12. For the year,
    // 2512.2024 - 2512 = 0.2024, and 0.2024 * 10000 + 0.5 truncates to 2024. The + 0.5 absorbs
    // binary error such as 2023.9999.
    const double day = std::trunc(x);
    const double month = std::trunc((x - day) * 100 + 0.5);
    const double year = std::trunc(10000 * (x * 100 - std::trunc(x * 100)) + 0.5);
    s.calc.dates.date_day[0] = to_int16(day);
    s.calc.dates.date_month[0] = month;
    s.calc.dates.date_year[0] = year;
    s.calc.readout.visualizzatore.text = format_number(day, "0#", c.regional) + "/" +
                                         format_number(month, "0#", c.regional) + "/" +
                                         format_number(year, "000#", c.regional);
}

void digit_in_recall_prefix(Calc& c, int k) {
    auto& s = c.st;
    s.calc.readout.nom_giorno.visible = false;
    // lift runs before X is replaced, then finish makes the next digit start a new number.
    lift(s);
    s.calc.stack.reg_x = memory(s, k);
    record_step(c, Step{.kind = StepKind::memory_recall, .result = s.calc.stack.reg_x, .index = k});
    finish(s);
    if (s.calc.dates.date_keyed) {
        show_recalled_date(c);
        return;
    }
    redraw_display(c);
    leave_prefix(s);
}

// Delete-last-character over a number keyed in the start state: the entry
// shows and holds exactly what keying the shorter text would have.
void delete_in_start_entry(Calc& c) {
    auto& s = c.st;
    // There is nothing to delete once an entry has ended or when its text is empty.
    if (s.calc.entry.new_entry || s.calc.entry.entry_text.empty()) return;
    if (s.calc.dates.date_keyed || has_date_layout(s.calc.entry.entry_text)) {
        delete_in_keyed_date(c);
        return;
    }
    s.calc.entry.entry_text.pop_back();
    // The flag is recomputed from the new length, so deleting the 21st character brings the entry
    // back to fixed form.
    s.calc.entry.entry_sci_shown = s.calc.entry.entry_text.size() > longest_fixed_entry ? 1 : 0;
    s.calc.entry.entry_value = value_of_text(s.calc.entry.entry_text);
    s.calc.stack.reg_x = s.calc.entry.entry_value;
    // An emptied entry shows "0" directly rather than going through show_start_entry.
    if (s.calc.entry.entry_text.empty()) {
        s.calc.readout.visualizzatore.text = "0";
        return;
    }
    show_start_entry(c);
}

} // namespace

// The checks run in order: exponent entry refuses; the date separator rule runs before the append;
// a non-finite value refuses with the text unchanged; and, for dates and short texts, the
// separator positions are checked after the append. True can come back with the text unchanged
// once it has been cut to ten characters.
bool append_key_text(Calc& c) {
    auto& s = c.st;
    if (s.calc.entry.exp_entry) {
        report_error(c, CalcError::refused);
        return false;
    }
    if (!date_separator_allowed(c)) return false;
    std::string key = s.calc.entry.key_text;
    if (key == ",") key = ".";
    const double v = value_of_text(s.calc.entry.entry_text + key);
    if (!std::isfinite(v)) {
        report_error(c, CalcError::refused);
        return false;
    }
    s.calc.entry.entry_text += key;
    if (s.calc.dates.date_keyed || s.calc.entry.entry_text.size() < 3) {
        if (!date_separators_in_place(c)) return false;
        // "dd/mm/yyyy" at most: an eleventh character is dropped.
        if (s.calc.entry.entry_text.size() > 10) s.calc.entry.entry_text.resize(10);
    }
    show_start_entry(c);
    return true;
}

void show_entry(Calc& c) {
    auto& s = c.st;
    auto& shown = s.calc.readout.visualizzatore.text;
    // Scientific mode always shows the entry scientific. Otherwise the length tested is that of
    // the text already on display, before this key's value is shown, and once scientific, the
    // entry stays so.
    if (s.calc.sci_mode) {
        shown = scientific_entry(s.calc.stack.reg_x, c.regional);
    } else if (utf8_length(shown) > longest_fixed_display || s.calc.entry.entry_sci_shown) {
        shown = scientific_entry(s.calc.stack.reg_x, c.regional);
        s.calc.entry.entry_sci_shown = true;
    } else {
        shown = grouped_entry(s.calc.stack.reg_x, tail_after_point(s.calc.entry.entry_text),
                              c.regional);
    }
}

void key_digit(Calc& c, int key) {
    auto& s = c.st;
    digit_sound(c);
    // k folds keys 10..12 to 0, so the decimal, "00" and "000" keys choose memory or decimals 0.
    const int k = key_number(key);
    switch (s.calc.entry.entry_state) {
    case EntryState::number_entry:
    case EntryState::stored_number_entry:
        record_step(c, StepKind::keying);
        digit_in_number_entry(c, key);
        break;
    case EntryState::start:
        record_step(c, StepKind::keying);
        // Dates are keyed here: a digit during exponent entry is refused, and
        // nothing else happens.
        if (s.calc.entry.exp_entry)
            report_error(c, CalcError::refused);
        else
            digit_in_start_state(c, key);
        break;
    case EntryState::store:
    case EntryState::store_add:
    case EntryState::store_subtract:
    case EntryState::store_multiply:
    case EntryState::store_divide: digit_in_memory_prefix(c, k); break;
    case EntryState::recall: digit_in_recall_prefix(c, k); break;
    case EntryState::decimals:
        // After choosing the number of decimals, new_entry makes the next digit start a new
        // number.
        s.calc.decimals = static_cast<Int16>(k);
        record_step(c, Step{.kind = StepKind::decimals, .index = k});
        s.calc.entry.new_entry = true;
        redraw_display(c);
        leave_prefix(s);
        break;
    default: // a recalled date, the rate recall and 8 or 9 from a file take no digit
        record_step(c, StepKind::ignored);
        break;
    }
}

void key_store(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // The start origin is recorded only when store is pressed from the start state; otherwise the
    // existing origin stands.
    if (s.calc.entry.entry_state == EntryState::start)
        s.calc.entry.prefix_origin = PrefixOrigin::start;
    s.calc.entry.entry_state = EntryState::store;
    reset_exponent_view(s);
    record_step(c, StepKind::prefix);
}

void key_recall(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    // Unlike store, recall always sets the origin, and it re-enables lift.
    s.calc.entry.prefix_origin =
        s.calc.entry.entry_state == EntryState::start ? PrefixOrigin::start : PrefixOrigin::entry;
    s.calc.entry.entry_state = EntryState::recall;
    s.calc.entry.lift_disabled = false;
    reset_exponent_view(s);
    record_step(c, StepKind::prefix);
}

// No prefix_cancel here, so a recall prefix from start is replaced by the decimals prefix.
void key_decimals(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    if (s.calc.entry.entry_state == EntryState::start)
        s.calc.entry.prefix_origin = PrefixOrigin::start;
    s.calc.entry.entry_state = EntryState::decimals;
    record_step(c, StepKind::prefix);
}

void key_delete_last(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    record_step(c, StepKind::keying);
    if (s.calc.entry.entry_state == EntryState::start) {
        s.calc.readout.nom_giorno.visible = false;
        delete_in_start_entry(c);
        return;
    }
    if (s.calc.entry.new_entry) return;
    // Example: exponent text "-12" becomes "-1", which is shown as "-01" and recomputes X from the
    // mantissa.
    if (s.calc.entry.exp_entry) {
        std::string e = s.calc.readout.esponente.text;
        if (!e.empty()) e.pop_back();
        set_exponent(c, value_of_text(e), signed_exponent_pattern);
        s.calc.entry.lift_disabled = true;
        return;
    }
    // In number entry the text loses its last character and X is re-read from what remains.
    if (!s.calc.entry.entry_text.empty()) s.calc.entry.entry_text.pop_back();
    s.calc.stack.reg_x = value_of_text(s.calc.entry.entry_text);
    s.calc.entry.lift_disabled = true;
    show_entry(c);
}

void key_change_sign(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // Only the number-entry states and start take a sign change; prefixes and recalled dates
    // ignore it.
    if (s.calc.entry.entry_state != EntryState::number_entry &&
        s.calc.entry.entry_state != EntryState::stored_number_entry &&
        s.calc.entry.entry_state != EntryState::start) {
        record_step(c, StepKind::ignored);
        return;
    }
    // During entry the sign is part of the number keyed; after it, it changes X.
    const bool keying = !s.calc.entry.new_entry;
    s.calc.entry.prefix_origin = PrefixOrigin::entry;
    if (s.calc.entry.exp_entry) {
        // During exponent entry the exponent is negated and X is recomputed from the mantissa;
        // otherwise X itself is negated.
        set_exponent(c, -s.calc.entry.exponent, signed_exponent_pattern);
    } else {
        s.calc.stack.reg_x = -s.calc.stack.reg_x;
    }
    s.calc.entry.lift_disabled = true;
    redraw_display(c);
    if (keying)
        record_step(c, StepKind::keying);
    else
        record_stack_move(c);
}

void key_clear_x(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    s.calc.stack.reg_x = 0;
    // The "0" text pairs with digit_in_start_state's zero-point check, which clears it when the
    // next digit comes.
    s.calc.entry.entry_text = "0";
    s.calc.entry.new_entry = true;
    s.calc.entry.lift_disabled = true;
    reset_exponent_view(s);
    redraw_display(c);
    // Any state other than stored_number_entry or start becomes number_entry.
    state_to_zero_unless(s, {EntryState::stored_number_entry, EntryState::start});
    record_stack_move(c);
}

void key_clear_register(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // Cells 1..flow_capacity are cleared, capped at flow_cells - 1 so the index stays in range;
    // cell 0 is never touched.
    const int cells = std::clamp<int>(s.calc.reg.flow_capacity, 0, flow_cells - 1);
    for (int k = 1; k <= cells; ++k) {
        s.calc.reg.flow_amount[static_cast<std::size_t>(k)] = 0;
        s.calc.reg.flow_date[static_cast<std::size_t>(k)] = 0;
    }
    s.calc.reg.flow_half = 0;
    s.calc.reg.flow_index = 0;
    s.calc.reg.daily_rate = 0;
    auto& r = s.calc.readout;
    r.fin_n.text.clear();
    r.fin_data.text.clear();
    r.movimento.text.clear();
    r.visualizzatore.text.clear();
    record_step(c, StepKind::register_cleared);
}

void key_exponent_entry(Calc& c) {
    auto& s = c.st;
    auto& r = s.calc.readout;
    key_sound(c);
    prefix_cancel(s);
    record_step(c, StepKind::keying);
    // Entering exponent entry takes X as the mantissa with exponent 0, and swaps the main display
    // for the mantissa and exponent fields.
    if (!s.calc.entry.exp_entry) {
        s.calc.entry.exp_entry = true;
        s.calc.entry.exp_entry_used = true;
        s.calc.readout.esp_caption = "nor";
        s.calc.entry.new_entry = false;
        s.calc.entry.mantissa_value = s.calc.stack.reg_x;
        r.mantissa.text = format_number(s.calc.stack.reg_x, mantissa_pattern, c.regional);
        s.calc.entry.exponent = 0;
        r.esponente.text = "000";
        s.calc.entry.entry_text.clear();
        r.visualizzatore.visible = false;
        r.finestra1.visible = r.mantissa.visible = r.indicatore.visible = true;
        r.esponente.visible = true;
        return;
    }
    s.calc.entry.exp_entry = false;
    s.calc.readout.esp_caption = "esp";
    s.calc.entry.lift_disabled = true;
    s.calc.entry.new_entry = false;
    // Putting X's plain text on display first makes show_entry judge fixed or scientific by that
    // text's length.
    r.visualizzatore.text = plain_number_text(s.calc.stack.reg_x);
    show_entry(c);
    r.finestra1.visible = r.mantissa.visible = r.indicatore.visible = false;
    r.esponente.visible = false;
    r.visualizzatore.visible = true;
    // Leaving exponent entry always returns to the start state, whatever state it was entered
    // from.
    s.calc.entry.entry_state = EntryState::start;
}

void prefix_cancel(CalcState& s) {
    // Only a recall prefix taken from start is cancelled; store and decimals prefixes stay.
    if (s.calc.entry.prefix_origin == PrefixOrigin::start &&
        s.calc.entry.entry_state == EntryState::recall) {
        s.calc.entry.entry_state = EntryState::start;
        s.calc.entry.prefix_origin = PrefixOrigin::none;
    }
}

void date_rule(CalcState& s) {
    // A recall pending over a keyed date becomes recalled_date and ends the date.
    if (s.calc.dates.date_keyed && s.calc.entry.entry_state == EntryState::recall) {
        s.calc.entry.entry_state = EntryState::recalled_date;
        s.calc.dates.date_keyed = false;
    }
}

void state_to_zero_unless(CalcState& s, std::initializer_list<EntryState> keep) {
    if (std::find(keep.begin(), keep.end(), s.calc.entry.entry_state) == keep.end())
        s.calc.entry.entry_state = EntryState::number_entry;
}

void finish(CalcState& s) {
    // The next digit starts a new number, and the stack lifts before it.
    s.calc.entry.lift_disabled = false;
    s.calc.entry.new_entry = true;
}

// Hides the exponent fields, shows the main display again, and zeroes the mantissa and exponent.
void reset_exponent_view(CalcState& s) {
    auto& r = s.calc.readout;
    r.esponente.text.clear();
    r.mantissa.text.clear();
    s.calc.entry.mantissa_value = 0;
    s.calc.entry.exponent = 0;
    s.calc.entry.exp_entry = false;
    s.calc.readout.esp_caption = "esp";
    r.mantissa.visible = false;
    r.indicatore.visible = false;
    r.esponente.visible = false;
    r.visualizzatore.visible = true;
}

void set_exponent(Calc& c, double exponent, std::string_view pattern) {
    auto& s = c.st;
    // Refused before anything changes when the number would overflow; a
    // mantissa of 0 stays 0 whatever the exponent.
    s.calc.stack.reg_x = s.calc.entry.mantissa_value == 0
                             ? 0.0
                             : checked(s.calc.entry.mantissa_value * std::pow(10.0, exponent));
    s.calc.entry.exponent = exponent;
    s.calc.readout.esponente.text = format_number(exponent, pattern, c.regional);
}

} // namespace zelto
