/*
 * Finds the plan's rate. run_rate rebuilds the register as the 1-based amount and day arrays that
 * search_rate reads, and returns its annual percent. polished_daily_rate then refines that rate
 * against the amortization plan's own residual, by bracketing and bisection. plan_rate chooses
 * between this balancing rate and the set one.
 */
#include "core/cashflow/plan_rate.h"

#include <cmath>
#include <vector>

#include "core/cashflow/amortization.h"
#include "core/cashflow/rate_search.h"

namespace zelto {

namespace {

int sign(double v) {
    return (v > 0) - (v < 0);
}

double residual_at(std::span<const Movement> movements, double daily_rate) {
    return amortization_plan(movements, daily_rate).residual;
}

} // namespace

std::optional<double> run_rate(std::span<const Movement> movements, int decimals) {
    const auto n = static_cast<int>(movements.size());
    if (n < 2) return std::nullopt;
    const double first = movements.front().amount, last = movements.back().amount;
    // A rate is only sought for a register whose first and last amounts are non-zero and of
    // opposite signs; any other register is refused before the search.
    if (first == 0 || last == 0 || sign(first) == sign(last)) return std::nullopt;
    // The register's cells as the run reads them: amounts 1..n and the days
    // from each movement to the next, counted from the calendar dates.
    const std::vector<double> times = movement_times(movements);
    // Index 0 stays 0 for the 1-based search; days[1] stays 0 and days[k] is the time from
    // movement k-1 to movement k.
    std::vector<double> amount(static_cast<std::size_t>(n) + 1, 0.0),
        days(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::size_t k = 1; k <= movements.size(); ++k) {
        amount[k] = movements[k - 1].amount;
        if (k >= 2) days[k] = times[k - 1] - times[k - 2];
    }
    const RateResult r = search_rate(amount, days, n, decimals);
    if (r.outcome != RateOutcome::found) return std::nullopt;
    return r.percent;
}

double polished_daily_rate(std::span<const Movement> movements, double daily_rate) {
    const double at = residual_at(movements, daily_rate);
    if (at == 0 || !std::isfinite(at)) return daily_rate;
    // A bracket around the root, widened from the run's precision outward.
    double step = std::fabs(daily_rate) * 1e-9 + 1e-15;
    double lo = daily_rate, hi = daily_rate;
    bool bracketed = false;
    for (int i = 0; i < 60 && !bracketed; ++i, step *= 4) {
        for (const double trial : {daily_rate - step, daily_rate + step}) {
            if (!(trial > -1)) continue;
            const double r = residual_at(movements, trial);
            if (std::isfinite(r) && sign(r) != sign(at)) {
                lo = std::min(daily_rate, trial);
                hi = std::max(daily_rate, trial);
                bracketed = true;
                break;
            }
        }
    }
    // When no sign change is found in reach, the run's rate is kept unchanged.
    if (!bracketed) return daily_rate;
    const int sign_lo = sign(residual_at(movements, lo));
    // Bisection stops once the midpoint equals an end, that is when lo and hi are adjacent
    // doubles.
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const int s = sign(residual_at(movements, mid));
        if (s == 0) return mid;
        if (s == sign_lo)
            lo = mid;
        else
            hi = mid;
    }
    return std::fabs(residual_at(movements, lo)) <= std::fabs(residual_at(movements, hi)) ? lo : hi;
}

PlanRate plan_rate(std::span<const Movement> movements, double set_daily_rate, int decimals,
                   bool at_set_rate) {
    PlanRate out;
    if (!at_set_rate) {
        if (const auto percent = run_rate(movements, decimals)) {
            out.source = PlanRateSource::balancing;
            out.daily_rate = polished_daily_rate(movements, daily_rate_of(*percent));
            out.percent = 100 * std::expm1(365 * std::log1p(out.daily_rate));
            return out;
        }
    }
    // A set rate of 0 leaves the source as none.
    if (set_daily_rate != 0) out.source = PlanRateSource::set;
    out.daily_rate = set_daily_rate;
    out.percent = 100 * std::expm1(365 * std::log1p(set_daily_rate));
    return out;
}

} // namespace zelto
