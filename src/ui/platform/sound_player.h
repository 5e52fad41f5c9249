#pragma once
// Plays the four key and error sounds without waiting. The user's own WAV
// files in the configuration directory come first, then the program's. No
// sound module or no sound server: silence.

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "core/platform.h"
#include "ui/platform/sound_backend.h"

namespace zelto {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays through backend from now on, with the sounds loaded into it, in
    // place of the module: for tests.
    void start(std::unique_ptr<SoundBackend> backend);
    // The first sound has the sound module loaded, and the sounds read, on a
    // thread of their own: the key does not wait for the library to load, and
    // its sound plays once the module is there. The module reaches for the
    // server on its own thread: this returns at once whatever the server does.
    void play(Sound sound);

private:
    enum class Module { not_loaded, loading, missing, ready };
    // On the window's thread, once the loader is done.
    void take_backend();

    Module module_ = Module::not_loaded;
    std::unique_ptr<SoundBackend> backend_;
    // Sounds asked for while the module loads; a few at most.
    std::vector<Sound> early_;
    std::thread loader_;
    // The loader's result, taken once it is joined.
    std::unique_ptr<SoundBackend> loaded_;
    // Receives the loader's word on the window's thread; gone with the player.
    std::unique_ptr<QObject> receiver_;
};

} // namespace zelto
