// How long each time-value solve takes: every one must stay under 50 µs,
// the rate search (which needs no guess) included.
#include <benchmark/benchmark.h>

#include <variant>

#include "core/cashflow/time_value.h"

namespace {

using namespace zelto;

// A 30-year monthly mortgage of 200,000 at 6 %, its payment rounded to the cent.
const TimeValue mortgage{360, 6, 200000, -1199.10, 0, 12, std::nullopt, false};
// A penny a second for a year at 10 % compounded every second.
const TimeValue penny{31536000, 10, 0, -0.01, 331667.0067, 31536000, std::nullopt, false};
// Flows that change sign twice: two rates, 10 % and 20 %.
const TimeValue two_rates{2, 0, -100, 230, -362, 1, std::nullopt, false};
// A lease paid in advance with a residual value, half-yearly compounding.
const TimeValue lease{36, 7.5, -30000, 450, 15000, 12, 2.0, true};
// Flows of one sign: refused before any search.
const TimeValue one_sign{10, 0, 1000, 100, 500, 12, std::nullopt, false};
// Ten million payments whose flows change sign twice yet never balance: the
// search runs over its whole range, looks for two rates hidden between its
// points, and refuses.
const TimeValue never_balances{1e7, 0, 1000, -0.0001, 1000, 12, std::nullopt, false};

void solve(benchmark::State& bench, const TimeValue& tv, TimeValueField field) {
    for (auto _ : bench) {
        TimeValueResult r = solve_time_value(tv, field);
        benchmark::DoNotOptimize(r);
    }
    const TimeValueResult r = solve_time_value(tv, field);
    if (const auto* s = std::get_if<TimeValueSolution>(&r))
        bench.SetLabel(std::to_string(s->value));
    else
        bench.SetLabel("refused");
}

BENCHMARK_CAPTURE(solve, mortgage_n, mortgage, TimeValueField::n);
BENCHMARK_CAPTURE(solve, mortgage_i, mortgage, TimeValueField::i);
BENCHMARK_CAPTURE(solve, mortgage_pv, mortgage, TimeValueField::pv);
BENCHMARK_CAPTURE(solve, mortgage_pmt, mortgage, TimeValueField::pmt);
BENCHMARK_CAPTURE(solve, mortgage_fv, mortgage, TimeValueField::fv);
BENCHMARK_CAPTURE(solve, penny_i, penny, TimeValueField::i);
BENCHMARK_CAPTURE(solve, penny_fv, penny, TimeValueField::fv);
BENCHMARK_CAPTURE(solve, lease_i, lease, TimeValueField::i);
BENCHMARK_CAPTURE(solve, two_rates_i, two_rates, TimeValueField::i);
BENCHMARK_CAPTURE(solve, one_sign_i, one_sign, TimeValueField::i);
BENCHMARK_CAPTURE(solve, never_balances_i, never_balances, TimeValueField::i);

// A year of the mortgage's amortization, payment by payment.
void BM_AmortizeYear(benchmark::State& bench) {
    for (auto _ : bench) {
        auto rows = amortize_time_value(mortgage, 1, 12);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_AmortizeYear);

} // namespace
