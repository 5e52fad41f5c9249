#include "core/shell/language.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/text/strings.h"

namespace zelto {

namespace {

struct Language {
    std::string_view code;
    std::int32_t offset;
    std::string_view checked_item;
    std::string_view help_file;
};

// Only Italian has its own help file; the other languages share the English one.
constexpr std::array<Language, 4> languages{{
    {"it", 0, "ita", "Zelto.hlp"},
    {"en", 200, "eng", "Zelto_en.hlp"},
    {"de", 400, "deu", "Zelto_en.hlp"},
    {"es", 600, "spa", "Zelto_en.hlp"},
}};

struct Caption {
    std::string_view object_name;
    int text_id;
};

// The main window's controls and menus that follow the language, in the order
// they are re-captioned. Anything else (ling, usa, MENU, ...) keeps its designed text.
constexpr std::array<Caption, 34> main_captions{{
    {"salva", 10},
    {"stampa", 11},
    {"carica", 12},
    {"Rcl", 13},
    {"giu", 14},
    {"last", 15},
    {"Sto", 16},
    {"valore_attuale", 70},
    {"gui", 21},
    {"tastiera", 35},
    {"tasti", 36},
    {"suono", 37},
    {"suo", 38},
    {"suo1", 39},
    {"suo2", 40},
    {"M_colore", 41},
    {"formato", 42},
    {"decimali", 49},
    {"eur", 50},
    {"piano", 56},
    {"copia", 57},
    {"incolla", 58},
    {"cal", 59},
    {"calc", 61},
    {"disp", 62},
    {"sfo", 63},
    {"pri", 64},
    {"sfo_c", 65},
    {"avanti", 68},
    {"indietro", 69},
    {"numero_periodi", 71},
    // The register's CSV menu items.
    {"importa", 9002},
    {"esporta", 9003},
    {"riprendi", 9014}, // keeps the state from one run to the next
}};

// The keys whose captions depend on the cash-flow register layout.
constexpr std::array<Caption, 5> cashflow_captions{{
    {"avanti", 68},
    {"indietro", 69},
    {"valore_attuale", 70},
    {"numero_periodi", 71},
    {"stampa", 11},
}};

template <std::size_t N>
void set_captions(CalcState& state, const std::array<Caption, N>& captions) {
    for (const Caption& c : captions)
        state.display.captions[std::string(c.object_name)] =
            std::string(load_text(c.text_id, state.settings.lang_offset));
}

} // namespace

void apply_language(CalcState& state) {
    // An unknown or empty code is not an error: the current offset and check
    // simply stay, and the help is the English one.
    const auto known = std::find_if(languages.begin(), languages.end(), [&](const Language& l) {
        return l.code == state.settings.lang_code;
    });
    if (known != languages.end()) {
        state.settings.lang_offset = known->offset;
        state.display.checked_language = known->checked_item;
        state.settings.help_file = known->help_file;
    } else {
        state.settings.help_file = "Zelto_en.hlp";
    }
    set_captions(state, main_captions);
}

void apply_cashflow_captions(CalcState& state) {
    set_captions(state, cashflow_captions);
}

std::string_view texts_language(std::int32_t lang_offset) {
    const auto shown = std::find_if(languages.begin(), languages.end(),
                                    [&](const Language& l) { return l.offset == lang_offset; });
    return shown != languages.end() ? shown->code : languages.front().code;
}

} // namespace zelto
