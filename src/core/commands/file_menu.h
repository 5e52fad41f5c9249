#pragma once
// The main menu's file items beside load and save: the register to and from a
// CSV file, and the state kept at exit and resumed at the next start. The
// files themselves are the host's: these commands hand over or take bytes.

#include "core/calc/calc.h"

namespace zelto {

// importa: the import dialog, then its file's movements in place of the
// register's; a file that is not a register changes nothing and says why.
void menu_import_flows(Calc& c);
// esporta: the register's movements as CSV text to the file the user picks.
void menu_export_flows(Calc& c);
// riprendi: keeps the state at exit and resumes it at the next start, or no
// longer does.
void menu_resume(Calc& c);

// At start-up, when the user asked for it: takes the state kept at the last
// exit and shows it. A kept state that cannot be read whole changes nothing;
// it is moved aside and the user told where it went.
void resume_at_start(Calc& c);
// At exit, when the user asked for it: keeps the state as the save key would
// write it.
void keep_state_at_exit(Calc& c);

} // namespace zelto
