// A key of the main calculator with a full 600-movement register, as the
// program runs it: with its undo level, its tape lines and their append to the
// tape file (one write() on an O_APPEND descriptor), against the bare key; and
// the memory 100 undo levels hold, counted by the allocator. The targets: at
// most 5 µs more per key, 100 levels under 4 MiB.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/full_register.h"
#include "core/commands/history_commands.h"
#include "ui/history/tape_journal.h"

#include <memory>

namespace {

using namespace zelto;

// The bytes the program holds on the heap, as the allocator counts them.
long long heap_bytes() {
    return static_cast<long long>(mallinfo2().uordblks);
}

// Each round changes the calculation and writes lines: X goes up and back.
constexpr std::initializer_list<Key> round = {Key::enter, Key::add, Key::swap_xy, Key::last_x};

void BM_Key(benchmark::State& bench) {
    FullRegister f;
    for (auto _ : bench)
        for (Key key : round)
            press(f.calc, key);
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(round.size()));
}
BENCHMARK(BM_Key)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyWithUndoTapeAndFile(benchmark::State& bench) {
    FullRegister f;
    CalcHistory history;
    QTemporaryDir dir;
    // The program's cap: the rewrite every 2,000 lines beyond it is in the figure.
    ui::TapeJournal journal(dir.filePath("tape.txt"));
    journal.open();
    for (auto _ : bench)
        for (Key key : round) {
            press_recorded(f.calc, history, key);
            journal.append(history.tape.take_new());
        }
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(round.size()));
}
BENCHMARK(BM_KeyWithUndoTapeAndFile)->Repetitions(5)->ReportAggregatesOnly(true);

// 100 levels, each a key that changed the register's calculator (a digit, then
// + : X grows every time), the 600 movements shared by the levels that leave
// them alone.
void BM_HundredLevelsOnTheHeap(benchmark::State& bench) {
    long long held = 0;
    std::size_t levels = 0;
    for (auto _ : bench) {
        FullRegister f;
        auto history = std::make_unique<CalcHistory>();
        const long long before = heap_bytes();
        while (history->levels.undo_count() < CalcHistory::undo_capacity)
            for (Key key : {Key::digit_1, Key::add})
                press_recorded(f.calc, *history, key);
        // The tape's lines are not levels.
        history->tape.take_new();
        history->tape.clear();
        held = heap_bytes() - before;
        levels = history->levels.undo_count();
    }
    bench.counters["levels"] = static_cast<double>(levels);
    bench.counters["MiB_100_levels"] = static_cast<double>(held) / (1 << 20);
    bench.counters["bytes_a_level"] = static_cast<double>(held) / static_cast<double>(levels);
}
BENCHMARK(BM_HundredLevelsOnTheHeap)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
