#pragma once
// What the windows call into: start the calculator, press a command. Every
// command runs to completion, changes CalcState and its display captions, and
// asks for effects through Platform. Nothing here blocks or touches files.

#include "core/calc/calc.h"
#include "core/commands/keys.h"

namespace zelto {

// Brings a state whose settings have been read to the start of a session:
// start values, the register captions, the date order, the language and the
// display.
void start_up(Calc& c);

// Runs a command. A run-time failure inside it (an overflow, an internal fault)
// is reported with the unexpected-error message box; the calculator goes on.
// Returns what the command did, as its handler recorded it.
Step press(Calc& c, Key key);

} // namespace zelto
