#pragma once
// The main calculator with a full 600-movement register, on a platform that
// records nothing: the case the tape and undo measurements run on.

#include "bench/quiet_platform.h"
#include "core/commands/calculator.h"

namespace zelto {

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

} // namespace zelto
