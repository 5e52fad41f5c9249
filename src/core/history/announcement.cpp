/*
 * Builds the screen reader's words for one Step. Each StepKind picks numbers, words from the
 * language's text table and the step's own text. The result is squeezed onto one line. Numbers use
 * the display's formatting with the given decimals and scientific flag, and a missing value is
 * said as 0.
 */
#include "core/history/announcement.h"

#include "core/calc/display.h"
#include "core/history/tape_texts.h"
#include "core/text/announce_text_ids.h"

namespace zelto {

namespace {

// Words joined by single spaces: line breaks, tabs and runs of spaces (the
// padding of the display's columns) say nothing.
std::string squeezed(std::string_view words) {
    // A space is written only before a following character, and only once something is already
    // out, so leading and trailing blanks vanish; "  12,50\r\n  M1" becomes "12,50 M1".
    std::string out;
    bool space = false;
    for (const char ch : words) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += ch;
    }
    return out;
}

} // namespace

std::string step_announcement(const Step& step, ShownFormat format, const Regional& regional,
                              Language language) {
    const auto shown = [&](std::optional<double> v) {
        return format_for_display(v.value_or(0), format.decimals, format.sci, main_threshold,
                                  regional);
    };
    const auto word = [language](int id) { return std::string(text(id, language)); };
    const auto movement = [&] {
        return word(text_id::announce::movement) + ' ' + std::to_string(step.index);
    };
    std::string said;
    switch (step.kind) {
    // These kinds leave said empty, so nothing is announced.
    case StepKind::silent:
    case StepKind::keying:
    case StepKind::prefix:
    case StepKind::ignored: break;
    case StepKind::entered: said = shown(step.operand); break;
    case StepKind::operation:
    case StepKind::memory_recall:
    case StepKind::time_value_recalled: said = shown(step.result); break;
    // A stack move that carries text, such as a date, says that text instead of its number.
    case StepKind::stack_move: said = step.text.empty() ? shown(step.result) : step.text; break;
    case StepKind::time_value_set: said = step.text + ' ' + shown(step.result); break;
    case StepKind::memory_store:
        // For example "memory 2 + 12.50" when the language's word is "memory" and the symbol is
        // "+".
        said = word(text_id::announce::memory) + ' ' + std::to_string(step.index) + ' ' +
               step.symbol + ' ' + shown(step.operand);
        break;
    case StepKind::decimals:
        said = word(text_id::tape::decimals) + ' ' + std::to_string(step.index);
        break;
    case StepKind::display_mode: said = step.text; break;
    case StepKind::movement_date:
        // A movement with no date text is said as day 0.
        said = movement() + ' ' + (step.text.empty() ? std::string("0") : step.text);
        break;
    case StepKind::movement_amount:
        said = movement() + ' ' + step.text + ' ' + shown(step.result);
        break;
    // The rate kinds put " %" after the number.
    case StepKind::rate_set: said = shown(step.operand) + " %"; break;
    case StepKind::rate_recalled: said = shown(step.result) + " %"; break;
    case StepKind::rate_found:
        said = word(text_id::tape::rate_found) + ": " + shown(step.result) + " %";
        break;
    case StepKind::amount_found: said = movement() + ' ' + shown(step.result); break;
    case StepKind::register_cleared: said = word(text_id::tape::register_cleared); break;
    case StepKind::register_loaded:
        said = word(text_id::tape::register_loaded) + ": " + std::to_string(step.index);
        break;
    case StepKind::state_loaded: said = word(text_id::tape::state_loaded); break;
    case StepKind::complex_key: said = step.text; break;
    case StepKind::refused: said = step.message; break;
    }
    // Refusal messages and step texts are squeezed too, so their line breaks become single spaces.
    return squeezed(said);
}

} // namespace zelto
