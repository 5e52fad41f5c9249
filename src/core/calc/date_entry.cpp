#include "core/calc/date_entry.h"

#include <algorithm>
#include <cmath>

#include "core/calc/errors.h"
#include "core/calc/key_entry.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

constexpr std::size_t longest_year_text = 4;

bool slash_at(std::string_view text, std::size_t i) {
    return text.size() > i && text[i] == '/';
}

// Where the fields of a full date lie, by the positions of its separators.
struct Layout {
    std::size_t first_slash, second_slash;
};
constexpr Layout layouts[] = {{1, 3}, {1, 4}, {2, 4}, {2, 5}};

const Layout* find_layout(std::string_view text) {
    for (const Layout& l : layouts)
        if (slash_at(text, l.first_slash) && slash_at(text, l.second_slash)) return &l;
    return nullptr;
}

std::string padded_field(std::string_view field) {
    return field.size() == 1 ? "0" + std::string(field) : std::string(field);
}

// The packed date, summed in whole numbers so that it is rounded only once and
// reads back as the digits keyed (8.311889, not 8.311889000000001).
double pack_date(double first, double second, double year) {
    return (first * 1000000 + second * 10000 + year) / 1000000;
}

// No century rule: every fourth year is a leap year.
double days_in_month(double month, double year) {
    switch (static_cast<int>(month)) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return std::fmod(year, 4) == 0 ? 29 : 28;
    default: return 0;
    }
}

bool is_day_month_year(std::string_view text) {
    return slash_at(text, 2) && slash_at(text, 5);
}

void swap_first_fields(std::string& text) {
    std::swap_ranges(text.begin(), text.begin() + 2, text.begin() + 3);
}

// A dd/mm/yyyy text read as the eight digits of a packed date.
double packed_from_text(std::string_view text) {
    return pack_date(value_of_text(text.substr(0, 2)), value_of_text(text.substr(3, 2)),
                     value_of_text(text.substr(6)));
}

std::string date_text(double first, double second, double year, std::string_view year_pattern,
                      const Regional& regional) {
    return format_number(first, "0#", regional) + "/" + format_number(second, "0#", regional) +
           "/" + format_number(year, year_pattern, regional);
}

} // namespace

bool has_date_layout(std::string_view text) {
    return slash_at(text, 1) || slash_at(text, 2);
}

bool holds_packed_date(double v) {
    return std::floor(v * 1000000) / 1000000 != std::trunc(v);
}

UnpackedDate unpack_date(double v) {
    UnpackedDate d;
    d.first = std::trunc(v);
    d.second = std::trunc(100 * (v - d.first));
    d.year = std::trunc(0.5 + 1000000 * (v - d.first - d.second / 100));
    return d;
}

void key_date_separator(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    record_step(c, StepKind::keying);
    s.calc.dates.date_keyed = false;
    s.calc.entry.key_text = "/";
    append_key_text(c);
}

bool date_separator_allowed(Calc& c) {
    auto& s = c.st;
    if (s.calc.entry.key_text != "/") return true;
    const std::string_view text = s.calc.entry.entry_text;
    // The first field of a date has one or two digits: a first separator after
    // three or more would leave no date layout, and the entry would be stored
    // as a day count without a word. Refused, the number is no date either.
    const std::string_view keyed = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (keyed.find('/') == std::string_view::npos && keyed.size() > 2) {
        report_error(c, s.settings.us_date_format ? CalcError::wrong_month : CalcError::wrong_day);
        return false;
    }
    s.calc.dates.date_keyed = true;
    // Only the second separator, after "dd/mm" or "mm/dd", has both fields to check.
    if (text.size() != 5) return true;
    const double leading = value_of_text(text);
    const double tail = value_of_text(text.substr(3, 2));
    const bool us = s.settings.us_date_format;
    const double month = us ? leading : tail;
    const double day = us ? tail : leading;
    if (month < 1 || month > 12) {
        report_error(c, CalcError::wrong_month);
        return false;
    }
    if (day < 1 || day > 31) {
        report_error(c, CalcError::wrong_day);
        return false;
    }
    return true;
}

bool date_separators_in_place(Calc& c) {
    const std::string_view text = c.st.calc.entry.entry_text;
    const bool missing =
        text.size() > 6 && ((slash_at(text, 1) && !slash_at(text, 3) && !slash_at(text, 4)) ||
                            (slash_at(text, 2) && !slash_at(text, 4) && !slash_at(text, 5)));
    if (missing) report_error(c, CalcError::missing_separator);
    return !missing;
}

bool parse_entry_date(Calc& c, DateStage stage) {
    auto& s = c.st;
    std::string_view text = s.calc.entry.entry_text;
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!has_date_layout(text)) return true;

    double first = 0, second = 0, year = 0;
    std::string_view year_text;
    if (const Layout* l = find_layout(text)) {
        const auto first_text = text.substr(0, l->first_slash);
        const auto second_text =
            text.substr(l->first_slash + 1, l->second_slash - l->first_slash - 1);
        year_text = text.substr(l->second_slash + 1);
        if (year_text.size() > longest_year_text) {
            report_error(c, CalcError::refused);
            return false;
        }
        s.calc.dates.date_text1 = padded_field(first_text);
        s.calc.dates.date_text2 = padded_field(second_text);
        s.calc.dates.date_text_year = std::string(year_text);
        first = value_of_text(first_text);
        second = value_of_text(second_text);
        year = value_of_text(year_text);
    } else {
        first = value_of_text(text); // "dd/" or "dd/m" so far: the day alone
    }

    const bool us = s.settings.us_date_format;
    const double day = us ? second : first;
    const double month = us ? first : second;
    s.calc.dates.date_day[2] = to_int16(day);
    s.calc.dates.date_month[2] = month;
    s.calc.dates.date_year[2] = year;
    s.calc.stack.reg_x = pack_date(first, second, year);

    if (year == 0) return true;
    if (month < 0 || month > 12) {
        report_error(c, CalcError::wrong_month);
        return false;
    }
    if (s.calc.dates.date_invalid || month == 0) return true;
    if (day >= 0 && day <= days_in_month(month, year)) return true;
    // Years are keyed digit by digit and "2" of 2024 is no leap year yet.
    const bool leap_day_pending = stage == DateStage::keying && month == 2 && day == 29 &&
                                  year_text.size() < longest_year_text;
    if (leap_day_pending) return true;
    s.calc.dates.date_invalid = true;
    report_error(c, CalcError::wrong_day);
    return false;
}

void delete_in_keyed_date(Calc& c) {
    auto& s = c.st;
    std::string& shown = s.calc.readout.visualizzatore.text;
    if (!shown.empty()) shown.pop_back();
    s.calc.entry.entry_text = shown;
    std::replace(s.calc.entry.entry_text.begin(), s.calc.entry.entry_text.end(), ',',
                 '.'); // "." is the entry's point

    // X loses the last character of its number text, not of the date shown.
    std::string x_text = plain_number_text(s.calc.stack.reg_x);
    x_text.pop_back();
    const double x = value_of_text(x_text);
    s.calc.stack.reg_x = x;
    if (!holds_packed_date(x)) {
        s.calc.entry.entry_value = x;
        return;
    }
    // L is the length of the shortened number text, leading blank included:
    // 31/08/1889 leaves " 31.08188", L = 9, and the year 1880 that X now
    // packs. The full text (L = 10) would make it 18800.
    const double length = static_cast<double>(x_text.size());
    const double day = std::trunc(x);
    const double month = std::trunc((x - day) * 100 + 0.5);
    const double year = std::trunc((x - day - month / 100) * std::pow(10.0, length) / 1000 + 0.5);
    s.calc.dates.date_day[0] = to_int16(day);
    s.calc.dates.date_month[0] = month;
    s.calc.dates.date_year[0] = year;
}

void paste_date(Calc& c, std::string_view text) {
    auto& s = c.st;
    s.calc.entry.entry_text = text;
    // A refused or out-of-range date keeps its message in the display.
    if (!parse_entry_date(c)) return;
    s.calc.dates.date_day[1] = s.calc.dates.date_day[0];
    s.calc.dates.date_month[1] = s.calc.dates.date_month[0];
    s.calc.dates.date_year[1] = s.calc.dates.date_year[0];
    const bool us = s.settings.us_date_format;
    const double first = us ? s.calc.dates.date_month[2] : s.calc.dates.date_day[2];
    const double second = us ? s.calc.dates.date_day[2] : s.calc.dates.date_month[2];
    const double year = s.calc.dates.date_year[2];
    s.calc.dates.date_day[0] = to_int16(first);
    s.calc.dates.date_month[0] = second;
    s.calc.dates.date_year[0] = year;
    s.calc.readout.visualizzatore.text = date_text(first, second, year, "000#", c.regional);
    s.calc.stack.reg_x = pack_date(first, second, year);
}

void swap_date_fields(Calc& c) {
    auto& s = c.st;
    if (std::string& t = s.calc.readout.fin_data.text; is_day_month_year(t)) swap_first_fields(t);
    if (std::string& t = s.calc.readout.visualizzatore.text; is_day_month_year(t)) {
        swap_first_fields(t);
        s.calc.stack.reg_x = packed_from_text(t);
    }
    if (std::string& t = s.calc.entry.entry_text; is_day_month_year(t)) {
        swap_first_fields(t);
        s.calc.stack.reg_x = packed_from_text(t);
    }
}

std::string format_date_text(double stored, const CalcState& s, const Regional& regional) {
    if (std::trunc(stored) == stored) return plain_number_text(stored);
    const UnpackedDate d = unpack_date(stored);
    return s.settings.us_date_format ? date_text(d.second, d.first, d.year, "####", regional)
                                     : date_text(d.first, d.second, d.year, "####", regional);
}

} // namespace zelto
