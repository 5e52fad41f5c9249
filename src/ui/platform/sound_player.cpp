#include "ui/platform/sound_player.h"

#include <QFileInfo>

#include "core/shell/sound_server_protocol.h"
#include "fileio/read_file.h"
#include "ui/base/data_files.h"
#include "ui/base/settings_store.h"
#include "ui/platform/server_sounds.h"

namespace zelto {

namespace {

constexpr std::array<const char*, 4> file_names = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};

QString sound_path(const char* name) {
    const QString own = windows_directory() + "/" + name;
    if (QFileInfo::exists(own)) return own;
    return data_file(QString("sounds/") + name);
}

// The local socket of the sound server (PulseAudio, or PipeWire speaking its
// protocol): the one PULSE_SERVER names, the user's own, or the system's.
// Empty when there is none to ask.
std::string sound_server_socket() {
    const QByteArray named = qgetenv("PULSE_SERVER");
    std::string socket =
        sound_server::local_socket(named.toStdString(), qgetenv("XDG_RUNTIME_DIR").toStdString());
    if (named.trimmed().isEmpty() && !fileio::exists(socket)) socket = "/run/pulse/native";
    return fileio::exists(socket) ? socket : std::string();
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
    const std::string socket = sound_server_socket();
    if (!socket.empty()) start(std::make_unique<ServerSounds>(socket));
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
