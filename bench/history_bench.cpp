// What the step record, its tape lines and the undo level add to a key of the
// main calculator with a full 600-movement register, and what 100 undo levels
// of it weigh. The target: at most 3 µs more per key than the bare key, and 100
// levels under 4 MiB.
#include <benchmark/benchmark.h>

#include "bench/full_register.h"
#include "core/commands/history_commands.h"

namespace {

using namespace zelto;

// Each round changes the calculation: X goes up and is exchanged back.
constexpr std::initializer_list<Key> round = {Key::enter, Key::add, Key::swap_xy, Key::last_x};

void BM_KeyWithoutHistory(benchmark::State& bench) {
    FullRegister f;
    for (auto _ : bench) {
        for (Key key : round)
            press(f.calc, key);
        benchmark::DoNotOptimize(f.state.calc.readout.visualizzatore.text.data());
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(round.size()));
}
BENCHMARK(BM_KeyWithoutHistory)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyWithUndoAndTape(benchmark::State& bench) {
    FullRegister f;
    CalcHistory history;
    for (auto _ : bench) {
        for (Key key : round)
            press_recorded(f.calc, history, key);
        history.tape.take_new();
        benchmark::DoNotOptimize(f.state.calc.readout.visualizzatore.text.data());
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(round.size()));
}
BENCHMARK(BM_KeyWithUndoAndTape)->Repetitions(5)->ReportAggregatesOnly(true);

// The weight of the levels: each keeps one UndoPoint, whose strings are short
// enough to live inside it, and the levels share the register while the keys
// leave it alone, as these do; the counter is the size of 100 levels in bytes
// (tape_journal_bench counts what the allocator holds for them). Each key of
// the loop changes the calculation (a digit, then +: X grows), so each adds a level.
void BM_HundredLevels(benchmark::State& bench) {
    std::size_t levels = 0;
    for (auto _ : bench) {
        FullRegister f;
        CalcHistory history;
        while (history.levels.undo_count() < CalcHistory::undo_capacity)
            for (Key key : {Key::digit_1, Key::add})
                press_recorded(f.calc, history, key);
        levels = history.levels.undo_count();
        benchmark::DoNotOptimize(levels);
    }
    bench.counters["levels"] = static_cast<double>(levels);
    bench.counters["bytes_100_levels"] =
        static_cast<double>(levels * sizeof(UndoPoint) + sizeof(Register));
}
BENCHMARK(BM_HundredLevels)->Iterations(3);

} // namespace
