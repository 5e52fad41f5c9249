#pragma once
// Date arithmetic beside the time-value solver: the days between two dates,
// counted as the register counts them and on the real calendar, a date moved
// by a number of days, and the day of the week.

#include <optional>

#include "core/cashflow/calendar_grid.h"

namespace zelto {

// True when the date exists in the register's calendar (every fourth year a
// leap year, 29 February 1900 included), years 1 to 9999.
bool is_register_day(const CivilDate& d);

// True when the date exists in the real (Gregorian) calendar, years 1 to 9999.
bool is_calendar_day(const CivilDate& d);

struct DaysBetween {
    double register_days = 0;        // as the run key counts them between two movements
    std::optional<long long> actual; // on the real calendar; absent when a date exists
                                     // only in the register's calendar
};

// The days from `from` to `to` (negative when `to` comes first); nothing when
// either date is no register date.
std::optional<DaysBetween> days_between(const CivilDate& from, const CivilDate& to);

// The date days after d (before it for a negative count) on the real
// calendar; nothing when d is no calendar date or the result leaves the years
// 1 to 9999.
std::optional<CivilDate> add_days(const CivilDate& d, long long days);

// Monday 1 … Sunday 7; nothing when d is no calendar date.
std::optional<int> iso_week_day(const CivilDate& d);

} // namespace zelto
