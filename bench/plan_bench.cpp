// The amortization plan of a full register, a 600-movement loan built in one
// step, and every rate of a full register: each well under a millisecond (the
// rates a few milliseconds).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/cashflow/all_rates.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/rate_search.h"

namespace {

using namespace zelto;

double packed(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return static_cast<unsigned>(ymd.day()) + static_cast<unsigned>(ymd.month()) / 100.0 +
           static_cast<int>(ymd.year()) / 1000000.0;
}

// 600 dated movements 1 to 60 days apart: a deposit, then withdrawals with a
// deposit now and then, so the balance changes sign more than once.
std::vector<Movement> full_register() {
    using namespace std::chrono;
    unsigned x = 12345;
    auto next = [&] { return (x = x * 1103515245u + 12345u) >> 8; };
    sys_days day = 2000y / January / 1;
    std::vector<Movement> m = {{packed(day), 50000}};
    for (int k = 2; k <= 600; ++k) {
        day += days(1 + next() % 60);
        const double amount = 100 + static_cast<double>(next() % 30000) / 100;
        m.push_back({packed(day), k % 50 == 0 ? 20 * amount : -amount});
    }
    return m;
}

void BM_Plan600(benchmark::State& bench) {
    const std::vector<Movement> m = full_register();
    const double g = daily_rate_of(5);
    for (auto _ : bench)
        benchmark::DoNotOptimize(amortization_plan(m, g).residual);
}
BENCHMARK(BM_Plan600)->Unit(benchmark::kMicrosecond);

void BM_Loan600(benchmark::State& bench) {
    const LoanTerms terms{250000, 4.2, 599, LoanPeriod::month, {31, 1, 2025}, std::nullopt, 0};
    for (auto _ : bench)
        benchmark::DoNotOptimize(build_loan(terms));
}
BENCHMARK(BM_Loan600)->Unit(benchmark::kMicrosecond);

void BM_AllRates600(benchmark::State& bench) {
    const std::vector<Movement> m = full_register();
    std::size_t found = 0;
    for (auto _ : bench) {
        const AllRates r = all_rates(m);
        found = r.rates.size();
        benchmark::DoNotOptimize(found);
    }
    bench.counters["rates"] = static_cast<double>(found);
}
BENCHMARK(BM_AllRates600)->Unit(benchmark::kMillisecond);

} // namespace
