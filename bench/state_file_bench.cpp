// How long saving and loading a whole state takes: the register full with its
// 600 movements, bytes in memory only (the disk is not measured).
#include <benchmark/benchmark.h>

#include "core/shell/state_file.h"

namespace {

using namespace zelto;

CalcState full_state() {
    CalcState s;
    // Fills every cell up to flow_cells - 1, while flow_index marks 600 of them.
    for (std::size_t k = 1; k < flow_cells; ++k) {
        // Amounts rise by 0.25 a cell: 1000.25, 1000.50 and so on.
        s.calc.reg.flow_amount[k] = 1000.0 + static_cast<double>(k) * 0.25;
        // k = 5 gives 1.062000; the values repeat every 28 cells.
        s.calc.reg.flow_date[k] = 1.012000 + static_cast<double>(k % 28) / 100.0;
        s.calc.reg.flow_days[k] = static_cast<double>(k);
    }
    s.calc.reg.flow_index = 600;
    s.calc.stack.reg_x = 1234.5;
    s.extras.display_texts = {"",          "",  "", "luned\u00ec", "31/08/1999", "600",
                              " 1.234,50", "1", "0"};
    return s;
}

void BM_StateFileSave(benchmark::State& bench) {
    const CalcState s = full_state();
    for (auto _ : bench) {
        auto file = write_state_file(s);
        benchmark::DoNotOptimize(file.bytes.data());
    }
    // A fixed 1915 × 25 = 47,875 bytes an iteration, not the size of file.bytes.
    bench.SetBytesProcessed(bench.iterations() * 1915 * 25);
}
BENCHMARK(BM_StateFileSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StateFileLoad(benchmark::State& bench) {
    // Written once outside the loop, so only reading is timed.
    const auto file = write_state_file(full_state());
    // Reused across iterations: each read overwrites the same state.
    CalcState s;
    for (auto _ : bench) {
        auto error = read_state_file(file.bytes, s);
        benchmark::DoNotOptimize(error.data());
    }
    bench.SetBytesProcessed(bench.iterations() * 1915 * 25);
}
BENCHMARK(BM_StateFileLoad)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
