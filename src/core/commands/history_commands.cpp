#include "core/commands/history_commands.h"

#include <algorithm>
#include <optional>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/commands/calculator.h"
#include "core/complex/complex_keys.h"

namespace zelto {

namespace {

// The display labels an undo level keeps; the date-order indicator is a
// setting and stays as it is.
constexpr std::array<Label MainDisplay::*, 10> kept_labels = {
    &MainDisplay::visualizzatore, &MainDisplay::mantissa,  &MainDisplay::indicatore,
    &MainDisplay::esponente,      &MainDisplay::finestra1, &MainDisplay::nom_giorno,
    &MainDisplay::movimento,      &MainDisplay::fin_data,  &MainDisplay::fin_n,
    &MainDisplay::controll,
};
// The decimal key's caption follows the date order, which undo leaves alone:
// it is worked out again after a restore.
constexpr std::array<std::string_view, 2> kept_captions = {"esp", "eex"};

std::string_view kept_caption(const CalcState& s, std::size_t i) {
    const auto it = s.display.captions.find(kept_captions[i]);
    return it == s.display.captions.end() ? std::string_view() : std::string_view(it->second);
}

// The register as it is now, shared with the levels before when they kept the same.
std::shared_ptr<const Register> kept_register(CalcHistory& h, const Register& now) {
    if (!h.kept_register || !(*h.kept_register == now))
        h.kept_register = std::make_shared<const Register>(now);
    return h.kept_register;
}

void fill_undo_point(UndoPoint& point, const CalcState& s, CalcHistory& h) {
    point.figures = s.calc;
    point.reg = kept_register(h, s.calc.reg);
    for (std::size_t i = 0; i < kept_labels.size(); ++i) {
        const Label& label = s.display.*kept_labels[i];
        point.labels[i] = {label.text, label.visible};
    }
    for (std::size_t i = 0; i < kept_captions.size(); ++i)
        point.captions[i] = kept_caption(s, i);
    point.us_date_format = s.settings.us_date_format;
}

UndoPoint undo_point(const CalcState& s, CalcHistory& h) {
    UndoPoint point;
    fill_undo_point(point, s, h);
    return point;
}

// Whether the state is still what point kept, without copying it.
bool still_at(const UndoPoint& point, const CalcState& s) {
    for (std::size_t i = 0; i < kept_labels.size(); ++i) {
        const Label& label = s.display.*kept_labels[i];
        if (point.labels[i].first != label.text || point.labels[i].second != label.visible)
            return false;
    }
    for (std::size_t i = 0; i < kept_captions.size(); ++i)
        if (point.captions[i] != kept_caption(s, i)) return false;
    return point.figures == static_cast<const CalcFigures&>(s.calc) && *point.reg == s.calc.reg;
}

void restore(CalcState& s, UndoPoint point) {
    static_cast<CalcFigures&>(s.calc) = std::move(point.figures);
    s.calc.reg = *point.reg;
    for (std::size_t i = 0; i < kept_labels.size(); ++i) {
        Label& label = s.display.*kept_labels[i];
        label.text = std::move(point.labels[i].first);
        label.visible = point.labels[i].second;
    }
    for (std::size_t i = 0; i < kept_captions.size(); ++i)
        s.display.captions[std::string(kept_captions[i])] = std::move(point.captions[i]);
    s.display.captions["Command1_10"] = std::string(decimal_key_caption(s));
}

bool is_digit(Key key) {
    return key >= Key::digit_0 && key <= Key::digit_9;
}

// Keys that build the number being keyed.
bool is_entry_key(Key key) {
    return (key >= Key::digit_0 && key <= Key::triple_zero) || key == Key::delete_last ||
           key == Key::exponent_entry || key == Key::date_separator;
}

// Keys that take X (and Y) and leave a result: the operand line, then the result.
bool is_operation(Key key) {
    return (key >= Key::add && key <= Key::fractional_part);
}

// Keys that move the stack: one line with the new X.
bool is_stack_move(Key key) {
    return key == Key::last_x || key == Key::roll_down || key == Key::swap_xy ||
           key == Key::clear_x || key == Key::change_sign || key == Key::paste;
}

bool is_prefix_state(EntryState state) {
    return (state >= EntryState::store && state <= EntryState::decimals);
}

std::string memory_operation(EntryState state) {
    switch (state) {
    case EntryState::store_add: return "+";
    case EntryState::store_subtract: return "-";
    case EntryState::store_multiply: return "x";
    case EntryState::store_divide: return "/";
    default: return "=";
    }
}

// What the tape needs of the state before a key.
struct Before {
    EntryState entry_state;
    double x;
    std::array<double, 11> memories;
    Int16 decimals;
    // The register, copied only before the keys that store a movement.
    std::optional<std::array<std::array<double, flow_cells>, 3>> flows;
};

bool stores_movement(Key key) {
    return key == Key::payment || key == Key::date_days || key == Key::rate;
}

Before before_key(const CalcState& s, Key key) {
    const Calculation& k = s.calc;
    Before b{k.entry.entry_state, k.stack.reg_x, k.memories, k.decimals, std::nullopt};
    if (stores_movement(key)) b.flows = {{k.reg.flow_amount, k.reg.flow_date, k.reg.flow_days}};
    return b;
}

// The first register cell the command changed, or 0.
int changed_cell(const Before& before, const CalcState& now) {
    if (!before.flows) return 0;
    const auto& [amount, date, days] = *before.flows;
    for (int k = 1; k < flow_cells; ++k)
        if (amount[k] != now.calc.reg.flow_amount[k] || date[k] != now.calc.reg.flow_date[k] ||
            days[k] != now.calc.reg.flow_days[k])
            return k;
    return 0;
}

class Recorder {
public:
    Recorder(Calc& c, CalcHistory& h) : c_(c), h_(h) {}

    void add(TapeStep step) {
        step.decimals = c_.st.calc.decimals;
        step.sci = c_.st.calc.sci_mode;
        h_.tape.add(tape_line(step, c_.regional, c_.st.settings.language));
    }
    void value(StepKind kind, double v, std::string symbol, int index = 0) {
        add({kind, std::move(symbol), v, index, {}});
    }
    void text(StepKind kind, std::string detail, std::string symbol = {}) {
        add({kind, std::move(symbol), std::nullopt, 0, std::move(detail)});
    }
    // The result of a key: X as shown, or the text shown in its place (a
    // refusal, a date).
    void shown_result(std::string_view token) {
        const auto& s = c_.st;
        const double x = s.calc.stack.reg_x;
        const std::string& shown = s.display.visualizzatore.text;
        if (shown ==
            format_for_display(x, s.calc.decimals, s.calc.sci_mode, main_threshold, c_.regional))
            value(token.empty() ? StepKind::result : StepKind::number, x, std::string(token));
        else
            text(StepKind::shown, shown, std::string(token));
    }

private:
    Calc& c_;
    CalcHistory& h_;
};

void record_steps(Calc& c, CalcHistory& h, Key key, const Before& was) {
    const CalcState& now = c.st;
    const Calculation& calc = now.calc;
    const std::string token(key_info(key).token);
    Recorder tape(c, h);

    if (is_prefix_state(was.entry_state) && is_digit(key)) {
        const int k = static_cast<int>(key) - static_cast<int>(Key::digit_0);
        if (was.entry_state == EntryState::decimals) {
            if (calc.decimals != was.decimals)
                tape.add({StepKind::decimals, {}, {}, calc.decimals, {}});
        } else if (was.entry_state == EntryState::recall) {
            tape.value(StepKind::memory_recall, calc.stack.reg_x, {}, k);
        } else {
            const auto cell =
                std::mismatch(was.memories.begin(), was.memories.end(), calc.memories.begin())
                    .first -
                was.memories.begin();
            if (cell < static_cast<std::ptrdiff_t>(calc.memories.size()))
                tape.value(StepKind::memory_store, calc.memories[cell],
                           memory_operation(was.entry_state), k);
        }
        h.keying = false;
        return;
    }
    // Mem +, Ric, dec …: the prefix goes on; the digit that ends it writes the line.
    if (is_prefix_state(was.entry_state)) return;
    if (is_entry_key(key) || (key == Key::change_sign && h.keying)) {
        h.keying = true;
        return;
    }
    const bool keyed = h.keying;
    h.keying = false;
    if (key == Key::store || key == Key::recall || key == Key::decimals) return;

    if (key == Key::enter) {
        tape.value(StepKind::number, was.x, token);
    } else if (is_operation(key)) {
        tape.value(StepKind::number, was.x, token);
        tape.shown_result({});
    } else if (is_stack_move(key)) {
        if (keyed) tape.value(StepKind::number, was.x, {});
        tape.shown_result(token);
    } else if (key == Key::sci) {
        tape.text(StepKind::display_mode, calc.sci_mode ? "SCI" : "NOR");
    } else if (key == Key::clear_register) {
        if (keyed) tape.value(StepKind::number, was.x, {});
        tape.add({StepKind::register_cleared, {}, {}, 0, {}});
    } else if (key == Key::run) {
        tape.text(StepKind::rate_found, c.st.display.visualizzatore.text);
    } else if (stores_movement(key)) {
        // The date or day count goes onto the movement's line, with its amount.
        if (const int cell = changed_cell(was, now); cell != 0) {
            if (key == Key::payment)
                tape.add({StepKind::movement,
                          {},
                          calc.reg.flow_amount[cell],
                          cell,
                          now.display.fin_data.text});
        } else {
            if (keyed && key != Key::date_days) tape.value(StepKind::number, was.x, {});
            tape.shown_result(token);
        }
    } else if (keyed) {
        // Another key took the number keyed: keep it on the tape.
        tape.value(StepKind::number, was.x, {});
    }
}

} // namespace

void press_recorded(Calc& c, CalcHistory& h, Key key) {
    // The level is filled in place: one copy of the calculation a key.
    UndoPoint& before = h.levels.open_step();
    fill_undo_point(before, c.st, h);
    const Before was = before_key(c.st, key);
    press(c, key);
    record_steps(c, h, key, was);
    h.levels.end_step(!still_at(before, c.st), std::string(key_info(key).token));
}

namespace {

void move_level(Calc& c, CalcHistory& h, bool back) {
    UndoPoint current = undo_point(c.st, h);
    const auto label = back ? h.levels.undo(current) : h.levels.redo(current);
    if (!label) {
        c.fx.feedback.play(Sound::error);
        return;
    }
    const bool written_us = current.us_date_format;
    restore(c.st, std::move(current));
    // The dates restored go into the order of now, as the menu would have
    // put them had it been chosen at that point.
    if (written_us != c.st.settings.us_date_format &&
        c.st.calc.entry.entry_state == EntryState::start)
        swap_date_fields(c);
    h.keying = false;
    TapeStep step{back ? StepKind::undone : StepKind::redone, *label, std::nullopt, 0, {}};
    h.tape.add(tape_line(step, c.regional, c.st.settings.language));
}

} // namespace

void undo(Calc& c, CalcHistory& h) {
    move_level(c, h, true);
}

void redo(Calc& c, CalcHistory& h) {
    move_level(c, h, false);
}

namespace {

ComplexUndoPoint complex_point(const ComplexWindow& w) {
    ComplexUndoPoint point{w.calc, w.view.fields, w.view.stack};
    point.calc.compact_layout = false;
    point.calc.minimized_size = false;
    point.calc.more_functions = false;
    return point;
}

void restore_complex(ComplexWindow& w, ComplexUndoPoint point) {
    point.calc.compact_layout = w.calc.compact_layout;
    point.calc.minimized_size = w.calc.minimized_size;
    point.calc.more_functions = w.calc.more_functions;
    w.calc = std::move(point.calc);
    w.view.fields = std::move(point.fields);
    w.view.stack = std::move(point.stack);
}

std::string trimmed_label(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Level 0 as the window shows it: "5,00 ∠ 53,13°" or "3,00 + 4,00 i".
std::string complex_level_text(const ComplexWindow& w) {
    const std::string x = trimmed_label(w.view.stack.x[0]);
    const std::string y = trimmed_label(w.view.stack.y[0]);
    if (w.view.fields.form == EntryForm::polar) return x + " \u2220 " + y + "\u00b0";
    if (y.starts_with('-')) return x + " - " + y.substr(1) + " i";
    return x + " + " + y + " i";
}

void add_complex_line(CplxSession& s, Tape& tape, StepKind kind, std::string symbol,
                      std::string detail) {
    TapeStep step{kind, std::move(symbol), std::nullopt, 0, std::move(detail)};
    step.decimals = s.st.calc.decimals;
    step.sci = s.st.calc.sci_mode;
    tape.add(tape_line(step, s.regional, s.st.settings.language));
}

void move_complex_level(CplxSession& s, ComplexHistory& h, Tape& tape, bool back) {
    ComplexUndoPoint current = complex_point(s.w);
    const auto label = back ? h.levels.undo(current) : h.levels.redo(current);
    if (!label) {
        s.fx.feedback.play(Sound::error);
        return;
    }
    restore_complex(s.w, std::move(current));
    add_complex_line(s, tape, back ? StepKind::undone : StepKind::redone, *label, {});
}

} // namespace

void cplx_press_recorded(CplxSession& s, ComplexHistory& h, Tape& tape, CplxKey key) {
    ComplexUndoPoint before = complex_point(s.w);
    cplx_press(s, key);
    const std::string token(cplx_key_info(key).token);
    if (h.levels.record(std::move(before), complex_point(s.w), token))
        add_complex_line(s, tape, StepKind::complex, token, complex_level_text(s.w));
}

void cplx_undo(CplxSession& s, ComplexHistory& h, Tape& tape) {
    move_complex_level(s, h, tape, true);
}

void cplx_redo(CplxSession& s, ComplexHistory& h, Tape& tape) {
    move_complex_level(s, h, tape, false);
}

} // namespace zelto
