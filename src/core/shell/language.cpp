#include "core/shell/language.h"

#include <array>
#include <string>

#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

struct Caption {
    std::string_view object_name;
    TextId id;
};

// The main window's controls and menus that follow the language, in the order
// they are re-captioned. Anything else (ling, usa, MENU, ...) keeps its built-in text.
constexpr std::array<Caption, 34> main_captions{{
    {"salva", text_id::caption::save},
    {"stampa", text_id::caption::print_key},
    {"carica", text_id::caption::load},
    {"Rcl", text_id::caption::recall},
    {"giu", text_id::caption::roll_down},
    {"last", text_id::caption::last_x},
    {"Sto", text_id::caption::store},
    {"valore_attuale", text_id::caption::payment},
    {"gui", text_id::caption::help_menu},
    {"tastiera", text_id::caption::keyboard_menu},
    {"tasti", text_id::caption::keyboard_map},
    {"suono", text_id::caption::sound_menu},
    {"suo", text_id::caption::system_sound},
    {"suo1", text_id::caption::own_sound},
    {"suo2", text_id::caption::no_sound},
    {"M_colore", text_id::caption::colour_menu},
    {"formato", text_id::caption::date_format_menu},
    {"decimali", text_id::caption::decimals_menu},
    {"eur", text_id::caption::day_first_dates},
    {"piano", text_id::caption::always_on_top},
    {"copia", text_id::caption::copy},
    {"incolla", text_id::caption::paste},
    {"cal", text_id::caption::calendar},
    {"calc", text_id::caption::calculator_menu},
    {"disp", text_id::caption::display_menu},
    {"sfo", text_id::caption::display_back_colour},
    {"pri", text_id::caption::display_fore_colour},
    {"sfo_c", text_id::caption::keypad_back_colour},
    {"avanti", text_id::caption::forward},
    {"indietro", text_id::caption::backward},
    {"numero_periodi", text_id::caption::date_days},
    // The register's CSV menu items.
    {"importa", text_id::import_menu},
    {"esporta", text_id::export_menu},
    {"riprendi", text_id::resume_menu}, // keeps the state from one run to the next
}};

// The keys whose captions depend on the cash-flow register layout.
constexpr std::array<Caption, 5> cashflow_captions{{
    {"avanti", text_id::caption::forward},
    {"indietro", text_id::caption::backward},
    {"valore_attuale", text_id::caption::payment},
    {"numero_periodi", text_id::caption::date_days},
    {"stampa", text_id::caption::print_key},
}};

template <std::size_t N>
void set_captions(CalcState& state, const std::array<Caption, N>& captions) {
    for (const Caption& c : captions)
        state.display.captions[std::string(c.object_name)] =
            std::string(text(c.id, state.settings.language));
}

} // namespace

void apply_language(CalcState& state) {
    // An unknown or empty code is not an error: the language and the checked
    // item simply stay.
    if (const auto known = language_of_code(state.settings.lang_code)) {
        state.settings.language = *known;
        state.display.checked_language = language_info(*known).menu_item;
    }
    set_captions(state, main_captions);
}

void apply_cashflow_captions(CalcState& state) {
    set_captions(state, cashflow_captions);
}

std::string_view language_code(Language language) {
    return language_info(language).code;
}

} // namespace zelto
