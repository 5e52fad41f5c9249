#pragma once
// How the key sounds are played: the interface of the sound module, which
// brings the sound server's client library with it. The module is loaded at the
// first sound, so the start-up does not pay for it, and a system without it
// runs the program silently. Tests and measurements put their own in its place.

#include <QString>

namespace zelto {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Prepares sound number index from a WAV file, read once, here.
    virtual void load(int index, const QString& path) = 0;
    // Plays it without waiting, if it is ready; never blocks, never sleeps,
    // never waits for the server, whatever state the server is in.
    virtual void play(int index) = 0;
};

// The module's one entry point.
using CreateSoundBackend = SoundBackend* (*)();
inline constexpr const char* create_sound_backend_symbol = "zelto_create_sound_backend";

} // namespace zelto
