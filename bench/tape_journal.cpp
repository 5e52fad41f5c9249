// A key of the main calculator with a full 600-movement register, as the
// program runs it: with its undo level, its tape lines and their append to the
// tape file (one write() on an O_APPEND descriptor), against the bare key. The
// target: at most 5 µs more per key.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/quiet_platform.h"
#include "core/commands/calculator.h"
#include "core/commands/history_commands.h"
#include "ui/history/tape_journal.h"

namespace {

using namespace zelto;

struct FullRegister {
    CalcState state;
    QuietPlatform platform;
    Calc calc{state, platform, italian_separators()};

    FullRegister() {
        start_up(calc);
        auto& reg = state.calc.reg;
        for (int k = 1; k < flow_cells; ++k) {
            reg.flow_amount[k] = k == 1 ? 100000 : -(150 + k % 90);
            reg.flow_days[k] = 20 + k % 17;
        }
        reg.flow_index = 600;
    }
};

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
