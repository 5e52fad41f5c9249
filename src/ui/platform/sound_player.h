#pragma once
// Plays the four key and error sounds without waiting. The user's own WAV
// files in the configuration directory come first, then the program's. No
// sound module or no audio device: silence.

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
    // Loads the sound module and the sounds once a sound server is there;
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
