#pragma once
// The key sounds through the sound server's client library (PulseAudio's, which
// PipeWire's server speaks too): the server named by the user's client.conf or
// PULSE_SERVER, local or over the network. Each sound is uploaded once into the
// server's sample cache when the server is reached; a key then only asks the
// server to play it by name, and the server mixes it at once at the desktop's
// event volume.
//
// The library runs on a thread of its own. A key never takes its lock: play()
// counts the request in an atomic counter and wakes that thread through an
// eventfd, so no server, a server that hangs, floods or talks nonsense costs a
// key nothing. Every wait for the server is bounded: what is not answered in
// time ends the connection, and a key after the pause tries again, so a server
// started later is found. What waits is bounded too: a few requests a sound,
// a few plays on their way.

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "core/shell/wave_file.h"
#include "ui/platform/sound_backend.h"

struct pa_context;
struct pa_io_event;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace zelto {

class PulseSounds : public SoundBackend {
public:
    struct Limits {
        // How long the server has to answer anything before it is left.
        std::chrono::milliseconds answer = std::chrono::seconds(3);
        // The pause after a lost or failed connection before a key tries again.
        std::chrono::milliseconds retry = std::chrono::seconds(5);
    };
    // Keys of one sound waiting for the library's thread, beyond which they
    // are silent.
    static constexpr unsigned waiting_limit = 4;
    // Plays sent whose answer has not come, beyond which keys are silent.
    static constexpr unsigned flight_limit = 16;

    // What happened so far, for tests and measurements.
    struct Counters {
        unsigned attempts = 0; // connections begun
        unsigned uploaded = 0; // sounds the server took into its cache
        unsigned sent = 0;     // plays sent
        unsigned answered = 0; // plays the server answered
        unsigned dropped = 0;  // keys left silent while the server was not ready or behind
        unsigned waiting = 0;  // keys waiting for the thread now
        unsigned in_flight = 0;
        bool ready = false; // connected, with the sounds in the cache
    };

    PulseSounds();
    explicit PulseSounds(Limits limits);
    ~PulseSounds() override;
    PulseSounds(const PulseSounds&) = delete;
    PulseSounds& operator=(const PulseSounds&) = delete;

    void load(int index, const QString& path) override;
    void play(int index) override;
    Counters counters() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Upload {
        PulseSounds* owner = nullptr;
        std::size_t index = 0;
        pa_stream* stream = nullptr;
    };

    void wake();
    // These run on the library's thread, or with it locked.
    static void context_changed(pa_context* context, void* self);
    static void upload_changed(pa_stream* stream, void* upload);
    static void play_answered(pa_context* context, int success, void* self);
    static void watchdog_fired(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
    void serve();
    void connect();
    void upload(std::size_t index);
    void end_upload(Upload& slot, bool cached);
    void send_play(std::size_t index);
    // A request was sent; idle: nothing was awaited before it. The watchdog
    // leaves a server that answers nothing for the answer limit.
    void await(bool idle);
    void arm_watchdog();
    bool awaiting() const;
    void heard();
    void update_ready();
    void drop_connection();
    void report(const char* what);

    Limits limits_;
    int wake_fd_ = -1;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_io_event* wake_event_ = nullptr;

    // Keys that wait for the thread, per sound: the one thing a key touches.
    std::array<std::atomic<unsigned>, 4> waiting_{};
    std::atomic<unsigned> dropped_{0};

    // The sounds as read; load() and the thread share them.
    mutable std::mutex sounds_mutex_;
    std::array<WaveSound, 4> sounds_;

    // The thread's own.
    pa_context* context_ = nullptr;
    pa_time_event* watchdog_ = nullptr;
    std::array<Upload, 4> uploads_;
    std::array<bool, 4> cached_{};
    std::array<bool, 4> refused_{};
    // When a key asked for a sound not yet in the cache: played when it
    // arrives, if that is soon.
    std::array<Clock::time_point, 4> wanted_at_{};
    Clock::time_point last_heard_{};
    Clock::time_point next_attempt_{};
    unsigned in_flight_ = 0;
    bool reported_ = false;

    // Counted by the thread, read by anyone.
    std::atomic<unsigned> attempts_{0};
    std::atomic<unsigned> uploaded_{0};
    std::atomic<unsigned> sent_{0};
    std::atomic<unsigned> answered_{0};
    std::atomic<unsigned> in_flight_seen_{0};
    std::atomic<bool> ready_{false};
};

} // namespace zelto
