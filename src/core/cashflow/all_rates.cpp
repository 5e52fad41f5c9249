#include "core/cashflow/all_rates.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "core/cashflow/amortization.h"
#include "core/cashflow/golden_section.h"
#include "core/cashflow/rate_search.h"
#include "core/text/number_format.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

// Between exact evaluations the grid's terms are carried by one product each;
// this many products at most, so that their rounding stays a few ulps.
constexpr int steps_between_exact = 32;

int sign(double v) {
    return (v > 0) - (v < 0);
}

// The balance at rate e^x - 1 up to a positive factor, so only its sign and
// its zeros count: for x >= 0 the value at the first date, whose terms shrink
// with the rate; below, the value at the last date, whose terms shrink as the
// rate falls. Neither overflows.
class Balance {
public:
    explicit Balance(std::span<const Movement> movements) {
        const std::vector<double> times = movement_times(movements);
        double first = 0, last = 0;
        for (std::size_t k = 0; k < times.size(); ++k) {
            first = k == 0 ? times[k] : std::min(first, times[k]);
            last = k == 0 ? times[k] : std::max(last, times[k]);
        }
        for (std::size_t k = 0; k < times.size(); ++k) {
            if (movements[k].amount == 0) continue;
            amount_.push_back(movements[k].amount);
            after_first_.push_back((times[k] - first) / 365);
            before_last_.push_back((last - times[k]) / 365);
            if (times[k] == first) at_first_ += movements[k].amount;
            if (times[k] == last) at_last_ += movements[k].amount;
        }
    }

    double operator()(double x) const {
        const auto& years = x >= 0 ? after_first_ : before_last_;
        const double a = std::fabs(x);
        double v = 0;
        for (std::size_t k = 0; k < amount_.size(); ++k)
            v += amount_[k] * std::exp(-a * years[k]);
        return v;
    }

    // The sum of the terms' sizes at x: the scale of the rounding in operator().
    double magnitude(double x) const {
        const auto& years = x >= 0 ? after_first_ : before_last_;
        const double a = std::fabs(x);
        double v = 0;
        for (std::size_t k = 0; k < amount_.size(); ++k)
            v += std::fabs(amount_[k]) * std::exp(-a * years[k]);
        return v;
    }

    // The signs at x = 0, h, 2h, ... steps x h (direction +1) or at 0, -h,
    // ... (direction -1).
    std::vector<int> signs_along(double h, int steps, int direction) const {
        const auto& years = direction > 0 ? after_first_ : before_last_;
        std::vector<double> term(amount_.size()), factor(amount_.size());
        for (std::size_t k = 0; k < amount_.size(); ++k)
            factor[k] = std::exp(-h * years[k]);
        std::vector<int> signs(static_cast<std::size_t>(steps) + 1);
        for (int j = 0; j <= steps; ++j) {
            double v = 0;
            if (j % steps_between_exact == 0) {
                for (std::size_t k = 0; k < amount_.size(); ++k)
                    term[k] = amount_[k] * std::exp(-h * j * years[k]);
            } else {
                for (std::size_t k = 0; k < amount_.size(); ++k)
                    term[k] *= factor[k];
            }
            for (const double t : term)
                v += t;
            signs[static_cast<std::size_t>(j)] = sign(v);
        }
        return signs;
    }

    // The balance as the rate tends to infinity: only the earliest movements
    // count; as it tends to -100 %, only the latest.
    double towards_infinity() const { return at_first_; }
    double towards_total_loss() const { return at_last_; }

private:
    std::vector<double> amount_, after_first_, before_last_;
    double at_first_ = 0, at_last_ = 0;
};

// Halves [lo, hi] until no double lies between its ends.
double refine(const Balance& balance, double lo, double hi) {
    const int sign_lo = sign(balance(lo));
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const int s = sign(balance(mid));
        if (s == 0) return mid;
        if (s == sign_lo) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return std::fabs(balance(lo)) <= std::fabs(balance(hi)) ? lo : hi;
}

// Where the balance, of sign s at both ends of [lo, hi], comes nearest to 0
// (the least of s x balance), or a point where its sign turns.
double nearest_to_zero(const Balance& balance, int s, double lo, double hi) {
    return golden_section_minimum([&](double x) { return s * balance(x); }, lo, hi, 200);
}

std::string two_decimals(double v, const Regional& regional) {
    return format_number(v, "#,##0.00", regional);
}

std::string short_number(double v, const Regional& regional) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", v);
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, regional.decimal);
    return text;
}

} // namespace

AllRates all_rates(std::span<const Movement> movements) {
    AllRates out;
    bool deposit = false, withdrawal = false;
    for (const auto& m : movements) {
        deposit = deposit || m.amount > 0;
        withdrawal = withdrawal || m.amount < 0;
    }
    if (!deposit || !withdrawal) {
        out.reason = NoRate::one_sign;
        return out;
    }
    const Balance balance(movements);
    const double lowest = std::log1p(lowest_searched_percent / 100);
    const double highest = std::log1p(highest_searched_percent / 100);
    const int steps = rate_grid_steps;
    const double down = -lowest / steps, up = highest / steps;
    // The grid from the lowest rate upward: x[i], with signs[i].
    std::vector<double> x(2 * static_cast<std::size_t>(steps) + 1);
    std::vector<int> signs(x.size());
    const std::vector<int> below = balance.signs_along(down, steps, -1);
    const std::vector<int> above = balance.signs_along(up, steps, +1);
    for (int j = 0; j <= steps; ++j) {
        const auto i_below = static_cast<std::size_t>(steps - j);
        const auto i_above = static_cast<std::size_t>(steps + j);
        x[i_below] = j == steps ? lowest : -j * down;
        signs[i_below] = below[static_cast<std::size_t>(j)];
        x[i_above] = j == steps ? highest : j * up;
        signs[i_above] = above[static_cast<std::size_t>(j)];
    }
    std::vector<double> roots;
    std::vector<double> exact(x.size(), std::nan(""));
    const auto exact_at = [&](std::size_t i) {
        if (std::isnan(exact[i])) exact[i] = balance(x[i]);
        return exact[i];
    };
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (signs[i] == 0) {
            if (balance(x[i]) == 0) roots.push_back(x[i]);
            continue;
        }
        if (i + 1 == x.size() || signs[i + 1] == 0) continue;
        if (signs[i] == signs[i + 1]) {
            // Two rates closer than the grid's step, or one the balance only
            // touches, leave the signs alike: where the balance comes nearer
            // to 0 than at both neighbours, look between them.
            if (i == 0 || signs[i - 1] != signs[i]) continue;
            const int s = signs[i];
            const double here = s * exact_at(i);
            if (!(here < s * exact_at(i - 1) && here <= s * exact_at(i + 1))) continue;
            const double m = nearest_to_zero(balance, s, x[i - 1], x[i + 1]);
            const double at_m = balance(m);
            if (sign(at_m) != s && sign(at_m) != 0) {
                roots.push_back(refine(balance, x[i - 1], m));
                roots.push_back(refine(balance, m, x[i + 1]));
            } else if (std::fabs(at_m) <= 64 * DBL_EPSILON * balance.magnitude(m)) {
                roots.push_back(m); // touched without a change of sign
            }
            continue;
        }
        // The grid's signs come from carried products: the exact ones decide.
        const int s_lo = sign(balance(x[i])), s_hi = sign(balance(x[i + 1]));
        if (s_lo == 0 || s_hi == 0 || s_lo == s_hi) continue;
        roots.push_back(refine(balance, x[i], x[i + 1]));
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const double root : roots) {
        const double percent = 100 * std::expm1(root);
        // A rate at which the plan cannot be carried out balances nothing.
        const Plan plan = amortization_plan(movements, daily_rate_of(percent));
        if (!plan.overflow) out.rates.push_back({percent, plan.residual});
    }
    if (out.rates.empty() && !roots.empty()) {
        out.reason = NoRate::beyond_grid;
        return out;
    }
    const int at_lowest = sign(balance(lowest)), at_highest = sign(balance(highest));
    const int loss = sign(balance.towards_total_loss()),
              infinity = sign(balance.towards_infinity());
    const bool beyond = (loss != 0 && at_lowest != 0 && loss != at_lowest) ||
                        (infinity != 0 && at_highest != 0 && infinity != at_highest);
    if (out.rates.empty())
        out.reason = beyond ? NoRate::beyond_grid : NoRate::no_sign_change;
    else
        out.more_beyond = beyond;
    return out;
}

std::string describe_rates(const AllRates& r, Language language, const Regional& regional) {
    const auto text = [&](int id) { return std::string(zelto::text(id, language)); };
    std::string out;
    switch (r.reason) {
    case NoRate::one_sign: return text(text_id::rates_none) + " " + text(text_id::rates_one_sign);
    case NoRate::no_sign_change:
        return text(text_id::rates_none) + " " + text(text_id::rates_no_sign_change);
    case NoRate::beyond_grid:
        return text(text_id::rates_none) + " " + text(text_id::rates_beyond_grid);
    case NoRate::found: break;
    }
    if (r.rates.size() == 1) {
        out = text(text_id::rates_one) + " ";
    } else {
        out = std::to_string(r.rates.size()) + " " + text(text_id::rates_several) + " ";
    }
    for (std::size_t i = 0; i < r.rates.size(); ++i) {
        if (i > 0) out += i + 1 == r.rates.size() ? " " + text(text_id::rates_and) + " " : ", ";
        out += two_decimals(r.rates[i].percent, regional) + " %";
    }
    if (r.more_beyond) out += "; " + text(text_id::rates_more_beyond);
    for (const auto& rate : r.rates)
        out += "\n  " + two_decimals(rate.percent, regional) +
               " %: " + text(text_id::rates_residual) + " " + short_number(rate.residual, regional);
    return out;
}

} // namespace zelto
