// How long opening a notes file of one long line takes, from the file's bytes
// to the pad laid out on screen: the notes limit keeps it under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <string>

#include "core/shell/notes_text.h"
#include "ui/shell/notes_window.h"

namespace {

using namespace zelto;

void BM_NotesLoadOneLine(benchmark::State& bench) {
    const std::string file(static_cast<std::size_t>(bench.range(0)), 'x');
    for (auto _ : bench) {
        NotesWindow pad([](NotesWindow::Command) {});
        pad.show();
        pad.append_file_text(QString::fromStdString(notes_text_from_file(file)));
        // Laid out and painted, as the user sees it.
        pad.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(pad.text().size());
    }
}
BENCHMARK(BM_NotesLoadOneLine)
    ->Arg(256 << 10)
    ->Arg(512 << 10) // the notes limit
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
