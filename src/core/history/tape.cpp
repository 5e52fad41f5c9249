/*
 * Turns each Step into paper-tape lines, keeps the tape, and writes it out as records and CSV.
 * tape_lines lays lines out through LineMaker: a value column right-aligned to 20 code points,
 * then the key name or a mark. When a number was keyed that the step does not show, it goes on its
 * own line first. Tape keeps at most capacity_ lines, dropping the oldest, and collects added
 * lines apart until take_new hands them over. tape_record and read_tape_record write and read one
 * line as text, number and time separated by tabs.
 */
#include "core/history/tape.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/calc/display.h"
#include "core/history/tape_texts.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

// Width of the value column, in code points.
constexpr std::size_t value_width = 20;

std::size_t code_points(std::string_view text) {
    std::size_t n = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    const std::size_t n = code_points(text);
    // A text wider than the column is not cut; it just gets no padding.
    std::string out(n < width ? width - n : 0, ' ');
    out += text;
    return out;
}

std::string word(int id, Language language) {
    return std::string(text(id, language));
}

// A refusal's message on one line.
std::string one_line(std::string_view message) {
    std::string out;
    for (const char ch : message) {
        if (ch == '\r') continue;
        // "a\r\nb" becomes "a b".
        out += ch == '\n' || ch == '\t' ? ' ' : ch;
    }
    return out;
}

struct LineMaker {
    const TapeContext& context;
    const Regional& regional;
    Language language;
    std::vector<TapeLine> lines;

    std::string shown(double v) const {
        return format_for_display(v, context.decimals, context.sci, main_threshold, regional);
    }
    // The value column, then the mark.
    void value(double v, std::string_view mark, std::string_view unit = {}) {
        // The unit sits inside the column, so " %" is right-aligned together with the number.
        std::string line = right_aligned(shown(v) + std::string(unit), value_width);
        if (!mark.empty()) {
            line += ' ';
            line += mark;
        }
        lines.push_back({std::move(line), v});
    }
    // A date in the value column, then the mark; the line has no number.
    void date(std::string_view shown_date, std::string_view mark) {
        std::string line = right_aligned(shown_date, value_width);
        if (!mark.empty()) {
            line += ' ';
            line += mark;
        }
        lines.push_back({std::move(line), std::nullopt});
    }
    void text(std::string line, std::optional<double> v = std::nullopt) {
        lines.push_back({std::move(line), v});
    }
    // A movement: its number, its date or day count, then its amount in the
    // value column when it has one.
    void movement(int index, std::string_view when, std::optional<double> amount,
                  std::string_view mark = {}) {
        std::string line = word(text_id::tape::movement, language) + ' ' + std::to_string(index);
        // Leading spaces (display padding) are stripped; a text of only spaces becomes empty
        // because npos is clamped to the size.
        when.remove_prefix(std::min(when.find_first_not_of(' '), when.size()));
        if (!when.empty()) {
            line += "  ";
            line += when;
        }
        if (amount) {
            // The amount is padded so the line ends where the value column would. A 12-code-point
            // prefix gives used 13 and padding to 7, a 20-wide line in all; a longer prefix gets
            // no padding.
            const std::size_t used = code_points(line) + 1;
            line += ' ';
            line += right_aligned(shown(*amount), used < value_width ? value_width - used : 0);
        }
        if (!mark.empty()) {
            line += ' ';
            line += mark;
        }
        text(std::move(line), amount);
    }
};

} // namespace

bool takes_keyed_number(StepKind kind) {
    switch (kind) {
    // False for these six kinds, true for every other.
    case StepKind::silent:
    case StepKind::keying:
    case StepKind::prefix:
    case StepKind::ignored:
    case StepKind::decimals:
    case StepKind::display_mode: return false;
    default: return true;
    }
}

std::vector<TapeLine> tape_lines(const Step& step, const TapeContext& context,
                                 const Regional& regional, Language language) {
    namespace id = text_id::tape;
    LineMaker out{context, regional, language, {}};
    const std::string_view key = context.key_name;
    // The number keyed goes on its own line before a step that does not show it.
    const auto keyed_first = [&] {
        // Writes nothing when no number was keyed.
        if (context.keyed) out.value(*context.keyed, {});
    };
    switch (step.kind) {
    case StepKind::silent:
    case StepKind::keying:
    case StepKind::prefix:
    case StepKind::ignored: break;
    case StepKind::entered: out.value(step.operand.value_or(0), key); break;
    case StepKind::operation:
        out.value(step.operand.value_or(0), key);
        // An operation shows its operand with the key, then its result marked "*".
        out.value(step.result.value_or(0), "*");
        break;
    case StepKind::stack_move:
        keyed_first();
        if (!step.text.empty())
            out.date(step.text, key);
        else
            out.value(step.result.value_or(0), key);
        break;
    case StepKind::memory_store:
        // Store mark such as "M2+" for index 2 and symbol "+".
        out.value(step.operand.value_or(0), "M" + std::to_string(step.index) + step.symbol);
        break;
    case StepKind::memory_recall:
        keyed_first();
        // Recall mark: a left arrow and the register, as "←M2".
        out.value(step.result.value_or(0), "\u2190M" + std::to_string(step.index));
        break;
    case StepKind::decimals:
        out.text(word(id::decimals, language) + ' ' + std::to_string(step.index));
        break;
    case StepKind::display_mode: out.text(right_aligned(step.text, value_width)); break;
    case StepKind::movement_date:
        // A movement with no date text is shown as day 0.
        out.movement(step.index, step.text.empty() ? std::string_view("0") : step.text,
                     std::nullopt, key);
        break;
    case StepKind::movement_amount:
        out.movement(step.index, step.text, step.result.value_or(0), key);
        break;
    case StepKind::rate_set: out.value(step.operand.value_or(0), key, " %"); break;
    case StepKind::rate_recalled:
        keyed_first();
        out.value(step.result.value_or(0), "\u2190" + std::string(key), " %");
        break;
    case StepKind::rate_found: {
        keyed_first();
        const double rate = step.result.value_or(0);
        out.text(word(id::rate_found, language) + ": " + out.shown(rate) + " %", rate);
        break;
    }
    case StepKind::amount_found:
        keyed_first();
        // A found amount has no date and is marked "*".
        out.movement(step.index, {}, step.result.value_or(0), "*");
        break;
    case StepKind::register_cleared:
        keyed_first();
        out.text(word(id::register_cleared, language));
        break;
    case StepKind::register_loaded:
        keyed_first();
        out.text(word(id::register_loaded, language) + ": " + std::to_string(step.index) + ' ' +
                 word(id::movement, language));
        break;
    case StepKind::state_loaded: out.text(word(id::state_loaded, language)); break;
    case StepKind::complex_key:
        // The key name follows after two spaces only when there is one.
        out.text(step.text + (key.empty() ? std::string() : "  " + std::string(key)));
        break;
    case StepKind::time_value_set:
        // A row that took X shows the number keyed; a solved one does not.
        if (!step.symbol.empty()) keyed_first();
        out.value(step.result.value_or(0), step.text + step.symbol);
        break;
    case StepKind::time_value_recalled:
        keyed_first();
        out.value(step.result.value_or(0), "\u2190" + step.text);
        break;
    case StepKind::refused:
        keyed_first();
        // The refusal text takes the value column, then the key that caused it.
        out.text(right_aligned(one_line(step.message), value_width) + "  " + std::string(key));
        break;
    }
    return std::move(out.lines);
}

TapeLine history_line(bool undone, std::string_view key_name, Language language) {
    return {word(undone ? text_id::tape::undone : text_id::tape::redone, language) + ' ' +
                std::string(key_name),
            std::nullopt};
}

TapeLine session_line(std::string_view when, Language language) {
    // The line carries when as its time as well, so Tape::add does not stamp it with the clock.
    return {word(text_id::tape::session, language) + ' ' + std::string(when), std::nullopt,
            std::string(when)};
}

void Tape::add(TapeLine line) {
    // Only a line with no time is stamped, and only when a clock is set.
    if (line.time.empty() && clock_) line.time = clock_();
    lines_.push_back(line);
    // new_lines_ gets every added line and is not trimmed to capacity_; only lines_ is.
    new_lines_.push_back(std::move(line));
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

// Restored lines are not stamped and do not go to new_lines_.
void Tape::restore(std::vector<TapeLine> lines) {
    for (auto& line : lines)
        lines_.push_back(std::move(line));
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

std::vector<TapeLine> Tape::take_new() {
    std::vector<TapeLine> out;
    // The swap hands the pending lines over and leaves new_lines_ empty.
    out.swap(new_lines_);
    return out;
}

void Tape::clear() {
    lines_.clear();
    new_lines_.clear();
}

std::string tape_record(const TapeLine& line) {
    std::string record = line.text;
    record += '\t';
    if (line.value) {
        char buffer[32];
        // to_chars writes the shortest text that reads back as the same double; a line with no
        // value leaves the field empty.
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *line.value);
        if (ec == std::errc()) record.append(buffer, end);
    }
    if (!line.time.empty()) {
        record += '\t';
        record += line.time;
    }
    return record;
}

std::optional<TapeLine> read_tape_record(std::string_view record) {
    const auto tab = record.find('\t');
    // A record needs a tab and may hold no line break.
    if (tab == std::string_view::npos || record.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    // Records written before lines had a time have no third field.
    const auto time_tab = record.find('\t', tab + 1);
    std::string_view time;
    if (time_tab != std::string_view::npos) {
        time = record.substr(time_tab + 1);
        // A third field must be non-empty and hold no further tab.
        if (time.empty() || time.find('\t') != std::string_view::npos) return std::nullopt;
    }
    TapeLine line{std::string(record.substr(0, tab)), std::nullopt, std::string(time)};
    // The number lies between the two tabs, or runs to the end when there is no time.
    const auto number = record.substr(
        tab + 1, time_tab == std::string_view::npos ? std::string_view::npos : time_tab - tab - 1);
    if (!number.empty()) {
        double v = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
        // The whole number field must parse, or the record is rejected.
        if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
        line.value = v;
    }
    return line;
}

namespace {

std::string csv_field(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // A quote is doubled, so a"b is written as "a""b".
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::string tape_csv(const std::vector<TapeLine>& lines, Language language) {
    // Heading row in the interface language, ended by CRLF like every row.
    std::string out = csv_field(text(text_id::tape::csv_step, language)) + ',' +
                      csv_field(text(text_id::tape::csv_value, language)) + ',' +
                      csv_field(text(text_id::tape::csv_time, language)) + "\r\n";
    for (const auto& line : lines) {
        // The text loses its column padding; the value goes unquoted and an empty time leaves its
        // field empty.
        out += csv_field(trimmed(line.text));
        out += ',';
        if (line.value) {
            char buffer[32];
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *line.value);
            if (ec == std::errc()) out.append(buffer, end);
        }
        out += ',';
        if (!line.time.empty()) out += csv_field(line.time);
        out += "\r\n";
    }
    return out;
}

} // namespace zelto
