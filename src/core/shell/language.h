#pragma once
// The interface language: offsets, the checked menu item, the help file and the
// captions of the main window.

#include <cstdint>
#include <string_view>

#include "core/calc/calc_state.h"

namespace zelto {

// Sets lang_offset, the checked language item and the help file from lang_code
// (an unknown code leaves them as they are), then the main window's captions.
void apply_language(CalcState& state);

// The captions that follow the register keys' layout: avanti, indietro,
// valore_attuale, numero_periodi and stampa in the current language.
void apply_cashflow_captions(CalcState& state);

// The two-letter code of the language whose texts are shown at lang_offset
// ("it", "en", "de" or "es"); Italian for an offset of no language.
std::string_view texts_language(std::int32_t lang_offset);

} // namespace zelto
