#include "core/complex/complex_window.h"

#include <array>
#include <exception>

#include "core/complex/complex_math.h"
#include "core/complex/complex_memory.h"
#include "core/effects.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// The error number the overflow box names.
constexpr int overflow_number = 6;

// Keys whose caption follows the language: object name and text id.
struct LanguageCaption {
    std::string_view object_name;
    int id;
};
constexpr LanguageCaption language_captions[] = {
    {"altro", 60},      {"incolla1", 58},   {"incolla2", 58},   {"incolla3", 58},
    {"incolla4", 58},   {"copia1", 57},     {"copia2", 57},     {"copia3", 57},
    {"copia4", 57},     {"ric", 13},        {"entra", 90},      {"esci", 91},
    {"ultimo", 15},     {"suono", 37},      {"suo", 38},        {"suo1", 39},
    {"suo2", 40},       {"piano", 56},      {"primo", 56},      {"ingombro", 92},
    {"Command1_0", 75}, {"Command1_4", 88}, {"Command1_8", 89}, {"Command1_12", 87},
};

// Captions of the labels and menus that are not commands.
constexpr std::pair<std::string_view, std::string_view> fixed_captions[] = {
    {"Form31", "Calcolo con numeri complessi"},
    {"Label1", "Piccolo small "},
    {"Label2", "/_\u00d8"},
    {"Label11", "+  i"},
    {"Label12", "\u00b0"},
    {"Label13", "'"},
    {"Label14", "\""},
    {"Label10", "0"},
    {"Label9", "1"},
    {"Label8", "2"},
    {"Label7", "3"},
    {"Label6", "4"},
    {"Label5", "5"},
    {"Label4", "6"},
    {"Label3", "7"},
    {"piano", "&In primo piano"},
    {"suono", "&Suono"},
};

void key_sound(CplxSession& s) {
    play_key_sound(s.fx, s.st.sound_mode);
}

void sync_display(CplxSession& s) {
    s.w.view.display = cplx_display_settings(s.st, s.regional);
}

void refresh(CplxSession& s) {
    cplx_refresh_view(s.w.calc, s.w.view);
}

void report_overflow(CplxSession& s) {
    std::string text(load_text(text_id::number_too_large, s.st.lang_offset));
    text += "\r\n";
    text += load_text(text_id::error_word, s.st.lang_offset);
    text += " Nr.: ";
    text += plain_number_text(overflow_number);
    text += ": Overflow";
    report_in_box(s.fx, text);
}

// The start of every computing key: the commit rewrites the fields, so that a
// refused key shows the committed entry. The operation's own commit then
// finds the same texts.
void commit_for_key(CplxSession& s) {
    auto& c = s.w.calc;
    c.lift_armed = 0;
    cplx_commit_entry(c, s.w.view.fields.form);
    cplx_show_operand(c, s.w.view);
}

// The end of every computing key: the result shown, or the refusal reported
// with the stack labels as they were.
void show_outcome(CplxSession& s, CplxError error) {
    if (error == CplxError::none)
        refresh(s);
    else if (error == CplxError::overflow)
        report_overflow(s);
    else
        cplx_report_error(s, error);
}

using Operation = CplxError (*)(ComplexCalc&, EntryForm);

void compute(CplxSession& s, Operation op) {
    commit_for_key(s);
    show_outcome(s, op(s.w.calc, s.w.view.fields.form));
}

void function_key_pressed(CplxSession& s, int k) {
    auto& c = s.w.calc;
    auto& v = s.w.view;
    const auto f = static_cast<CplxFunction>(k);
    commit_for_key(s);
    if (f == CplxFunction::coth) {
        // Through the stack: the cartesian option button, Enter and ÷, each
        // with its own key sound.
        if (v.fields.form != EntryForm::cartesian) key_sound(s);
        key_sound(s);
        key_sound(s);
    }
    EntryForm form = v.fields.form;
    const CplxError error = cplx_function(c, form, f);
    if (form != v.fields.form) cplx_select_form(c, v, form);
    // A refused hCot has already moved the stack through Enter and ÷.
    if (error != CplxError::none && f == CplxFunction::coth) refresh(s);
    show_outcome(s, error);
}

void set_compact(ComplexWindow& w, bool compact) {
    w.calc.compact_layout = compact ? -1 : 0;
    w.frame_top_twips = compact ? 0 : cplx_size::full_frame_top;
    w.height_twips = compact ? cplx_size::compact_height : cplx_size::full_by_compact_key;
}

void toggle_on_top(CplxSession& s) {
    auto& w = s.w;
    w.on_top_checked = !w.on_top_checked;
    const bool main_on_top = s.st.always_on_top;
    if (w.on_top_checked) {
        if (main_on_top) s.fx.set_topmost(TopWindow::main, true);
        s.fx.set_topmost(TopWindow::complex, true);
    } else {
        s.fx.set_topmost(TopWindow::complex, false);
        if (main_on_top) s.fx.set_topmost(TopWindow::main, true);
    }
}

// Own sounds are heard in the new mode, the system beep in the old one; no
// sound is silent.
void choose_sound(CplxSession& s, CplxKey item) {
    SoundMode chosen = SoundMode::system;
    switch (item) {
    case CplxKey::sound_off: chosen = SoundMode::none; break;
    case CplxKey::sound_own:
        chosen = SoundMode::own;
        play_key_sound(s.fx, chosen);
        break;
    default: key_sound(s); break;
    }
    store_sound_mode(s.st.sound_mode, chosen, s.fx);
}

void run(CplxSession& s, CplxKey key) {
    auto& c = s.w.calc;
    auto& v = s.w.view;
    if (const auto k = function_index(key)) {
        key_sound(s);
        function_key_pressed(s, *k);
        return;
    }
    // Commands without the key sound.
    switch (key) {
    case CplxKey::dms: cplx_show_dms(v, !v.fields.dms); return;
    case CplxKey::always_on_top: toggle_on_top(s); return;
    case CplxKey::sound_system:
    case CplxKey::sound_own:
    case CplxKey::sound_off: choose_sound(s, key); return;
    default: break;
    }
    key_sound(s);
    switch (key) {
    case CplxKey::enter:
        cplx_enter(c, v.fields.form);
        refresh(s);
        break;
    case CplxKey::add: compute(s, cplx_add); break;
    case CplxKey::subtract: compute(s, cplx_subtract); break;
    case CplxKey::multiply: compute(s, cplx_multiply); break;
    case CplxKey::divide: compute(s, cplx_divide); break;
    case CplxKey::reciprocal: compute(s, cplx_reciprocal); break;
    case CplxKey::square: compute(s, cplx_square); break;
    case CplxKey::square_root: compute(s, cplx_square_root); break;
    case CplxKey::power: compute(s, cplx_power); break;
    case CplxKey::exp: compute(s, cplx_exp); break;
    case CplxKey::ln: compute(s, cplx_ln); break;
    case CplxKey::log10: compute(s, cplx_log10); break;
    case CplxKey::swap:
        cplx_exchange(c);
        refresh(s);
        break;
    case CplxKey::roll_down:
        cplx_roll_key(c);
        refresh(s);
        break;
    case CplxKey::last_value:
        cplx_last_value(c);
        refresh(s);
        break;
    case CplxKey::clear_entry: cplx_clear_entry(c, v); break;
    case CplxKey::polar: cplx_select_form(c, v, EntryForm::polar); break;
    case CplxKey::cartesian: cplx_select_form(c, v, EntryForm::cartesian); break;
    case CplxKey::store_prefix: cplx_mem_prefix(c, v, CplxMemMode::store); break;
    case CplxKey::recall_prefix: cplx_mem_prefix(c, v, CplxMemMode::recall); break;
    case CplxKey::memory_a:
    case CplxKey::memory_b:
    case CplxKey::memory_c:
    case CplxKey::memory_d:
        cplx_memory_key(c, v, static_cast<int>(key) - static_cast<int>(CplxKey::memory_a));
        break;
    case CplxKey::copy_modulus: cplx_copy(c, v, CplxPart::modulus, s.fx); break;
    case CplxKey::copy_angle: cplx_copy(c, v, CplxPart::angle, s.fx); break;
    case CplxKey::copy_real: cplx_copy(c, v, CplxPart::real, s.fx); break;
    case CplxKey::copy_imag: cplx_copy(c, v, CplxPart::imag, s.fx); break;
    case CplxKey::paste_modulus: cplx_paste(c, v, CplxPart::modulus, s.fx); break;
    case CplxKey::paste_angle: cplx_paste(c, v, CplxPart::angle, s.fx); break;
    case CplxKey::paste_real: cplx_paste(c, v, CplxPart::real, s.fx); break;
    case CplxKey::paste_imag: cplx_paste(c, v, CplxPart::imag, s.fx); break;
    case CplxKey::more_functions:
        c.more_functions = c.more_functions != 0 ? 0 : -1;
        cplx_focus_entry(v);
        break;
    case CplxKey::compact:
        set_compact(s.w, c.compact_layout == 0);
        cplx_focus_entry(v);
        c.minimized_size = 0;
        break;
    case CplxKey::minimize:
        c.minimized_size = c.minimized_size != 0 ? 0 : -1;
        s.w.height_twips = c.minimized_size != 0   ? cplx_size::menu_bar_height
                           : c.compact_layout != 0 ? cplx_size::compact_height
                                                   : cplx_size::full_by_minimize;
        break;
    case CplxKey::exit: cplx_unload(s); break;
    default: break;
    }
}

// What failed: a command or an event of the open window, or loading it.
enum class Stage { running, loading };

void report_step_failure(CplxSession& s, const std::exception& failure, Stage stage) {
    if (dynamic_cast<const CplxOverflow*>(&failure) != nullptr) {
        // The refused text is no longer an edit waiting to be taken over.
        s.w.calc.entry_edited = 0;
        report_overflow(s);
    } else if (stage == Stage::loading) {
        // Names the window instead of the failure, without a sound.
        s.fx.message_box(std::string(load_text(text_id::load_error, s.st.lang_offset)) + " form31",
                         Buttons::ok);
    } else {
        report_unexpected(s.fx, s.st.lang_offset, failure.what());
    }
}

// Runs one step; whatever fails inside is reported and the window goes on,
// with the calculator as it was before the step.
template <typename Step> void guarded(CplxSession& s, Step step, Stage stage = Stage::running) {
    const ComplexCalc before = s.w.calc;
    bool settled = false; // stays false only when even the report failed
    run_guarded(
        s.fx,
        [&] {
            sync_display(s);
            step();
            settled = true;
        },
        [&](const std::exception& failure) {
            s.w.calc = before;
            report_step_failure(s, failure, stage);
            settled = true;
        });
    if (!settled) s.w.calc = before;
}

void load(CplxSession& s, bool compact_layout, bool minimized_size) {
    auto& w = s.w;
    auto& c = w.calc;
    w.loaded = true;
    w.view = ComplexView{};
    sync_display(s);
    c.lift_armed = 0;
    c.entry_edited = 0;
    c.more_functions = 0;
    c.compact_layout = compact_layout ? -1 : 0;
    c.minimized_size = minimized_size ? -1 : 0;
    w.height_twips = cplx_size::designed_height;
    w.frame_top_twips = cplx_size::designed_frame_top;
    if (compact_layout) {
        w.frame_top_twips = 0;
        w.height_twips = cplx_size::compact_height;
    }
    if (minimized_size) w.height_twips = cplx_size::menu_bar_height;
    cplx_apply_language(s);
}

} // namespace

void cplx_report_error(CplxSession& s, CplxError error) {
    int id = text_id::out_of_range;
    switch (error) {
    case CplxError::zero_divisor: id = text_id::zero_divisor; break;
    case CplxError::log_of_zero: id = text_id::log_of_zero; break;
    case CplxError::zero_base: id = text_id::zero_base; break;
    default: break;
    }
    report_in_box(s.fx, load_text(id, s.st.lang_offset));
}

CplxDisplaySettings cplx_display_settings(const CalcState& st, const Regional& regional) {
    return {st.decimals, st.sci_mode, regional};
}

void cplx_load(CplxSession& s, bool compact_layout, bool minimized_size) {
    guarded(
        s, [&] { load(s, compact_layout, minimized_size); }, Stage::loading);
}

void cplx_activate(CplxSession& s) {
    guarded(s, [&] {
        const bool on_top = s.st.always_on_top;
        s.fx.set_topmost(TopWindow::main, on_top);
        s.fx.set_topmost(TopWindow::complex, on_top);
        s.w.on_top_checked = on_top;
        cplx_apply_language(s);
        cplx_focus_entry(s.w.view);
    });
}

void cplx_apply_language(CplxSession& s) {
    auto& captions = s.w.captions;
    for (const auto& row : cplx_key_table())
        captions[std::string(row.object_name)] = std::string(row.caption);
    for (const auto& [name, caption] : fixed_captions)
        captions[std::string(name)] = std::string(caption);
    for (const auto& [name, id] : language_captions)
        captions[std::string(name)] = std::string(load_text(id, s.st.lang_offset));
}

void cplx_unload(CplxSession& s) {
    s.w.loaded = false;
}

void cplx_press(CplxSession& s, CplxKey key) {
    guarded(s, [&] { run(s, key); });
}

TextSelection cplx_on_field_entered(CplxSession& s, OperandField field) {
    s.w.view.focus = field;
    return cplx_enter_field(s.w.view.fields, field);
}

void cplx_on_field_edited(CplxSession& s, OperandField field, std::string text) {
    guarded(s, [&] { cplx_field_edited(s.w.calc, s.w.view, field, std::move(text)); });
}

void cplx_on_field_left(CplxSession& s, OperandField field) {
    guarded(s, [&] { cplx_field_left(s.w.calc, s.w.view, field); });
}

bool cplx_control_visible(const ComplexWindow& w, std::string_view name) {
    const bool polar = w.view.fields.form == EntryForm::polar;
    const bool dms = w.view.fields.dms;
    if (name == "vettore" || name == "ics" || name == "ips" || name == "copia1" ||
        name == "copia2" || name == "incolla1" || name == "incolla2")
        return polar;
    if (name == "vet" || name == "reale" || name == "immaginario" || name == "copia3" ||
        name == "copia4" || name == "incolla3" || name == "incolla4")
        return !polar;
    if (name == "angolo") return polar && !dms;
    if (name == "ang") return !polar && !dms;
    if (name == "gradi" || name == "primi" || name == "secondi" || name == "Label12" ||
        name == "Label13" || name == "Label14")
        return dms;
    if (const auto key = cplx_key_by_object_name(name)) {
        if (const auto k = function_index(*key)) {
            const bool more = w.calc.more_functions != 0;
            if (*k >= 16) return more;
            constexpr std::array<int, 8> swapped = {0, 1, 4, 5, 8, 9, 12, 13};
            for (int i : swapped)
                if (i == *k) return !more;
        }
    }
    return true;
}

} // namespace zelto
