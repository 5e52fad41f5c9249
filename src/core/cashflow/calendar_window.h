#pragma once
// The calendar window Form4 as the core sees it: the month and year boxes,
// their spin bars, the week-day headers and the 38 day cells. The Qt window
// forwards its events here and shows the state afterwards.

#include <array>
#include <string>

#include "core/calc/calc.h"
#include "core/cashflow/calendar_grid.h"
#include "core/text/date_names.h"

namespace zelto {

struct CalendarWindow {
    bool loaded = false;
    std::string caption;   // today as "ddd dd mmm yy"
    std::string month_box; // mese1
    std::string year_box;  // anno_ca
    int month_spin = 1;    // VScroll1, 1 to 12
    int year_spin = 0;     // VScroll2, years from today's
    int shown_month = 1;   // the month of the grid
    int shown_year = 1;    // the year of the grid
    bool month_edited = false;
    std::array<std::string, 7> headers; // Text1, Monday first
    CalendarGrid cells{};
};

// The context of the calendar's events: the main calculator, whose display a
// double-clicked day fills, the names of the system's language and today.
struct CalendarSession {
    Calc& c;
    CalendarWindow& w;
    DateNames names;
    CivilDate today;
};

// The years the year spin bar reaches, as offsets from today's year: the
// years 1 to 9999.
int year_spin_minimum(const CivilDate& today);
int year_spin_maximum(const CivilDate& today);

// Load: today's month and year in the boxes and the grid.
void cal_load(CalendarSession& s);
// Each activation: the week-day headers.
void cal_activate(CalendarSession& s);
// The spin bars moved to value.
void cal_month_spin_changed(CalendarSession& s, int value);
void cal_year_spin_changed(CalendarSession& s, int value);
// The user typed in a box, and left it.
void cal_month_edited(CalendarSession& s, std::string text);
void cal_month_left(CalendarSession& s);
void cal_year_edited(CalendarSession& s, std::string text);
void cal_year_left(CalendarSession& s);
// A double-click on cell (0 to 37): its date, in the chosen order, goes into
// the main display and the entry, and into date slot 0.
void cal_day_double_clicked(CalendarSession& s, int cell);

// Shows month of year as the spin bars would bring it there.
void cal_show_month(CalendarSession& s, int year, int month);

// The cell that shows day of the shown month, or -1.
int cal_cell_of_day(const CalendarWindow& w, int day);

} // namespace zelto
