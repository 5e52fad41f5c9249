#include "core/history/tape.h"

#include <charconv>
#include <cstdio>

#include "core/calc/display.h"
#include "core/history/tape_texts.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

constexpr std::size_t value_width = 20;

std::size_t code_points(std::string_view text) {
    std::size_t n = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    const std::size_t n = code_points(text);
    std::string out(n < width ? width - n : 0, ' ');
    out += text;
    return out;
}

std::string shown_value(const TapeStep& step, const Regional& regional) {
    return step.value
               ? format_for_display(*step.value, step.decimals, step.sci, main_threshold, regional)
               : std::string();
}

// The value column, then the mark.
std::string value_line(const TapeStep& step, const Regional& regional, std::string_view mark) {
    std::string line = right_aligned(shown_value(step, regional), value_width);
    if (!mark.empty()) {
        line += ' ';
        line += mark;
    }
    return line;
}

std::string word(int id, Language language) {
    return std::string(text(id, language));
}

} // namespace

std::string tape_text(const TapeStep& step, const Regional& regional, Language language) {
    namespace id = text_id::tape;
    switch (step.kind) {
    case StepKind::number: return value_line(step, regional, step.symbol);
    case StepKind::result: return value_line(step, regional, "*");
    case StepKind::memory_store:
        return value_line(step, regional, "M" + std::to_string(step.index) + step.symbol);
    case StepKind::memory_recall:
        return value_line(step, regional, "\u2190M" + std::to_string(step.index));
    case StepKind::movement: {
        std::string line = word(id::movement, language) + ' ' + std::to_string(step.index);
        if (!step.detail.empty()) line += "  " + step.detail;
        const std::string amount = shown_value(step, regional);
        const std::size_t used = code_points(line) + 1;
        line += ' ';
        line += right_aligned(amount, used < value_width ? value_width - used : 0);
        return line;
    }
    case StepKind::rate_found: return word(id::rate_found, language) + ": " + step.detail;
    case StepKind::register_cleared: return word(id::register_cleared, language);
    case StepKind::decimals: return word(id::decimals, language) + ' ' + std::to_string(step.index);
    case StepKind::display_mode:
    case StepKind::shown:
        return right_aligned(step.detail, value_width) +
               (step.symbol.empty() ? std::string() : ' ' + step.symbol);
    case StepKind::complex:
        return step.detail + (step.symbol.empty() ? std::string() : "  " + step.symbol);
    case StepKind::undone: return word(id::undone, language) + ' ' + step.symbol;
    case StepKind::redone: return word(id::redone, language) + ' ' + step.symbol;
    }
    return {};
}

void Tape::add(TapeLine line) {
    lines_.push_back(line);
    new_lines_.push_back(std::move(line));
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

void Tape::restore(std::vector<TapeLine> lines) {
    for (auto& line : lines)
        lines_.push_back(std::move(line));
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

std::vector<TapeLine> Tape::take_new() {
    std::vector<TapeLine> out;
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
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *line.value);
        if (ec == std::errc()) record.append(buffer, end);
    }
    return record;
}

std::optional<TapeLine> read_tape_record(std::string_view record) {
    const auto tab = record.find('\t');
    if (tab == std::string_view::npos || record.find('\t', tab + 1) != std::string_view::npos ||
        record.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    TapeLine line{std::string(record.substr(0, tab)), std::nullopt};
    const auto number = record.substr(tab + 1);
    if (!number.empty()) {
        double v = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
        if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
        line.value = v;
    }
    return line;
}

namespace {

std::string csv_field(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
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
    std::string out = csv_field(text(text_id::tape::csv_step, language)) + ',' +
                      csv_field(text(text_id::tape::csv_value, language)) + "\r\n";
    for (const auto& line : lines) {
        out += csv_field(trimmed(line.text));
        out += ',';
        if (line.value) {
            char buffer[32];
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *line.value);
            if (ec == std::errc()) out.append(buffer, end);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace zelto
