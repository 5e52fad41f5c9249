/*
 * Carries the register to and from clipboard text. register_tsv writes a header and then one row
 * per movement, up to the first undated cell from 2 upward. parse_spreadsheet_rows reads each
 * non-blank line as a date field and an amount field through split, read_date and read_amount, and
 * stops at the first fault with its line number. All rows must use calendar dates, or all must use
 * day counts. paste_rows passes the outcome to take_movements and, when the rows are taken, shows
 * any header row that was skipped.
 */
#include "core/cashflow/spreadsheet_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/calc/calc.h"
#include "core/calc/date_entry.h"
#include "core/cashflow/loan.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Movements occupy cells 1 and up, with cell 0 left out, so at most flow_cells - 1 rows fit.
constexpr std::size_t register_cells = flow_cells - 1;

std::string_view trim(std::string_view s) {
    // Quotes count as blank, so a quoted cell such as "12" reads as 12. The '\r' left by Windows
    // line ends after splitting on '\n' goes the same way.
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '"'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> whole(std::string_view s) {
    int v = 0;
    // Five digits at most keeps the value at 99999 or below, so from_chars on these all-digit
    // characters cannot overflow an int.
    if (!all_digits(s) || s.size() > 5) return std::nullopt;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<std::vector<std::string_view>> split(std::string_view s, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto at = s.find(separator);
        fields.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    // Trailing empty fields are dropped, but never below two: "12/03/2024;100;;" becomes two
    // fields, while "12/03/2024;100;x" keeps three and is refused.
    while (fields.size() > 2 && fields.back().empty())
        fields.pop_back();
    if (fields.size() != 2) return std::nullopt;
    return fields;
}

enum class DateKind { calendar, days };

std::optional<std::pair<double, DateKind>> read_date(std::string_view text, bool us_order) {
    // Bare digits are a day count: "30" gives 30 days, and six or more digits are refused.
    if (all_digits(text)) {
        const auto days = whole(text);
        if (!days) return std::nullopt;
        return std::pair{static_cast<double>(*days), DateKind::days};
    }
    CalendarDay d;
    // A '-' anywhere selects ISO order. "2024-03-12" splits into 2024, 03 and 12 and gives day 12,
    // month 3, year 2024. Without a '-', slashes are read in the order the caller gives.
    const char separator = text.find('-') != std::string_view::npos ? '-' : '/';
    std::vector<std::string_view> parts;
    for (std::string_view rest = text;;) {
        const auto at = rest.find(separator);
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (parts.size() != 3) return std::nullopt;
    std::optional<int> a = whole(parts[0]), b = whole(parts[1]), c = whole(parts[2]);
    if (!a || !b || !c) return std::nullopt;
    if (separator == '-') { // ISO 8601
        if (parts[0].size() != 4) return std::nullopt;
        d = {*c, *b, *a};
    } else {
        // The year needs four digits, and the day and month one or two each: "1/2/2024" passes,
        // "1/2/24" is refused.
        if (parts[2].size() != 4 || parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
        d = us_order ? CalendarDay{*b, *a, *c} : CalendarDay{*a, *b, *c};
    }
    if (!is_register_date(d)) return std::nullopt;
    return std::pair{packed_date(d), DateKind::calendar};
}

// std::from_chars rejects a leading '+', so it is stripped here. The isfinite check refuses "inf"
// and "nan", which from_chars would otherwise accept.
bool parse_plain(std::string_view s, double& v) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && ptr == end && std::isfinite(v);
}

// The text without its grouping characters, when they stand only between
// groups of three digits before the decimal character, as a spreadsheet writes
// them; nothing when they stand anywhere else.
std::optional<std::string> without_grouping(std::string_view s, const Regional& regional) {
    const std::string_view grouping = regional.grouping;
    std::string out;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        out += s.front();
        s.remove_prefix(1);
    }
    // With grouping "." and decimal ",", "-1.234,5" keeps its sign, splits "1.234" into the groups
    // "1" and "234", and returns "-1234,5". "12.34,5" fails because its second group has two
    // digits.
    const auto decimal_at = s.find(regional.decimal);
    const std::string_view whole_part = s.substr(0, decimal_at);
    const std::string_view rest = decimal_at == std::string_view::npos ? "" : s.substr(decimal_at);
    std::string_view digits = whole_part;
    bool first = true;
    for (;;) {
        const auto at = digits.find(grouping);
        const auto group = digits.substr(0, at);
        // The first group may hold one to three digits; every later group must hold exactly three.
        const bool size_ok = first ? !group.empty() && group.size() <= 3 : group.size() == 3;
        if (!all_digits(group) || !size_ok) return std::nullopt;
        out += group;
        first = false;
        if (at == std::string_view::npos) break;
        digits.remove_prefix(at + grouping.size());
    }
    out += rest;
    return out;
}

bool read_amount(std::string_view text, const Regional& regional, double& v) {
    std::string regional_text(text);
    const bool grouped =
        !regional.grouping.empty() && text.find(regional.grouping) != std::string_view::npos;
    const bool regional_decimal =
        regional.decimal != "." && text.find(regional.decimal) != std::string_view::npos;
    if (grouped) {
        const auto bare = without_grouping(text, regional);
        // Grouping characters that do not fit the pattern fall back to a plain reading, unless the
        // text holds a regional decimal. With Italian settings, "1234.5" fails as grouping (its
        // group "1234" has four digits) and is then read plainly as 1234.5.
        if (!bare) return !regional_decimal && parse_plain(text, v);
        regional_text = *bare;
    } else if (!regional_decimal) {
        return parse_plain(text, v);
    }
    // Only the first decimal character becomes a point. A second one stays, so parse_plain stops
    // short of the end and refuses the text.
    if (const auto at = regional_text.find(regional.decimal); at != std::string::npos)
        regional_text.replace(at, regional.decimal.size(), ".");
    return parse_plain(regional_text, v);
}

bool has_letter(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The shortest form that reads back as the same double, with the regional decimal character and no
// grouping: -1234.5 becomes "-1234,5" under a "," decimal.
std::string regional_amount(double v, const Regional& regional) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (const auto at = text.find('.'); at != std::string::npos)
        text.replace(at, 1, regional.decimal);
    return text;
}

std::string row_date(double stored, bool us_order) {
    // A whole stored value is a day count and is printed without decimals. Fractional values are
    // packed dates, or plain numbers when out of reach of unpacking.
    if (stored == std::trunc(stored)) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%.0f", stored);
        return buffer;
    }
    if (!packed_date_in_reach(stored)) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, stored);
        return std::string(buffer, ec == std::errc() ? end : buffer);
    }
    const UnpackedDate d = unpack_date(stored);
    const int day = static_cast<int>(d.first), month = static_cast<int>(d.second);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", us_order ? month : day,
                  us_order ? day : month, static_cast<int>(d.year));
    return buffer;
}

} // namespace

std::string register_tsv(const CalcState& s, const Regional& regional) {
    std::string out = std::string(text(text_id::plan_date, s.settings.language)) + "\t" +
                      std::string(text(text_id::plan_movement, s.settings.language)) + "\r\n";
    for (std::size_t k = 1; k < s.calc.reg.flow_date.size(); ++k) {
        // The rows stop at the same place movement_count does, the first undated cell from 2
        // upward.
        if (k >= 2 && s.calc.reg.flow_date[k] == 0) break;
        // Cell 1 is written even without a date, as long as it holds an amount. An empty register
        // therefore yields only the header.
        if (k == 1 && s.calc.reg.flow_date[1] == 0 && s.calc.reg.flow_amount[1] == 0) break;
        out += row_date(s.calc.reg.flow_date[k], s.settings.us_date_format) + "\t" +
               regional_amount(s.calc.reg.flow_amount[k], regional) + "\r\n";
    }
    return out;
}

std::variant<std::vector<Movement>, CsvError> parse_spreadsheet_rows(std::string_view text,
                                                                     bool us_order,
                                                                     const Regional& regional,
                                                                     std::string* skipped_header) {
    // Skips a UTF-8 byte order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Movement> movements;
    std::optional<DateKind> kind;
    bool first_line = true;
    int line_number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const auto line = trim(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++line_number;
        // Rows made only of tabs, semicolons and spaces are skipped and do not use up the one
        // chance at a header. line_number still counts them, so reported faults match the pasted
        // text.
        if (line.empty() || line.find_first_not_of("\t; ") == std::string_view::npos) continue;
        const bool header_allowed = first_line;
        first_line = false;
        // A tab anywhere on the line makes tabs the separator; otherwise ';' is used.
        const char separator = line.find('\t') != std::string_view::npos ? '\t' : ';';
        const auto fields = split(line, separator);
        // A header is a first row that is not a movement: one whose first
        // cell is a date is a movement, and a cell too many is its fault.
        const auto skip_header = [&] {
            if (skipped_header) *skipped_header = std::string(line);
        };
        if (!fields) {
            const bool dated =
                read_date(trim(line.substr(0, line.find(separator))), us_order).has_value();
            // A line with the wrong number of fields passes as a header only if it is the first
            // non-blank line, holds a letter, and its first cell does not read as a date.
            if (header_allowed && has_letter(line) && !dated) {
                skip_header();
                continue;
            }
            return CsvError{line_number, CsvError::Kind::field_count};
        }
        const auto date = read_date((*fields)[0], us_order);
        if (!date && header_allowed && has_letter((*fields)[0])) {
            skip_header();
            continue;
        }
        if (!date) return CsvError{line_number, CsvError::Kind::date};
        Movement m{date->first, 0};
        if (!read_amount((*fields)[1], regional, m.amount))
            return CsvError{line_number, CsvError::Kind::amount};
        // A day count of 0 is accepted only on the first movement.
        if (date->second == DateKind::days && m.date == 0 && !movements.empty())
            return CsvError{line_number, CsvError::Kind::days};
        if (kind && *kind != date->second)
            return CsvError{line_number, CsvError::Kind::mixed_dates};
        kind = date->second;
        // The count is checked before adding, so a 601st row is reported as too_many at its own
        // line.
        if (movements.size() == register_cells)
            return CsvError{line_number, CsvError::Kind::too_many};
        movements.push_back(m);
    }
    if (movements.empty()) return CsvError{0, CsvError::Kind::empty};
    return movements;
}

bool paste_rows(Calc& c, std::string_view text) {
    std::string header;
    const bool taken = take_movements(
        c, parse_spreadsheet_rows(text, c.st.settings.us_date_format, c.regional, &header),
        text_id::rows_not_pasted);
    // The skipped header is shown only when take_movements accepted the rows; a refused paste
    // reports its fault alone.
    if (taken && !header.empty())
        report_in_box(c.fx.feedback, std::string(zelto::text(text_id::rows_header_skipped,
                                                             c.st.settings.language)) +
                                         "\r\n" + header);
    return taken;
}

} // namespace zelto
