#pragma once
// How the key sounds are played: through the desktop's sound server
// (ServerSounds), or whatever a test or a measurement puts in its place.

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

} // namespace zelto
