#include "core/cashflow/time_value.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/cashflow/golden_section.h"

namespace zelto {

namespace {

// The rate of a payment period twice over: r itself and its log-growth
// L = log(1 + r), so that (1 + r)^n is exp(n L) without rounding r first.
struct Growth {
    double r = 0;
    double log_growth = 0;
};

bool positive_number(double v) {
    return std::isfinite(v) && v > 0;
}

double compoundings(const TimeValue& tv) {
    return tv.compoundings_per_year.value_or(tv.payments_per_year);
}

std::optional<Growth> growth_of(const TimeValue& tv) {
    const double py = tv.payments_per_year, cy = compoundings(tv);
    const double per_compounding = tv.i / 100 / cy;
    if (!std::isfinite(per_compounding) || !(per_compounding > -1)) return std::nullopt;
    if (cy == py) return Growth{per_compounding, std::log1p(per_compounding)};
    const double log_growth = cy / py * std::log1p(per_compounding);
    const double r = std::expm1(log_growth);
    // A rate so low that 1 + r rounds to 0 is no rate.
    if (!std::isfinite(log_growth) || !std::isfinite(r) || !(r > -1)) return std::nullopt;
    return Growth{r, log_growth};
}

// 1 + r S: a payment at the start of the period earns one period more.
double payment_factor(const Growth& g, bool begin) {
    if (!begin) return 1;
    // Near -100 % the sum 1 + r would keep only the last digits of r.
    return g.r > -0.5 ? 1 + g.r : std::exp(g.log_growth);
}

// ((1 + r)^n - 1) / r, the value at the end of n payments of 1 (n when r is 0).
double accumulation(const Growth& g, double n) {
    return g.r == 0 ? n : std::expm1(n * g.log_growth) / g.r;
}

// (1 - (1 + r)^-n) / r, their value at the start (n when r is 0).
double discounting(const Growth& g, double n) {
    return g.r == 0 ? n : -std::expm1(-n * g.log_growth) / g.r;
}

std::optional<TimeValueError> check_fields(const TimeValue& tv, TimeValueField unknown) {
    if (!positive_number(tv.payments_per_year)) return TimeValueError::bad_payments_per_year;
    if (tv.compoundings_per_year && !positive_number(*tv.compoundings_per_year))
        return TimeValueError::bad_compoundings_per_year;
    if (unknown != TimeValueField::n && !positive_number(tv.n)) return TimeValueError::bad_n;
    if (unknown != TimeValueField::i && !growth_of(tv)) return TimeValueError::bad_rate;
    for (const auto field : {TimeValueField::pv, TimeValueField::pmt, TimeValueField::fv})
        if (field != unknown && !std::isfinite(field_value(tv, field)))
            return TimeValueError::bad_amount;
    return std::nullopt;
}

// An amount times a factor, where no amount is nothing even against an
// infinite factor.
double times(double amount, double factor) {
    return amount == 0 ? 0 : amount * factor;
}

TimeValueResult finite_or_refused(double v) {
    if (!std::isfinite(v)) return TimeValueError::out_of_range;
    return TimeValueSolution{v};
}

TimeValueResult solve_fv(const TimeValue& tv, const Growth& g) {
    const double a = payment_factor(g, tv.begin);
    return finite_or_refused(
        -(times(tv.pv, std::exp(tv.n * g.log_growth)) + times(tv.pmt, a * accumulation(g, tv.n))));
}

TimeValueResult solve_pv(const TimeValue& tv, const Growth& g) {
    const double a = payment_factor(g, tv.begin);
    return finite_or_refused(
        -(times(tv.fv, std::exp(-tv.n * g.log_growth)) + times(tv.pmt, a * discounting(g, tv.n))));
}

TimeValueResult solve_pmt(const TimeValue& tv, const Growth& g) {
    const double a = payment_factor(g, tv.begin);
    // Valued at the start when money grows, at the end when it shrinks: the
    // factors then stay at most 1 and nothing overflows on the way.
    if (g.log_growth >= 0)
        return finite_or_refused(-(tv.pv + tv.fv * std::exp(-tv.n * g.log_growth)) /
                                 (a * discounting(g, tv.n)));
    return finite_or_refused(-(tv.pv * std::exp(tv.n * g.log_growth) + tv.fv) /
                             (a * accumulation(g, tv.n)));
}

TimeValueResult solve_n(const TimeValue& tv, const Growth& g) {
    if (g.r == 0) {
        if (tv.pmt == 0)
            return tv.pv + tv.fv == 0 ? TimeValueError::indeterminate : TimeValueError::no_solution;
        const double n = -(tv.pv + tv.fv) / tv.pmt;
        if (!(n > 0)) return TimeValueError::no_solution;
        return finite_or_refused(n);
    }
    // (1 + r)^-n = (PMT a + PV r) / (PMT a - FV r): with both sides multiplied
    // by r, nothing is divided by a small rate.
    const double a = payment_factor(g, tv.begin);
    // A payment that only just meets the interest leaves n to the rounding of
    // the two: taken as meeting it exactly, where n is endless or anything.
    const auto unless_rounding = [&](double amount) {
        const double sum = tv.pmt * a + amount * g.r;
        return std::fabs(sum) <= 8 * DBL_EPSILON * (std::fabs(tv.pmt * a) + std::fabs(amount * g.r))
                   ? 0.0
                   : sum;
    };
    const double top = unless_rounding(tv.pv);
    const double bottom = unless_rounding(-tv.fv);
    if (top == 0 && bottom == 0) return TimeValueError::indeterminate;
    if (top == 0 || bottom == 0 || (top > 0) != (bottom > 0)) return TimeValueError::no_solution;
    // top / bottom = 1 + x, and x keeps its digits where the ratio is near 1.
    const double x = g.r * (tv.pv + tv.fv) / bottom;
    const double log_ratio =
        std::fabs(x) < 0.5 ? std::log1p(x) : std::log(std::fabs(top)) - std::log(std::fabs(bottom));
    const double n = -log_ratio / g.log_growth;
    if (std::isnan(n) || !(n > 0)) return TimeValueError::no_solution;
    return finite_or_refused(n);
}

// The balance of the flows at log-growth x per period, up to a positive
// factor, so that only its sign and its zeros count: valued at the start when
// x >= 0, at the end below, so that no factor exceeds n and nothing overflows.
class Balance {
public:
    explicit Balance(const TimeValue& tv)
        : n_(tv.n), pv_(tv.pv), pmt_(tv.pmt), fv_(tv.fv), begin_(tv.begin) {}

    double operator()(double x) const {
        if (x == 0) return pv_ + pmt_ * n_ + fv_;
        const double r = std::expm1(x);
        const double a = payment_factor({r, x}, begin_);
        const double t = -n_ * std::fabs(x);
        // exp(t) and 1 - exp(t) from one call, each where it keeps its digits.
        double shrink, gap;
        if (t > -0.5) {
            gap = -std::expm1(t);
            shrink = 1 - gap;
        } else {
            shrink = std::exp(t);
            gap = 1 - shrink;
        }
        const double payments = pmt_ * a * gap / std::fabs(r);
        return x > 0 ? pv_ + payments + fv_ * shrink : pv_ * shrink + payments + fv_;
    }

    // The same in long double, without the shortcuts.
    long double precise(long double x) const {
        if (x == 0) return pv_ + pmt_ * static_cast<long double>(n_) + fv_;
        const long double r = std::expm1(x);
        const long double a = !begin_ ? 1 : r > -0.5L ? 1 + r : std::exp(x);
        const long double t = -n_ * std::fabs(x);
        const long double shrink = std::exp(t), gap = -std::expm1(t);
        const long double payments = pmt_ * a * gap / std::fabs(r);
        return x > 0 ? pv_ + payments + fv_ * shrink : pv_ * shrink + payments + fv_;
    }

    // The balance as the rate grows without end (only what is paid at the
    // start counts) and as it falls to -100 % (only what is paid at the end).
    double towards_infinity() const { return pv_ + (begin_ ? pmt_ : 0); }
    double towards_total_loss() const { return fv_ + (begin_ ? 0 : pmt_); }

private:
    double n_, pv_, pmt_, fv_;
    bool begin_;
};

int sign(double v) {
    return (v > 0) - (v < 0);
}

// Brent's method on [a, b], where the balance has opposite signs at the ends:
// secant and inverse quadratic steps, bisection whenever they stall, until the
// bracket is a couple of ulps wide.
double refine(const Balance& f, double a, double b, double fa, double fb) {
    constexpr int most_steps = 200;
    double c = b, fc = fb, d = b - a, e = d;
    for (int step = 0; step < most_steps; ++step) {
        if (sign(fb) == sign(fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = DBL_EPSILON * std::fabs(b) + DBL_MIN;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol || fb == 0) return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, rb = fb / fc;
                p = s * (2 * half * qa * (qa - rb) - (b - a) * (rb - 1));
                q = (qa - 1) * (rb - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : std::copysign(tol, half);
        fb = f(b);
    }
    return b;
}

// The balance in doubles rounds at a few ulps of its largest term, which
// blurs where it turns sign: one secant step on the balance in long double
// moves the root to where the exact one lies, to the double's last digits.
double polish(const Balance& f, double x) {
    const long double at = f.precise(x);
    if (at == 0 || x == 0) return x;
    const long double h = 1e-7L * std::fabs(static_cast<long double>(x));
    const long double slope = (f.precise(x + h) - at) / h;
    if (!std::isfinite(slope) || slope == 0) return x;
    const double better = static_cast<double>(x - at / slope);
    return std::isfinite(better) && std::fabs(f.precise(better)) < std::fabs(at) ? better : x;
}

// The log-growths of the grid: 0, then on each side points whose n x grows
// by a constant factor from 10^-4 up to the searched bounds. The factor is
// at least 1.25, larger when n is so large that more points would be needed.
std::vector<double> search_grid(double n, double lowest, double highest) {
    constexpr double first_step = 1e-4; // of n x
    constexpr double finest_factor = 1.25;
    constexpr int most_points_a_side = 400;
    const double start = first_step / n;
    const auto side = [&](double bound) {
        std::vector<double> points;
        const double span = std::log(std::max(bound / start, 1.0));
        const double factor = std::max(finest_factor, std::exp(span / most_points_a_side));
        for (double x = start; x < bound; x *= factor)
            points.push_back(x);
        points.push_back(bound);
        return points;
    };
    const std::vector<double> below = side(-lowest), above = side(highest);
    std::vector<double> grid;
    grid.reserve(below.size() + above.size() + 1);
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        grid.push_back(-*it);
    grid.push_back(0);
    grid.insert(grid.end(), above.begin(), above.end());
    return grid;
}

// Where the balance, keeping its sign at three grid points, is closest to 0
// at the middle one, two rates may hide between the outer two: a golden
// section search for the balance nearest 0 there. Returns a point where the
// sign turns, if it finds one.
std::optional<double> hidden_crossing(const Balance& f, double lo, double hi, int s) {
    const auto signed_f = [&](double x) { return s * f(x); };
    const double x = golden_section_minimum(signed_f, lo, hi, 80);
    if (signed_f(x) <= 0) return x;
    return std::nullopt;
}

double nominal_percent(const TimeValue& tv, double log_growth) {
    const double py = tv.payments_per_year, cy = compoundings(tv);
    const double per_compounding =
        cy == py ? std::expm1(log_growth) : std::expm1(py / cy * log_growth);
    return 100 * cy * per_compounding;
}

TimeValueResult solve_i(const TimeValue& tv) {
    const int s_pv = sign(tv.pv), s_pmt = sign(tv.pmt), s_fv = sign(tv.fv);
    if (s_pv == 0 && s_pmt == 0 && s_fv == 0) return TimeValueError::indeterminate;
    if (s_pv >= 0 && s_pmt >= 0 && s_fv >= 0) return TimeValueError::no_solution;
    if (s_pv <= 0 && s_pmt <= 0 && s_fv <= 0) return TimeValueError::no_solution;

    const Balance f(tv);
    const double lowest = std::log(lowest_searched_growth);
    const double highest = std::log1p(highest_searched_periodic_rate);
    const std::vector<double> x = search_grid(tv.n, lowest, highest);
    std::vector<double> v(x.size());
    for (std::size_t k = 0; k < x.size(); ++k)
        v[k] = f(x[k]);
    if (std::all_of(v.begin(), v.end(), [](double b) { return b == 0; }))
        return TimeValueError::indeterminate;

    std::vector<double> roots;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (v[k] == 0) {
            roots.push_back(x[k]);
            continue;
        }
        if (k + 1 == x.size()) break;
        if (sign(v[k + 1]) == -sign(v[k])) {
            roots.push_back(polish(f, refine(f, x[k], x[k + 1], v[k], v[k + 1])));
        } else if (k > 0 && sign(v[k - 1]) == sign(v[k]) && sign(v[k + 1]) == sign(v[k]) &&
                   std::fabs(v[k]) <= std::fabs(v[k - 1]) &&
                   std::fabs(v[k]) <= std::fabs(v[k + 1]) &&
                   std::fabs(v[k]) < std::max(std::fabs(v[k - 1]), std::fabs(v[k + 1]))) {
            const auto turn = hidden_crossing(f, x[k - 1], x[k + 1], sign(v[k]));
            if (!turn) continue;
            const double at_turn = f(*turn);
            if (at_turn == 0) {
                roots.push_back(*turn);
                continue;
            }
            roots.push_back(polish(f, refine(f, x[k - 1], *turn, v[k - 1], at_turn)));
            roots.push_back(polish(f, refine(f, *turn, x[k + 1], at_turn, v[k + 1])));
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());

    if (roots.empty()) {
        const bool beyond = sign(f.towards_total_loss()) == -sign(v.front()) ||
                            sign(f.towards_infinity()) == -sign(v.back());
        return beyond ? TimeValueError::no_rate_found : TimeValueError::no_solution;
    }
    std::vector<double> percents;
    for (const double root : roots)
        percents.push_back(nominal_percent(tv, root));
    std::stable_sort(percents.begin(), percents.end(),
                     [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    if (!std::isfinite(percents.front())) return TimeValueError::out_of_range;
    TimeValueSolution solution{percents.front()};
    solution.rates = static_cast<int>(percents.size());
    if (percents.size() > 1) solution.other_rate = percents[1];
    return solution;
}

} // namespace

double field_value(const TimeValue& tv, TimeValueField field) {
    switch (field) {
    case TimeValueField::n: return tv.n;
    case TimeValueField::i: return tv.i;
    case TimeValueField::pv: return tv.pv;
    case TimeValueField::pmt: return tv.pmt;
    case TimeValueField::fv: return tv.fv;
    }
    return 0;
}

void set_field(TimeValue& tv, TimeValueField field, double value) {
    switch (field) {
    case TimeValueField::n: tv.n = value; return;
    case TimeValueField::i: tv.i = value; return;
    case TimeValueField::pv: tv.pv = value; return;
    case TimeValueField::pmt: tv.pmt = value; return;
    case TimeValueField::fv: tv.fv = value; return;
    }
}

std::optional<double> periodic_rate(const TimeValue& tv) {
    if (!positive_number(tv.payments_per_year) || !positive_number(compoundings(tv)))
        return std::nullopt;
    const auto g = growth_of(tv);
    if (!g) return std::nullopt;
    return g->r;
}

TimeValueResult solve_time_value(const TimeValue& tv, TimeValueField unknown) {
    if (const auto error = check_fields(tv, unknown)) return *error;
    if (unknown == TimeValueField::i) return solve_i(tv);
    const Growth g = *growth_of(tv);
    switch (unknown) {
    case TimeValueField::n: return solve_n(tv, g);
    case TimeValueField::pv: return solve_pv(tv, g);
    case TimeValueField::pmt: return solve_pmt(tv, g);
    case TimeValueField::fv: return solve_fv(tv, g);
    case TimeValueField::i: break;
    }
    return TimeValueError::indeterminate;
}

std::variant<std::vector<AmortizationRow>, TimeValueError>
amortize_time_value(const TimeValue& tv, long first, long last) {
    // n and FV play no part: checked as if n were the unknown and FV 0.
    TimeValue loan = tv;
    loan.fv = 0;
    if (const auto error = check_fields(loan, TimeValueField::n)) return *error;
    if (first < 1 || last < first || last - first >= largest_amortization)
        return TimeValueError::bad_range;
    const Growth g = *growth_of(tv);
    // The balance after payment j: at BEGIN the first payment is made at once
    // and j - 1 periods have run since, each closed by a payment.
    const auto balance_after = [&](long j) {
        if (j == 0) return tv.pv;
        const double periods = static_cast<double>(tv.begin ? j - 1 : j);
        const double start = tv.begin ? tv.pv + tv.pmt : tv.pv;
        return start * std::exp(periods * g.log_growth) + tv.pmt * accumulation(g, periods);
    };
    std::vector<AmortizationRow> rows;
    rows.reserve(static_cast<std::size_t>(last - first + 1));
    double before = balance_after(first - 1);
    // Counted by rows, so that a last payment at the top of long ends the loop.
    for (long k = 0; k <= last - first; ++k) {
        const long j = first + k;
        AmortizationRow row;
        row.payment = j;
        row.interest = tv.begin && j == 1 ? 0 : -g.r * before;
        row.principal = tv.pmt - row.interest;
        row.balance = balance_after(j);
        if (!std::isfinite(row.balance) || !std::isfinite(row.interest))
            return TimeValueError::out_of_range;
        rows.push_back(row);
        before = row.balance;
    }
    return rows;
}

} // namespace zelto
