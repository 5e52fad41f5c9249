#include "core/cashflow/calendar_grid.h"

#include <chrono>

namespace zelto {

namespace {

namespace chr = std::chrono;

constexpr int days_per_week = 7;
constexpr int first_red_cell = 35;

// The first of month (1 = January; months before or past the year move it)
// of year, as a day of the system clock.
chr::sys_days first_of_month(int year, int month) {
    const chr::year_month first =
        chr::year_month{chr::year{year}, chr::January} + chr::months{month - 1};
    return chr::sys_days{first / 1};
}

// Day d of the date's month, counted on past the month's end as the calendar goes.
chr::sys_days sys_day_of(const CivilDate& d) {
    return first_of_month(d.year, d.month) + chr::days{d.day - 1};
}

CivilDate civil_date_of(chr::sys_days day) {
    const chr::year_month_day ymd{day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

} // namespace

long long day_number_of(const CivilDate& d) {
    return sys_day_of(d).time_since_epoch().count();
}

CivilDate date_of_day_number(long long n) {
    return civil_date_of(chr::sys_days{chr::days{n}});
}

CivilDate normalised_date(int year, int month, int day) {
    return civil_date_of(first_of_month(year, month) + chr::days{day - 1});
}

int week_day(const CivilDate& d) {
    // c_encoding counts from Sunday 0.
    return static_cast<int>(chr::weekday{sys_day_of(d)}.c_encoding()) + 1;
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
