// How long the run key takes to find the rate of a full register.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/quiet_platform.h"
#include "core/commands/calculator.h"

namespace {

using namespace zelto;

// The packed day-first form of a calendar day.
double packed(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return static_cast<unsigned>(ymd.day()) + static_cast<unsigned>(ymd.month()) / 100.0 +
           static_cast<int>(ymd.year()) / 1000000.0;
}

// 600 dated movements from 01/01/2000, 1 to 60 days apart: the first amount
// first_amount, then withdrawals of varying size.
void fill_register(CalcState& s, double first_amount) {
    using namespace std::chrono;
    unsigned x = 12345;
    auto next = [&] { return (x = x * 1103515245u + 12345u) >> 8; };
    sys_days day = 2000y / January / 1;
    s.calc.reg.flow_amount[1] = first_amount;
    s.calc.reg.flow_date[1] = s.calc.reg.flow_days[1] = packed(day);
    for (std::size_t k = 2; k <= 600; ++k) {
        day += days(1 + next() % 60);
        s.calc.reg.flow_amount[k] = -(100 + static_cast<double>(next() % 30000) / 100);
        s.calc.reg.flow_date[k] = s.calc.reg.flow_days[k] = packed(day);
    }
}

void run_register(benchmark::State& bench, double first_amount) {
    CalcState state;
    QuietPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    state.calc.decimals = static_cast<Int16>(bench.range(0));
    fill_register(state, first_amount);
    for (auto _ : bench) {
        state.calc.reg.daily_rate = 0;
        press(calc, Key::run);
        benchmark::DoNotOptimize(state.calc.stack.reg_x);
    }
    bench.SetLabel(state.calc.readout.visualizzatore.text);
}

// A typical register: the rate is a few percent.
void BM_RunRate600(benchmark::State& bench) {
    run_register(bench, 50000);
}
BENCHMARK(BM_RunRate600)->Arg(2)->Arg(9)->Repetitions(5)->ReportAggregatesOnly(true);

// The worst case: a tiny deposit against large withdrawals, so the search
// climbs all the way to its upper limit and refuses the rate as too high.
void BM_RunRateClimbsToLimit(benchmark::State& bench) {
    run_register(bench, 1);
}
BENCHMARK(BM_RunRateClimbsToLimit)->Arg(2)->Arg(9)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
