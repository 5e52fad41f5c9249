#pragma once
// Plays the four key and error sounds without waiting. The user's own WAV
// files in the configuration directory come first, then the program's. No
// sound server: silence.

#include <array>
#include <chrono>
#include <memory>

#include "core/platform.h"
#include "ui/platform/sound_backend.h"

namespace zelto {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    // Connects to the sound server and loads the sounds once one is there;
    // called once the first window is on screen, and again by a key played
    // while there was none.
    void preload();
    // Plays through backend from now on, with the sounds loaded into it.
    void start(std::unique_ptr<SoundBackend> backend);
    void play(Sound sound);

private:
    std::unique_ptr<SoundBackend> backend_;
    std::chrono::steady_clock::time_point next_look_{};
};

} // namespace zelto
