#pragma once
// Plays the four key and error sounds without waiting. The user's own WAV
// files in the configuration directory come first, then the program's. No
// sound module or no sound server: silence.

#include <array>
#include <memory>

#include "core/platform.h"
#include "ui/platform/sound_backend.h"

namespace zelto {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    // Plays through backend from now on, with the sounds loaded into it.
    void start(std::unique_ptr<SoundBackend> backend);
    // The first sound loads the sound module, which reaches for the server on
    // a thread of its own: this returns at once whatever the server does.
    void play(Sound sound);

private:
    std::unique_ptr<SoundBackend> backend_;
    bool module_missing_ = false;
};

} // namespace zelto
