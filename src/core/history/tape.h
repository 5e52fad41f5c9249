#pragma once
// The tape: one line per step of a calculation, as a printing calculator's
// paper would show it. A step is recorded as data; its text is a pure function
// of the step, the regional separators and the language.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/text/regional.h"
#include "core/text/strings.h"

namespace zelto {

enum class StepKind {
    number,           // a number as it was entered, with the key that took it (ENT, +, …)
    result,           // the result of an operation, marked
    memory_store,     // memory `index` took `value`; `symbol` is the operation (=, +, -, x, /)
    memory_recall,    // memory `index` was recalled into X
    movement,         // movement `index` of the register: `detail` is its date or day count
    rate_found,       // the rate found by run, as shown
    register_cleared, // the register was emptied
    decimals,         // the display shows `index` decimals
    display_mode,     // SCI or NOR: `symbol`
    shown,            // a text shown in the display: a date, an error message
    complex,          // a key of the complex calculator; `detail` is level 0 as shown
    undone,           // undo took back the step whose key is `symbol`
    redone,           // redo put back the step whose key is `symbol`
};

struct TapeStep {
    StepKind kind = StepKind::result;
    std::string symbol;
    std::optional<double> value; // the number of the line, for export
    int index = 0;
    std::string detail;
    // The display format when the step happened.
    int decimals = 2;
    bool sci = false;
};

// One line of the tape: its text and the number it stands for, if any.
struct TapeLine {
    std::string text;
    std::optional<double> value;
    bool operator==(const TapeLine&) const = default;
};

// The text of a step, in language.
std::string tape_text(const TapeStep& step, const Regional& regional, Language language);

inline TapeLine tape_line(const TapeStep& step, const Regional& regional, Language language) {
    return {tape_text(step, regional, language), step.value};
}

// The lines of a session, the oldest dropped beyond `capacity`. The host takes
// the lines not yet written (to a journal, a file) with take_new().
class Tape {
public:
    explicit Tape(std::size_t capacity = 20000) : capacity_(capacity) {}

    void add(TapeLine line);
    // Takes the lines of an earlier session, which are written already.
    void restore(std::vector<TapeLine> lines);
    const std::deque<TapeLine>& lines() const { return lines_; }
    // The lines added since the last call, oldest first.
    std::vector<TapeLine> take_new();
    void clear();

private:
    std::size_t capacity_;
    std::deque<TapeLine> lines_;
    std::vector<TapeLine> new_lines_;
};

// The line as one record of a tape file: its text, a tab and its value in the
// C locale (nothing when it has none). A line holds no tab or line break.
std::string tape_record(const TapeLine& line);
// The record read back; nothing when it is not a record.
std::optional<TapeLine> read_tape_record(std::string_view record);

// The lines as CSV: a heading, then one row per line: the step and its value.
std::string tape_csv(const std::vector<TapeLine>& lines, Language language);

} // namespace zelto
