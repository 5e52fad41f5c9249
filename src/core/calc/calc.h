#pragma once
// The context every command of the main calculator works in: its state, the
// effects it asks of the host and the regional settings it shows numbers with.

#include "core/calc/calc_state.h"
#include "core/effects.h"
#include "core/platform.h"
#include "core/text/regional.h"

namespace zelto {

struct Calc {
    CalcState& st;
    Platform fx;
    Regional regional;
};

// The key and digit sounds, as the sound mode says.
inline void key_sound(Calc& c) {
    play_key_sound(c.fx.feedback, c.st.settings.sound_mode);
}
inline void digit_sound(Calc& c) {
    play_digit_sound(c.fx.feedback, c.st.settings.sound_mode);
}

} // namespace zelto
