#pragma once
// The tape and undo of the main calculator. press_recorded() runs a command as
// press() does, then writes its tape lines and keeps the calculation as it was
// before, so that undo() can take the command back and redo() put it back.
// Language, date order, colours, sounds and windows are outside the calculation
// and are neither recorded nor undone.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/calc/calc.h"
#include "core/commands/keys.h"
#include "core/complex/complex_window.h"
#include "core/history/tape.h"
#include "core/history/undo_levels.h"

namespace zelto {

// The calculation, with what the display shows of it: an undo level. Levels
// share one copy of the register for as long as steps leave it as it is.
struct UndoPoint {
    CalcFigures figures;
    std::shared_ptr<const Register> reg;
    // The date order the dates of the labels and the entry are written in:
    // undo leaves the setting alone and writes them in the order of now.
    bool us_date_format = false;

    bool operator==(const UndoPoint& other) const {
        return figures == other.figures && us_date_format == other.us_date_format &&
               (reg == other.reg || (reg && other.reg && *reg == *other.reg));
    }
};

struct CalcHistory {
    static constexpr std::size_t undo_capacity = 100;

    Tape tape;
    UndoLevels<UndoPoint> levels{undo_capacity};
    std::shared_ptr<const Register> kept_register; // the copy the newest levels share
    // The number being keyed: the key that takes it writes its line.
    std::optional<double> keyed;
};

// Runs a command, then writes its tape lines and keeps its undo level when it
// changed the calculation. Returns the command's step, `changed` filled in.
Step press_recorded(Calc& c, CalcHistory& h, Key key);

// The key as the keypad shows it in the language of the interface.
std::string key_name(const CalcState& s, Key key);

// Takes back the last command that changed the calculation: the calculation and
// the display return to what they were, and the tape says what was undone.
// Does nothing (but the refusal sound) when there is nothing to take back.
void undo(Calc& c, CalcHistory& h);
// Puts back the command undo took back last.
void redo(Calc& c, CalcHistory& h);

// The complex calculator's own undo: its stack, last value, memories and
// operand fields, while its window is active. Its window's size, menus and
// sounds are outside a level, and the stack's labels are drawn again from the
// stack.
struct ComplexUndoPoint {
    ComplexCalc calc; // with the layout flags left out
    OperandFields fields;
    bool stack_shown = false; // the window opens with the stack's labels blank

    bool operator==(const ComplexUndoPoint&) const = default;
};

struct ComplexHistory {
    UndoLevels<ComplexUndoPoint> levels{CalcHistory::undo_capacity};
};

// Runs a key of the complex calculator, keeps its undo level and writes its
// line on the tape: the key and level 0 as the window shows it, in the form of
// the window (modulus and angle, or real and imaginary part).
Step cplx_press_recorded(CplxSession& s, ComplexHistory& h, Tape& tape, CplxKey key);
void cplx_undo(CplxSession& s, ComplexHistory& h, Tape& tape);
void cplx_redo(CplxSession& s, ComplexHistory& h, Tape& tape);

} // namespace zelto
