#pragma once
// What the key sounds need of the desktop's sound server (PulseAudio, or
// PipeWire speaking the same protocol) on its local socket: authenticate, name
// the client, upload each sound once into the server's sample cache and ask
// the server to play it from there. Pure functions over bytes; the host owns
// the socket.
//
// Every message is a frame: five big-endian 32-bit words (payload length,
// channel, offset high and low, flags) and the payload. Commands and replies
// travel on the command channel as tagged values (a type byte, then the value,
// numbers big-endian); a sound's samples travel on the channel the server
// gave its upload.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/shell/wave_file.h"

namespace zelto::sound_server {

using Bytes = std::vector<std::uint8_t>;

enum class Command : std::uint32_t {
    error = 0,
    reply = 2,
    auth = 8,
    set_client_name = 9,
    create_upload_stream = 15,
    finish_upload_stream = 17,
    play_sample = 18,
};

// The protocol version asked for: proplists (13) and the server's own volume
// for events (15) are all the sounds need; shared memory is not offered, so
// the samples travel on the socket.
constexpr std::uint32_t protocol_version = 32;
constexpr std::uint32_t lowest_version = 15;
constexpr std::size_t cookie_length = 256;
constexpr std::size_t frame_header_length = 20;
// The largest frame accepted from the server; bigger is a broken stream.
constexpr std::uint32_t frame_limit = 16u << 20;
// Samples are sent in frames of at most this many bytes.
constexpr std::size_t data_frame_limit = 64u << 10;

// Text properties of the client, an upload or a playback: key, value.
using Properties = std::vector<std::pair<std::string, std::string>>;

Bytes auth(std::uint32_t tag, std::span<const std::uint8_t, cookie_length> cookie);
Bytes set_client_name(std::uint32_t tag, const Properties& client);
// A sound's format must be one read_wave_file accepts; length is its bytes.
Bytes create_upload_stream(std::uint32_t tag, std::string_view name, const WaveSound& format,
                           std::uint32_t length, const Properties& sample);
Bytes finish_upload_stream(std::uint32_t tag, std::uint32_t channel);
// Plays a cached sound on the default sink at the server's own event volume.
Bytes play_sample(std::uint32_t tag, std::string_view name, const Properties& playback);
// The frames that carry samples on channel: each a header and its part of
// the samples, which are not copied.
struct SampleFrame {
    Bytes header;
    std::span<const std::uint8_t> samples;
};
std::vector<SampleFrame> sample_frames(std::uint32_t channel,
                                       std::span<const std::uint8_t> samples);

// A command, reply or error from the server: its command, its tag and the
// 32-bit numbers that follow them (the server's version, an upload's channel,
// an error's code), up to the first value of another type.
struct Message {
    std::uint32_t command = 0;
    std::uint32_t tag = 0;
    std::vector<std::uint32_t> numbers;
};

// Splits the bytes received into frames; a frame on the command channel comes
// out as a Message, other frames are passed over.
class FrameReader {
public:
    // Takes the bytes as they came; false once the stream is broken (a frame
    // too long, or a command that is not one), and from then on.
    bool feed(std::span<const std::uint8_t> bytes);
    // The next whole message received, if any.
    std::optional<Message> next();

private:
    Bytes pending_;
    std::deque<Message> messages_;
    bool broken_ = false;
};

// The server's error code as a short English text, for the error output.
std::string error_text(std::uint32_t code);

// The local socket of the sound server: the first unix: (or bare) path in
// PULSE_SERVER when it is set, otherwise pulse/native in the runtime folder.
// Empty when PULSE_SERVER names only servers on other machines, or there is
// no runtime folder.
std::string local_socket(std::string_view pulse_server, std::string_view runtime_dir);

} // namespace zelto::sound_server
