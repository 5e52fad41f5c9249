#include "ui/platform/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "ui/platform/data_files.h"
#include "ui/shell/settings_store.h"

namespace zelto {

namespace {
constexpr std::array<const char*, 4> file_names = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};

QString sound_path(const char* name) {
    const QString own = windows_directory() + "/" + name;
    if (QFileInfo::exists(own)) return own;
    return data_file(QString("sounds/") + name);
}
} // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::preload() {
    for (std::size_t i = 0; i < file_names.size(); ++i) {
        if (effects_[i]) continue;
        const QString path = sound_path(file_names[i]);
        if (path.isEmpty()) continue;
        effects_[i] = new QSoundEffect(this);
        effects_[i]->setSource(QUrl::fromLocalFile(path));
    }
}

void SoundPlayer::play(Sound sound) {
    auto* effect = effects_[static_cast<std::size_t>(sound)];
    if (effect && effect->status() == QSoundEffect::Ready) effect->play();
}

} // namespace zelto
