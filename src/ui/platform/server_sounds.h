#pragma once
// The key sounds through the desktop's sound server (PulseAudio, or PipeWire
// speaking its protocol) on its local socket. Each sound is uploaded once into
// the server's sample cache when the server is reached; a key then only asks
// the server to play it, a few dozen bytes written without waiting, and the
// server mixes it at once at the desktop's event volume. The answers are read
// as they come, by the event loop. No server, or one that fails: silence,
// said once on the error output, and another attempt at a key a few seconds
// later.

#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/shell/sound_server_protocol.h"
#include "core/shell/wave_file.h"
#include "ui/platform/sound_backend.h"

class QSocketNotifier;

namespace zelto {

class ServerSounds : public SoundBackend {
public:
    // socket: the path of the server's local socket; retry: the pause after
    // a failed attempt before a key tries again.
    explicit ServerSounds(std::string socket,
                          std::chrono::milliseconds retry = std::chrono::seconds(5));
    ~ServerSounds() override;
    ServerSounds(const ServerSounds&) = delete;
    ServerSounds& operator=(const ServerSounds&) = delete;

    void load(int index, const QString& path) override;
    void play(int index) override;

private:
    enum class Link { closed, authorizing, naming, ready };
    // A request whose answer is awaited.
    struct Awaited {
        std::uint32_t tag = 0;
        sound_server::Command command{};
        std::size_t index = 0; // the sound, for an upload
    };

    void connect_now();
    // Uploads the next sound the server lacks, one at a time.
    void upload_next();
    // Writes what the socket takes now and queues the rest.
    void send(std::span<const std::uint8_t> bytes);
    // Writes what the queue holds, as far as the socket takes it.
    void flush();
    // Writes as much of bytes as the socket takes now, and says how much; a
    // socket that fails ends the connection.
    std::size_t write_now(std::span<const std::uint8_t> bytes);
    void receive();
    void answer(const sound_server::Message& message);
    void fail(const std::string& why);
    void drop_connection();
    std::uint32_t next_tag();

    std::string socket_;
    std::chrono::milliseconds retry_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> reader_;
    std::unique_ptr<QSocketNotifier> writer_;
    Link link_ = Link::closed;
    std::uint32_t tag_ = 0;
    std::vector<Awaited> awaited_;
    sound_server::FrameReader frames_;
    sound_server::Bytes out_;
    std::size_t sent_ = 0;
    // The files, read when the server is to have them.
    std::array<QString, 4> paths_;
    std::array<bool, 4> cached_{};
    std::array<bool, 4> refused_{};
    // The sound on its way to the server, and its samples until they are sent.
    std::optional<std::size_t> uploading_;
    WaveSound upload_;
    std::chrono::steady_clock::time_point next_attempt_{};
    bool reported_ = false;
};

} // namespace zelto
