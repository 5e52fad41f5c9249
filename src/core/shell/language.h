#pragma once
// The interface language: the language of the texts, the checked menu item and
// the captions of the main window.

#include <string_view>

#include "core/calc/calc_state.h"

namespace zelto {

// Sets the language and the checked language item from lang_code (an unknown
// code leaves them as they are), then the main window's captions.
void apply_language(CalcState& state);

// The captions that follow the register keys' layout: avanti, indietro,
// valore_attuale, numero_periodi and stampa in the current language.
void apply_cashflow_captions(CalcState& state);

// The two-letter code of a language ("it", "en", ...), as the settings file keeps it.
std::string_view language_code(Language language);

} // namespace zelto
