#pragma once
// Calendar arithmetic for the calendar window: dates of the proleptic
// Gregorian calendar and the month grid of 38 cells, Monday first.

#include <array>

namespace zelto {

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

// Days from 1 January 1970, and back, in the proleptic Gregorian calendar of
// std::chrono (years -32767 to 32767; the calendar shows 1 to 9999).
long long day_number_of(const CivilDate& d);
CivilDate date_of_day_number(long long n);

// The date of day d of month m of year y, counted on past the month's end (or
// before its start) as the calendar goes: 31 June is 1 July.
CivilDate normalised_date(int year, int month, int day);

// Sunday 1, Monday 2 … Saturday 7.
int week_day(const CivilDate& d);

inline constexpr int calendar_cells = 38;

struct CalendarCell {
    int day = 0;           // the number the cell shows
    bool in_month = false; // white; grey outside the shown month
    bool today = false;    // yellow
    bool red = false;      // the Sunday column and the three cells of the last row
    bool operator==(const CalendarCell&) const = default;
};

using CalendarGrid = std::array<CalendarCell, calendar_cells>;

// The grid of month (1 to 12) of year: cell 0 is the Monday of the week that
// holds the 1st, the cells run on day by day, and a cell is inside the month
// between the day numbers falling back to 1. Today's cell is marked only in
// today's month and year.
CalendarGrid calendar_grid(int year, int month, const CivilDate& today);

} // namespace zelto
