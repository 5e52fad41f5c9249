#include "core/cashflow/calendar_grid.h"

namespace zelto {

namespace {
constexpr int days_per_week = 7;
constexpr int first_red_cell = 35;
} // namespace

// The civil-from-days algorithms count in eras of 400 years, which repeat
// exactly, so they hold for any year.
long long day_number_of(const CivilDate& d) {
    const long long y = static_cast<long long>(d.year) - (d.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long year_of_era = y - era * 400;
    const long long m = d.month;
    const long long day_of_year = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d.day - 1;
    const long long day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

CivilDate date_of_day_number(long long n) {
    n += 719468;
    const long long era = (n >= 0 ? n : n - 146096) / 146097;
    const long long day_of_era = n - era * 146097;
    const long long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long long day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long long mp = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

CivilDate normalised_date(int year, int month, int day) {
    // Months past December or before January move the year first.
    const int month_index = month - 1;
    const int year_shift = month_index >= 0 ? month_index / 12 : (month_index - 11) / 12;
    const CivilDate first{year + year_shift, month_index - year_shift * 12 + 1, 1};
    return date_of_day_number(day_number_of(first) + day - 1);
}

int week_day(const CivilDate& d) {
    // 1 January 1970 was a Thursday, day 5.
    const long long n = day_number_of(d);
    const long long from_sunday = ((n + 4) % days_per_week + days_per_week) % days_per_week;
    return static_cast<int>(from_sunday) + 1;
}

CalendarGrid calendar_grid(int year, int month, const CivilDate& today) {
    const CivilDate first{year, month, 1};
    int w = week_day(first);
    if (w == 1) w = 8; // a Sunday closes the week before it
    bool in_month = w == 2;
    const bool shows_today = today.year == year && today.month == month;
    const long long cell0 = day_number_of(first) - w + 2;
    CalendarGrid grid;
    for (int i = 0; i < calendar_cells; ++i) {
        CalendarCell& c = grid[static_cast<std::size_t>(i)];
        c.day = date_of_day_number(cell0 + i).day;
        if (i > 0 && c.day < grid[static_cast<std::size_t>(i - 1)].day) in_month = !in_month;
        c.in_month = in_month;
        c.today = shows_today && in_month && c.day == today.day;
        c.red = i % days_per_week == days_per_week - 1 || i >= first_red_cell;
    }
    return grid;
}

} // namespace zelto
