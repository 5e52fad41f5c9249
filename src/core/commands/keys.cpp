/*
 * Holds the single table of every command, indexed by Key, which the rest of the program reads
 * through key_info, key_table, key_by_token and key_by_object_name. Each row pairs a Key with its
 * widget or menu name, its built-in caption, its script token, a handler taking only Calc&, a
 * Trace value and a busy flag. The small templates fit core functions that need a digit, field or
 * row into that one-argument shape. A compile-time check keeps the rows in Key order, so lookup by
 * Key is a plain index; lookup by token or name is a linear scan.
 */
#include "core/commands/keys.h"

#include <array>

#include "core/calc/calc.h"
#include "core/calc/date_entry.h"
#include "core/calc/handlers.h"
#include "core/cashflow/interest.h"
#include "core/cashflow/register.h"
#include "core/cashflow/time_value_keys.h"
#include "core/commands/calendar_command.h"
#include "core/commands/colour_menus.h"
#include "core/commands/file_menu.h"
#include "core/commands/menus.h"
#include "core/commands/plan_command.h"
#include "core/commands/print_command.h"
#include "core/commands/state_commands.h"

namespace zelto {

namespace {

// The digit is the key's offset from digit_0. digit_0..digit_9 give 0..9, and the three keys after
// them continue the count: decimal_point gives 10, double_zero 11 and triple_zero 12, which is
// what key_digit receives for them.
template <Key K> void digit(Calc& c) {
    key_digit(c, static_cast<int>(K) - static_cast<int>(Key::digit_0));
}

// Fixes the field as a template argument so that each table row gets its own function with the
// KeyHandler signature void(Calc&); one instance exists for each TimeValueField the table uses.
template <TimeValueField F> void tvm_solve(Calc& c) {
    key_tvm_solve(c, F);
}
// These three wrap the row functions the same way. They have instances for py and cy as well,
// while tvm_solve has none for those rows, because the table has no solve key for them.
template <TimeValueRow R> void tvm_take(Calc& c) {
    key_tvm_take_x(c, R);
}
template <TimeValueRow R> void tvm_give(Calc& c) {
    key_tvm_give_x(c, R);
}
template <TimeValueRow R> void tvm_typed(Calc& c) {
    key_tvm_typed(c, R);
}

// Rows must follow Key exactly, which is checked below. Trailing fields default to Trace::taped
// and busy false; in this table only run and menu_import_flows set busy. An empty object_name
// marks a keyboard-only or companion-window command, and an empty token gives no script name.
// menu_exit reuses key_off as its handler. The language rows come from ZELTO_INTERFACE_LANGUAGES,
// the same list that declares the menu_ keys in Key, so both expand in the same order. "menu:"
// item joins string literals, so item must be a literal.
constexpr KeyInfo table[] = {
    {Key::digit_0, "Command1_0", "0", "0", digit<Key::digit_0>},
    {Key::digit_1, "Command1_1", "1", "1", digit<Key::digit_1>},
    {Key::digit_2, "Command1_2", "2", "2", digit<Key::digit_2>},
    {Key::digit_3, "Command1_3", "3", "3", digit<Key::digit_3>},
    {Key::digit_4, "Command1_4", "4", "4", digit<Key::digit_4>},
    {Key::digit_5, "Command1_5", "5", "5", digit<Key::digit_5>},
    {Key::digit_6, "Command1_6", "6", "6", digit<Key::digit_6>},
    {Key::digit_7, "Command1_7", "7", "7", digit<Key::digit_7>},
    {Key::digit_8, "Command1_8", "8", "8", digit<Key::digit_8>},
    {Key::digit_9, "Command1_9", "9", "9", digit<Key::digit_9>},
    {Key::decimal_point, "Command1_10", ",", ",", digit<Key::decimal_point>},
    {Key::double_zero, "Command1_11", "00", "00", digit<Key::double_zero>},
    {Key::triple_zero, "Command1_12", "000", "000", digit<Key::triple_zero>},

    {Key::enter, "entra", "ENT", "ENT", key_enter},
    {Key::add, "addizione", "+", "+", key_add},
    {Key::subtract, "sottrazione", "-", "-", key_subtract},
    {Key::multiply, "moltiplicazione", "X", "X", key_multiply},
    {Key::divide, "divisione", "/", "/", key_divide},
    {Key::percent, "percentuale", "%", "%", key_percent},
    {Key::percent_total, "PercTot", "%T", "%T", key_percent_total},
    {Key::percent_difference, "DiffPerc", "D%", "D%", key_percent_difference},
    {Key::inverse, "inverso", "1&/x", "1/x", key_inverse},
    {Key::square_root, "radice", "/\u00af&x", "sqrt", key_square_root},
    {Key::power, "potenza", "&y^x", "y^x", key_power},
    {Key::exponential, "epotenza", "&e^x", "e^x", key_exponential},
    {Key::natural_log, "logare", "&Ln", "Ln", key_natural_log},
    {Key::common_log, "Logar10", "Lo&g", "Log", key_common_log},
    {Key::integer_part, "intero", "int", "int", key_integer_part},
    {Key::fractional_part, "frazionario", "fra", "fra", key_fractional_part},
    {Key::last_x, "last", "ULT", "ULT", key_last_x},
    {Key::roll_down, "giu", "Giu", "Giu", key_roll_down},
    {Key::swap_xy, "x_y", "x-y", "x-y", key_swap_xy},

    {Key::store, "Sto", "Mem", "Mem", key_store},
    {Key::recall, "Rcl", "Ric", "Ric", key_recall},
    {Key::clear_x, "clx", "Can", "Can", key_clear_x},
    {Key::change_sign, "chx", "CaS", "CaS", key_change_sign},
    {Key::delete_last, "CancUno", "\u2190", "<-", key_delete_last},
    {Key::decimals, "decimali", "&dec", "dec", key_decimals},
    {Key::sci, "eex", "SCI", "SCI", key_sci},
    {Key::exponent_entry, "esp", "esp", "esp", key_exponent_entry},
    {Key::memories_window, "memorie", "&mem", "mem", key_memories_window, Trace::silent},
    {Key::registers_window, "regist", "&reg", "reg", key_registers_window, Trace::silent},
    {Key::copy, "copia", "copia", "copia", key_copy, Trace::silent},
    {Key::paste, "incolla", "incolla", "incolla", key_paste},

    {Key::date_separator, "punti", ":", ":", key_date_separator},
    {Key::clear_register, "CancT", "C/T", "C/T", key_clear_register},
    {Key::date_days, "numero_periodi", "Data/gg", "Data/gg", key_date_days},
    {Key::payment, "valore_attuale", "Vers/prel", "Vers/prel", key_payment},
    {Key::rate, "valore_futuro", "i", "i", key_rate},
    {Key::run, "anticipati", "r&un", "run", key_run, Trace::taped, true},
    {Key::forward, "avanti", "avanti", "avanti", key_forward, Trace::silent},
    {Key::backward, "indietro", "indietro", "indietro", key_backward, Trace::silent},
    {Key::browse_first, "", "", "", key_browse_first, Trace::silent},
    {Key::browse_last, "", "", "", key_browse_last, Trace::silent},
    {Key::browse_forward_page, "", "", "", key_browse_forward_page, Trace::silent},
    {Key::browse_back_page, "", "", "", key_browse_back_page, Trace::silent},

    {Key::off, "off", "OFF", "OFF", key_off, Trace::silent},
    {Key::print, "stampa", "&S", "S", key_print, Trace::silent},
    {Key::complex, "complessi", "C/V", "C/V", key_complex, Trace::silent},
    {Key::notes, "note", "&note", "note", key_notes, Trace::silent},
    {Key::load, "carica", "apri", "apri", key_load},
    {Key::save, "salva", "salva", "salva", key_save, Trace::silent},
    {Key::compact, "piccolo", "", "piccolo", key_compact, Trace::silent},
    {Key::fold_main, "", "", "", key_fold_main, Trace::silent},
    {Key::fold_keymap, "", "", "", key_fold_keymap, Trace::silent},
    {Key::help, "gui", "Guida/&Help", "menu:gui", key_help, Trace::silent},
    {Key::plan_window, "", "", "piano_amm", key_plan_window, Trace::silent},
    {Key::loan, "", "", "prestito", key_loan},
    {Key::copy_register, "", "", "copia_registro", key_copy_register, Trace::silent},
    {Key::paste_rows, "", "", "incolla_righe", key_paste_rows},
    {Key::time_value_window, "", "", "valore_tempo", key_time_value_window, Trace::silent},
    {Key::tvm_solve_n, "", "n =", "tvm:solve_n", tvm_solve<TimeValueField::n>},
    {Key::tvm_solve_i, "", "i =", "tvm:solve_i", tvm_solve<TimeValueField::i>},
    {Key::tvm_solve_pv, "", "PV =", "tvm:solve_pv", tvm_solve<TimeValueField::pv>},
    {Key::tvm_solve_pmt, "", "PMT =", "tvm:solve_pmt", tvm_solve<TimeValueField::pmt>},
    {Key::tvm_solve_fv, "", "FV =", "tvm:solve_fv", tvm_solve<TimeValueField::fv>},
    {Key::tvm_take_n, "", "X\u2192n", "tvm:sto_n", tvm_take<TimeValueRow::n>},
    {Key::tvm_take_i, "", "X\u2192i", "tvm:sto_i", tvm_take<TimeValueRow::i>},
    {Key::tvm_take_pv, "", "X\u2192PV", "tvm:sto_pv", tvm_take<TimeValueRow::pv>},
    {Key::tvm_take_pmt, "", "X\u2192PMT", "tvm:sto_pmt", tvm_take<TimeValueRow::pmt>},
    {Key::tvm_take_fv, "", "X\u2192FV", "tvm:sto_fv", tvm_take<TimeValueRow::fv>},
    {Key::tvm_take_py, "", "X\u2192P/Y", "tvm:sto_py", tvm_take<TimeValueRow::py>},
    {Key::tvm_take_cy, "", "X\u2192C/Y", "tvm:sto_cy", tvm_take<TimeValueRow::cy>},
    {Key::tvm_give_n, "", "n\u2192X", "tvm:rcl_n", tvm_give<TimeValueRow::n>},
    {Key::tvm_give_i, "", "i\u2192X", "tvm:rcl_i", tvm_give<TimeValueRow::i>},
    {Key::tvm_give_pv, "", "PV\u2192X", "tvm:rcl_pv", tvm_give<TimeValueRow::pv>},
    {Key::tvm_give_pmt, "", "PMT\u2192X", "tvm:rcl_pmt", tvm_give<TimeValueRow::pmt>},
    {Key::tvm_give_fv, "", "FV\u2192X", "tvm:rcl_fv", tvm_give<TimeValueRow::fv>},
    {Key::tvm_give_py, "", "P/Y\u2192X", "tvm:rcl_py", tvm_give<TimeValueRow::py>},
    {Key::tvm_give_cy, "", "C/Y\u2192X", "tvm:rcl_cy", tvm_give<TimeValueRow::cy>},
    {Key::tvm_typed_n, "", "n", "tvm:type_n", tvm_typed<TimeValueRow::n>},
    {Key::tvm_typed_i, "", "i", "tvm:type_i", tvm_typed<TimeValueRow::i>},
    {Key::tvm_typed_pv, "", "PV", "tvm:type_pv", tvm_typed<TimeValueRow::pv>},
    {Key::tvm_typed_pmt, "", "PMT", "tvm:type_pmt", tvm_typed<TimeValueRow::pmt>},
    {Key::tvm_typed_fv, "", "FV", "tvm:type_fv", tvm_typed<TimeValueRow::fv>},
    {Key::tvm_typed_py, "", "P/Y", "tvm:type_py", tvm_typed<TimeValueRow::py>},
    {Key::tvm_typed_cy, "", "C/Y", "tvm:type_cy", tvm_typed<TimeValueRow::cy>},
    {Key::tvm_begin, "", "BEGIN", "tvm:begin", key_tvm_begin},
    {Key::tvm_end, "", "END", "tvm:end", key_tvm_end},

// clang-format off
#define ZELTO_LANGUAGE_MENU_ROW(name, code, offset, item, caption, ...) \
    {Key::menu_##name, item, caption, "menu:" item, menu_language<Language::name>, Trace::silent},
    ZELTO_INTERFACE_LANGUAGES(ZELTO_LANGUAGE_MENU_ROW)
#undef ZELTO_LANGUAGE_MENU_ROW
    // clang-format on
    {Key::menu_european_dates, "eur", "&Europa (31/08/1869)", "menu:eur", menu_european_dates,
     Trace::silent},
    {Key::menu_us_dates, "usa", "&USA (08/31/1889)", "menu:usa", menu_us_dates, Trace::silent},
    {Key::menu_own_sound, "suo1", "Suono &proprio", "menu:suo1", menu_own_sound, Trace::silent},
    {Key::menu_system_sound, "suo", "Suono predefinito di &Windows", "menu:suo", menu_system_sound,
     Trace::silent},
    {Key::menu_no_sound, "suo2", "&Nessun suono", "menu:suo2", menu_no_sound, Trace::silent},
    {Key::menu_always_on_top, "piano", "Sempre in primo piano", "menu:piano", menu_always_on_top,
     Trace::silent},
    {Key::menu_keymap, "tasti", "&Corrispondenza tasti", "menu:tasti", menu_keymap, Trace::silent},
    {Key::menu_about, "info", "&Zelto", "menu:info", menu_about, Trace::silent},
    {Key::menu_exit, "fine", "E&xit", "menu:fine", key_off, Trace::silent},
    {Key::menu_calendar, "cal", "Calen&dario", "menu:cal", menu_calendar, Trace::silent},
    {Key::menu_display_back_colour, "sfo", "&Sfondo", "menu:sfo", menu_display_back_colour,
     Trace::silent},
    {Key::menu_display_fore_colour, "pri", "&Primopiano", "menu:pri", menu_display_fore_colour,
     Trace::silent},
    {Key::menu_keypad_back_colour, "sfo_c", "&Sfondo", "menu:sfo_c", menu_keypad_back_colour,
     Trace::silent},
    {Key::menu_import_flows, "importa", "", "menu:importa", menu_import_flows, Trace::taped, true},
    {Key::menu_export_flows, "esporta", "", "menu:esporta", menu_export_flows, Trace::silent},
    {Key::menu_resume, "riprendi", "", "menu:riprendi", menu_resume, Trace::silent},
    {Key::switch_register_view, "", "", "cambia", key_switch_register_view, Trace::silent},
    {Key::close_keymap, "", "EXIT", "", key_close_keymap, Trace::silent},
};

// Checked at compile time: row i must be for the Key whose value is i and must have a handler, and
// the row count must equal close_keymap + 1. A Key added without its row, or a row out of place,
// is rejected. The count test assumes close_keymap stays the last enumerator.
constexpr bool table_in_key_order() {
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].key) != i || table[i].handler == nullptr)
            return false;
    return static_cast<std::size_t>(Key::close_keymap) + 1 == std::size(table);
}
static_assert(table_in_key_order(),
              "the key table lists every key once, in the order of Key, each with its function");

} // namespace

// The span views the namespace-scope table, which has static storage, so the span stays valid for
// the whole program.
std::span<const KeyInfo> key_table() {
    return table;
}

// Precondition: key is one of the declared enumerators. For those, the check above guarantees that
// table[key].key == key.
const KeyInfo& key_info(Key key) {
    return table[static_cast<std::size_t>(key)];
}

std::optional<Key> key_by_token(std::string_view token) {
    // Several rows have an empty token: the browse keys, the fold keys and close_keymap. Without
    // this check an empty string would return browse_first, the first of them. Otherwise the first
    // row whose token matches is returned.
    if (token.empty()) return std::nullopt;
    for (const auto& info : table)
        if (info.token == token) return info.key;
    return std::nullopt;
}

std::optional<Key> key_by_object_name(std::string_view name) {
    // The same guard for names: the browse keys, the fold keys, the time-value rows and others
    // have no object name, and browse_first, the first of them, would match an empty name.
    if (name.empty()) return std::nullopt;
    for (const auto& info : table)
        if (info.object_name == name) return info.key;
    return std::nullopt;
}

} // namespace zelto
