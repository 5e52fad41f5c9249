// The sound module: plays the key sounds through Qt Multimedia.
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <memory>

#include "ui/platform/sound_backend.h"

namespace {

class SoundEffects : public zelto::SoundBackend {
public:
    void load(int index, const QString& path) override {
        if (index < 0 || index >= static_cast<int>(effects_.size())) return;
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
        effects_[static_cast<std::size_t>(index)] = std::move(effect);
    }
    void play(int index) override {
        if (index < 0 || index >= static_cast<int>(effects_.size())) return;
        auto& effect = effects_[static_cast<std::size_t>(index)];
        if (effect && effect->status() == QSoundEffect::Ready) effect->play();
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, 4> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT zelto::SoundBackend* zelto_create_sound_backend() {
    return new SoundEffects;
}
