// Soak run: long random key sequences through the main and the complex
// calculator for a given time, checking after every key that no level, memory
// or shown text holds an infinity or a NaN. Built with the sanitizers, which
// stop at the first undefined behaviour.
//
//   soak SECONDS [SEED]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands/calculator.h"
#include "core/complex/complex_window.h"
#include "scripted/recording_platform.h"

namespace {

using namespace zelto;

// The search is case-sensitive and covers the whole text, so "inf" or "nan" inside a longer word
// also counts as not finite.
bool shown_finite(std::string_view text) {
    return text.find("inf") == std::string_view::npos && text.find("nan") == std::string_view::npos;
}

// Returns false at the first non-finite value among the eight stack levels, last x, the daily rate
// and every memory, or when either readout shows "inf" or "nan".
bool main_ok(const CalcState& s) {
    for (double v : {s.calc.stack.reg_x, s.calc.stack.reg_y, s.calc.stack.reg_z, s.calc.stack.reg_t,
                     s.calc.stack.reg_r, s.calc.stack.reg_s, s.calc.stack.reg_u, s.calc.stack.reg_v,
                     s.calc.last_x, s.calc.reg.daily_rate})
        if (!std::isfinite(v)) return false;
    for (double m : s.calc.memories)
        if (!std::isfinite(m)) return false;
    return shown_finite(s.calc.readout.visualizzatore.text) &&
           shown_finite(s.calc.readout.movimento.text);
}

bool complex_ok(const ComplexWindow& w) {
    for (std::size_t i = 0; i < w.calc.cplx_modulus.size(); ++i)
        if (!std::isfinite(w.calc.cplx_modulus[i]) || !std::isfinite(w.calc.cplx_angle[i]))
            return false;
    for (const auto& [m, a] : w.calc.cplx_memories)
        if (!std::isfinite(m) || !std::isfinite(a)) return false;
    // Shown texts start at level 1, because level 0's labels may echo a typed field text such as
    // "abc" as it is.
    for (std::size_t i = 1; i < ComplexCalc::levels; ++i)
        if (!shown_finite(w.view.stack.x[i]) || !shown_finite(w.view.stack.y[i])) return false;
    return true;
}

// Used as clipboard text for the main calculator and as field texts for the complex one. They
// include overflowing and tiny exponents, a non-number and a comma decimal.
const std::vector<std::string_view> typed_texts = {
    "0", "1", "-1", "2.5", "1e300", "1e-300", "1e308", "355", "90", "-4.5", "abc", "1,5", "7"};

struct Counts {
    long main_keys = 0, complex_keys = 0, main_runs = 0, complex_runs = 0;
};

// Each run starts from a fresh state after start-up and makes 2000 uniformly drawn presses. Before
// about one press in 50, the clipboard gets a new text, so paste keys meet varied input.
bool soak_main(std::mt19937_64& rng, Counts& counts) {
    CalcState state;
    RecordingPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    const auto keys = key_table();
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    for (int i = 0; i < 2000; ++i) {
        if (rng() % 50 == 0)
            platform.clipboard = std::string(typed_texts[rng() % typed_texts.size()]);
        press(calc, keys[pick(rng)].key);
        ++counts.main_keys;
        if (!main_ok(state)) return false;
    }
    ++counts.main_runs;
    return true;
}

bool soak_complex(std::mt19937_64& rng, Counts& counts) {
    CalcState state;
    ComplexWindow window;
    RecordingPlatform platform;
    CplxSession session{state, window, platform, italian_separators()};
    cplx_load(session, false, false);
    const auto keys = cplx_key_table();
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    for (int i = 0; i < 1000; ++i) {
        // About one step in three types a text into a field, calling entered, edited and left in
        // that order. The other steps press a key drawn from the complex key table.
        if (rng() % 3 == 0) {
            const auto field = static_cast<OperandField>(rng() % 7);
            cplx_on_field_entered(session, field);
            cplx_on_field_edited(session, field,
                                 std::string(typed_texts[rng() % typed_texts.size()]));
            cplx_on_field_left(session, field);
        } else {
            cplx_press(session, keys[pick(rng)].key);
            // A key that unloads the window is followed by a fresh load, so the remaining steps
            // still act on a loaded window.
            if (!window.loaded) cplx_load(session, false, false);
        }
        ++counts.complex_keys;
        if (!complex_ok(window)) return false;
    }
    ++counts.complex_runs;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak SECONDS [SEED]\n");
        return 2;
    }
    // atof gives 0 for a non-number, so elapsed() < 0 fails at once and the summary reports zero
    // keys.
    const double seconds = std::atof(argv[1]);
    // One generator feeds both calculators in a fixed order, so the same seed (1 by default)
    // repeats the same key sequences.
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1ULL;
    std::mt19937_64 rng(seed);
    Counts counts;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The time is checked only between pairs of runs, so a soak may overrun its seconds by one
    // main and one complex run.
    while (elapsed() < seconds) {
        if (!soak_main(rng, counts)) {
            std::fprintf(stderr, "soak: the main calculator shows a value that is not finite\n");
            return 1;
        }
        if (!soak_complex(rng, counts)) {
            std::fprintf(stderr, "soak: the complex calculator holds a value that is not finite\n");
            return 1;
        }
    }
    std::printf("soak: %.0f s, seed %llu: %ld main keys in %ld runs, %ld complex keys in %ld runs, "
                "no finding\n",
                elapsed(), static_cast<unsigned long long>(seed), counts.main_keys,
                counts.main_runs, counts.complex_keys, counts.complex_runs);
    return 0;
}
