#pragma once
// The context every command of the main calculator works in: its state, the
// effects it asks of the host and the regional settings it shows numbers with.

#include <utility>

#include "core/calc/calc_state.h"
#include "core/calc/step.h"
#include "core/effects.h"
#include "core/platform.h"
#include "core/text/regional.h"

namespace zelto {

struct Calc {
    CalcState& st;
    Platform fx;
    Regional regional;
    // What the key being pressed did; press() clears it before each key.
    Step step{};
};

// Records what the key did. A refusal stands: what the handler records after
// it does not replace it.
inline void record_step(Calc& c, Step step) {
    if (!c.step.refused()) c.step = std::move(step);
}
inline void record_step(Calc& c, StepKind kind) {
    record_step(c, Step{.kind = kind});
}

// The key and digit sounds, as the sound mode says.
inline void key_sound(Calc& c) {
    play_key_sound(c.fx.feedback, c.st.settings.sound_mode);
}
inline void digit_sound(Calc& c) {
    play_digit_sound(c.fx.feedback, c.st.settings.sound_mode);
}

} // namespace zelto
