// The calendar window: its month grid, its boxes and spin bars, and the day
// a double-click puts into the display.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/cashflow/calendar_window.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;

constexpr CivilDate some_day{2026, 12, 14};

// Collects the day numbers of the cells whose in_month flag matches, in grid order, so that
// comparing the result with run(1, n) checks both that the month's days are all there and that
// they run in order.
std::vector<int> days_of(const CalendarGrid& grid, bool in_month) {
    std::vector<int> days;
    for (const auto& cell : grid)
        if (cell.in_month == in_month) days.push_back(cell.day);
    return days;
}

// Builds the inclusive run from..to, so run(1, 30) has 30 entries; the result is empty when from
// is greater than to.
std::vector<int> run(int from, int to) {
    std::vector<int> days;
    for (int d = from; d <= to; ++d)
        days.push_back(d);
    return days;
}

// week_day counts Sunday as 1, so Saturday is 7 (31 August 1889). Each date also goes to a day
// number and back unchanged, from 1 January of year 1 up to 31 December 9999.
TEST(CalendarGrid, WeekDaysFollowTheCalendar) {
    struct Case {
        CivilDate date;
        int week_day; // Sunday 1
    };
    const Case cases[] = {{{1997, 2, 3}, 2},  {{2025, 6, 1}, 1}, {{1889, 8, 31}, 7},
                          {{2000, 2, 29}, 3}, {{1, 1, 1}, 2},    {{9999, 12, 31}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.year);
        EXPECT_EQ(week_day(c.date), c.week_day);
        EXPECT_EQ(date_of_day_number(day_number_of(c.date)), c.date);
    }
}

// The grid puts Monday first, so Sunday is column 6. June 2025 starts on a Sunday, which puts 1
// June at cell 6 and 30 June at cell 6 + 29 = 35, with cells 0 to 5 left for the end of May.
TEST(CalendarGrid, AMonthStartingOnSundayShowsTheWeekBeforeInGrey) {
    const CalendarGrid june = calendar_grid(2025, 6, some_day);
    EXPECT_EQ(june[6].day, 1);
    EXPECT_TRUE(june[6].in_month);
    EXPECT_EQ(june[35].day, 30);
    EXPECT_TRUE(june[35].in_month);
    // May has 31 days, so the six grey cells before 1 June hold 26 + 0 up to 26 + 5 = 31.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(june[static_cast<std::size_t>(i)].day, 26 + i);
        EXPECT_FALSE(june[static_cast<std::size_t>(i)].in_month);
    }
    EXPECT_EQ(days_of(june, true), run(1, 30));
}

// With the first on a Monday, day d sits at cell d - 1. The 30 days of September therefore fill
// cells 0 to 29, and every cell from 30 on belongs to October.
TEST(CalendarGrid, AMonthStartingOnMondayFillsFromTheFirstCell) {
    const CalendarGrid september = calendar_grid(2025, 9, some_day); // 1 September 2025, a Monday
    EXPECT_EQ(september[0].day, 1);
    EXPECT_TRUE(september[0].in_month);
    EXPECT_EQ(days_of(september, true), run(1, 30));
    for (std::size_t i = 30; i < september.size(); ++i)
        EXPECT_FALSE(september[i].in_month) << i;
}

// February 2024 falls in a leap year and has 29 days. Only the cell for the 14th is marked. A grid
// with the same month in another year (2025/2), or the same year in another month (2024/3), marks
// no cell at all.
TEST(CalendarGrid, TodayIsYellowOnlyInItsOwnMonthAndYear) {
    const CivilDate today{2024, 2, 14};
    const CalendarGrid february = calendar_grid(2024, 2, today);
    EXPECT_EQ(days_of(february, true), run(1, 29));
    std::vector<int> yellow;
    for (const auto& cell : february)
        if (cell.today) yellow.push_back(cell.day);
    EXPECT_EQ(yellow, std::vector<int>{14});
    for (const auto& [year, month] : {std::pair{2025, 2}, std::pair{2024, 3}})
        for (const auto& cell : calendar_grid(year, month, today))
            EXPECT_FALSE(cell.today) << year << "/" << month;
}

// A cell is red when it stands in column 6, the Sunday, or at index 35 or later, whether or not it
// lies in the month. In June 2025 cell 35 holds 30 June, a Monday, so that cell is red only
// because of its position.
TEST(CalendarGrid, SundaysAndTheLastThreeCellsAreRed) {
    const CalendarGrid grid = calendar_grid(2025, 6, some_day);
    for (std::size_t i = 0; i < grid.size(); ++i)
        EXPECT_EQ(grid[i].red, i % 7 == 6 || i >= 35) << i;
}

// Members are built in declaration order, and the CalcFixture base is built before them, so calc
// and w already exist when session takes them. Loading and then activating fills the window's
// boxes and cells before any test body runs.
struct CalendarFixture : CalcFixture {
    CalendarWindow w;
    CalendarSession session{calc, w, english_date_names(), some_day};
    CalendarFixture() {
        cal_load(session);
        cal_activate(session);
    }
};

TEST(CalendarWindow, OpensOnTodaysMonthWithMondayFirstHeaders) {
    CalendarFixture f;
    // The caption gives the short weekday, the day, the short month and a two-digit year for
    // some_day.
    EXPECT_EQ(f.w.caption, "Mon 14 Dec 26");
    EXPECT_EQ(f.w.month_box, "December");
    EXPECT_EQ(f.w.year_box, "2026");
    EXPECT_EQ(f.w.headers, (std::array<std::string, 7>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    // cal_cell_of_day turns a day of the shown month into its cell index.
    EXPECT_EQ(f.w.cells[static_cast<std::size_t>(cal_cell_of_day(f.w, 14))].today, true);
}

TEST(CalendarWindow, ANumberInTheMonthBoxIsTheMonthsNumber) {
    CalendarFixture f;
    // Each pass first spins the month to 12, so every typed form has to move the window back to
    // March. The forms are a bare number, a padded number with a leading zero, a lower-case full
    // name and an abbreviation. Leaving the box is the step that commits the text.
    for (const char* typed : {"3", " 03 ", "march", "Mar"}) {
        SCOPED_TRACE(typed);
        cal_month_spin_changed(f.session, 12);
        cal_month_edited(f.session, typed);
        cal_month_left(f.session);
        EXPECT_EQ(f.w.month_box, "March");
        EXPECT_EQ(f.w.shown_month, 3);
        EXPECT_EQ(f.w.month_spin, 3);
        EXPECT_EQ(f.w.cells, calendar_grid(2026, 3, some_day));
    }
}

TEST(CalendarWindow, ABoxWithoutAMonthOrAYearGetsBackWhatIsShown) {
    struct Case {
        bool month_box;
        std::string typed;
    };
    const Case cases[] = {{true, "13"}, {true, "Smarch"}, {true, ""},     {false, "year"},
                          {false, "0"}, {false, "10000"}, {false, "20x5"}};
    // Each case starts from a fresh fixture. The events are cleared after set-up, so the only
    // event left is the error sound from the bad entry. The boxes return to December and 2026, and
    // the grid stays as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CalendarFixture f;
        const CalendarGrid before = f.w.cells;
        f.fx.events.clear();
        if (c.month_box) {
            cal_month_edited(f.session, c.typed);
            cal_month_left(f.session);
        } else {
            cal_year_edited(f.session, c.typed);
            cal_year_left(f.session);
        }
        EXPECT_EQ(f.w.month_box, "December");
        EXPECT_EQ(f.w.year_box, "2026");
        EXPECT_EQ(f.w.cells, before);
        EXPECT_EQ(event_lines(f.fx), std::vector<std::string>{"sound error"});
    }
}

TEST(CalendarWindow, SpinBarsStepMonthsAndYears) {
    CalendarFixture f;
    // The year spin holds an offset from the opening year: 1889 typed later gives 1889 - 2026 =
    // -137. Adding 1 to the spin moves the window to 2027 and keeps December.
    cal_year_spin_changed(f.session, f.w.year_spin + 1); // one step down
    EXPECT_EQ(f.w.year_box, "2027");
    EXPECT_EQ(f.w.cells, calendar_grid(2027, 12, some_day));
    cal_month_spin_changed(f.session, 2);
    EXPECT_EQ(f.w.month_box, "February");
    EXPECT_EQ(f.w.cells, calendar_grid(2027, 2, some_day));
    // Typing a year moves the spin to match and keeps the month shown, here February.
    cal_year_edited(f.session, "1889");
    cal_year_left(f.session);
    EXPECT_EQ(f.w.year_spin, 1889 - 2026);
    EXPECT_EQ(f.w.cells, calendar_grid(1889, 2, some_day));
}

TEST(CalendarWindow, ADoubleClickedDayIsKeyedInTheChosenOrderAndStoredByDataGg) {
    for (bool us : {false, true}) {
        SCOPED_TRACE(us ? "US order" : "European order");
        CalendarFixture f;
        // The menu key switches the window to month-first keying. Without it the day comes first.
        if (us) f.press({Key::menu_us_dates});
        cal_show_month(f.session, 1889, 8);
        cal_day_double_clicked(f.session, cal_cell_of_day(f.w, 31));
        const std::string shown = us ? "08/31/1889" : "31/08/1889";
        EXPECT_EQ(f.display(), shown);
        EXPECT_EQ(f.st.calc.entry.entry_text, shown);
        // Slot 0 holds day, month and year as separate numbers, whatever order was used to key
        // them.
        EXPECT_EQ(f.st.calc.dates.date_day[0], 31);
        EXPECT_EQ(f.st.calc.dates.date_month[0], 8);
        EXPECT_EQ(f.st.calc.dates.date_year[0], 1889);
        f.press({Key::date_days});
        // After the date_days key the flow date is packed as the day, then month and year as
        // decimals: 31 and .08 1889 give 31.081889.
        EXPECT_EQ(f.st.calc.reg.flow_date[1], 31.081889);
        EXPECT_EQ(f.st.calc.readout.fin_data.text, shown);
    }
}

// The double-click keeps the grey cell's day number but pairs it with the shown month. Cell 0 (26
// May) becomes 26 June. Cell 5 (31 May) would be 31 June, so it rolls over to 1 July. Cell 37 (2
// July) becomes 2 June. The default European order is used.
TEST(CalendarWindow, AGreyDayIsReadWithTheShownMonth) {
    struct Case {
        int cell;
        std::string shown;
    };
    // June 2025: cells 0 to 5 hold 26 to 31 May, cells 36 and 37 hold 1 and 2 July.
    const Case cases[] = {{0, "26/06/2025"}, {5, "01/07/2025"}, {37, "02/06/2025"}};
    for (const Case& c : cases) {
        CalendarFixture f;
        cal_show_month(f.session, 2025, 6);
        cal_day_double_clicked(f.session, c.cell);
        EXPECT_EQ(f.display(), c.shown);
    }
}

// A bare CalcFixture with no calendar session is enough here. The menu key produces a single
// open_calendar request to the host and nothing else.
TEST(CalendarWindow, TheMenuItemAsksTheHostForTheWindow) {
    CalcFixture f;
    f.press({Key::menu_calendar});
    EXPECT_EQ(event_lines(f.fx), std::vector<std::string>{"open_calendar"});
}

} // namespace
} // namespace zelto
