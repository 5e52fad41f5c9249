// How long the run key takes to find the rate of a full register.
#include <benchmark/benchmark.h>

#include "core/calc/calculator.h"

namespace {

using namespace zelto;

class QuietPlatform : public Platform {
public:
    void play(Sound) override {}
    void beep() override {}
    Answer message_box(std::string_view, Buttons) override { return Answer::ok; }
    void clipboard_set_text(std::string_view) override {}
    std::optional<std::string> clipboard_text() override { return std::nullopt; }
    void show_companion(Companion, bool, int, int) override {}
    void store_setting(SettingRecord) override {}
    void open_help(std::string_view) override {}
    void not_available(std::string_view) override {}
    void apply_always_on_top() override {}
    void show_about() override {}
    void close_program() override {}
};

// 600 movements: a deposit, then withdrawals of varying size every 1 to 60 days.
void fill_register(CalcState& s) {
    unsigned x = 12345;
    auto next = [&] { return (x = x * 1103515245u + 12345u) >> 8; };
    s.flow_amount[1] = 50000;
    s.flow_date[1] = 1;
    for (std::size_t k = 2; k <= 600; ++k) {
        s.flow_amount[k] = -(100 + static_cast<double>(next() % 30000) / 100);
        s.flow_date[k] = s.flow_days[k] = static_cast<double>(1 + next() % 60);
    }
}

void BM_RunRate600(benchmark::State& bench) {
    CalcState state;
    QuietPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    state.decimals = static_cast<Int16>(bench.range(0));
    fill_register(state);
    for (auto _ : bench) {
        state.daily_rate = 0;
        press(calc, Key::run);
        benchmark::DoNotOptimize(state.reg_x);
    }
}
BENCHMARK(BM_RunRate600)->Arg(2)->Arg(9)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
