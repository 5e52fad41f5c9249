#include "core/commands/history_commands.h"

#include <algorithm>
#include <optional>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/commands/calculator.h"
#include "core/complex/complex_display.h"
#include "core/complex/complex_keys.h"

namespace zelto {

namespace {

// The register as it is now, shared with the levels before when they kept the same.
std::shared_ptr<const Register> kept_register(CalcHistory& h, const Register& now) {
    if (!h.kept_register || !(*h.kept_register == now))
        h.kept_register = std::make_shared<const Register>(now);
    return h.kept_register;
}

void fill_undo_point(UndoPoint& point, const CalcState& s, CalcHistory& h) {
    point.figures = s.calc;
    point.reg = kept_register(h, s.calc.reg);
    point.us_date_format = s.settings.us_date_format;
}

UndoPoint undo_point(const CalcState& s, CalcHistory& h) {
    UndoPoint point;
    fill_undo_point(point, s, h);
    return point;
}

// Whether the state is still what point kept, without copying it.
bool still_at(const UndoPoint& point, const CalcState& s) {
    return point.figures == static_cast<const CalcFigures&>(s.calc) && *point.reg == s.calc.reg;
}

void restore(CalcState& s, UndoPoint point) {
    static_cast<CalcFigures&>(s.calc) = std::move(point.figures);
    s.calc.reg = *point.reg;
}

// A caption without its access-key mark.
std::string without_access_mark(std::string_view caption) {
    std::string out;
    for (const char ch : caption)
        if (ch != '&') out += ch;
    return out;
}

void add_lines(Tape& tape, const std::vector<TapeLine>& lines) {
    for (const auto& line : lines)
        tape.add(line);
}

// The step's lines on the tape. A number being keyed waits for the key that
// takes it, which writes it.
void write_step(Calc& c, CalcHistory& h, const Step& step, Key key, std::string_view name) {
    if (step.kind == StepKind::keying) {
        h.keyed = c.st.calc.stack.reg_x;
        return;
    }
    if (key_info(key).trace == Trace::silent) return;
    const bool takes = takes_keyed_number(step.kind);
    const TapeContext context{name, takes ? h.keyed : std::nullopt, c.st.calc.decimals,
                              c.st.calc.sci_mode};
    add_lines(h.tape, tape_lines(step, context, c.regional, c.st.settings.language));
    if (takes) h.keyed.reset();
}

} // namespace

std::string key_name(const CalcState& s, Key key) {
    const KeyInfo& info = key_info(key);
    if (!info.object_name.empty()) {
        const std::string_view shown = shown_caption(s, info.object_name);
        if (!shown.empty()) return without_access_mark(shown);
    }
    if (!info.caption.empty()) return without_access_mark(info.caption);
    return std::string(info.token);
}

Step press_recorded(Calc& c, CalcHistory& h, Key key) {
    // The level is filled in place: one copy of the calculation a key.
    UndoPoint& before = h.levels.open_step();
    fill_undo_point(before, c.st, h);
    Step step = press(c, key);
    step.changed = !still_at(before, c.st);
    const std::string name = key_name(c.st, key);
    write_step(c, h, step, key, name);
    h.levels.end_step(step.changed, name);
    return step;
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
    h.keyed.reset();
    h.tape.add(history_line(back, *label, c.st.settings.language));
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
    const auto drawn = [](const std::string& label) { return !label.empty(); };
    ComplexUndoPoint point{w.calc, w.view.fields,
                           std::ranges::any_of(w.view.stack.x, drawn) ||
                               std::ranges::any_of(w.view.stack.y, drawn)};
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
    // The stack's labels are drawn from the restored stack, in the form and
    // with the decimals of now; a window opened since shows none until a key.
    if (point.stack_shown)
        cplx_show_stack(w.calc, w.view.fields.form, w.view.display, w.view.stack);
    else
        w.view.stack = {};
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

void move_complex_level(CplxSession& s, ComplexHistory& h, Tape& tape, bool back) {
    ComplexUndoPoint current = complex_point(s.w);
    const auto label = back ? h.levels.undo(current) : h.levels.redo(current);
    if (!label) {
        s.fx.feedback.play(Sound::error);
        return;
    }
    restore_complex(s.w, std::move(current));
    tape.add(history_line(back, *label, s.st.settings.language));
}

// The complex key as its window shows it in the language.
std::string complex_key_name(const ComplexWindow& w, CplxKey key) {
    const auto& info = cplx_key_info(key);
    const auto shown = w.captions.find(info.object_name);
    if (shown != w.captions.end() && !shown->second.empty())
        return without_access_mark(shown->second);
    if (!info.caption.empty()) return without_access_mark(info.caption);
    return std::string(info.token);
}

} // namespace

Step cplx_press_recorded(CplxSession& s, ComplexHistory& h, Tape& tape, CplxKey key) {
    ComplexUndoPoint before = complex_point(s.w);
    Step step = cplx_press(s, key);
    const std::string name = complex_key_name(s.w, key);
    step.changed = h.levels.record(std::move(before), complex_point(s.w), name);
    if (step.kind == StepKind::complex_key) {
        if (!step.changed) return step;
        step.text = complex_level_text(s.w);
    }
    const TapeContext context{name, std::nullopt, s.st.calc.decimals, s.st.calc.sci_mode};
    add_lines(tape, tape_lines(step, context, s.regional, s.st.settings.language));
    return step;
}

void cplx_undo(CplxSession& s, ComplexHistory& h, Tape& tape) {
    move_complex_level(s, h, tape, true);
}

void cplx_redo(CplxSession& s, ComplexHistory& h, Tape& tape) {
    move_complex_level(s, h, tape, false);
}

} // namespace zelto
