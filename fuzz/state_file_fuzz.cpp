// Reads arbitrary bytes as a state file: never a crash; a refused file leaves
// the state as it was; a read file saves, and two rounds of save and load
// settle on the same bytes (a load keeps flags as set or clear and texts 1 and
// 2 as long as the values written over their lengths say).
//
// The map spans 47875 bytes, far beyond the short inputs of the test run, so
// the first two input bytes say where in the file the rest of the input goes;
// the bytes before it are those of a saved start-up state.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/shell/state_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes save(const zelto::CalcState& s) {
    auto file = zelto::write_state_file(s);
    if (!file.ok()) std::abort();
    return std::move(file.bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bytes start = save(zelto::CalcState{});
    Bytes file;
    if (size >= 2) {
        const std::size_t at = (std::size_t{data[0]} | std::size_t{data[1]} << 8) % start.size();
        file.assign(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(at));
        file.insert(file.end(), data + 2, data + size);
    }

    zelto::CalcState state;
    state.calc.stack.reg_x = 12.5;
    const Bytes before = save(state);
    if (!zelto::read_state_file(file, state).empty()) {
        if (save(state) != before) std::abort();
        return 0;
    }
    const Bytes first = save(state);
    zelto::CalcState again;
    if (!zelto::read_state_file(first, again).empty()) std::abort();
    const Bytes second = save(again);
    zelto::CalcState third;
    if (!zelto::read_state_file(second, third).empty()) std::abort();
    if (save(third) != second) std::abort();
    return 0;
}
