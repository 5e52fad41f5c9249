// Number formatting runs on every key press: the display pattern, the scientific
// one and the plain text of the entry line.

#include <benchmark/benchmark.h>

#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace {

// A spread of magnitudes, so no single branch of the formatter dominates.
const double values[] = {0, 1234.5, -0.005, 99999.995, 1.0 / 3, -1e13, 7, 1.23456e20};
constexpr std::size_t value_count = sizeof values / sizeof values[0];

void format_with(benchmark::State& state, const char* pattern) {
    const zelto::Regional regional = zelto::italian_separators();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelto::format_number(values[i], pattern, regional));
        i = (i + 1) % value_count;
    }
}

void format_display(benchmark::State& state) {
    format_with(state, "#,##0.00;-#,##0.00;#,##0.00");
}
BENCHMARK(format_display);

void format_scientific(benchmark::State& state) {
    format_with(state, "0.00E+00;-0.00E+00;0.00E-00");
}
BENCHMARK(format_scientific);

void plain_text(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelto::plain_number_text(values[i]));
        i = (i + 1) % value_count;
    }
}
BENCHMARK(plain_text);

void read_text(benchmark::State& state) {
    const char* const texts[] = {" 1234.5", "-.005", " 1.23456E+20", " 7", " .333333333333333"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelto::value_of_text(texts[i]));
        i = (i + 1) % (sizeof texts / sizeof texts[0]);
    }
}
BENCHMARK(read_text);

} // namespace
