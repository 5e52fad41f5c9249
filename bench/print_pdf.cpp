// How long printing a full register to a PDF file takes, painting included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/cashflow/print_listing.h"
#include "ui/printing/listing_printer.h"

namespace {

using namespace zelto;

void BM_PrintPdf600(benchmark::State& bench) {
    CalcState s;
    // The date is 1.012000 + k/1,000,000: day 1, month 1 of year 2000 + k, so k = 1 gives 1.012001
    // and the dates are already in order.
    for (std::size_t k = 1; k <= 600; ++k) {
        s.calc.reg.flow_date[k] = s.calc.reg.flow_days[k] =
            (1.0 * 1000000 + 1 * 10000 + 2000 + k) / 1000000;
        s.calc.reg.flow_amount[k] = k % 2 == 0 ? -1234.0 * k : 987.0 * k;
    }
    // The listing is built once, so only the printing is timed.
    const Listing listing = printed_listing(s, english_separators());
    QTemporaryDir dir;
    for (auto _ : bench) {
        // A new printer each iteration, each one writing over the same list.pdf in the temporary
        // directory.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("list.pdf"));
        print_listing_on(printer, listing);
    }
}
BENCHMARK(BM_PrintPdf600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt's painting and fonts need an application object, so it exists before any benchmark runs.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
