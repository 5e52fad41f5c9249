#pragma once
// Every command of the main window: the keypad keys, the menu items and the
// keyboard-only commands. One table row per command gives its widget name, its
// built-in caption, its scripting token and the core function it runs.

#include <optional>
#include <span>
#include <string_view>

#include "core/platform.h"
#include "core/text/languages.h"

namespace zelto {

struct Calc;

enum class Key {
    // Digit keys, the control array Command1.
    digit_0,
    digit_1,
    digit_2,
    digit_3,
    digit_4,
    digit_5,
    digit_6,
    digit_7,
    digit_8,
    digit_9,
    decimal_point,
    double_zero,
    triple_zero,
    // Stack and operations.
    enter,
    add,
    subtract,
    multiply,
    divide,
    percent,
    percent_total,
    percent_difference,
    inverse,
    square_root,
    power,
    exponential,
    natural_log,
    common_log,
    integer_part,
    fractional_part,
    last_x,
    roll_down,
    swap_xy,
    // Entry, memories and display.
    store,
    recall,
    clear_x,
    change_sign,
    delete_last,
    decimals,
    sci,
    exponent_entry,
    memories_window,
    registers_window,
    copy,
    paste,
    // Dates and the cash-flow register.
    date_separator,
    clear_register,
    date_days,
    payment,
    rate,
    run,
    forward,
    backward,
    browse_first,
    browse_last,
    browse_forward_page,
    browse_back_page,
    // Window, files and periphery.
    off,
    print,
    complex,
    notes,
    load,
    save,
    compact,
    fold_main,
    fold_keymap,
    help,
    plan_window,       // F7: the amortization plan of the register
    loan,              // MENU: a loan's payments in place of the register's movements
    copy_register,     // MENU: the register as spreadsheet rows on the clipboard
    paste_rows,        // MENU: spreadsheet rows from the clipboard in place of the movements
    time_value_window, // F11 and MENU: the time-value window
    // The time-value window's buttons and fields, one a row in the order of
    // TimeValueRow: solve the row, the row takes X, X takes the row, the row
    // takes the text typed in its field.
    tvm_solve_n,
    tvm_solve_i,
    tvm_solve_pv,
    tvm_solve_pmt,
    tvm_solve_fv,
    tvm_take_n,
    tvm_take_i,
    tvm_take_pv,
    tvm_take_pmt,
    tvm_take_fv,
    tvm_take_py,
    tvm_take_cy,
    tvm_give_n,
    tvm_give_i,
    tvm_give_pv,
    tvm_give_pmt,
    tvm_give_fv,
    tvm_give_py,
    tvm_give_cy,
    tvm_typed_n,
    tvm_typed_i,
    tvm_typed_pv,
    tvm_typed_pmt,
    tvm_typed_fv,
    tvm_typed_py,
    tvm_typed_cy,
    tvm_begin, // payments at the start of each period
    tvm_end,   // payments at its end

// Menu items: menu_italian, menu_english, ... one a language of the list.
// clang-format off
#define ZELTO_LANGUAGE_MENU_KEY(name, ...) menu_##name,
    ZELTO_INTERFACE_LANGUAGES(ZELTO_LANGUAGE_MENU_KEY)
#undef ZELTO_LANGUAGE_MENU_KEY
    // clang-format on
    menu_european_dates,
    menu_us_dates,
    menu_own_sound,
    menu_system_sound,
    menu_no_sound,
    menu_always_on_top,
    menu_keymap,
    menu_about,
    menu_exit,
    menu_calendar,
    menu_display_back_colour,
    menu_display_fore_colour,
    menu_keypad_back_colour,
    menu_import_flows,
    menu_export_flows,
    menu_resume,
    // Buttons of the companion windows.
    switch_register_view,
    close_keymap,
};

using KeyHandler = void (*)(Calc&);

// Whether a command leaves its steps on the tape. A silent command (a window,
// a setting, browsing) never writes a line; a taped one writes every step that
// is more than keying, a pending prefix or a key not taken.
enum class Trace : unsigned char { taped, silent };

struct KeyInfo {
    Key key;
    std::string_view object_name; // widget or menu item name, empty for keyboard-only commands
    std::string_view caption;     // built-in caption, "&" marking the access key
    std::string_view token;       // name in zelto-cli scripts
    KeyHandler handler;           // the core function the command runs
    Trace trace = Trace::taped;
    bool busy = false; // may take long enough for a busy cursor
};

// The whole table, in the order of Key.
std::span<const KeyInfo> key_table();
const KeyInfo& key_info(Key key);
std::optional<Key> key_by_token(std::string_view token);
std::optional<Key> key_by_object_name(std::string_view name);

// The language menu's item of language.
constexpr Key language_menu_key(Language language) {
    return static_cast<Key>(static_cast<int>(Key::menu_italian) + static_cast<int>(language));
}

// The time-value window's key of row, counted from first (tvm_solve_n,
// tvm_take_n, tvm_give_n or tvm_typed_n).
constexpr Key time_value_key(Key first, TimeValueRow row) {
    return static_cast<Key>(static_cast<int>(first) + static_cast<int>(row));
}

// The digit key 0..9.
constexpr Key digit_key(int d) {
    return static_cast<Key>(static_cast<int>(Key::digit_0) + d);
}

} // namespace zelto
