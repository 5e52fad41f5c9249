#pragma once
// The register's MENU commands beside the keypad: the amortization plan (also
// the keyboard key F7), a loan built in its dialog, and the register to and
// from spreadsheets.

#include "core/calc/calc.h"

namespace zelto {

void key_plan_window(Calc& c);
// Asks for a loan and, once the user agrees to replace the movements held,
// puts its payments in the register.
void key_loan(Calc& c);
// The register's movements on the clipboard as spreadsheet rows.
void key_copy_register(Calc& c);
// The clipboard's spreadsheet rows in place of the register's movements; rows
// that cannot be read are refused with the reason, and nothing changes.
void key_paste_rows(Calc& c);

} // namespace zelto
