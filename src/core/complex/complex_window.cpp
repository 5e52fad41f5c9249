#include "core/complex/complex_window.h"

#include <array>
#include <exception>

#include "core/complex/complex_math.h"
#include "core/complex/complex_memory.h"
#include "core/text/strings.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

// Texts of the refusal message box, by error_kind.
constexpr int zero_divisor_text = 4001;
constexpr int log_of_zero_text = 4002;
constexpr int zero_base_text = 9005;
constexpr int out_of_range_text = 4014;
constexpr int too_large_text = 11500;
constexpr int error_word_text = 11501;
constexpr int unforeseen_error_text = 11502;
constexpr int load_error_text = 4000;
constexpr int overflow_number = 6;

// Keys whose caption follows the language: object name and text id.
struct LanguageCaption {
    std::string_view object_name;
    int id;
};
constexpr LanguageCaption language_captions[] = {
    {"altro", 60},     {"incolla1", 58}, {"incolla2", 58},   {"incolla3", 58}, {"incolla4", 58},
    {"copia1", 57},    {"copia2", 57},   {"copia3", 57},     {"copia4", 57},   {"ric", 13},
    {"entra", 90},     {"esci", 91},     {"ultimo", 15},     {"suono", 37},    {"suo", 38},
    {"suo1", 39},      {"suo2", 40},     {"piano", 56},      {"primo", 56},    {"ingombro", 92},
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
    if (s.st.sound_mode == SoundMode::own)
        s.fx.play(Sound::key);
    else if (s.st.sound_mode != SoundMode::none)
        s.fx.beep();
}

void sync_display(CplxSession& s) {
    s.w.view.display = cplx_display_settings(s.st, s.regional);
}

void refresh(CplxSession& s) {
    cplx_refresh_view(s.w.calc, s.w.view);
}

void report_overflow(CplxSession& s) {
    s.fx.play(Sound::error);
    std::string text(load_text(too_large_text, s.st.lang_offset));
    text += "\r\n";
    text += load_text(error_word_text, s.st.lang_offset);
    text += " Nr.: ";
    text += plain_number_text(overflow_number);
    text += ": Overflow";
    s.fx.message_box(text, Buttons::ok);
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

void choose_sound(CplxSession& s, CplxKey item) {
    switch (item) {
    case CplxKey::sound_off: s.st.sound_mode = SoundMode::none; break;
    case CplxKey::sound_own:
        s.st.sound_mode = SoundMode::own;
        key_sound(s);
        break;
    default:
        key_sound(s);
        s.st.sound_mode = SoundMode::system;
        break;
    }
    s.fx.store_setting(SettingRecord::sound);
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
        s.w.height_twips = c.minimized_size != 0 ? cplx_size::menu_bar_height
                           : c.compact_layout != 0 ? cplx_size::compact_height
                                                   : cplx_size::full_by_minimize;
        break;
    case CplxKey::exit: cplx_unload(s); break;
    default: break;
    }
}

// Runs one step; whatever fails inside is reported and the window goes on.
// A value beyond the range of doubles leaves the calculator as it was before
// the step. A failure while loading names the window instead of the failure.
template <typename Step> void guarded(CplxSession& s, Step step, bool loading = false) {
    const ComplexCalc before = s.w.calc;
    try {
        try {
            sync_display(s);
            step();
        } catch (const CplxOverflow&) {
            s.w.calc = before;
            s.w.calc.entry_edited = 0;
            report_overflow(s);
        } catch (const std::exception& failure) {
            s.w.calc = before;
            std::string text;
            if (loading) {
                text = std::string(load_text(load_error_text, s.st.lang_offset)) + " form31";
            } else {
                s.fx.play(Sound::error);
                text = std::string(load_text(unforeseen_error_text, s.st.lang_offset)) + "\r\n" +
                       failure.what();
            }
            s.fx.message_box(text, Buttons::ok);
        }
    } catch (...) {
        s.w.calc = before;
        s.fx.message_box("Unforeseen error.", Buttons::ok);
    }
}

} // namespace

void cplx_report_error(CplxSession& s, CplxError error) {
    int id = out_of_range_text;
    switch (error) {
    case CplxError::zero_divisor: id = zero_divisor_text; break;
    case CplxError::log_of_zero: id = log_of_zero_text; break;
    case CplxError::zero_base: id = zero_base_text; break;
    default: break;
    }
    s.fx.play(Sound::error);
    s.fx.message_box(load_text(id, s.st.lang_offset), Buttons::ok);
}

CplxDisplaySettings cplx_display_settings(const CalcState& st, const Regional& regional) {
    return {st.decimals, st.sci_mode, regional};
}

void cplx_load(CplxSession& s, bool compact_layout, bool minimized_size) {
    guarded(s, [&] {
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
    }, true);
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
