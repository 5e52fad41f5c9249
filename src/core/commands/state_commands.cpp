/*
 * Saves and loads the calculator's state file and drives the notes pad. A save first runs
 * prepare_state_save, which settles the entry and copies the readout texts into
 * extras.display_texts. A load reads the bytes through take_state_file, and then restore_display
 * writes those texts back and shows the companion windows again. With the month-first order, date
 * texts are swapped to day-first on save, and fin_data is swapped back on restore. Each file
 * dialog runs with an always-on-top main window stepped down and raised again afterwards.
 */
#include "core/commands/state_commands.h"

#include <string>

#include "core/calc/companion_rows.h"
#include "core/calc/key_entry.h"
#include "core/shell/language.h"
#include "core/shell/notes_text.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Places of the windows a load shows again, from the main window's corner.
constexpr int notes_left = 2600;
constexpr int notes_top = 4305;

// Indices into extras.display_texts, one for each readout text that a save copies and a load
// writes back.
enum Text : std::size_t {
    finestra1,
    mantissa,
    esponente,
    nom_giorno,
    fin_data,
    fin_n,
    visualizzatore,
    movimento,
    controll,
};

// 08/31/1999 becomes 31/08/1999 and back: characters 4 to 6, then 1 to 3,
// then the last four.
std::string swap_day_month(const std::string& s) {
    // A start past the end gives an empty piece instead of throwing, so short texts still produce
    // a result.
    const auto part = [&](std::size_t from, std::size_t n) {
        return from < s.size() ? s.substr(from, n) : std::string();
    };
    // A ten-character date splits into substr(3,3), substr(0,3) and substr(6). Other lengths go
    // through the same pieces without any check, so callers test the slash position first.
    const std::string last = s.size() > 4 ? s.substr(s.size() - 4) : s;
    return part(3, 3) + part(0, 3) + last;
}

// Bounds-checked, so empty or short texts give false. Callers look for the slash at index 2 for
// fin_data and at index 3 for visualizzatore.
bool slash_at(const std::string& s, std::size_t position) {
    return s.size() > position && s[position] == '/';
}

void show_cannot_open(Calc& c) {
    c.fx.feedback.message_box(text(text_id::cannot_open_file, c.st.settings.language), Buttons::ok);
}

// Runs a modal dialog with an always-on-top main window stepped down meanwhile.
template <typename Dialog> void around_dialog(Calc& c, Dialog&& dialog) {
    if (c.st.windows.always_on_top) c.fx.windows.set_topmost(TopWindow::main, false);
    dialog();
    if (c.st.windows.always_on_top) c.fx.windows.set_topmost(TopWindow::main, true);
}

// The cash-flow part of the main window as start-up leaves it.
void cashflow_layout(CalcState& s) {
    auto& d = s.display;
    auto& r = s.calc.readout;
    // Puts entry back at its start and turns the register keys on. The captions are applied after
    // the visibility flags are set.
    s.calc.entry.entry_state = EntryState::start;
    s.calc.reg.cashflow_keys = true;
    d.an.visible = false;
    r.movimento.visible = r.fin_data.visible = r.fin_n.visible = r.controll.visible = true;
    apply_cashflow_captions(s);
}

} // namespace

void prepare_state_save(CalcState& s) {
    // Only states 1 to 6 are reset, together with prefix_origin. Any other state, start included,
    // is written as it stands.
    const auto state = static_cast<Int16>(s.calc.entry.entry_state);
    if (state >= 1 && state <= 6) {
        s.calc.entry.entry_state = EntryState::start;
        s.calc.entry.prefix_origin = PrefixOrigin::none;
    }
    // The scientific-display flag is cleared on every save, whatever the entry state.
    s.calc.entry.entry_sci_shown = false;
    const auto& r = s.calc.readout;
    auto& t = s.extras.display_texts;
    t[finestra1] = r.finestra1.text;
    t[mantissa] = r.mantissa.text;
    t[esponente] = r.esponente.text;
    t[nom_giorno] = r.nom_giorno.text;
    t[fin_data] = r.fin_data.text;
    t[fin_n] = r.fin_n.text;
    t[visualizzatore] = r.visualizzatore.text;
    t[movimento] = r.movimento.text;
    t[controll] = r.controll.text;
    // A text is swapped only with the month-first order, and only when its slash sits where such a
    // date puts it. Other texts are stored unchanged.
    if (s.settings.us_date_format) {
        if (slash_at(t[fin_data], 2)) t[fin_data] = swap_day_month(t[fin_data]);
        if (slash_at(t[visualizzatore], 3)) t[visualizzatore] = swap_day_month(t[visualizzatore]);
    }
}

void key_save(Calc& c) {
    key_sound(c);
    prepare_state_save(c.st);
    // The bytes are built before the dialog opens. When the build is not ok, the cannot-open
    // message appears instead of the save dialog.
    const StateFileBytes file = write_state_file(c.st);
    around_dialog(c, [&] {
        if (file.ok())
            c.fx.files.save_state_file(file.bytes);
        else
            show_cannot_open(c);
    });
}

bool take_state_file(Calc& c, std::span<const std::uint8_t> bytes) {
    // Any non-empty result from read_state_file counts as a failure.
    if (!read_state_file(bytes, c.st).empty()) {
        show_cannot_open(c);
        return false;
    }
    return true;
}

void key_load(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    s.calc.entry.entry_sci_shown = false;
    prefix_cancel(s);
    if (s.windows.always_on_top) c.fx.windows.set_topmost(TopWindow::main, false);
    bool taken = false;
    c.fx.files.load_state_file([&](std::span<const std::uint8_t> bytes) {
        // The callback's result goes back to the host. taken keeps it for the restore step after
        // the host returns.
        taken = take_state_file(c, bytes);
        return taken;
    });
    // always_on_top may have come with the file.
    if (s.windows.always_on_top) c.fx.windows.set_topmost(TopWindow::main, true);
    // A cancelled load leaves everything as it was, the display included: the
    // display texts are those of the last file loaded or saved, not of X.
    if (taken) {
        restore_display(c);
        record_step(c, StepKind::state_loaded);
    }
}

void restore_display(Calc& c) {
    auto& s = c.st;
    auto& d = s.display;
    auto& r = s.calc.readout;
    const auto& t = s.extras.display_texts;
    // Mantissa and exponent are written first. The remaining texts are written after
    // cashflow_layout and its captions, so the saved texts come last.
    r.mantissa.text = t[mantissa];
    r.esponente.text = t[esponente];
    c.fx.windows.show_companion(Companion::registers, s.windows.reg_window_open,
                                companion_place::left, companion_place::registers_top);
    // An open pad is shown at a fixed offset from the main window's corner. Otherwise the pad is
    // asked to close, and if it refuses the flag is set back to open.
    if (s.windows.notes_window_open) {
        const auto place = c.fx.windows.screen_place();
        c.fx.notes.show_notes(place.main_left + notes_left, place.main_top + notes_top);
    } else if (!c.fx.notes.close_notes()) {
        s.windows.notes_window_open = true; // the user kept the pad and its text
    }
    c.fx.windows.show_companion(Companion::memories, s.windows.mem_window_open,
                                companion_place::left, companion_place::memories_top_after_load);
    if (s.calc.reg.cashflow_keys) cashflow_layout(s);
    // The caption is NOR while sci_mode is set and SCI otherwise.
    s.calc.readout.eex_caption = s.calc.sci_mode ? "NOR" : "SCI";
    r.finestra1.text = t[finestra1];
    r.nom_giorno.text = t[nom_giorno];
    // Only fin_data is swapped back to month-first here. visualizzatore is restored in its stored
    // form.
    r.fin_data.text = s.settings.us_date_format && slash_at(t[fin_data], 2)
                          ? swap_day_month(t[fin_data])
                          : t[fin_data];
    r.fin_n.text = t[fin_n];
    r.visualizzatore.text = t[visualizzatore];
    r.controll.text = t[controll];
    r.movimento.text = t[movimento];
    d.indica.text = s.settings.us_date_format ? "U" : "E";
}

void key_notes(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    // The key toggles the pad. Showing it places it with notes_place, from the main window's
    // corner and the screen size.
    if (s.windows.notes_window_open) {
        c.fx.notes.hide_notes();
        s.windows.notes_window_open = false;
        return;
    }
    const auto place = c.fx.windows.screen_place();
    const NotesPlace at =
        notes_place(place.main_left, place.main_top, place.screen_width, place.screen_height);
    c.fx.notes.show_notes(at.left, at.top);
    s.windows.notes_window_open = true;
}

void notes_open_file(Calc& c) {
    around_dialog(c, [&] { c.fx.notes.open_notes_file(); });
}

void notes_save_file(Calc& c) {
    around_dialog(c, [&] { c.fx.notes.save_notes_file(); });
}

void notes_exit(Calc& c) {
    // If close_notes returns false, the flag stays open, so the next note key hides the pad
    // instead of showing it.
    if (c.fx.notes.close_notes()) c.st.windows.notes_window_open = false;
}

} // namespace zelto
