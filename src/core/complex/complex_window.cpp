/*
 * Core side of the complex window: loading, activation, captions, key presses and field events.
 * Each step runs inside guarded(), which copies the calculator first and puts the copy back when
 * the step throws, then reports the failure by its kind. The shared display settings are copied
 * into the view before every guarded step, so each step formats with the current decimals and
 * scientific mode. Captions are built in three layers (key table, fixed captions, language
 * captions), and a later layer overwrites an earlier one for the same object name.
 * cplx_control_visible works out from the form, the dms flag and more_functions which controls
 * show.
 */
#include "core/complex/complex_window.h"

#include <array>
#include <exception>

#include "core/calc/errors.h"
#include "core/effects.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Keys whose caption follows the language: object name and text id.
struct LanguageCaption {
    std::string_view object_name;
    int id;
};
// Several names share one id, such as the four incolla keys with 58. Because this layer is applied
// last, "piano" shows this text, not its fixed caption.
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

void sync_display(CplxSession& s) {
    s.w.view.display = cplx_display_settings(s.st, s.regional);
}

// What failed: a command or an event of the open window, or loading it.
enum class Stage { running, loading };

void report_step_failure(CplxSession& s, const std::exception& failure, Stage stage) {
    if (dynamic_cast<const CplxOverflow*>(&failure) != nullptr) {
        // The refused text is no longer an edit waiting to be taken over.
        s.w.calc.entry_edited = false;
        cplx_report_overflow(s);
    } else if (stage == Stage::loading) {
        // Names the window instead of the failure, without a sound.
        s.fx.feedback.message_box(std::string(text(text_id::load_error, s.st.settings.language)) +
                                      " form31",
                                  Buttons::ok);
    } else {
        // Any other failure during a running step gets the general report with the exception's
        // text.
        report_unexpected(s.fx.feedback, s.st.settings.language, failure.what());
    }
}

// Runs one step; whatever fails inside is reported and the window goes on,
// with the calculator as it was before the step.
template <typename Action> void guarded(CplxSession& s, Action step, Stage stage = Stage::running) {
    // A whole copy taken before the step, covering the stack, the entry texts and the memories, so
    // a step that fails halfway leaves no partial change.
    const ComplexCalc before = s.w.calc;
    bool settled = false; // stays false only when even the report failed
    run_guarded(
        s.fx.feedback,
        [&] {
            sync_display(s);
            step();
            settled = true;
        },
        [&](const std::exception& failure) {
            // The calculator is restored before the report, so the report sees the state as it was
            // before the step.
            s.w.calc = before;
            report_step_failure(s, failure, stage);
            s.step = Step{.kind = StepKind::refused, .message = failure.what()};
            settled = true;
        });
    // If neither lambda reached its end, the calculator is restored here too.
    if (!settled) s.w.calc = before;
}

void load(CplxSession& s, bool compact_layout, bool minimized_size) {
    auto& w = s.w;
    auto& c = w.calc;
    w.loaded = true;
    // Only the view is reset; calc is kept, so reopening keeps the stack and memories.
    w.view = ComplexView{};
    sync_display(s);
    c.lift_armed = false;
    c.entry_edited = false;
    c.more_functions = false;
    c.compact_layout = compact_layout;
    c.minimized_size = minimized_size;
    w.height_twips = cplx_size::designed_height;
    w.frame_top_twips = cplx_size::designed_frame_top;
    // Compact layout raises the key frame to the top and shortens the window to 3960 twips.
    if (compact_layout) {
        w.frame_top_twips = 0;
        w.height_twips = cplx_size::compact_height;
    }
    // The minimized size wins over the layout: compact and minimized together give height 630 with
    // frame top 0.
    if (minimized_size) w.height_twips = cplx_size::menu_bar_height;
    // Captions are filled last, after the view and size are set.
    cplx_apply_language(s);
}

} // namespace

void cplx_report_overflow(CplxSession& s) {
    std::string message(text(text_id::number_too_large, s.st.settings.language));
    message += "\r\n";
    message += text(text_id::error_word, s.st.settings.language);
    message += " Nr.: ";
    message += plain_number_text(static_cast<int>(Failure::overflow));
    // The message is the language's too-large text, a line break, then e.g. "<error word> Nr.:
    // <overflow number>: Overflow".
    message += ": Overflow";
    report_in_box(s.fx.feedback, message);
    s.step = Step{.kind = StepKind::refused, .message = message};
}

void cplx_report_error(CplxSession& s, CplxError error) {
    // Any error kind without its own text falls back to the out-of-range text.
    int id = text_id::out_of_range;
    switch (error) {
    case CplxError::zero_divisor: id = text_id::zero_divisor; break;
    case CplxError::log_of_zero: id = text_id::log_of_zero; break;
    case CplxError::zero_base: id = text_id::zero_base; break;
    default: break;
    }
    report_in_box(s.fx.feedback, text(id, s.st.settings.language));
    s.step =
        Step{.kind = StepKind::refused, .message = std::string(text(id, s.st.settings.language))};
}

CplxDisplaySettings cplx_display_settings(const CalcState& st, const Regional& regional) {
    return {st.calc.decimals, st.calc.sci_mode, regional};
}

void cplx_load(CplxSession& s, bool compact_layout, bool minimized_size) {
    const auto step = [&] { load(s, compact_layout, minimized_size); };
    guarded(s, step, Stage::loading);
}

void cplx_activate(CplxSession& s) {
    guarded(s, [&] {
        const bool on_top = s.st.windows.always_on_top;
        // Both the main and the complex window take the shared always-on-top setting, so they stay
        // on top together.
        s.fx.windows.set_topmost(TopWindow::main, on_top);
        s.fx.windows.set_topmost(TopWindow::complex, on_top);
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
        captions[std::string(name)] = std::string(text(id, s.st.settings.language));
}

void cplx_unload(CplxSession& s) {
    s.w.loaded = false;
}

Step cplx_press(CplxSession& s, CplxKey key) {
    // The step starts as a plain key press; a refusal reported while the handler runs replaces it.
    s.step = Step{.kind = StepKind::complex_key};
    guarded(s, [&] { cplx_key_info(key).handler(s); });
    return s.step;
}

TextSelection cplx_on_field_entered(CplxSession& s, OperandField field) {
    // Not guarded: entering only moves the focus and returns the selection, with no calculation.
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
    // Cartesian form without dms shows ang and hides angolo; with dms both are hidden and the
    // degree, minute and second fields show instead.
    if (name == "ang") return !polar && !dms;
    if (name == "gradi" || name == "primi" || name == "secondi" || name == "Label12" ||
        name == "Label13" || name == "Label14")
        return dms;
    if (const auto key = cplx_key_by_object_name(name)) {
        if (const auto k = function_index(*key)) {
            const bool more = w.calc.more_functions;
            // Function indexes 16 and above show only with more_functions.
            if (*k >= 16) return more;
            constexpr std::array<int, 8> swapped = {0, 1, 4, 5, 8, 9, 12, 13};
            // Indexes in this list swap places with the upper functions and hide when
            // more_functions is set; index 2, for example, is in neither group and always shows.
            for (int i : swapped)
                if (i == *k) return !more;
        }
    }
    return true;
}

} // namespace zelto
