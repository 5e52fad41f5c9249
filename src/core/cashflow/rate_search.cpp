#include "core/cashflow/rate_search.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace zelto {

namespace {

constexpr double highest_percent = 100000;
// A trial rate of exactly 0 is moved off zero, where the search could not tell
// a balance from no rate at all.
constexpr double nudge_off_zero = 1e-10;
constexpr double total_loss_percent = -100;

// The signed balance of the register at the date of its last movement, plus
// the last amount: e(p) = sign x (V + an), where sign is that of the first
// amount (minus that of the last when the first is 0). Where the balance keeps
// the sign of the first amount this is |V| - |an|; unlike that, it has no
// false root where V and an share a sign.
class Mismatch {
public:
    Mismatch(std::span<const double> amount, std::span<const double> days, int n)
        : amount_(amount.data()), days_(days.data()), n_(n) {
        const double first = amount_[1], last = amount_[n];
        sign_ = first > 0 ? 1.0 : first < 0 ? -1.0 : last > 0 ? -1.0 : 1.0;
        for (int k = 2; k <= n; ++k)
            days_sum_ += std::fabs(days_[k]);
    }

    // With one power per movement: the reference every decision must agree with.
    double exact(double base) const {
        double v = amount_[1];
        for (int k = 2; k < n_; ++k)
            v = v * std::pow(base, days_[k]) + amount_[k];
        v *= std::pow(base, days_[n_]);
        return sign_ * (v + amount_[n_]);
    }

    // One logarithm per rate and one exponential per movement. The difference
    // from exact() is bounded from the magnitudes the sum went through; only a
    // result too close to 0 for its sign to be sure is computed again exactly,
    // so the search takes the same decisions as with exact().
    double operator()(double base) const {
        const double log_base = std::log(base);
        double v = amount_[1];
        double magnitude = std::fabs(v);
        for (int k = 2; k < n_; ++k) {
            const double f = std::exp(days_[k] * log_base);
            v = v * f + amount_[k];
            magnitude = magnitude * f + std::fabs(amount_[k]);
        }
        const double f = std::exp(days_[n_] * log_base);
        v *= f;
        magnitude *= f;
        const double last = amount_[n_];
        const double e = sign_ * (v + last);
        // Per factor: the exponent's rounding grows with |D log base|, and
        // exp, log and pow each add an ulp; each sum rounds in both methods.
        const double ulps = 4 * std::fabs(log_base) * days_sum_ + 12.0 * n_ + 4;
        const double bound = 2 * (magnitude + std::fabs(last)) * DBL_EPSILON * ulps;
        if (!std::isfinite(e) || !std::isfinite(bound) || std::fabs(e) <= bound) return exact(base);
        return e;
    }

private:
    const double* amount_;
    const double* days_;
    int n_;
    double sign_ = 1;
    double days_sum_ = 0;
};

} // namespace

double daily_rate_of(double percent) {
    return std::pow(percent / 100 + 1, 1.0 / 365) - 1;
}

RateResult search_rate(std::span<const double> amount, std::span<const double> days, int n,
                       int decimals) {
    const Mismatch mismatch(amount, days, n);
    const double smallest_step = std::pow(10.0, -(decimals + 5));
    double p = 0;
    double step = 10;
    double e = mismatch(1.0);
    if (e == 0) return {RateOutcome::zero, 0};
    // Upward while the balance falls short at 0 %, downward while it exceeds.
    const bool upward = e < 0;
    for (;;) {
        double next;
        bool last_step = false;
        if (upward ? e < 0 : e > 0) {
            next = upward ? p + step : p - step;
            if (next > highest_percent) return {RateOutcome::too_high, 0};
        } else {
            next = upward ? p - step : p + step;
            step /= 10;
            last_step = step <= smallest_step;
        }
        // Near large rates a step can be below the spacing of doubles: the
        // rate cannot get any closer.
        if (next == p) break;
        p = next;
        if (last_step) break;
        if (p == 0) p = nudge_off_zero;
        if (p <= total_loss_percent) {
            // All is lost at -100 %: later movements count in full, earlier ones
            // not at all, as the balance tends there. Past the rate the search
            // steps back; a balance still too high there has no rate to find.
            e = mismatch.exact(0.0);
            if (!(e <= 0)) return {RateOutcome::undefined, 0};
            continue;
        }
        const double g = daily_rate_of(p);
        if (g == 0) return {RateOutcome::zero, 0};
        e = mismatch(1 + g);
    }
    if (p <= total_loss_percent) return {RateOutcome::undefined, 0};
    return {RateOutcome::found, p};
}

} // namespace zelto
