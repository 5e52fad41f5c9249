/*
 * Keeps the calendar window's state in step with its boxes and spin bars, and fills the main
 * display from a double-clicked day. Every change of the shown month ends in redraw, which parses
 * both boxes. If either box names no valid month or year, redraw rejects the change; otherwise it
 * rebuilds the 38 cells from calendar_grid. The year spin bar holds an offset from today's year,
 * so its limits and the year box are converted through today.
 */
#include "core/cashflow/calendar_window.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zelto {

namespace {

constexpr int first_year = 1;
constexpr int last_year = 9999;

std::string two_digits(int n) {
    // Keeps the last two digits, zero-padded: 2024 gives "24" and 7 gives "07".
    const std::string text = std::to_string(n % 100);
    return text.size() < 2 ? "0" + text : text;
}

std::string padded(int n, std::size_t width) {
    std::string text = std::to_string(n);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string_view trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<int> whole_number(std::string_view text) {
    text = trimmed(text);
    int n = 0;
    // from_chars takes no leading '+', and the whole trimmed text must be read, so "12a" and ""
    // both give nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char ch) {
        // Only A to Z are lowered, so a name with non-ASCII letters matches only in the case it is
        // written.
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    return out;
}

// The first n characters of a UTF-8 text.
std::string first_characters(std::string_view text, int n) {
    std::size_t end = 0;
    for (int taken = 0; end < text.size(); ++end) {
        // Only bytes that are not continuation bytes (10xxxxxx) start a character, and the loop
        // stops at the start of character n + 1: "Mon" with n = 2 ends at byte 2 and gives "Mo",
        // while a shorter text is kept whole.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && taken++ == n) break;
    }
    return std::string(text.substr(0, end));
}

// A number from 1 to 12, or the long or short name of a month.
std::optional<int> month_of(std::string_view text, const DateNames& names) {
    if (const auto n = whole_number(text)) {
        // A number out of range is rejected outright and is not tried as a name.
        if (*n >= 1 && *n <= 12) return n;
        return std::nullopt;
    }
    const std::string wanted = lower_ascii(trimmed(text));
    for (int m = 0; m < 12; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (wanted == lower_ascii(names.months[i]) || wanted == lower_ascii(names.short_months[i]))
            return m + 1;
    }
    return std::nullopt;
}

std::optional<int> year_of(std::string_view text) {
    const auto n = whole_number(text);
    if (n && *n >= first_year && *n <= last_year) return n;
    return std::nullopt;
}

const std::string& month_name(const CalendarSession& s, int month) {
    // The clamp keeps any month value inside the 12 names.
    return s.names.months[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

// The boxes are read; a box that names no month or year gets back what the
// grid shows, with the error sound, and the grid stays.
void redraw(CalendarSession& s) {
    auto& w = s.w;
    const auto month = month_of(w.month_box, s.names);
    const auto year = year_of(w.year_box);
    // Both boxes are parsed before either is restored, so one bad box leaves the other box, the
    // grid and the shown month and year unchanged.
    if (!month || !year) {
        if (!month) w.month_box = month_name(s, w.shown_month);
        if (!year) w.year_box = std::to_string(w.shown_year);
        s.c.fx.feedback.play(Sound::error);
        return;
    }
    if (whole_number(w.month_box)) w.month_box = month_name(s, *month);
    w.shown_month = *month;
    w.shown_year = *year;
    w.cells = calendar_grid(*year, *month, s.today);
}

// Setting a spin bar runs its change only when the value changes.
void set_month_spin(CalendarSession& s, int value) {
    if (value != s.w.month_spin) cal_month_spin_changed(s, value);
}
void set_year_spin(CalendarSession& s, int value) {
    if (value != s.w.year_spin) cal_year_spin_changed(s, value);
}

} // namespace

int year_spin_minimum(const CivilDate& today) {
    return first_year - today.year;
}
int year_spin_maximum(const CivilDate& today) {
    // With today in 2024 the bar runs from −2023 to 7975.
    return last_year - today.year;
}

void cal_load(CalendarSession& s) {
    auto& w = s.w;
    const auto& t = s.today;
    // week_day counts Sunday 1 to Saturday 7, so adding 5 modulo 7 maps Monday 2 to 0 and Sunday 1
    // to 6.
    const int day_index = (week_day(t) + 5) % 7; // Monday 0
    w.caption = s.names.short_days[static_cast<std::size_t>(day_index)] + " " + two_digits(t.day) +
                " " + s.names.short_months[static_cast<std::size_t>(t.month - 1)] + " " +
                two_digits(t.year);
    w.month_box = month_name(s, t.month);
    w.shown_month = t.month;
    w.shown_year = t.year;
    w.year_box = std::to_string(t.year);
    w.month_spin = t.month;
    w.year_spin = 0;
    w.month_edited = false;
    w.loaded = true;
    redraw(s);
}

void cal_activate(CalendarSession& s) {
    for (std::size_t i = 0; i < s.w.headers.size(); ++i)
        s.w.headers[i] = first_characters(s.names.short_days[i], 2);
}

void cal_month_spin_changed(CalendarSession& s, int value) {
    s.w.month_spin = std::clamp(value, 1, 12);
    s.w.month_box = month_name(s, s.w.month_spin);
    redraw(s);
}

void cal_year_spin_changed(CalendarSession& s, int value) {
    s.w.year_spin = std::clamp(value, year_spin_minimum(s.today), year_spin_maximum(s.today));
    s.w.year_box = std::to_string(s.today.year + s.w.year_spin);
    redraw(s);
}

void cal_month_edited(CalendarSession& s, std::string text) {
    s.w.month_box = std::move(text);
    // Typing only stores the text, and the grid waits until the box is left.
    s.w.month_edited = true;
}

void cal_month_left(CalendarSession& s) {
    if (s.w.month_edited) {
        s.w.month_edited = false;
        redraw(s);
    }
    // Brings the month bar to the shown month; if the bar moves, its change handler writes the
    // name and redraws again.
    set_month_spin(s, s.w.shown_month);
}

void cal_year_edited(CalendarSession& s, std::string text) {
    // No flag is set here, so leaving the year box always parses it.
    s.w.year_box = std::move(text);
}

void cal_year_left(CalendarSession& s) {
    const auto year = year_of(s.w.year_box);
    if (!year) {
        redraw(s); // restores the box
        return;
    }
    set_year_spin(s, *year - s.today.year);
}

void cal_show_month(CalendarSession& s, int year, int month) {
    // The year goes first, so the month change redraws with the new year already in the box.
    set_year_spin(s, year - s.today.year);
    set_month_spin(s, month);
}

int cal_cell_of_day(const CalendarWindow& w, int day) {
    for (int i = 0; i < calendar_cells; ++i) {
        const auto& cell = w.cells[static_cast<std::size_t>(i)];
        // Grey cells repeat day numbers of neighbouring months, so only cells inside the month
        // count.
        if (cell.in_month && cell.day == day) return i;
    }
    return -1;
}

void cal_day_double_clicked(CalendarSession& s, int cell) {
    if (cell < 0 || cell >= calendar_cells) return;
    auto& st = s.c.st;
    const int day = s.w.cells[static_cast<std::size_t>(cell)].day;
    // A grey cell is read with the shown month: 31 in a 30-day month is the 1st after it.
    const CivilDate date = normalised_date(s.w.shown_year, s.w.shown_month, day);
    const std::string dd = two_digits(date.day), mm = two_digits(date.month);
    // The year is zero-padded to four digits, so year 987 gives "0987".
    const std::string text =
        (st.settings.us_date_format ? mm + "/" + dd : dd + "/" + mm) + "/" + padded(date.year, 4);
    st.calc.readout.visualizzatore.text = text;
    st.calc.entry.entry_text = text;
    st.calc.dates.date_day[0] = static_cast<Int16>(day);
    st.calc.dates.date_month[0] = s.w.shown_month;
    st.calc.dates.date_year[0] = s.w.shown_year;
}

} // namespace zelto
