// The sound module: the key sounds through the sound server's client library,
// loaded at the first sound.
#include <QtGlobal>

#include "ui/sound/pulse_sounds.h"

extern "C" Q_DECL_EXPORT zelto::SoundBackend* zelto_create_sound_backend() {
    return new zelto::PulseSounds;
}
