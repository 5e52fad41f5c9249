#pragma once
// The interface of the sound module. Qt Multimedia and the audio libraries
// under it are loaded with that module once the first window is on screen, so
// they cost the start-up nothing.

#include <QString>

namespace zelto {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Prepares sound number index from a WAV file.
    virtual void load(int index, const QString& path) = 0;
    // Plays it without waiting, if it is ready.
    virtual void play(int index) = 0;
};

// The module's one entry point.
using CreateSoundBackend = SoundBackend* (*)();
inline constexpr const char* create_sound_backend_symbol = "zelto_create_sound_backend";

} // namespace zelto
