#pragma once
// The interface of the sound module. The sound server's client library is
// loaded with that module once the first window is on screen, so it costs the
// start-up nothing, and a system without it runs the program silently.

#include <QString>

namespace zelto {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Prepares sound number index from a WAV file.
    virtual void load(int index, const QString& path) = 0;
    // Plays it without waiting, if it is ready; never blocks.
    virtual void play(int index) = 0;
};

// The module's one entry point.
using CreateSoundBackend = SoundBackend* (*)();
inline constexpr const char* create_sound_backend_symbol = "zelto_create_sound_backend";

} // namespace zelto
