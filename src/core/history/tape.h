#pragma once
// The tape: one line per step of a calculation, as a printing calculator's
// paper would show it. The lines are a pure function of the step a key
// recorded, the regional separators and the language.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/step.h"
#include "core/text/regional.h"
#include "core/text/strings.h"

namespace zelto {

// One line of the tape: its text and the number it stands for, if any.
struct TapeLine {
    std::string text;
    std::optional<double> value;
    std::string time{}; // when it was written, in the host's local form; empty when unknown
    bool operator==(const TapeLine&) const = default;
};

// What a step's lines need beside the step.
struct TapeContext {
    std::string_view key_name; // the key as the keypad shows it in the language
    // The number keyed before the key, when the key took it: the step's lines
    // show it, on its own line when the step does not show it as its operand.
    std::optional<double> keyed;
    int decimals = 2; // the display format after the key
    bool sci = false;
};

// The lines of a step, in language; none for a step that leaves no trace
// (keying, a prefix, a window, a key that was not taken). A refusal writes the
// refusal, never a result.
std::vector<TapeLine> tape_lines(const Step& step, const TapeContext& context,
                                 const Regional& regional, Language language);

// Whether a step takes the number keyed before it, so that the next step
// does not write it again.
bool takes_keyed_number(StepKind kind);

// The line of undo (or redo) taking back (putting back) the step of key_name.
TapeLine history_line(bool undone, std::string_view key_name, Language language);

// The line that opens a session: the word and when, as the host's clock gives it.
TapeLine session_line(std::string_view when, Language language);

// The lines of a session, the oldest dropped beyond `capacity`. The host takes
// the lines not yet written (to a journal, a file) with take_new().
class Tape {
public:
    explicit Tape(std::size_t capacity = 20000) : capacity_(capacity) {}

    // The host's clock: each line added without a time is stamped with what it
    // gives (a local date and time). Without one, lines have no time.
    void set_clock(std::function<std::string()> clock) { clock_ = std::move(clock); }

    void add(TapeLine line);
    // Takes the lines of an earlier session, which are written already.
    void restore(std::vector<TapeLine> lines);
    const std::deque<TapeLine>& lines() const { return lines_; }
    // The lines added since the last call, oldest first.
    std::vector<TapeLine> take_new();
    void clear();

private:
    std::size_t capacity_;
    std::function<std::string()> clock_;
    std::deque<TapeLine> lines_;
    std::vector<TapeLine> new_lines_;
};

// The line as one record of a tape file: its text, a tab and its value in the
// C locale (nothing when it has none), then a tab and its time when it has one.
// A line holds no tab or line break.
std::string tape_record(const TapeLine& line);
// The record read back; nothing when it is not a record.
std::optional<TapeLine> read_tape_record(std::string_view record);

// The lines as CSV: a heading, then one row per line: the step, its value and
// its time.
std::string tape_csv(const std::vector<TapeLine>& lines, Language language);

} // namespace zelto
