/*
 * Reads and writes the cash-flow register as CSV text. parse_flows_csv walks the text line by
 * line, skips blank lines and a header on the first nonblank line, splits each line at a single
 * separator into date and amount, and stops at the first fault with its line number. A date is
 * packed as day + month/100 + year/1000000 or kept as a whole day count, and one text may not mix
 * the two. take_movements either loads the parsed movements into the cells from 1 on with fresh
 * readout labels, or shows the refusal and leaves the register alone; write_flows_csv turns the
 * cells back into text.
 */
#include "core/cashflow/flows_csv.h"

#include "core/calc/calc.h"
#include "core/calc/date_entry.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace zelto {

namespace {

// One cell fewer than flow_cells is open to movements; the loops that load and write the register
// start at cell 1.
constexpr int register_cells = flow_cells - 1;

// Only a trailing carriage return is cut, so lines ended by CRLF read like lines ended by LF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text as a number, or nothing.
bool read_number(std::string_view text, double& value) {
    // std::from_chars takes no leading plus, so one is dropped; "+" alone is then empty and
    // refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be read and the value finite: "12x" stops early, and "inf", "nan" or an
    // out-of-range value fail.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool read_whole(std::string_view text, int& value) {
    // Four characters hold any day, month or year; from_chars still reads a minus sign, so the
    // caller refuses negatives.
    if (text.empty() || text.size() > 4) return false;
    const auto end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Every fourth year is a leap year, as in the register's day count.
int days_in_month(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Year 1900 gives February 29 days, as the register counts, not the real calendar's 28.
    return month == 2 && year % 4 == 0 ? 29 : days[month - 1];
}

enum class DateKind { calendar, days };

bool read_date(std::string_view text, bool us_order, double& packed, DateKind& kind) {
    const auto first_slash = text.find('/');
    if (first_slash == std::string_view::npos) {
        // Without a slash the field is a day count of up to five digits, as "30" gives 30; an
        // empty field passes the digit test and reads as 0.
        int days = 0;
        if (text.size() > 5 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        std::from_chars(text.data(), text.data() + text.size(), days);
        packed = days;
        kind = DateKind::days;
        return true;
    }
    const auto second_slash = text.find('/', first_slash + 1);
    if (second_slash == std::string_view::npos) return false;
    int a = 0, b = 0, year = 0;
    const auto year_text = text.substr(second_slash + 1);
    // Day and month take one or two digits and the year exactly four: "5/3/2024" reads a = 5, b =
    // 3, year 2024.
    if (first_slash > 2 || second_slash - first_slash - 1 > 2 || year_text.size() != 4 ||
        !read_whole(text.substr(0, first_slash), a) ||
        !read_whole(text.substr(first_slash + 1, second_slash - first_slash - 1), b) ||
        !read_whole(year_text, year) || a < 0 || b < 0 || year < 1)
        return false;
    // In US order the first field is the month: "03/05/2024" is 5 March there and 3 May otherwise.
    const int day = us_order ? b : a;
    const int month = us_order ? a : b;
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, year)) return false;
    // 5 March 2024 packs as 5 + 0.03 + 0.002024 = 5.032024.
    packed = day + month / 100.0 + year / 1000000.0;
    kind = DateKind::calendar;
    return true;
}

// Only ASCII letters count, so a header written in other letters is read as a movement.
bool has_letter(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Plain decimal form, as a spreadsheet reads it (-100000, never -1e+05), with
// the fewest digits that read back as the same number. The room takes the
// longest such text a double has (about 330 characters).
std::string number_text(double v) {
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    // If to_chars runs out of room the result is an empty string.
    return std::string(buffer.data(), ec == std::errc() ? end : buffer.data());
}

std::string date_text(double stored, bool us_order) {
    // A day count, or a number keyed as a date that no calendar date could be.
    if (stored == std::trunc(stored) || !packed_date_in_reach(stored)) return number_text(stored);
    const UnpackedDate date = unpack_date(stored); // stored day-first
    const int day = static_cast<int>(date.first);
    const int month = static_cast<int>(date.second);
    const int year = static_cast<int>(date.year);
    char buffer[16];
    // Each field is padded to two digits and the year to four, with day and month swapped for US
    // order, the layout read_date reads back.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", us_order ? month : day,
                  us_order ? day : month, year);
    return buffer;
}

} // namespace

std::variant<std::vector<Movement>, CsvError> parse_flows_csv(std::string_view text,
                                                              bool us_order) {
    // A byte order mark, which some spreadsheets put before UTF-8 text, is dropped.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Movement> movements;
    bool first_line = true;
    std::optional<DateKind> kind;
    int line_number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const auto line = trim(text.substr(0, newline));
        // The last line needs no newline; line_number counts blank lines too, so a fault points at
        // the text's own line.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++line_number;
        if (line.empty()) continue;
        // Only the first nonblank line may be a header; blank lines before it do not use up that
        // chance.
        const bool header_allowed = first_line;
        first_line = false;
        // ";" separates the fields; "," or a tab may stand for it.
        const char separator_char = line.find(';') != std::string_view::npos   ? ';'
                                    : line.find(',') != std::string_view::npos ? ','
                                                                               : '\t';
        const auto separator = line.find(separator_char);
        // With no separator the whole line is taken as the date field for the header test; a
        // second one, as in "a;b;c", is a field_count fault unless that first-line test passes.
        if (separator == std::string_view::npos ||
            line.find(separator_char, separator + 1) != std::string_view::npos) {
            // A header names its columns; a line that starts with a date is a bad movement.
            if (header_allowed && has_letter(line.substr(0, separator))) continue;
            return CsvError{line_number, CsvError::Kind::field_count};
        }
        const auto date_field = trim(line.substr(0, separator));
        const auto amount_field = trim(line.substr(separator + 1));
        Movement m{};
        DateKind this_kind{};
        const bool date_ok = read_date(date_field, us_order, m.date, this_kind);
        // A first line whose date is words is the header.
        if (header_allowed && !date_ok && has_letter(date_field)) continue;
        // Both fields are read before any fault is returned, so a line bad in both reports the
        // date.
        const bool amount_ok = read_number(amount_field, m.amount);
        if (!date_ok) return CsvError{line_number, CsvError::Kind::date};
        if (!amount_ok) return CsvError{line_number, CsvError::Kind::amount};
        // A day count of 0 would end the register; only the first movement has none.
        if (this_kind == DateKind::days && m.date == 0 && !movements.empty())
            return CsvError{line_number, CsvError::Kind::days};
        // The first movement fixes the kind: "01/02/2024" followed by "30" is mixed_dates.
        if (kind && *kind != this_kind) return CsvError{line_number, CsvError::Kind::mixed_dates};
        kind = this_kind;
        // The fault is raised on the line that would overflow, so its number is the first line
        // past the register's end.
        if (static_cast<int>(movements.size()) == register_cells)
            return CsvError{line_number, CsvError::Kind::too_many};
        movements.push_back(m);
    }
    if (movements.empty()) return CsvError{0, CsvError::Kind::empty};
    return movements;
}

std::string describe(const CsvError& error, Language language) {
    int id = text_id::csv_field_count;
    switch (error.kind) {
    case CsvError::Kind::field_count: id = text_id::csv_field_count; break;
    case CsvError::Kind::date: id = text_id::csv_date; break;
    case CsvError::Kind::days: id = text_id::csv_days; break;
    case CsvError::Kind::amount: id = text_id::csv_amount; break;
    case CsvError::Kind::mixed_dates: id = text_id::csv_mixed_dates; break;
    case CsvError::Kind::too_many: id = text_id::csv_too_many; break;
    case CsvError::Kind::empty: return std::string(text(text_id::csv_empty, language));
    }
    // Every fault but empty reads as the line word, the line number, a colon and the reason.
    return std::string(text(text_id::csv_line, language)) + " " + std::to_string(error.line) +
           ": " + std::string(text(id, language));
}

std::string write_flows_csv(const CalcState& s) {
    std::string text = "date;amount\n";
    const bool us = s.settings.us_date_format;
    for (std::size_t k = 1; k < s.calc.reg.flow_date.size(); ++k) {
        // A zero date past cell 1 ends the register; cell 1 ends it only when its amount is zero
        // too, since a first movement may have day count 0.
        if (k >= 2 && s.calc.reg.flow_date[k] == 0) break;
        if (k == 1 && s.calc.reg.flow_date[1] == 0 && s.calc.reg.flow_amount[1] == 0) break;
        // Day counts are written as numbers and packed dates as dates, so the text reads back as
        // the same kind.
        text += date_text(s.calc.reg.flow_date[k], us) + ";" +
                number_text(s.calc.reg.flow_amount[k]) + "\n";
    }
    return text;
}

void load_movements(CalcState& s, const std::vector<Movement>& movements) {
    for (std::size_t k = 1; k < s.calc.reg.flow_date.size(); ++k) {
        // Cells past the last movement are zeroed, so a shorter import leaves no old movement
        // behind.
        const bool used = k <= movements.size();
        s.calc.reg.flow_date[k] = used ? movements[k - 1].date : 0;
        s.calc.reg.flow_amount[k] = used ? movements[k - 1].amount : 0;
        // A day count is already right here; for calendar dates count_days in key_run recounts
        // these cells from the packed dates.
        s.calc.reg.flow_days[k] = s.calc.reg.flow_date[k];
    }
    s.calc.reg.flow_index = static_cast<Int16>(movements.size());
    s.calc.reg.flow_half = 0;
}

bool take_movements(Calc& c, const std::variant<std::vector<Movement>, CsvError>& parsed,
                    int refusal) {
    if (const auto* error = std::get_if<CsvError>(&parsed)) {
        // The refusal and its reason are joined by CRLF into two lines.
        const std::string message = std::string(zelto::text(refusal, c.st.settings.language)) +
                                    "\r\n" + describe(*error, c.st.settings.language);
        report_in_box(c.fx.feedback, message);
        record_step(c, Step{.kind = StepKind::refused, .message = message});
        return false;
    }
    const auto& movements = std::get<std::vector<Movement>>(parsed);
    load_movements(c.st, movements);
    auto& r = c.st.calc.readout;
    // Labels as for a fresh register: the count in fin_n, "0" in controll, the date and movement
    // labels empty.
    r.fin_n.text = std::to_string(movements.size());
    r.controll.text = "0";
    r.fin_data.text.clear();
    r.movimento.text.clear();
    record_step(
        c, Step{.kind = StepKind::register_loaded, .index = static_cast<int>(movements.size())});
    return true;
}

bool import_flows(Calc& c, std::string_view text) {
    return take_movements(c, parse_flows_csv(text, c.st.settings.us_date_format),
                          text_id::not_imported);
}

} // namespace zelto
