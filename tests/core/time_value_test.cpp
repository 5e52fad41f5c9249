// The time-value solver against values worked out here on their own, in long
// double and by plain bisection; random round trips through all five
// quantities; the amortization of the loan; the date arithmetic beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/cashflow/date_arithmetic.h"
#include "core/cashflow/time_value.h"
#include "core/cashflow/time_value_text.h"
#include "core/text/time_value_text_ids.h"

namespace zelto {
namespace {

using Ld = long double;
using Field = TimeValueField;

// The textbook formulas, written out in long double with nothing shared with
// the solver but the algebra. The rate goes through log1p and expm1 here too:
// 1 + r would keep too few of a tiny rate's digits even in long double.
struct Exact {
    Ld n, pv, pmt, fv, r, log_growth;
    bool begin;

    Exact(const TimeValue& tv) : n(tv.n), pv(tv.pv), pmt(tv.pmt), fv(tv.fv), begin(tv.begin) {
        const Ld py = tv.payments_per_year;
        const Ld cy = tv.compoundings_per_year.value_or(tv.payments_per_year);
        set_rate(std::expm1(cy / py * std::log1p(static_cast<Ld>(tv.i) / 100 / cy)));
    }

    void set_rate(Ld rate) {
        r = rate;
        log_growth = std::log1p(rate);
    }
    Ld growth() const { return std::exp(n * log_growth); }
    Ld annuity() const { return r == 0 ? n : std::expm1(n * log_growth) / r; } // worth at the end
    Ld due() const { return begin ? 1 + r : 1; }
    Ld fv_solved() const { return -(pv * growth() + pmt * due() * annuity()); }
    Ld pv_solved() const { return -(fv + pmt * due() * annuity()) / growth(); }
    Ld pmt_solved() const { return -(pv * growth() + fv) / (due() * annuity()); }
    Ld n_solved() const {
        if (r == 0) return -(pv + fv) / pmt;
        const Ld k = pmt * due() / r;
        return std::log((k - fv) / (pv + k)) / log_growth;
    }
    // What is left at the end when every flow is carried there.
    Ld end_balance() const { return pv * growth() + pmt * due() * annuity() + fv; }
};

// The periodic rate that balances tv, by halving [lo, hi] in long double.
Ld bisected_rate(TimeValue tv, Ld lo, Ld hi) {
    const auto balance = [&](Ld r) {
        Exact e(tv);
        e.set_rate(r);
        return e.end_balance();
    };
    const bool rising = balance(hi) > balance(lo);
    for (int k = 0; k < 200; ++k) {
        const Ld mid = (lo + hi) / 2;
        ((balance(mid) > 0) == rising ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

double solved(const TimeValue& tv, Field unknown) {
    const TimeValueResult r = solve_time_value(tv, unknown);
    if (const auto* error = std::get_if<TimeValueError>(&r)) {
        ADD_FAILURE() << "refused: " << describe(*error, Language::english);
        return NAN;
    }
    return std::get<TimeValueSolution>(r).value;
}

TimeValue loan(double n, double i, double pv, double pmt, double fv, double py = 12,
               std::optional<double> cy = std::nullopt, bool begin = false) {
    return {n, i, pv, pmt, fv, py, cy, begin};
}

const TimeValue mortgage = loan(360, 6, 200000, 0, 0);

TimeValue with(TimeValue tv, Field f, double v) {
    set_field(tv, f, v);
    return tv;
}

TEST(TimeValue, TextbookCases) {
    const TimeValue rounded_mortgage = with(mortgage, Field::pmt, -1199.10);
    // A car worth 30,000 leased for 36 months, paid in advance, the lessor
    // getting the car back worth 15,000.
    const TimeValue lease = loan(36, 7.5, -30000, 0, 15000, 12, std::nullopt, true);
    // Monthly payments on a rate compounded twice a year.
    const TimeValue half_yearly = loan(300, 5, 100000, 0, 0, 12, 2);
    // What to put aside today for 50,000 in 18 years, saving 100 a month at 4 %.
    const TimeValue savings = loan(216, 4, 0, -100, 50000);
    // A bond: 20 half-yearly coupons of 30 and 1,000 at the end, bought to yield 7 %.
    const TimeValue bond = loan(20, 7, 0, 30, 1000, 2);
    // Ten years at -2 % a year.
    const TimeValue negative = loan(10, -2, -10000, 0, 0, 1);
    // A penny a second for a year at 10 % compounded every second.
    const TimeValue penny = loan(31536000, 10, 0, -0.01, 0, 31536000);
    const TimeValue zero_rate = loan(24, 0, 1200, -50, 0);

    const Ld mortgage_rate = 1200 * bisected_rate(rounded_mortgage, 0.001L, 0.01L);
    const Ld lease_payment = Exact(lease).pmt_solved();
    const TimeValue rounded_lease =
        with(lease, Field::pmt, std::round(static_cast<double>(lease_payment) * 100) / 100);
    const Ld lease_rate = 1200 * bisected_rate(rounded_lease, 0.001L, 0.02L);

    const struct {
        std::string name;
        TimeValue tv;
        Field unknown;
        Ld expected;
        double tolerance;
    } cases[] = {
        {"mortgage payment", mortgage, Field::pmt, Exact(mortgage).pmt_solved(), 1e-9},
        {"mortgage rate from the rounded payment", rounded_mortgage, Field::i, mortgage_rate,
         1e-13},
        {"mortgage n from the rounded payment", rounded_mortgage, Field::n,
         Exact(rounded_mortgage).n_solved(), 1e-8},
        {"mortgage amount", with(mortgage, Field::pmt, -1199.10), Field::pv,
         Exact(rounded_mortgage).pv_solved(), 1e-8},
        {"lease payment in advance", lease, Field::pmt, lease_payment, 1e-9},
        {"lease rate from the rounded payment", rounded_lease, Field::i, lease_rate, 1e-13},
        {"monthly payments, half-yearly compounding", half_yearly, Field::pmt,
         Exact(half_yearly).pmt_solved(), 1e-9},
        {"savings goal today", savings, Field::pv, Exact(savings).pv_solved(), 1e-8},
        {"bond price", bond, Field::pv, Exact(bond).pv_solved(), 1e-9},
        {"negative rate", negative, Field::fv, Exact(negative).fv_solved(), 1e-9},
        {"penny for your thoughts", penny, Field::fv, Exact(penny).fv_solved(), 1e-6},
        {"zero rate payment", zero_rate, Field::pmt, -50, 0},
        {"zero rate n", zero_rate, Field::n, 24, 0},
        {"zero rate amount", zero_rate, Field::pv, 1200, 0},
        {"zero rate end", zero_rate, Field::fv, 0, 0},
        {"zero rate found", zero_rate, Field::i, 0, 1e-12},
    };
    for (const auto& c : cases) {
        const double got = solved(c.tv, c.unknown);
        EXPECT_NEAR(got, static_cast<double>(c.expected), c.tolerance) << c.name;
    }

    // The figures the books print, to the cent.
    EXPECT_EQ(std::round(solved(mortgage, Field::pmt) * 100) / 100, -1199.10);
    EXPECT_NEAR(solved(penny, Field::fv), 331667.0067, 0.00005);
    EXPECT_NEAR(solved(rounded_mortgage, Field::n), 360, 0.01);
    EXPECT_NEAR(solved(negative, Field::fv), 8170.73, 0.005);
}

TEST(TimeValue, ThePeriodicRateKeepsTheDigitsOfTinyRates) {
    const struct {
        double i, py;
        std::optional<double> cy;
    } cases[] = {{1e-10, 12, 365}, {1e-7, 31536000, std::nullopt}, {-1e-9, 12, 2}, {6, 12, 2}};
    for (const auto& c : cases) {
        const TimeValue tv = loan(1, c.i, 0, 0, 0, c.py, c.cy);
        const Ld cy = c.cy.value_or(c.py);
        // log1p and expm1 in long double: no 1 + tiny is formed.
        const Ld expected = std::expm1(cy / c.py * std::log1p(static_cast<Ld>(c.i) / 100 / cy));
        const auto got = periodic_rate(tv);
        ASSERT_TRUE(got) << c.i;
        EXPECT_NEAR(*got, static_cast<double>(expected), 4e-16 * std::fabs(*got)) << c.i;
    }
    EXPECT_FALSE(periodic_rate(loan(1, -1200, 0, 0, 0)));
    EXPECT_FALSE(periodic_rate(loan(1, 5, 0, 0, 0, 0)));
}

TEST(TimeValue, Refusals) {
    const struct {
        std::string name;
        TimeValue tv;
        Field unknown;
        TimeValueError error;
    } cases[] = {
        {"every flow received", loan(10, 0, 1000, 100, 500), Field::i, TimeValueError::no_solution},
        {"every flow paid", loan(10, 0, -1000, 0, -1), Field::i, TimeValueError::no_solution},
        {"the flows change sign but never balance", loan(1, 0, 100, -50, 60, 1), Field::i,
         TimeValueError::no_solution},
        {"a rate beyond the search", loan(1, 0, -1, 0, 1e7, 1), Field::i,
         TimeValueError::no_rate_found},
        {"nothing at all", loan(10, 0, 0, 0, 0), Field::i, TimeValueError::indeterminate},
        {"the payment pays only the interest", loan(0, 12, 1000, -10, 0), Field::n,
         TimeValueError::no_solution},
        {"the payment grows the debt", loan(0, 12, 1000, -5, 0), Field::n,
         TimeValueError::no_solution},
        {"money paid back at no rate", loan(0, 0, 1000, 10, 0), Field::n,
         TimeValueError::no_solution},
        {"any n at no rate", loan(0, 0, 1000, 0, -1000), Field::n, TimeValueError::indeterminate},
        {"any n for a perpetuity", loan(0, 12, 1000, -10, -1000), Field::n,
         TimeValueError::indeterminate},
        {"no payment at no rate", loan(0, 0, 1000, 0, -500), Field::n, TimeValueError::no_solution},
        {"n of 0", loan(0, 6, 1000, 0, 0), Field::pmt, TimeValueError::bad_n},
        {"negative n", loan(-5, 6, 1000, 0, 0), Field::fv, TimeValueError::bad_n},
        {"n not a number", loan(NAN, 6, 1000, 0, 0), Field::i, TimeValueError::bad_n},
        {"P/Y of 0", loan(12, 6, 1000, 0, 0, 0), Field::pmt, TimeValueError::bad_payments_per_year},
        {"negative C/Y", loan(12, 6, 1000, 0, 0, 12, -1), Field::pmt,
         TimeValueError::bad_compoundings_per_year},
        {"-100 % a month", loan(12, -1200, 1000, 0, 0), Field::pmt, TimeValueError::bad_rate},
        {"below -100 %", loan(12, -5000, 1000, 0, 0), Field::fv, TimeValueError::bad_rate},
        {"infinite amount", loan(12, 6, INFINITY, 0, 0), Field::pmt, TimeValueError::bad_amount},
        {"an end beyond every number", loan(1e6, 1000, -1, 0, 0, 1), Field::fv,
         TimeValueError::out_of_range},
    };
    for (const auto& c : cases) {
        const TimeValueResult r = solve_time_value(c.tv, c.unknown);
        ASSERT_TRUE(std::holds_alternative<TimeValueError>(r)) << c.name;
        EXPECT_EQ(std::get<TimeValueError>(r), c.error) << c.name;
        EXPECT_FALSE(describe(c.error, Language::italian).empty());
    }
    // The unknown's own value is never read, even when it is nonsense.
    const TimeValue rounded = with(mortgage, Field::pmt, -1199.10);
    EXPECT_EQ(solved(with(rounded, Field::n, -1), Field::n), solved(rounded, Field::n));
    EXPECT_EQ(solved(with(rounded, Field::i, NAN), Field::i), solved(rounded, Field::i));
}

TEST(TimeValue, TwoRatesAreBothReported) {
    const struct {
        TimeValue tv;
        double nearer, other;
    } cases[] = {
        // -100 now, +230 in a year, -132 in two: 10 % and 20 % both balance.
        {loan(2, 0, -100, 230, -362, 1), 10, 20},
        // Two rates closer than the search grid's steps.
        {loan(2, 0, -1000, 2210, -3431, 1), 10, 11},
        // A loan that ends with a larger repayment than the payments received.
        {loan(2, 0, 100, -230, 362, 1), 10, 20},
    };
    for (const auto& c : cases) {
        const TimeValueResult r = solve_time_value(c.tv, Field::i);
        ASSERT_TRUE(std::holds_alternative<TimeValueSolution>(r)) << c.nearer;
        const auto& s = std::get<TimeValueSolution>(r);
        EXPECT_EQ(s.rates, 2);
        EXPECT_NEAR(s.value, c.nearer, 1e-13);
        EXPECT_NEAR(s.other_rate, c.other, 1e-13);
    }
    EXPECT_EQ(two_rates_note("10", "20", Language::english),
              "Two rates balance these amounts: 10 given, the other is 20.");
}

// A random case: the five fields balance to long double's precision.
struct RandomCase {
    TimeValue tv;
};

RandomCase random_case(std::mt19937_64& gen) {
    static constexpr double frequencies[] = {1, 2, 4, 12, 24, 26, 52, 365, 8760, 525600, 31536000};
    std::uniform_real_distribution<double> unit(0, 1);
    const auto pick = [&] { return frequencies[gen() % std::size(frequencies)]; };
    const auto amount = [&] {
        const double sign = unit(gen) < 0.5 ? -1 : 1;
        return unit(gen) < 0.1 ? 0 : sign * std::pow(10, -2 + 9 * unit(gen));
    };
    for (;;) {
        TimeValue tv;
        tv.payments_per_year = pick();
        if (unit(gen) < 0.3) tv.compoundings_per_year = pick();
        tv.begin = unit(gen) < 0.5;
        // n from 1 to 10^7, over at most 200 years; whole numbers or not.
        const double most = std::min(1e7, 200 * tv.payments_per_year);
        tv.n = std::max(1.0, unit(gen) < 0.2 ? std::floor(std::pow(most, unit(gen)))
                                             : std::round(std::pow(most, unit(gen)) * 1000) / 1000);
        tv.i = unit(gen) < 0.05 ? 0 : -50 + 1050 * std::pow(unit(gen), 2);
        tv.pv = amount();
        tv.pmt = amount();
        // Without payments at no rate any n balances: nothing to solve for n.
        if (tv.pmt == 0 && (tv.i == 0 || tv.pv == 0)) continue;
        const Exact e(tv);
        // Money that grows more than e^600 over the n periods overflows the amounts.
        if (std::fabs(e.n * e.log_growth) > 600) continue;
        tv.fv = static_cast<double>(e.fv_solved());
        return {tv};
    }
}

std::string shown(const TimeValue& tv) {
    char buffer[256];
    std::snprintf(
        buffer, sizeof buffer, "n=%.17g i=%.17g pv=%.17g pmt=%.17g fv=%.17g py=%g cy=%g %s", tv.n,
        tv.i, tv.pv, tv.pmt, tv.fv, tv.payments_per_year,
        tv.compoundings_per_year.value_or(tv.payments_per_year), tv.begin ? "begin" : "end");
    return buffer;
}

// The largest of the three flows of tv, all valued at the end.
Ld largest_flow(const TimeValue& tv) {
    const Exact e(tv);
    return std::max(
        {std::fabs(e.pv * e.growth()), std::fabs(e.pmt * e.due() * e.annuity()), std::fabs(e.fv)});
}

// How far tv is from balancing, as a share of its largest flow.
Ld imbalance(const TimeValue& tv) {
    return std::fabs(Exact(tv).end_balance()) / largest_flow(tv);
}

TEST(TimeValue, RandomRoundTripsThroughAllFiveFields) {
    // Every amount comes back within 10^-11 of the largest flow in play, all
    // valued where that amount stands: a tenth of a cent while the flows stay
    // below 10^8; n and i come back as values that balance the flows as
    // closely. Flows that change sign twice may balance at two rates: the
    // other four then come back at the rate solved.
    constexpr Ld tolerance = 1e-11;
    constexpr Field fields[] = {Field::n, Field::i, Field::pv, Field::pmt, Field::fv};
    std::mt19937_64 gen(20261214);
    int solves = 0, two_rates = 0, n_refused = 0;
    for (int c = 0; c < 2000; ++c) {
        const RandomCase rc = random_case(gen);
        const Exact e(rc.tv);
        // When money grows or shrinks by more than 10^13 over the n periods,
        // the amounts no longer tell n: the payments have reached their
        // limit to the last digit, and n may be refused as endless.
        const bool n_untold = std::exp(-e.n * std::fabs(e.log_growth)) < 1e-13L;
        const auto check = [&](const TimeValue& from, Field f, Ld tol,
                               const std::string& where) -> std::optional<double> {
            const TimeValueResult r = solve_time_value(with(from, f, 0), f);
            ++solves;
            if (const auto* error = std::get_if<TimeValueError>(&r)) {
                if (f == Field::n && n_untold && *error == TimeValueError::no_solution) {
                    ++n_refused;
                    return std::nullopt;
                }
                ADD_FAILURE() << where << ": " << describe(*error, Language::english) << "\n"
                              << shown(from);
                return std::nullopt;
            }
            const auto& s = std::get<TimeValueSolution>(r);
            two_rates += s.rates > 1;
            EXPECT_LE(imbalance(with(from, f, s.value)), tol) << where << "\n" << shown(from);
            // An amount against the one it replaces, valued where it stands.
            const Exact at(from);
            const Ld worth = f == Field::pv    ? at.growth()
                             : f == Field::pmt ? at.due() * at.annuity()
                             : f == Field::fv  ? 1
                                               : 0;
            if (worth > 0) {
                EXPECT_LE(std::fabs(s.value - field_value(from, f)) * worth,
                          tol * largest_flow(from))
                    << where << "\n"
                    << shown(from);
            }
            return s.value;
        };
        for (const Field first : fields) {
            const std::string where =
                "case " + std::to_string(c) + " field " + std::to_string(static_cast<int>(first));
            const auto value = check(rc.tv, first, tolerance, where);
            if (!value) continue;
            // The solved value put back gives each of the other four again.
            const TimeValue back = with(rc.tv, first, *value);
            for (const Field second : fields)
                if (second != first)
                    check(back, second, 2 * tolerance,
                          where + " then " + std::to_string(static_cast<int>(second)));
        }
    }
    // Refusals of n stay the exception: most cases tell their n.
    EXPECT_LT(n_refused, solves / 50);
    EXPECT_GT(solves, 2000 * 20);
    RecordProperty("solves", solves);
    RecordProperty("two_rates", two_rates);
    RecordProperty("n_refused", n_refused);
}

TEST(TimeValue, AmortizationOfTheMortgage) {
    const TimeValue m = with(mortgage, Field::pmt, solved(mortgage, Field::pmt));
    const auto rows = std::get<std::vector<AmortizationRow>>(amortize_time_value(m, 1, 360));
    ASSERT_EQ(rows.size(), 360u);
    EXPECT_EQ(rows[0].payment, 1);
    EXPECT_NEAR(rows[0].interest, -1000, 1e-9);
    EXPECT_NEAR(rows[0].principal, m.pmt + 1000, 1e-9);
    EXPECT_NEAR(rows[0].balance, 200000 + m.pmt + 1000, 1e-8);
    EXPECT_NEAR(rows.back().balance, 0, 1e-6);
    // Against the balance carried payment by payment in long double.
    Ld balance = m.pv, interest = 0, principal = 0;
    for (const AmortizationRow& row : rows) {
        const Ld i = -balance * Ld(0.005);
        balance += m.pmt - i;
        interest += i;
        principal += m.pmt - i;
        EXPECT_NEAR(row.interest, static_cast<double>(i), 1e-8) << row.payment;
        EXPECT_NEAR(row.balance, static_cast<double>(balance), 1e-8) << row.payment;
        EXPECT_NEAR(row.interest + row.principal, m.pmt, 1e-9) << row.payment;
    }
    EXPECT_NEAR(static_cast<double>(principal), -200000, 1e-6);
    EXPECT_NEAR(static_cast<double>(interest), 360 * m.pmt + 200000, 1e-6);

    // A range gives the same rows as the whole plan.
    const auto some = std::get<std::vector<AmortizationRow>>(amortize_time_value(m, 12, 24));
    ASSERT_EQ(some.size(), 13u);
    for (const AmortizationRow& row : some) {
        const AmortizationRow& whole = rows[static_cast<std::size_t>(row.payment - 1)];
        EXPECT_DOUBLE_EQ(row.balance, whole.balance);
        EXPECT_DOUBLE_EQ(row.interest, whole.interest);
    }
}

TEST(TimeValue, AmortizationInAdvance) {
    TimeValue lease = loan(36, 7.5, 30000, 0, -15000, 12, std::nullopt, true);
    lease.pmt = solved(lease, Field::pmt);
    const auto rows = std::get<std::vector<AmortizationRow>>(amortize_time_value(lease, 1, 36));
    EXPECT_EQ(rows[0].interest, 0); // paid at once: no time has run
    EXPECT_NEAR(rows[0].balance, 30000 + lease.pmt, 1e-9);
    // After the last payment a period runs, and the balance grows to the residual value.
    EXPECT_NEAR(rows.back().balance * (1 + 0.075 / 12), 15000, 1e-7);
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_NEAR(rows[k].balance, rows[k - 1].balance + rows[k].principal, 1e-8) << k;

    const struct { long first, last; } bad[] = {{0, 5}, {5, 4}, {1, largest_amortization + 1}};
    for (const auto& b : bad) {
        const auto r = amortize_time_value(lease, b.first, b.last);
        ASSERT_TRUE(std::holds_alternative<TimeValueError>(r)) << b.first << ".." << b.last;
        EXPECT_EQ(std::get<TimeValueError>(r), TimeValueError::bad_range);
    }
    // Payments at the top of the numbers: the balance passes every number.
    EXPECT_EQ(std::get<TimeValueError>(amortize_time_value(
                  lease, std::numeric_limits<long>::max() - 2, std::numeric_limits<long>::max())),
              TimeValueError::out_of_range);
    lease.payments_per_year = -1;
    EXPECT_EQ(std::get<TimeValueError>(amortize_time_value(lease, 1, 2)),
              TimeValueError::bad_payments_per_year);
}

TEST(DateArithmetic, DaysBetween) {
    const struct {
        CivilDate from, to;
        double register_days;
        std::optional<long long> actual;
    } cases[] = {
        {{2000, 1, 1}, {2001, 1, 1}, 366, 366},
        {{2001, 1, 1}, {2000, 1, 1}, -366, -366},
        {{1900, 2, 28}, {1900, 3, 1}, 2, 1}, // every fourth year a leap year in the register
        {{1900, 1, 1}, {2000, 1, 1}, 36525, 36524},
        {{2024, 2, 1}, {2024, 3, 1}, 29, 29},
        {{1900, 2, 29}, {1900, 3, 1}, 1, std::nullopt}, // only the register has this day
        {{2026, 12, 14}, {2026, 12, 14}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = days_between(c.from, c.to);
        ASSERT_TRUE(d) << c.from.day << "/" << c.from.month << "/" << c.from.year;
        EXPECT_EQ(d->register_days, c.register_days) << c.from.year << " " << c.to.year;
        EXPECT_EQ(d->actual, c.actual) << c.from.year << " " << c.to.year;
    }
    EXPECT_FALSE(days_between({2000, 2, 30}, {2000, 3, 1}));
    EXPECT_FALSE(days_between({2000, 1, 1}, {10000, 1, 1}));
    EXPECT_FALSE(days_between({2001, 2, 29}, {2000, 3, 1}));
}

TEST(DateArithmetic, DaysAddedAndWeekDays) {
    const struct {
        CivilDate date;
        long long days;
        std::optional<CivilDate> moved;
    } moves[] = {
        {{1999, 12, 31}, 1, CivilDate{2000, 1, 1}},
        {{2000, 3, 1}, -1, CivilDate{2000, 2, 29}},
        {{1900, 3, 1}, -1, CivilDate{1900, 2, 28}},
        {{2000, 1, 1}, 10000, CivilDate{2027, 5, 19}},
        {{1, 1, 1}, -1, std::nullopt},
        {{9999, 12, 31}, 1, std::nullopt},
        {{1, 1, 1}, 3652058, CivilDate{9999, 12, 31}},
        {{2000, 1, 1}, 1LL << 40, std::nullopt},
        {{1900, 2, 29}, 1, std::nullopt}, // no date of the real calendar
    };
    for (const auto& m : moves)
        EXPECT_EQ(add_days(m.date, m.days), m.moved) << m.date.year << " " << m.days;

    const struct {
        CivilDate date;
        std::optional<int> day;
    } week[] = {
        {{2000, 1, 1}, 6},   {{2026, 12, 14}, 1}, {{1776, 7, 4}, 4},
        {{1582, 10, 15}, 5}, {{1, 1, 1}, 1},      {{1900, 2, 29}, std::nullopt},
    };
    for (const auto& w : week)
        EXPECT_EQ(iso_week_day(w.date), w.day) << w.date.year;
    EXPECT_EQ(week_day_name(1, Language::english), "Monday");
    EXPECT_EQ(week_day_name(7, Language::italian), "domenica");
}

TEST(TimeValueTexts, EveryIdIsInTheTableInFourLanguages) {
    for (const int id : text_id::time_value_all)
        for (const Language language :
             {Language::italian, Language::english, Language::german, Language::spanish})
            EXPECT_FALSE(text(id, language).empty()) << id;
}

} // namespace
} // namespace zelto
