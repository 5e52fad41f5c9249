// How long the core takes to handle one key of the main calculator.
#include <benchmark/benchmark.h>

#include "bench/quiet_platform.h"
#include "core/commands/calculator.h"

namespace {

using namespace zelto;

void run_keys(benchmark::State& bench, std::initializer_list<Key> keys) {
    CalcState state;
    QuietPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    for (auto _ : bench) {
        for (Key key : keys)
            press(calc, key);
        benchmark::DoNotOptimize(state.calc.readout.visualizzatore.text.data());
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(keys.size()));
}

// A digit keyed into a growing number, restarted by ENTER.
void BM_KeyDigitEntry(benchmark::State& bench) {
    run_keys(bench, {Key::digit_1, Key::digit_2, Key::digit_3, Key::decimal_point, Key::digit_4,
                     Key::enter});
}
BENCHMARK(BM_KeyDigitEntry)->Repetitions(5)->ReportAggregatesOnly(true);

// An operation: the stack drops and the display is redrawn.
void BM_KeyOperation(benchmark::State& bench) {
    run_keys(bench, {Key::enter, Key::add});
}
BENCHMARK(BM_KeyOperation)->Repetitions(5)->ReportAggregatesOnly(true);

// A refusal: the error text is looked up and shown.
void BM_KeyRefusal(benchmark::State& bench) {
    run_keys(bench, {Key::clear_x, Key::natural_log});
}
BENCHMARK(BM_KeyRefusal)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
