// Presses arbitrary key sequences, with arbitrary clipboard text, and checks
// that no infinity or NaN ever reaches the stack, the memories or the display.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/recording_platform.h"
#include "core/commands/calculator.h"
#include "core/commands/keyboard_map.h"

namespace {

using namespace zelto;

bool finite_state(const CalcState& s) {
    for (double v :
         {s.stack.reg_x, s.stack.reg_y, s.stack.reg_z, s.stack.reg_t, s.stack.reg_r, s.stack.reg_s,
          s.stack.reg_u, s.stack.reg_v, s.last_x, s.entry_value, s.mantissa_value, s.exponent})
        if (!std::isfinite(v)) return false;
    for (double m : s.memories)
        if (!std::isfinite(m)) return false;
    const auto& shown = s.display.visualizzatore.text;
    return shown.find("inf") == std::string::npos && shown.find("nan") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CalcState state;
    RecordingPlatform platform;
    Calc calc{state, platform, italian_separators()};
    start_up(calc);
    const std::size_t keys = key_table().size();
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0xFF && i + 1 < size) {
            // The rest of the input becomes the clipboard text.
            platform.clipboard =
                std::string(reinterpret_cast<const char*>(data + i + 1), size - i - 1);
            break;
        }
        if (byte >= 0xC0) {
            if (auto key = key_for_char(static_cast<char32_t>(byte - 0xC0 + 0x20), state))
                press(calc, *key);
        } else {
            press(calc, static_cast<Key>(byte % keys));
        }
        if (!finite_state(state)) std::abort();
    }
    press(calc, Key::paste);
    if (!finite_state(state)) std::abort();
    return 0;
}
