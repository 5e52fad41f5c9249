#include "ui/platform/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "ui/base/data_files.h"
#include "ui/base/settings_store.h"

namespace zelto {

namespace {

constexpr std::array<const char*, 4> file_names = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};

QString sound_path(const char* name) {
    const QString own = windows_directory() + "/" + name;
    if (QFileInfo::exists(own)) return own;
    return data_file(QString("sounds/") + name);
}

CreateSoundBackend find_module() {
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& dir : {app, app + "/../lib/zelto", QStringLiteral(ZELTO_PLUGIN_DIR)}) {
        QLibrary module(dir + "/zelto_sound");
        if (auto create =
                reinterpret_cast<CreateSoundBackend>(module.resolve(create_sound_backend_symbol)))
            return create;
    }
    return nullptr;
}

} // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::preload() {
    if (backend_) return;
    if (const CreateSoundBackend create = find_module())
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
    if (backend_) backend_->play(static_cast<int>(sound));
}

} // namespace zelto
