// The sound module: plays the key sounds from the sound server's sample cache.
// Each sound is uploaded once, when the server is reached; a key then only
// asks the server to play it, so nothing is decoded, streamed or waited for on
// the window's thread, and the server mixes it at once. The connection lives
// on a thread of its own. No server: silence, said once on the error output,
// and another attempt at the next key a little later.
#include <pulse/pulseaudio.h>

#include <QtGlobal>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>

#include "core/shell/wave_file.h"
#include "fileio/read_file.h"
#include "ui/platform/sound_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

// The names the sounds have in the server's cache: another Zelto running
// replaces them with its own, which are the same files.
constexpr std::array<const char*, 4> sample_names = {"zelto-digit", "zelto-key", "zelto-yes",
                                                     "zelto-error"};
// Key sounds are short: a bigger file is not one, and is not read.
constexpr std::size_t file_limit = 4 << 20;
constexpr auto retry_interval = std::chrono::seconds(5);

pa_proplist* event_properties() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zelto");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "zelto");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    return properties;
}

class ServerSounds : public zelto::SoundBackend {
public:
    ServerSounds();
    ~ServerSounds() override;
    ServerSounds(const ServerSounds&) = delete;
    ServerSounds& operator=(const ServerSounds&) = delete;

    void load(int index, const QString& path) override;
    void play(int index) override;

private:
    struct Upload {
        ServerSounds* owner = nullptr;
        std::size_t index = 0;
        pa_stream* stream = nullptr;
    };

    // These run on the connection's thread, or with it locked.
    static void connect_now(pa_mainloop_api*, void* self);
    static void context_changed(pa_context* context, void* self);
    static void upload_changed(pa_stream* stream, void* upload);
    void connect();
    void upload(std::size_t index);
    void end_upload(Upload& slot, bool cached);
    void drop_connection();
    void report(const char* what);

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    std::array<zelto::WaveSound, 4> sounds_;
    std::array<Upload, 4> uploads_;
    std::array<bool, 4> cached_{};
    Clock::time_point next_attempt_;
    bool reported_ = false;
};

ServerSounds::ServerSounds()
    : loop_(pa_threaded_mainloop_new()), next_attempt_(Clock::now() + retry_interval) {
    for (std::size_t i = 0; i < uploads_.size(); ++i)
        uploads_[i] = {this, i, nullptr};
    if (!loop_) return;
    pa_threaded_mainloop_set_name(loop_, "zelto-sound");
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    pa_threaded_mainloop_lock(loop_);
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(loop_), connect_now, this);
    pa_threaded_mainloop_unlock(loop_);
}

ServerSounds::~ServerSounds() {
    if (!loop_) return;
    pa_threaded_mainloop_stop(loop_);
    drop_connection();
    pa_threaded_mainloop_free(loop_);
}

void ServerSounds::load(int index, const QString& path) {
    if (index < 0 || index >= static_cast<int>(sounds_.size())) return;
    // Only a regular file, and no more of it than a key sound can be: a
    // device's size says nothing of what it would give.
    const zelto::fileio::FileRead file =
        zelto::fileio::read_file(path.toLocal8Bit().toStdString(), file_limit);
    if (!file.ok()) {
        qWarning("zelto: the sound %s cannot be read: %s", qPrintable(path),
                 zelto::fileio::describe(file.error).c_str());
        return;
    }
    zelto::WaveRead read = zelto::read_wave_file(file.bytes);
    if (!read.ok()) {
        qWarning("zelto: the sound %s is not played: %s", qPrintable(path), read.error.c_str());
        return;
    }
    if (!loop_) return;
    const auto at = static_cast<std::size_t>(index);
    pa_threaded_mainloop_lock(loop_);
    sounds_[at] = std::move(read.sound);
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) upload(at);
    pa_threaded_mainloop_unlock(loop_);
}

void ServerSounds::play(int index) {
    if (!loop_ || index < 0 || index >= static_cast<int>(sounds_.size())) return;
    const auto at = static_cast<std::size_t>(index);
    pa_threaded_mainloop_lock(loop_);
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY && cached_[at]) {
        // The server chooses the volume: the desktop's event sound volume.
        if (pa_operation* played = pa_context_play_sample(context_, sample_names[at], nullptr,
                                                          PA_VOLUME_INVALID, nullptr, nullptr))
            pa_operation_unref(played);
    } else if (!PA_CONTEXT_IS_GOOD(state) && Clock::now() >= next_attempt_) {
        // The server went away or was never there: try again, on its thread.
        next_attempt_ = Clock::now() + retry_interval;
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(loop_), connect_now, this);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void ServerSounds::connect_now(pa_mainloop_api*, void* self) {
    static_cast<ServerSounds*>(self)->connect();
}

void ServerSounds::connect() {
    drop_connection();
    next_attempt_ = Clock::now() + retry_interval;
    pa_proplist* properties = event_properties();
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Zelto", properties);
    pa_proplist_free(properties);
    if (!context_) return report("no sound server library context");
    pa_context_set_state_callback(context_, context_changed, this);
    // A calculator does not start a sound server of its own for a key click.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        report(pa_strerror(pa_context_errno(context_)));
}

void ServerSounds::context_changed(pa_context* context, void* self) {
    auto& sounds = *static_cast<ServerSounds*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        for (std::size_t i = 0; i < sounds.sounds_.size(); ++i)
            sounds.upload(i);
        break;
    case PA_CONTEXT_FAILED: sounds.report(pa_strerror(pa_context_errno(context))); break;
    default: break;
    }
}

void ServerSounds::upload(std::size_t index) {
    const zelto::WaveSound& sound = sounds_[index];
    Upload& slot = uploads_[index];
    if (sound.samples.empty() || slot.stream) return;
    const pa_sample_spec format = {.format =
                                       sound.bits_per_sample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                   .rate = static_cast<std::uint32_t>(sound.sample_rate),
                                   .channels = static_cast<std::uint8_t>(sound.channels)};
    pa_proplist* properties = event_properties();
    slot.stream =
        pa_stream_new_with_proplist(context_, sample_names[index], &format, nullptr, properties);
    pa_proplist_free(properties);
    if (!slot.stream) return;
    pa_stream_set_state_callback(slot.stream, upload_changed, &slot);
    if (pa_stream_connect_upload(slot.stream, sound.samples.size()) < 0) {
        pa_stream_unref(slot.stream);
        slot.stream = nullptr;
    }
}

void ServerSounds::upload_changed(pa_stream* stream, void* upload) {
    auto& slot = *static_cast<Upload*>(upload);
    const auto& samples = slot.owner->sounds_[slot.index].samples;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (pa_stream_write(stream, samples.data(), samples.size(), nullptr, 0, PA_SEEK_RELATIVE) ==
                0 &&
            pa_stream_finish_upload(stream) == 0)
            break;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        slot.owner->end_upload(slot, false);
        break;
    case PA_STREAM_TERMINATED: // the server holds the sound now
        slot.owner->end_upload(slot, true);
        break;
    case PA_STREAM_FAILED: slot.owner->end_upload(slot, false); break;
    default: break;
    }
}

void ServerSounds::end_upload(Upload& slot, bool cached) {
    cached_[slot.index] = cached;
    if (!slot.stream) return;
    pa_stream_set_state_callback(slot.stream, nullptr, nullptr);
    pa_stream_unref(slot.stream);
    slot.stream = nullptr;
}

void ServerSounds::drop_connection() {
    for (Upload& slot : uploads_)
        end_upload(slot, false);
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void ServerSounds::report(const char* what) {
    if (reported_) return;
    reported_ = true;
    qWarning("zelto: no sound server, the keys are silent: %s", what);
}

} // namespace

extern "C" Q_DECL_EXPORT zelto::SoundBackend* zelto_create_sound_backend() {
    return new ServerSounds;
}
