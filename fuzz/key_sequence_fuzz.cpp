// Presses arbitrary key sequences, with arbitrary clipboard text, and checks
// that no infinity or NaN ever reaches the stack, the memories or the display;
// the sanitizers catch undefined behaviour on the way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/commands/calculator.h"
#include "core/commands/keyboard_map.h"
#include "scripted/recording_platform.h"

namespace {

using namespace zelto;

bool finite_state(const CalcState& s) {
    for (double v : {s.calc.stack.reg_x, s.calc.stack.reg_y, s.calc.stack.reg_z, s.calc.stack.reg_t,
                     s.calc.stack.reg_r, s.calc.stack.reg_s, s.calc.stack.reg_u, s.calc.stack.reg_v,
                     s.calc.last_x, s.calc.entry.entry_value, s.calc.entry.mantissa_value,
                     s.calc.entry.exponent})
        if (!std::isfinite(v)) return false;
    for (double m : s.calc.memories)
        if (!std::isfinite(m)) return false;
    const auto& shown = s.calc.readout.visualizzatore.text;
    return shown.find("inf") == std::string::npos && shown.find("nan") == std::string::npos;
}

void press_token(Calc& calc, RecordingPlatform& platform, std::string_view token) {
    if (token.starts_with("clip:")) {
        platform.clipboard = std::string(token.substr(5));
    } else if (token.starts_with("key:") && token.size() == 5) {
        if (auto key = key_for_char(static_cast<unsigned char>(token[4]), calc.st, calc.regional))
            press(calc, *key);
    } else if (auto key = key_by_token(token)) {
        press(calc, *key);
    } else {
        for (const char ch : token) {
            if (ch >= '0' && ch <= '9')
                press(calc, digit_key(ch - '0'));
            else if (ch == ',' || ch == '.')
                press(calc, Key::decimal_point);
        }
    }
}

} // namespace

// The input is a script of tokens separated by blanks or line breaks, as
// zelto-cli keys takes them, so that mutations stay key sequences: a key's
// token ("ENT", "Data/gg", "menu:usa"), a run of digits and separators keyed
// one by one ("40000,55"), "key:C" for a typed character, and "clip:TEXT" for
// the clipboard's text. Anything else is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CalcState state;
    RecordingPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty()) {
        const auto start = script.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) break;
        script.remove_prefix(start);
        const auto end = std::min(script.find_first_of(" \t\r\n"), script.size());
        const std::string_view token = script.substr(0, end);
        script.remove_prefix(end);
        press_token(calc, platform, token);
        if (!finite_state(state)) std::abort();
    }
    press(calc, Key::paste);
    if (!finite_state(state)) std::abort();
    return 0;
}
