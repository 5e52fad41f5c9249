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

} // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::start(std::unique_ptr<SoundBackend> backend) {
    backend_ = std::move(backend);
    for (std::size_t i = 0; i < file_names.size(); ++i) {
        const QString path = sound_path(file_names[i]);
        if (!path.isEmpty()) backend_->load(static_cast<int>(i), path);
    }
}

void SoundPlayer::play(Sound sound) {
    if (!backend_ && !module_missing_) {
        // A module that is not there now will not come: looked for once.
        const auto create = reinterpret_cast<CreateSoundBackend>(
            module_function("zelto_sound", create_sound_backend_symbol));
        if (create)
            start(std::unique_ptr<SoundBackend>(create()));
        else
            module_missing_ = true;
    }
    if (backend_) backend_->play(static_cast<int>(sound));
}

} // namespace zelto
