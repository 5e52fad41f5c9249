#include "ui/platform/sound_player.h"

#include <QFileInfo>

#include "ui/base/data_files.h"
#include "ui/base/modules.h"
#include "ui/base/settings_store.h"

namespace zelto {

namespace {

constexpr std::array<const char*, 4> file_names = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};

QString sound_path(const char* name) {
    const QString own = windows_directory() + "/" + name;
    if (QFileInfo::exists(own)) return own;
    return data_file(QString("sounds/") + name);
}

// Whether a sound server (PulseAudio, or PipeWire speaking its protocol) is
// there to be asked: the one named by PULSE_SERVER, or a socket where the
// servers put theirs. Without one the sound library is not worth its memory.
bool sound_server_present() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && QFileInfo::exists(runtime + "/pulse/native")) ||
           QFileInfo::exists("/run/pulse/native");
}

} // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::preload() {
    if (backend_) return;
    // A server that starts later is found by a later key; looked for at most
    // once a few seconds, since each look asks the file system.
    const auto now = std::chrono::steady_clock::now();
    if (now < next_look_) return;
    next_look_ = now + std::chrono::seconds(3);
    if (!sound_server_present()) return;
    if (const auto create = reinterpret_cast<CreateSoundBackend>(
            module_function("zelto_sound", create_sound_backend_symbol)))
        start(std::unique_ptr<SoundBackend>(create()));
}

void SoundPlayer::start(std::unique_ptr<SoundBackend> backend) {
    backend_ = std::move(backend);
    for (std::size_t i = 0; i < file_names.size(); ++i) {
        const QString path = sound_path(file_names[i]);
        if (!path.isEmpty()) backend_->load(static_cast<int>(i), path);
    }
}

void SoundPlayer::play(Sound sound) {
    if (!backend_) preload();
    if (backend_) backend_->play(static_cast<int>(sound));
}

} // namespace zelto
