/*
 * Answers date questions in two calendars: the register's, where every fourth year leaps, through
 * is_register_date and register_day_number, and the real one, through day_number_of and
 * date_of_day_number. Any check of the real calendar goes through is_calendar_day, which
 * round-trips the date through its day number, and add_days and iso_week_day refuse any date that
 * fails it.
 */
#include "core/cashflow/date_arithmetic.h"

#include "core/cashflow/amortization.h"
#include "core/cashflow/loan.h"

namespace zelto {

namespace {

constexpr int first_year = 1, last_year = 9999;

} // namespace

bool is_register_day(const CivilDate& d) {
    return is_register_date(CalendarDay{d.day, d.month, d.year});
}

bool is_calendar_day(const CivilDate& d) {
    if (d.year < first_year || d.year > last_year || d.month < 1 || d.month > 12 || d.day < 1)
        return false;
    // A day past the month's end comes back as another date.
    return date_of_day_number(day_number_of(d)) == d;
}

std::optional<DaysBetween> days_between(const CivilDate& from, const CivilDate& to) {
    if (!is_register_day(from) || !is_register_day(to)) return std::nullopt;
    DaysBetween out;
    // Always filled for two register dates, while actual stays empty unless both dates also exist
    // on the real calendar, as 29/02/1900 does not.
    out.register_days = register_day_number(to.day, to.month, to.year) -
                        register_day_number(from.day, from.month, from.year);
    if (is_calendar_day(from) && is_calendar_day(to))
        out.actual = day_number_of(to) - day_number_of(from);
    return out;
}

std::optional<CivilDate> add_days(const CivilDate& d, long long days) {
    if (!is_calendar_day(d)) return std::nullopt;
    // Years 1 to 9999 span fewer than 3.7 million days: a larger count leaves them.
    constexpr long long widest = 3'700'000;
    if (days > widest || days < -widest) return std::nullopt;
    const CivilDate moved = date_of_day_number(day_number_of(d) + days);
    // The count limit only rules out sums far outside the range; a smaller step can still cross
    // year 1 or 9999, which is caught here.
    if (moved.year < first_year || moved.year > last_year) return std::nullopt;
    return moved;
}

// Sunday, week_day 1, gives (1 + 5) % 7 + 1 = 7; Monday, 2, gives 0 + 1 = 1.
std::optional<int> iso_week_day(const CivilDate& d) {
    if (!is_calendar_day(d)) return std::nullopt;
    // week_day counts from Sunday 1.
    return (week_day(d) + 5) % 7 + 1;
}

} // namespace zelto
