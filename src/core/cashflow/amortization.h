#pragma once
// The amortization plan of the register: how each movement, at the register's
// rate, splits into the interest of the period since the movement before and
// the part that changes the balance, with the balance after it.

#include <span>
#include <vector>

#include "core/calc/calc_state.h"
#include "core/cashflow/flows_csv.h"

namespace zelto {

// The day number of a calendar date as the register counts days: every fourth
// year a leap year, January and February counted with the year before.
double register_day_number(int day, int month, int year);

// True when the register holds calendar dates, read as the run key reads it:
// from the kind of its last movement.
bool has_calendar_dates(std::span<const Movement> movements);

// The time of each movement in days from the first one, in register order: the
// day numbers of calendar dates, or the running sum of day counts (the first
// movement's own count is not a period).
std::vector<double> movement_times(std::span<const Movement> movements);

// The movements of the register, 1 to its last.
std::vector<Movement> register_movements(const CalcState& s);

struct PlanRow {
    int number = 0;      // the movement's number in the register
    double date = 0;     // as stored: a packed day-first date or a day count
    double days = 0;     // since the row before; 0 on the first row
    double movement = 0; // deposits positive, withdrawals negative
    double interest = 0; // the balance before, compounded over days, less itself
    double capital = 0;  // movement + interest: how much the balance moves
    double balance = 0;  // after the movement
};

struct Plan {
    bool calendar = false; // rows in date order; otherwise in register order
    std::vector<PlanRow> rows;
    double paid_in = 0;    // the deposits added up
    double paid_out = 0;   // the withdrawals added up (not positive)
    double interest = 0;   // the interest column added up
    double residual = 0;   // the last balance
    bool balances = false; // the last balance is 0 to the cent
    // A number of a row went beyond the range of a double at this rate: the
    // rows stop before it, and the plan is no answer to show or export.
    bool overflow = false;
};

// The plan at the daily compound rate daily_rate: the balance carried over d
// days grows by the factor (1 + daily_rate)^d, as in the run key. Calendar
// rows are sorted by date, equal dates in register order.
Plan amortization_plan(std::span<const Movement> movements, double daily_rate);

} // namespace zelto
