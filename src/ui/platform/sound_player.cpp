/*
 * Plays four sounds by index through a SoundBackend that the first play loads from the zelto_sound
 * module on a worker thread. The loader leaves its backend in loaded_ and posts take_backend to
 * receiver_'s thread. take_backend joins the loader, takes the backend and plays the sounds asked
 * for in the meantime. start installs a given backend instead of loading the module.
 */
#include "ui/platform/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/base/data_files.h"
#include "ui/base/modules.h"
#include "ui/base/settings_store.h"

namespace zelto {

namespace {

// Position is the sound's index: load gets i and play gets static_cast<int>(sound), so this order
// must follow the Sound values.
constexpr std::array<const char*, 4> file_names = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};
constexpr std::size_t early_limit = 4;

QString sound_path(const char* name) {
    const QString own = windows_directory() + "/" + name;
    if (QFileInfo::exists(own)) return own;
    return data_file(QString("sounds/") + name);
}

std::array<QString, 4> sound_paths() {
    std::array<QString, 4> paths;
    for (std::size_t i = 0; i < file_names.size(); ++i)
        paths[i] = sound_path(file_names[i]);
    return paths;
}

// Paths that came back empty, found in neither place, are not loaded.
void load_sounds(SoundBackend& backend, const std::array<QString, 4>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (!paths[i].isEmpty()) backend.load(static_cast<int>(i), paths[i]);
}

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    // Joined before receiver_ goes, so no loader is left running that still refers to this player.
    if (loader_.joinable()) loader_.join();
    receiver_.reset();
}

void SoundPlayer::start(std::unique_ptr<SoundBackend> backend) {
    if (loader_.joinable()) loader_.join();
    receiver_.reset(); // the loader's word, if any, is not waited for
    backend_ = std::move(backend);
    load_sounds(*backend_, sound_paths());
    module_ = Module::ready;
}

void SoundPlayer::play(Sound sound) {
    if (module_ == Module::ready) return backend_->play(static_cast<int>(sound));
    if (module_ == Module::missing) return;
    // Queued even before the load starts, so the first sound is not lost; with the limit of 4, a
    // fifth press while loading is dropped.
    if (early_.size() < early_limit) early_.push_back(sound);
    if (module_ == Module::loading) return;
    module_ = Module::loading;
    const std::array<QString, 4> paths = sound_paths();
    // The modules are looked for beside the program: its folder is known here,
    // before the loader asks for it.
    QCoreApplication::applicationDirPath();
    receiver_ = std::make_unique<QObject>();
    loader_ = std::thread([this, paths] {
        std::unique_ptr<SoundBackend> backend;
        if (const auto create = reinterpret_cast<CreateSoundBackend>(
                module_function("zelto_sound", create_sound_backend_symbol))) {
            backend.reset(create());
            load_sounds(*backend, paths);
        }
        loaded_ = std::move(backend); // taken once the thread is joined
        // Queued on receiver_, which was created on the calling thread, so take_backend runs
        // there; once receiver_ is deleted the call is dropped.
        QMetaObject::invokeMethod(
            receiver_.get(), [this] { take_backend(); }, Qt::QueuedConnection);
    });
}

void SoundPlayer::take_backend() {
    loader_.join();
    backend_ = std::move(loaded_);
    // A module that is not there now will not come: looked for once.
    module_ = backend_ ? Module::ready : Module::missing;
    if (backend_)
        for (const Sound sound : early_)
            backend_->play(static_cast<int>(sound));
    early_.clear();
    // Nothing is queued after this: play returns before reaching early_ once the state is ready or
    // missing.
    early_.shrink_to_fit();
}

} // namespace zelto
