// Companion windows, the folded main window and help.
#include "core/calc/companion_rows.h"
#include "core/calc/handlers.h"
#include "core/calc/key_entry.h"
#include "core/text/languages.h"

namespace zelto {

namespace {

// Heights and positions are in twips, and the main window and the keymap each have their own
// folded and unfolded heights.
constexpr int folded_height = 1960;
constexpr int unfolded_by_button = 7060;
constexpr int unfolded_by_keyboard = 6915;
constexpr int keymap_left = 4485;
constexpr int keymap_top = 30;
constexpr int keymap_folded_height = 700;
constexpr int keymap_full_height = 6885;
constexpr int keymap_opening_height = 6480; // a newly opened map, less than the unfolded 6885

void toggle_companion(Calc& c, Companion window, bool& open, int top) {
    key_sound(c);
    prefix_cancel(c.st);
    // The flag is the state field passed by reference. It is flipped before show_companion, so the
    // window gets the new state.
    open = !open;
    c.fx.windows.show_companion(window, open, companion_place::left, top);
}

void fold_main(Calc& c, int unfolded_height) {
    auto& s = c.st;
    key_sound(c);
    // main_compact is read before it is flipped. A compact window is restored to the given height,
    // and otherwise it folds to 1960. The button restores 7060, the keyboard 6915.
    s.display.main_height_twips = s.windows.main_compact ? unfolded_height : folded_height;
    s.windows.main_compact = !s.windows.main_compact;
}

} // namespace

void key_memories_window(Calc& c) {
    toggle_companion(c, Companion::memories, c.st.windows.mem_window_open,
                     companion_place::memories_top);
}

void key_registers_window(Calc& c) {
    toggle_companion(c, Companion::registers, c.st.windows.reg_window_open,
                     companion_place::registers_top);
}

void key_switch_register_view(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    s.windows.upper_view_toggle = !s.windows.upper_view_toggle;
    // upper_view is overwritten with the toggle each time, so it follows the toggle even if it was
    // set elsewhere.
    s.windows.upper_view = s.windows.upper_view_toggle;
}

void key_complex(Calc& c) {
    key_sound(c);
    c.fx.complex.open_complex();
}

void key_compact(Calc& c) {
    fold_main(c, unfolded_by_button);
}
void key_fold_main(Calc& c) {
    fold_main(c, unfolded_by_keyboard);
}

void key_fold_keymap(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    // The same pattern as the main window: the full height when compact, the folded height
    // otherwise, then the flag flips.
    s.display.keymap_height_twips =
        s.windows.keymap_compact ? keymap_full_height : keymap_folded_height;
    s.windows.keymap_compact = !s.windows.keymap_compact;
}

void key_help(Calc& c) {
    // Each language has the pages its row of the language list names; an
    // unknown code the English ones.
    const auto language = language_of_code(c.st.settings.lang_code);
    // An unknown language code falls back to the English row of the language list.
    const LanguageInfo& info = language_info(language.value_or(Language::english));
    c.fx.dialogs.open_help({info.help_folder, info.help_file});
}

void key_off(Calc& c) {
    key_sound(c);
    c.fx.windows.close_program();
}

void menu_always_on_top(Calc& c) {
    c.st.windows.always_on_top = !c.st.windows.always_on_top;
    c.fx.windows.apply_always_on_top();
}

void menu_keymap(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    s.windows.keymap_shown = !s.windows.keymap_shown;
    // Opening sets the height to 6480 but leaves keymap_compact unchanged; closing leaves the
    // height unchanged.
    if (s.windows.keymap_shown) s.display.keymap_height_twips = keymap_opening_height;
    c.fx.windows.show_companion(Companion::keymap, s.windows.keymap_shown, keymap_left, keymap_top);
}

void key_close_keymap(Calc& c) {
    key_sound(c);
    // Always hides the keymap, unlike menu_keymap, which toggles it.
    c.st.windows.keymap_shown = false;
    c.fx.windows.show_companion(Companion::keymap, false, keymap_left, keymap_top);
}

// Clears the flag of a companion closed from outside, so the next toggle opens it instead of
// trying to close it.
void companion_closed(CalcState& s, Companion window) {
    switch (window) {
    case Companion::registers: s.windows.reg_window_open = false; break;
    case Companion::memories: s.windows.mem_window_open = false; break;
    case Companion::keymap: s.windows.keymap_shown = false; break;
    }
}

// The key sound plays only when show_about returns true.
void menu_about(Calc& c) {
    // The box's O.K. button sounds as a key does.
    if (c.fx.dialogs.show_about()) key_sound(c);
}

} // namespace zelto
