#pragma once
// Plays the four key and error sounds without waiting. The user's own WAV
// files in the configuration directory come first, then the program's.

#include <QObject>

#include <array>

#include "core/platform.h"

class QSoundEffect;

namespace zelto {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    // Loads the sounds; called once the first window is on screen.
    void preload();
    // Plays a sound if it is loaded; silent otherwise.
    void play(Sound sound);

private:
    std::array<QSoundEffect*, 4> effects_{};
};

} // namespace zelto
