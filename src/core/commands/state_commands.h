#pragma once
// The state file and the notes pad: the keys salva, carica and note, the notes
// pad's menu, and the steps zelto-cli and the start-up resume share with them.

#include <cstdint>
#include <span>

#include "core/calc/calc.h"

namespace zelto {

// salva: the entry fix-ups, the display texts from the captions, then the save
// dialog with the main window out of the way of an always-on-top calculator.
void key_save(Calc& c);
// carica: the load dialog, then restore_display when a file was taken; a
// cancelled or refused load changes nothing.
void key_load(Calc& c);
// note: shows the notes pad beside the calculator, or hides it with its text.
void key_notes(Calc& c);

// The notes pad's menu items apri, salva and esci.
void notes_open_file(Calc& c);
void notes_save_file(Calc& c);
void notes_exit(Calc& c);

// What salva does to the state before it is written: a pending memory or
// recall prefix is dropped and display_texts take the captions (dates stored
// day-first when the order is month-first).
void prepare_state_save(CalcState& s);
// Takes a state file's bytes over. A file that cannot be read whole changes
// nothing: the cannot-open message is shown and the result is false.
bool take_state_file(Calc& c, std::span<const std::uint8_t> bytes);
// Shows a loaded (or the last saved) state again: captions, companion windows,
// the notes pad, the register keys and the date-order marks.
void restore_display(Calc& c);

} // namespace zelto
