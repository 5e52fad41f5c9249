/*
 * Turns the register's stored dates into day offsets and builds the amortization plan from them.
 * Calendar dates are unpacked day-first and counted by register_day_number relative to the first
 * movement, while plain day counts are summed as periods. amortization_plan then walks the
 * movements in time order: it compounds the running balance daily over each gap, adds the
 * movement, and keeps totals, stopping at the first value a double cannot hold.
 */
#include "core/cashflow/amortization.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/calc/date_entry.h"
#include "core/cashflow/register.h"

namespace zelto {

namespace {

// A residual below half a cent counts as balancing to the cent.
constexpr double half_cent = 0.005;

double day_number_of(double stored) {
    // No calendar holds it: counted as the days it says.
    if (!packed_date_in_reach(stored)) return std::trunc(stored);
    const UnpackedDate d = unpack_date(stored); // the register keeps dates day-first
    return register_day_number(static_cast<int>(d.first), static_cast<int>(d.second),
                               static_cast<int>(d.year));
}

} // namespace

double register_day_number(int day, int month, int year) {
    const bool early = month <= 2; // before the leap day of its year
    const double adjust = early ? 0 : std::floor(0.4 * month + 2.3);
    const double leap_year = early ? year - 1 : year;
    // Worked through: 28 February 2024 counts leap years up to 2023 and gives 365·2024 + 564,
    // while 1 March 2024 adds 2024's leap year but subtracts floor(0.4·3 + 2.3) = 3, giving
    // 365·2024 + 566, so one day lies between; in 2023 the same pair is one day apart.
    return 365.0 * year + 31.0 * (month - 1) + day + std::floor(leap_year / 4) - adjust;
}

bool has_calendar_dates(std::span<const Movement> movements) {
    if (movements.empty()) return false;
    const double last = movements.back().date;
    // A stored date with a fractional part is read as a calendar date, and a whole number as a day
    // count.
    return std::trunc(last) != last;
}

std::vector<double> movement_times(std::span<const Movement> movements) {
    std::vector<double> times(movements.size(), 0.0);
    if (movements.empty()) return times;
    if (has_calendar_dates(movements)) {
        // Offsets run from the first movement in register order, so an earlier date gets a
        // negative time.
        const double origin = day_number_of(movements[0].date);
        for (std::size_t k = 1; k < movements.size(); ++k)
            times[k] = day_number_of(movements[k].date) - origin;
    } else {
        for (std::size_t k = 1; k < movements.size(); ++k)
            times[k] = times[k - 1] + movements[k].date;
    }
    return times;
}

std::vector<Movement> register_movements(const CalcState& s) {
    const int n = movement_count(s);
    std::vector<Movement> movements;
    // An empty register has no movement 1, only its empty cell.
    if (n == 1 && s.calc.reg.flow_date[1] == 0 && s.calc.reg.flow_amount[1] == 0) return movements;
    movements.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        movements.push_back({s.calc.reg.flow_date[i], s.calc.reg.flow_amount[i]});
    }
    return movements;
}

Plan amortization_plan(std::span<const Movement> movements, double daily_rate) {
    Plan plan;
    plan.calendar = has_calendar_dates(movements);
    const std::vector<double> times = movement_times(movements);
    std::vector<std::size_t> order(movements.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (plan.calendar)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
    // log1p here and expm1 below keep small daily rates exact: 1000 held 30 days at 0.0001 a day
    // earns 1000·(1.0001^30 − 1) ≈ 3.00.
    const double log_base = std::log1p(daily_rate);
    plan.rows.reserve(order.size());
    double balance = 0;
    double previous_time = order.empty() ? 0 : times[order.front()];
    for (const std::size_t k : order) {
        PlanRow row;
        row.number = static_cast<int>(k) + 1;
        row.date = movements[k].date;
        row.days = times[k] - previous_time;
        row.movement = movements[k].amount;
        // Same-day rows skip the product, so a log_base of −infinity (daily_rate −1) never meets 0
        // days and turns into NaN.
        if (row.days != 0) row.interest = balance * std::expm1(row.days * log_base);
        row.capital = row.movement + row.interest;
        row.balance = balance + row.capital;
        // The overflowing row is neither kept nor added to the totals, and the residual stays the
        // balance before it.
        if (!std::isfinite(row.interest) || !std::isfinite(row.balance)) {
            plan.overflow = true;
            break;
        }
        balance = row.balance;
        previous_time = times[k];
        if (row.movement > 0) plan.paid_in += row.movement;
        if (row.movement < 0) plan.paid_out += row.movement;
        plan.interest += row.interest;
        plan.rows.push_back(row);
    }
    plan.residual = balance;
    plan.balances = std::fabs(balance) < half_cent;
    return plan;
}

} // namespace zelto
