// How long the listing of a full register takes, and sorting it by date.
#include <benchmark/benchmark.h>

#include "core/cashflow/print_listing.h"

namespace {

using namespace zelto;

// 600 movements, their dates scattered over the years 2000 to 2019.
CalcState full_register() {
    CalcState s;
    // A fixed seed, so every run builds the same register.
    unsigned x = 12345;
    auto next = [&] { return (x = x * 1103515245u + 12345u) >> 8; };
    for (std::size_t k = 1; k <= 600; ++k) {
        // Day 1 to 28, month 1 to 12, year 2000 to 2019.
        const double day = 1 + next() % 28, month = 1 + next() % 12, year = 2000 + next() % 20;
        // Packed day-first, as day + month/100 + year/1,000,000: day 5, month 3, year 2010 gives
        // 5.032010, stored in both arrays.
        s.calc.reg.flow_date[k] = s.calc.reg.flow_days[k] =
            (day * 1000000 + month * 10000 + year) / 1000000;
        // Odd cells are deposits and even cells are withdrawals, each from 100 to 100,099.
        s.calc.reg.flow_amount[k] = (k % 2 == 0 ? -1.0 : 1.0) * (100 + next() % 100000);
    }
    s.calc.reg.daily_rate = 0.0001;
    s.print.print_heading = "Register";
    return s;
}

void BM_PrintedListing600(benchmark::State& bench) {
    const CalcState s = full_register();
    for (auto _ : bench)
        benchmark::DoNotOptimize(printed_listing(s, italian_separators()));
}
BENCHMARK(BM_PrintedListing600)->Unit(benchmark::kMicrosecond);

void BM_SortRegister600(benchmark::State& bench) {
    const CalcState unsorted = full_register();
    for (auto _ : bench) {
        // A fresh unsorted copy each iteration; without it every pass after the first would sort
        // an already sorted register.
        CalcState s = unsorted;
        sort_register_by_date(s);
        benchmark::DoNotOptimize(s.calc.reg.flow_date[1]);
    }
}
BENCHMARK(BM_SortRegister600)->Unit(benchmark::kMicrosecond);

} // namespace
