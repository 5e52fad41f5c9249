/*
 * Plays the key sounds from the PulseAudio sample cache on a threaded mainloop. load() stores a
 * read wave under sounds_mutex_ and wakes the loop thread; play() only raises a per-sound atomic
 * count and writes to the eventfd. On the loop thread, serve() connects when due, turns counts
 * into play requests for cached sounds, and starts uploads. context_changed and upload_changed
 * move each sound into the cache, and end_upload then plays a key that came shortly before. A
 * watchdog drops a connection that stops answering, and drop_connection clears every
 * per-connection field so the next key after the retry pause connects again.
 */
#include "ui/sound/pulse_sounds.h"

#include <pulse/pulseaudio.h>

#include <QtGlobal>

#include <algorithm>
#include <optional>

#include <sys/eventfd.h>
#include <unistd.h>

#include "fileio/read_file.h"

namespace zelto {

namespace {

// The names the sounds have in the server's cache: another Zelto running
// replaces them with its own, which are the same files.
constexpr std::array<const char*, 4> sample_names = {"zelto-digit", "zelto-key", "zelto-yes",
                                                     "zelto-error"};
// Key sounds are short: a bigger file is not one, and is not read.
constexpr std::size_t file_limit = 4 << 20;
// A key that came before its sound reached the cache is heard when it arrives
// this soon after the key, and not later.
constexpr auto late_limit = std::chrono::milliseconds(500);

// Returns a new list that the caller frees; given a name, it also carries the media name and event
// id.
pa_proplist* event_properties(const char* name = nullptr) {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zelto");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "zelto");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    // A sound in the cache names itself too: some servers file it by these.
    if (name) {
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name);
        pa_proplist_sets(properties, PA_PROP_EVENT_ID, name);
    }
    return properties;
}

// A key sound's file, read and checked; why not is said on the error output.
std::optional<WaveSound> read_sound(const QString& path) {
    // Only a regular file, and no more of it than a key sound can be: a
    // device's size says nothing of what it would give.
    const fileio::FileRead file = fileio::read_file(path.toLocal8Bit().toStdString(), file_limit);
    if (!file.ok()) {
        qWarning("zelto: the sound %s cannot be read: %s", qPrintable(path),
                 fileio::describe(file.error).c_str());
        return std::nullopt;
    }
    WaveRead read = read_wave_file(file.bytes);
    if (!read.ok()) {
        qWarning("zelto: the sound %s is not played: %s", qPrintable(path), read.error.c_str());
        return std::nullopt;
    }
    return std::move(read.sound);
}

} // namespace

PulseSounds::PulseSounds() : PulseSounds(Limits{}) {}

PulseSounds::PulseSounds(Limits limits) : limits_(limits) {
    // Each slot carries its owner and index because upload_changed receives only the slot pointer.
    for (std::size_t i = 0; i < uploads_.size(); ++i)
        uploads_[i] = {this, i, nullptr};
    // Nonblocking, so wake() never waits; the callback's read returns the summed count at once.
    wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // When this fails loop_ stays null and play() returns at once, so every key is silent.
    if (wake_fd_ < 0 || !(loop_ = pa_threaded_mainloop_new())) {
        report("no event loop");
        return;
    }
    pa_threaded_mainloop_set_name(loop_, "zelto-sound");
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    wake_event_ = api->io_new(
        api, wake_fd_, PA_IO_EVENT_INPUT,
        [](pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
            std::uint64_t count = 0;
            // Reading resets the eventfd count to zero; unread, the descriptor would stay readable
            // and the loop would call back again and again.
            [[maybe_unused]] const ssize_t got = ::read(fd, &count, sizeof count);
            static_cast<PulseSounds*>(self)->serve();
        },
        this);
    // The thread never ran here; loop_ back at null makes play() and the destructor skip the loop.
    if (!wake_event_ || pa_threaded_mainloop_start(loop_) < 0) {
        if (wake_event_) api->io_free(wake_event_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        report("no event loop");
    }
}

PulseSounds::~PulseSounds() {
    if (loop_) {
        // Under the lock no callback runs while the connection and io event go; the lock is
        // released before stopping the thread, which waits for it to end.
        pa_threaded_mainloop_lock(loop_);
        drop_connection();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        api->io_free(wake_event_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }
    if (wake_fd_ >= 0) ::close(wake_fd_);
}

void PulseSounds::load(int index, const QString& path) {
    if (index < 0 || index >= static_cast<int>(sounds_.size())) return;
    std::optional<WaveSound> sound = read_sound(path);
    // An unreadable file keeps whatever sound the slot held before.
    if (!sound) return;
    {
        const std::lock_guard lock(sounds_mutex_);
        sounds_[static_cast<std::size_t>(index)] = std::move(*sound);
    }
    // serve() then connects if none exists and the retry pause is over, or uploads this sound on a
    // ready connection.
    wake(); // the first sound reaches for the server
}

void PulseSounds::play(int index) {
    if (!loop_ || index < 0 || index >= static_cast<int>(waiting_.size())) return;
    std::atomic<unsigned>& waiting = waiting_[static_cast<std::size_t>(index)];
    unsigned now = waiting.load(std::memory_order_relaxed);
    // Counts the key only while fewer than waiting_limit wait: a fifth key before the thread
    // serves this sound is dropped.
    do {
        if (now >= waiting_limit) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    } while (!waiting.compare_exchange_weak(now, now + 1, std::memory_order_relaxed));
    wake();
}

PulseSounds::Counters PulseSounds::counters() const {
    // Each field is read on its own, so the snapshot need not be from one instant.
    Counters counters;
    counters.attempts = attempts_.load();
    counters.uploaded = uploaded_.load();
    counters.sent = sent_.load();
    counters.answered = answered_.load();
    counters.dropped = dropped_.load();
    for (const std::atomic<unsigned>& waiting : waiting_)
        counters.waiting += waiting.load();
    counters.in_flight = in_flight_seen_.load();
    counters.ready = ready_.load();
    return counters;
}

void PulseSounds::wake() {
    // An eventfd's write does not block: it only adds to a counter.
    const std::uint64_t one = 1;
    // Many wakes before the thread runs add up to one readable count and one serve().
    [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

// Runs on the loop thread from the eventfd callback, with the loop lock held.
void PulseSounds::serve() {
    const Clock::time_point now = Clock::now();
    if (!context_ && now >= next_attempt_) connect();
    const bool ready = context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        // Takes every waiting key of the sound at once. Example: three keys during an upload keep
        // one in wanted_at_ and add two to dropped_.
        const unsigned keys = waiting_[i].exchange(0);
        if (keys == 0) continue;
        if (ready && cached_[i]) {
            for (unsigned k = 0; k < keys; ++k)
                send_play(i);
        } else if (context_) { // on its way: heard when the sound is in the cache
            wanted_at_[i] = now;
            dropped_.fetch_add(keys - 1);
        } else {
            dropped_.fetch_add(keys);
        }
    }
    if (ready)
        for (std::size_t i = 0; i < uploads_.size(); ++i)
            upload(i); // a sound loaded after the connection was made
}

void PulseSounds::connect() {
    // Set first, so a connection that fails at once is not tried again before the retry pause.
    next_attempt_ = Clock::now() + limits_.retry;
    attempts_.fetch_add(1);
    pa_proplist* properties = event_properties();
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Zelto", properties);
    pa_proplist_free(properties);
    // With context_ null, the next try waits for next_attempt_.
    if (!context_) return report("no client context");
    pa_context_set_state_callback(context_, context_changed, this);
    const bool idle = !awaiting();
    // A calculator does not start a sound server of its own for a key click.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        report(pa_strerror(pa_context_errno(context_)));
        // drop_connection also restarts the retry pause.
        return drop_connection();
    }
    await(idle);
}

void PulseSounds::context_changed(pa_context* context, void* self) {
    auto& sounds = *static_cast<PulseSounds*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // Uploads begin here, so sounds loaded before the connection are cached without a key.
        sounds.reported_ = false; // a later loss is said again, once
        sounds.heard();
        for (std::size_t i = 0; i < sounds.uploads_.size(); ++i)
            sounds.upload(i);
        sounds.update_ready();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        sounds.report(pa_strerror(pa_context_errno(context)));
        // Not in the library's own call: the context goes once it has returned.
        pa_mainloop_api_once(
            pa_threaded_mainloop_get_api(sounds.loop_),
            [](pa_mainloop_api*, void* self) {
                auto& owner = *static_cast<PulseSounds*>(self);
                // The check is needed because the destructor or the watchdog may already have
                // dropped the context before this runs.
                if (owner.context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(owner.context_)))
                    owner.drop_connection();
            },
            self);
        break;
    // Every intermediate state counts as an answer for the watchdog.
    default: sounds.heard(); break;
    }
}

void PulseSounds::upload(std::size_t index) {
    Upload& slot = uploads_[index];
    if (!context_ || cached_[index] || refused_[index] || slot.stream) return;
    pa_sample_spec format{};
    std::size_t bytes = 0;
    {
        // Only the format and byte count are taken now; the bytes are written once the stream is
        // ready.
        const std::lock_guard lock(sounds_mutex_);
        const WaveSound& sound = sounds_[index];
        if (sound.samples.empty()) return;
        // 8-bit samples are unsigned and wider ones 16-bit signed little-endian, as in WAV files.
        format.format = sound.bits_per_sample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        format.rate = static_cast<std::uint32_t>(sound.sample_rate);
        format.channels = static_cast<std::uint8_t>(sound.channels);
        bytes = sound.samples.size();
    }
    pa_proplist* properties = event_properties(sample_names[index]);
    pa_stream* stream =
        pa_stream_new_with_proplist(context_, sample_names[index], &format, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream) {
        // Refused sounds are not tried again on this connection; drop_connection clears refused_.
        refused_[index] = true;
        return;
    }
    const bool idle = !awaiting();
    // The callback is set before connecting so no state change is missed.
    pa_stream_set_state_callback(stream, upload_changed, &slot);
    if (pa_stream_connect_upload(stream, bytes) < 0) {
        // Cleared before the unref so the released stream cannot call back into this slot.
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        refused_[index] = true;
        return;
    }
    // A non-null stream marks the upload in progress: it blocks a second upload, counts for
    // awaiting() and keeps ready_ false.
    slot.stream = stream;
    await(idle);
    update_ready();
}

void PulseSounds::upload_changed(pa_stream* stream, void* upload) {
    auto& slot = *static_cast<Upload*>(upload);
    PulseSounds& owner = *slot.owner;
    switch (pa_stream_get_state(stream)) {
    // The whole sound goes in one write; finishing the upload makes the server end the stream,
    // which then reports TERMINATED.
    case PA_STREAM_READY: {
        owner.heard();
        int written = -1;
        {
            const std::lock_guard lock(owner.sounds_mutex_);
            const std::vector<std::uint8_t>& samples = owner.sounds_[slot.index].samples;
            written = pa_stream_write(stream, samples.data(), samples.size(), nullptr, 0,
                                      PA_SEEK_RELATIVE);
        }
        if (written == 0 && pa_stream_finish_upload(stream) == 0) break;
        owner.end_upload(slot, false);
        break;
    }
    case PA_STREAM_TERMINATED: // the server holds the sound now
        owner.heard();
        owner.end_upload(slot, true);
        break;
    case PA_STREAM_FAILED:
        // One sound the server would not take; the others play. A connection
        // lost is said once, by the context.
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(pa_stream_get_context(stream))))
            qWarning("zelto: the sound server did not take the sound %s: %s",
                     sample_names[slot.index],
                     pa_strerror(pa_context_errno(pa_stream_get_context(stream))));
        owner.end_upload(slot, false);
        break;
    default: break;
    }
}

// The sound ends cached or refused for this connection, and wanted_at_ is cleared either way.
void PulseSounds::end_upload(Upload& slot, bool cached) {
    if (slot.stream) {
        pa_stream_set_state_callback(slot.stream, nullptr, nullptr);
        pa_stream_unref(slot.stream);
        slot.stream = nullptr;
    }
    const std::size_t index = slot.index;
    cached_[index] = cached;
    refused_[index] = !cached;
    if (cached) {
        uploaded_.fetch_add(1);
        // A zero time point means no key waited. Example: key at t, cached at t+300 ms, plays;
        // cached at t+600 ms, stays silent.
        if (wanted_at_[index] != Clock::time_point{} &&
            Clock::now() - wanted_at_[index] <= late_limit)
            send_play(index);
    }
    wanted_at_[index] = {};
    update_ready();
}

void PulseSounds::send_play(std::size_t index) {
    // Sends are capped at flight_limit (16) unanswered plays; play_answered frees a place.
    if (!context_ || in_flight_ >= flight_limit) {
        dropped_.fetch_add(1);
        return;
    }
    const bool idle = !awaiting();
    // The server chooses the volume: the desktop's event sound volume.
    pa_operation* played = pa_context_play_sample(context_, sample_names[index], nullptr,
                                                  PA_VOLUME_INVALID, play_answered, this);
    if (!played) {
        dropped_.fetch_add(1);
        return;
    }
    // Only this reference is dropped; the answer still comes through play_answered.
    pa_operation_unref(played);
    ++in_flight_;
    // Mirrors in_flight_ for counters() on other threads.
    in_flight_seen_.store(in_flight_);
    sent_.fetch_add(1);
    await(idle);
}

void PulseSounds::play_answered(pa_context* context, int, void* self) {
    auto& sounds = *static_cast<PulseSounds*>(self);
    // Answers from an earlier, dropped context, or after the count was reset, are ignored; the
    // success flag is not looked at.
    if (context != sounds.context_ || sounds.in_flight_ == 0) return;
    --sounds.in_flight_;
    sounds.in_flight_seen_.store(sounds.in_flight_);
    sounds.answered_.fetch_add(1);
    sounds.heard();
}

// True while connecting, with plays unanswered, or with an upload running: anything the server
// still owes an answer to.
bool PulseSounds::awaiting() const {
    if (!context_) return false;
    if (pa_context_get_state(context_) != PA_CONTEXT_READY || in_flight_ > 0) return true;
    for (const Upload& slot : uploads_)
        if (slot.stream) return true;
    return false;
}

void PulseSounds::await(bool idle) {
    // The clock starts at the first request of a quiet connection; any answer
    // winds it back.
    if (idle) last_heard_ = Clock::now();
    arm_watchdog();
}

void PulseSounds::heard() {
    last_heard_ = Clock::now();
}

void PulseSounds::arm_watchdog() {
    // One timer at a time; it is set only while something is awaited.
    if (watchdog_ || !awaiting()) return;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        last_heard_ + limits_.answer - Clock::now());
    timeval at{};
    pa_gettimeofday(&at);
    pa_timeval_add(&at, static_cast<pa_usec_t>(std::max<std::int64_t>(left.count(), 0)));
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    watchdog_ = api->time_new(api, &at, watchdog_fired, this);
}

void PulseSounds::watchdog_fired(pa_mainloop_api* api, pa_time_event* event, const timeval*,
                                 void* self) {
    auto& sounds = *static_cast<PulseSounds*>(self);
    // The timer fires once; freeing it here lets arm_watchdog set a new one.
    api->time_free(event);
    sounds.watchdog_ = nullptr;
    if (!sounds.awaiting()) return;
    if (Clock::now() - sounds.last_heard_ >= sounds.limits_.answer) {
        sounds.report("the sound server does not answer");
        sounds.drop_connection();
        return;
    }
    // An answer came since arming, so the timer is set again for what remains.
    sounds.arm_watchdog();
}

void PulseSounds::update_ready() {
    // Refused sounds do not hold ready_ back; only uploads still running do.
    ready_.store(context_ && pa_context_get_state(context_) == PA_CONTEXT_READY &&
                 std::none_of(uploads_.begin(), uploads_.end(),
                              [](const Upload& slot) { return slot.stream; }));
}

void PulseSounds::drop_connection() {
    // Callbacks are cleared before each unref so nothing calls back into the state being cleared,
    // and the context's before disconnecting, so its termination neither reports nor schedules a
    // second drop.
    if (watchdog_) {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        api->time_free(watchdog_);
        watchdog_ = nullptr;
    }
    for (Upload& slot : uploads_) {
        if (!slot.stream) continue;
        pa_stream_set_state_callback(slot.stream, nullptr, nullptr);
        pa_stream_unref(slot.stream);
        slot.stream = nullptr;
    }
    // A new server holds none of these sounds, so every cache mark starts over.
    cached_.fill(false);
    refused_.fill(false);
    wanted_at_.fill({});
    in_flight_ = 0;
    in_flight_seen_.store(0);
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    ready_.store(false);
    // The next attempt waits for a key after the pause.
    next_attempt_ = Clock::now() + limits_.retry;
}

void PulseSounds::report(const char* what) {
    // One warning until a connection is ready again, since context_changed clears reported_;
    // retries do not repeat it.
    if (reported_) return;
    reported_ = true;
    qWarning("zelto: no sound server, the keys are silent: %s", what);
}

} // namespace zelto
