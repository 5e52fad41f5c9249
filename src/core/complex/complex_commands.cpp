/*
 * Turns the complex window's key and menu events into calculator steps on a CplxSession. Most
 * handlers play the key sound first, then work on s.w.calc and redraw s.w.view. Computing keys go
 * through compute: it commits the keyed operand, runs the operation, and shows either the result
 * or the refusal. Stack keys skip the commit and redraw from the stack. The other handlers switch
 * the entry form, the memory prefixes, the clipboard, the layout, the sound mode and the topmost
 * state, and reach settings and windows through s.fx.
 */
#include "core/complex/complex_commands.h"

#include "core/effects.h"

namespace zelto {

namespace {

void key_sound(CplxSession& s) {
    // Plays in the stored mode, so a handler that changes the mode afterwards sounds in the old
    // one.
    play_key_sound(s.fx.feedback, s.st.settings.sound_mode);
}

void refresh(CplxSession& s) {
    cplx_refresh_view(s.w.calc, s.w.view);
}

// The start of every computing key: the commit rewrites the fields, so that a
// refused key shows the committed entry. The operation's own commit then
// finds the same texts.
void commit_for_key(CplxSession& s) {
    auto& c = s.w.calc;
    // lift_armed is cleared for every computing key, even a key that is then refused.
    c.lift_armed = false;
    cplx_commit_entry(c, s.w.view.fields.form);
    cplx_show_operand(c, s.w.view);
}

// The end of every computing key: the result shown, or the refusal reported
// with the stack labels as they were.
void show_outcome(CplxSession& s, CplxError error) {
    // Overflow gets its own report, since it is not recorded in error_kind. Every other refusal
    // goes to cplx_report_error with its kind.
    if (error == CplxError::none)
        refresh(s);
    else if (error == CplxError::overflow)
        cplx_report_overflow(s);
    else
        cplx_report_error(s, error);
}

using Operation = CplxError (*)(ComplexCalc&, EntryForm);

void compute(CplxSession& s, Operation op) {
    commit_for_key(s);
    // The operation gets the form chosen in the view. Its own commit finds the texts that
    // commit_for_key has just rewritten.
    show_outcome(s, op(s.w.calc, s.w.view.fields.form));
}

// A stack movement: no commit, the view redrawn from the stack.
void move_stack(CplxSession& s, void (*move)(ComplexCalc&)) {
    // No sound here: each caller plays it first.
    move(s.w.calc);
    refresh(s);
}

void set_compact(ComplexWindow& w, bool compact) {
    w.calc.compact_layout = compact;
    // The full layout restores full_by_compact_key, a height separate from the full_by_minimize
    // height the minimize menu uses.
    w.frame_top_twips = compact ? 0 : cplx_size::full_frame_top;
    w.height_twips = compact ? cplx_size::compact_height : cplx_size::full_by_compact_key;
}

} // namespace

void cplx_key_enter(CplxSession& s) {
    key_sound(s);
    cplx_enter(s.w.calc, s.w.view.fields.form);
    refresh(s);
}

void cplx_key_add(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_add);
}

void cplx_key_subtract(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_subtract);
}

void cplx_key_multiply(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_multiply);
}

void cplx_key_divide(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_divide);
}

void cplx_key_reciprocal(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_reciprocal);
}

void cplx_key_square(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_square);
}

void cplx_key_square_root(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_square_root);
}

void cplx_key_power(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_power);
}

void cplx_key_exp(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_exp);
}

void cplx_key_ln(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_ln);
}

void cplx_key_log10(CplxSession& s) {
    key_sound(s);
    compute(s, cplx_log10);
}

void cplx_key_swap(CplxSession& s) {
    key_sound(s);
    move_stack(s, cplx_exchange);
}

void cplx_key_roll_down(CplxSession& s) {
    key_sound(s);
    move_stack(s, cplx_roll_key);
}

void cplx_key_last_value(CplxSession& s) {
    key_sound(s);
    move_stack(s, cplx_last_value);
}

void cplx_key_clear_entry(CplxSession& s) {
    key_sound(s);
    cplx_clear_entry(s.w.calc, s.w.view);
}

void cplx_key_polar(CplxSession& s) {
    key_sound(s);
    cplx_select_form(s.w.calc, s.w.view, EntryForm::polar);
}

void cplx_key_cartesian(CplxSession& s) {
    key_sound(s);
    cplx_select_form(s.w.calc, s.w.view, EntryForm::cartesian);
}

void cplx_key_dms(CplxSession& s) {
    // No key sound, and only the view's display changes. The calculator state is not passed in.
    cplx_show_dms(s.w.view, !s.w.view.fields.dms);
}

void cplx_key_store_prefix(CplxSession& s) {
    key_sound(s);
    cplx_mem_prefix(s.w.calc, s.w.view, CplxMemMode::store);
}

void cplx_key_recall_prefix(CplxSession& s) {
    key_sound(s);
    cplx_mem_prefix(s.w.calc, s.w.view, CplxMemMode::recall);
}

void cplx_key_memory(CplxSession& s, int memory) {
    key_sound(s);
    cplx_memory_key(s.w.calc, s.w.view, memory);
}

void cplx_key_copy(CplxSession& s, CplxPart part) {
    key_sound(s);
    cplx_copy(s.w.calc, s.w.view, part, s.fx.clipboard);
}

void cplx_key_paste(CplxSession& s, CplxPart part) {
    key_sound(s);
    cplx_paste(s.w.calc, s.w.view, part, s.fx.clipboard);
}

void cplx_key_function(CplxSession& s, CplxFunction f) {
    auto& c = s.w.calc;
    auto& v = s.w.view;
    key_sound(s);
    commit_for_key(s);
    if (f == CplxFunction::coth) {
        // Through the stack: the cartesian option button, Enter and ÷, each
        // with its own key sound.
        if (v.fields.form != EntryForm::cartesian) key_sound(s);
        key_sound(s);
        key_sound(s);
    }
    // cplx_function may hand back a different form. The view's option is then switched to match.
    EntryForm form = v.fields.form;
    const CplxError error = cplx_function(c, form, f);
    if (form != v.fields.form) cplx_select_form(c, v, form);
    // A refused hCot has already moved the stack through Enter and ÷.
    if (error != CplxError::none && f == CplxFunction::coth) refresh(s);
    show_outcome(s, error);
}

void cplx_key_more_functions(CplxSession& s) {
    auto& c = s.w.calc;
    key_sound(s);
    c.more_functions = !c.more_functions;
    // The toggle only flips the flag. Focus goes back to the entry field.
    cplx_focus_entry(s.w.view);
}

void cplx_key_compact(CplxSession& s) {
    auto& c = s.w.calc;
    key_sound(s);
    set_compact(s.w, !c.compact_layout);
    cplx_focus_entry(s.w.view);
    // Switching the layout always ends the minimized state. The height comes from set_compact.
    c.minimized_size = false;
}

void cplx_menu_minimize(CplxSession& s) {
    auto& c = s.w.calc;
    key_sound(s);
    c.minimized_size = !c.minimized_size;
    // Minimized takes priority, then compact, then full. For example, minimizing a compact window
    // twice brings back compact_height.
    s.w.height_twips = c.minimized_size   ? cplx_size::menu_bar_height
                       : c.compact_layout ? cplx_size::compact_height
                                          : cplx_size::full_by_minimize;
}

void cplx_menu_always_on_top(CplxSession& s) {
    auto& w = s.w;
    w.on_top_checked = !w.on_top_checked;
    const bool main_on_top = s.st.windows.always_on_top;
    // A main window that its setting keeps on top is set topmost again either way. This happens
    // before the complex window is raised, and after the complex window is lowered.
    if (w.on_top_checked) {
        if (main_on_top) s.fx.windows.set_topmost(TopWindow::main, true);
        s.fx.windows.set_topmost(TopWindow::complex, true);
    } else {
        s.fx.windows.set_topmost(TopWindow::complex, false);
        if (main_on_top) s.fx.windows.set_topmost(TopWindow::main, true);
    }
}

// The system item sounds in the mode it leaves.
void cplx_menu_sound_system(CplxSession& s) {
    key_sound(s);
    store_sound_mode(s.st.settings.sound_mode, SoundMode::system, s.fx.settings);
}

// The own-sounds item sounds in the mode it chooses.
void cplx_menu_sound_own(CplxSession& s) {
    // Plays with SoundMode::own directly, because the stored mode is still the old one.
    play_key_sound(s.fx.feedback, SoundMode::own);
    store_sound_mode(s.st.settings.sound_mode, SoundMode::own, s.fx.settings);
}

void cplx_menu_sound_off(CplxSession& s) {
    // No sound is played when sound is switched off.
    store_sound_mode(s.st.settings.sound_mode, SoundMode::none, s.fx.settings);
}

void cplx_key_exit(CplxSession& s) {
    // The key sound plays before the window is unloaded.
    key_sound(s);
    cplx_unload(s);
}

} // namespace zelto
