// How long the core takes to handle one key of the complex-number window.
#include <benchmark/benchmark.h>

#include "bench/quiet_platform.h"
#include "core/complex/complex_window.h"

namespace {

using namespace zelto;

struct Window {
    CalcState state;
    ComplexWindow window;
    QuietPlatform platform;
    CplxSession session{state, window, platform, italian_separators()};
    Window() { cplx_load(session, false, false); }

    void type(OperandField field, const char* text) {
        cplx_on_field_entered(session, field);
        cplx_on_field_edited(session, field, text);
        cplx_on_field_left(session, field);
    }
};

// A cartesian operand typed into its two fields, then Enter.
void BM_ComplexTypeAndEnter(benchmark::State& bench) {
    Window w;
    cplx_press(w.session, CplxKey::cartesian);
    for (auto _ : bench) {
        w.type(OperandField::reale, "3");
        w.type(OperandField::immaginario, "-4.25");
        cplx_press(w.session, CplxKey::enter);
        benchmark::DoNotOptimize(w.window.view.stack.x[0].data());
    }
    bench.SetItemsProcessed(bench.iterations() * 5);
}
BENCHMARK(BM_ComplexTypeAndEnter)->Repetitions(5)->ReportAggregatesOnly(true);

// Keys without typing: one of each kind, all redrawing the stack.
void run_keys(benchmark::State& bench, std::initializer_list<CplxKey> keys) {
    Window w;
    w.type(OperandField::vettore, "1.5");
    w.type(OperandField::angolo, "30");
    cplx_press(w.session, CplxKey::enter);
    for (auto _ : bench) {
        for (CplxKey key : keys)
            cplx_press(w.session, key);
        benchmark::DoNotOptimize(w.window.view.stack.x[0].data());
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<long>(keys.size()));
}

void BM_ComplexArithmetic(benchmark::State& bench) {
    run_keys(bench, {CplxKey::enter, CplxKey::multiply, CplxKey::enter, CplxKey::divide});
}
BENCHMARK(BM_ComplexArithmetic)->Repetitions(5)->ReportAggregatesOnly(true);

// An inverse function and its forward function, so the operand stays put.
void BM_ComplexFunctionKey(benchmark::State& bench) {
    run_keys(bench, {function_key(4), function_key(0)});
}
BENCHMARK(BM_ComplexFunctionKey)->Repetitions(5)->ReportAggregatesOnly(true);

// The hyperbolic cotangent, which works through Enter and the division.
void BM_ComplexHyperbolicCotangent(benchmark::State& bench) {
    run_keys(bench, {function_key(11), CplxKey::roll_down});
}
BENCHMARK(BM_ComplexHyperbolicCotangent)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
