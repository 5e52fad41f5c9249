#pragma once
// What a key did, as its handler fills it while it runs: the kind of step, the
// numbers that took part, the result or the refusal. The tape line, the undo
// level and the announcement for assistive technology are made from this
// record; nothing reconstructs a step from the display's texts.

#include <cstdint>
#include <optional>
#include <string>

namespace zelto {

enum class CalcError : std::int16_t;

enum class StepKind : std::uint8_t {
    silent,           // leaves nothing on the tape: windows, menus, browsing, settings
    keying,           // builds the number being keyed; the key that takes it writes it
    prefix,           // Mem, Ric, dec or a memory operation: the digit that follows ends it
    ignored,          // the key is not taken in this state and changes nothing
    entered,          // ENT: `operand` goes up the stack
    operation,        // `operand` (X before) was combined: `result` is the new X
    stack_move,       // the stack moved: `result` is the new X (`text` when X is a date)
    memory_store,     // memory `index` took `operand` with `symbol` (=, +, -, x, /): now `result`
    memory_recall,    // memory `index` came into X: `result`
    decimals,         // the display shows `index` decimals
    display_mode,     // SCI or NOR, BEGIN or END: `text`
    movement_date,    // movement `index` dated `text` (a date or a day count)
    movement_amount,  // movement `index` of date `text` took the amount `result`
    rate_set,         // the annual rate `operand` % was set (0: cleared)
    rate_recalled,    // the annual rate in force, `result` %, came into X
    rate_found,       // run found the annual rate `result` %
    amount_found,     // run found the amount `result` of movement `index`
    register_cleared, // the register was emptied
    register_loaded,  // the register took `index` movements at once (loan, rows, import, file)
    state_loaded,     // a saved calculation was loaded
    complex_key,      // a key of the complex calculator: `text` is level 0 as shown after it
    time_value_set,   // time-value row `text` took `result`; `symbol` "*" when it was solved
    time_value_recalled, // time-value row `text` came into X: `result`
    refused,             // the key was refused: `error` (when the display shows one) and `message`
};

struct Step {
    StepKind kind = StepKind::silent;
    std::optional<double> operand{}; // the number that took part
    std::optional<double> result{};  // the number the step left
    int index = 0;                   // the memory, the movement or the decimals
    std::string symbol{};            // the memory operation
    std::string text{};              // a date or day count, SCI or NOR, a date pasted
    std::optional<CalcError> error{};
    std::string message{}; // a refusal as it was shown
    // Filled around the key, not by its handler: the calculation is not what it was.
    bool changed = false;

    bool refused() const { return kind == StepKind::refused; }
};

} // namespace zelto
