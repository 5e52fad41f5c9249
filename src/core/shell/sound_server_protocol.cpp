/*
 * Builds a sound client's commands and parses the server's replies, all as big-endian frames with
 * a five-word header. Each command goes through CommandWriter, which reserves room for the header,
 * appends tagged values and fills in the header in done(). Sample data is sent separately by
 * sample_frames, in chunks of capped size on an upload channel. FrameReader accumulates incoming
 * bytes, cuts them into frames and queues the numbers of control frames as Message values for
 * next(). local_socket picks the Unix socket path from a server list or the runtime directory.
 */
#include "core/shell/sound_server_protocol.h"

#include <algorithm>
#include <array>

namespace zelto::sound_server {

namespace {

// Frames on this all-ones channel carry commands and replies; any other channel number carries
// stream data.
constexpr std::uint32_t command_channel = 0xFFFFFFFFu;
constexpr std::uint32_t no_index = 0xFFFFFFFFu;
constexpr std::uint32_t server_volume = 0xFFFFFFFFu; // the server chooses

// The value types used here.
constexpr std::uint8_t tag_string = 't';
constexpr std::uint8_t tag_no_string = 'N';
constexpr std::uint8_t tag_number = 'L';
constexpr std::uint8_t tag_sample_spec = 'a';
constexpr std::uint8_t tag_bytes = 'x';
constexpr std::uint8_t tag_channel_map = 'm';
constexpr std::uint8_t tag_properties = 'P';

constexpr std::uint8_t format_u8 = 0;
constexpr std::uint8_t format_s16le = 3;
constexpr std::uint8_t position_mono = 0;
constexpr std::uint8_t position_front_left = 1;
constexpr std::uint8_t position_front_right = 2;

void put_u32(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

std::uint32_t get_u32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The header is five big-endian words: payload length, channel, a zero 64-bit offset in two
// halves, and zero flags.
void put_frame_header(Bytes& out, std::uint32_t length, std::uint32_t channel) {
    put_u32(out, length);
    put_u32(out, channel);
    put_u32(out, 0); // offset, high
    put_u32(out, 0); // offset, low
    put_u32(out, 0); // flags: the data follows what came before
}

// A command being written: its frame header is filled in when it is done.
class CommandWriter {
public:
    // The header bytes are left as zeros here and overwritten by done(), which only then knows the
    // payload length.
    CommandWriter(Command command, std::uint32_t tag) {
        bytes_.resize(frame_header_length);
        number(static_cast<std::uint32_t>(command));
        number(tag);
    }
    void number(std::uint32_t value) {
        bytes_.push_back(tag_number);
        put_u32(bytes_, value);
    }
    void text(std::string_view value) {
        bytes_.push_back(tag_string);
        bytes_.insert(bytes_.end(), value.begin(), value.end());
        bytes_.push_back(0);
    }
    void no_text() { bytes_.push_back(tag_no_string); }
    void raw(std::span<const std::uint8_t> value) {
        bytes_.push_back(tag_bytes);
        put_u32(bytes_, static_cast<std::uint32_t>(value.size()));
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }
    // Each value is stored with its closing zero, as the server keeps text
    // properties.
    void properties(const Properties& list) {
        // For each entry: the key as a tagged string, the value's length including its zero as a
        // number, then the same length as raw bytes followed by the value and its zero; the
        // no-string tag ends the list. Example: "abc" is sent with length 4.
        bytes_.push_back(tag_properties);
        for (const auto& [key, value] : list) {
            text(key);
            number(static_cast<std::uint32_t>(value.size() + 1));
            bytes_.push_back(tag_bytes);
            put_u32(bytes_, static_cast<std::uint32_t>(value.size() + 1));
            bytes_.insert(bytes_.end(), value.begin(), value.end());
            bytes_.push_back(0);
        }
        no_text();
    }
    void format(const WaveSound& sound) {
        const auto channels = static_cast<std::uint8_t>(sound.channels);
        bytes_.push_back(tag_sample_spec);
        // Any bit depth other than 8 is sent as signed 16-bit little-endian.
        bytes_.push_back(sound.bits_per_sample == 8 ? format_u8 : format_s16le);
        bytes_.push_back(channels);
        put_u32(bytes_, static_cast<std::uint32_t>(sound.sample_rate));
        bytes_.push_back(tag_channel_map);
        bytes_.push_back(channels);
        // The channel map gives the channel count, then the positions: mono for a single channel,
        // front left and front right otherwise.
        if (channels == 1) {
            bytes_.push_back(position_mono);
        } else {
            bytes_.push_back(position_front_left);
            bytes_.push_back(position_front_right);
        }
    }
    // Rvalue-qualified, so the writer must be moved from and is not used afterwards; the length
    // written into the header leaves out the header itself.
    Bytes done() && {
        Bytes header;
        put_frame_header(header, static_cast<std::uint32_t>(bytes_.size() - frame_header_length),
                         command_channel);
        std::copy(header.begin(), header.end(), bytes_.begin());
        return std::move(bytes_);
    }

private:
    Bytes bytes_;
};

// Reads a command payload: its command, tag and leading numbers.
std::optional<Message> read_message(std::span<const std::uint8_t> payload) {
    std::vector<std::uint32_t> numbers;
    // Only leading number values are taken, five bytes each (tag and word). Reading stops at the
    // first other tag or when fewer than five bytes are left, so any later values in a reply are
    // ignored.
    for (std::size_t at = 0; at + 5 <= payload.size() && payload[at] == tag_number; at += 5)
        numbers.push_back(get_u32(payload, at + 1));
    // Command and tag are required; with fewer than two leading numbers the frame is unreadable.
    if (numbers.size() < 2) return std::nullopt;
    return Message{numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}};
}

} // namespace

Bytes auth(std::uint32_t tag, std::span<const std::uint8_t, cookie_length> cookie) {
    CommandWriter command(Command::auth, tag);
    command.number(protocol_version);
    command.raw(cookie);
    return std::move(command).done();
}

Bytes set_client_name(std::uint32_t tag, const Properties& client) {
    CommandWriter command(Command::set_client_name, tag);
    command.properties(client);
    return std::move(command).done();
}

Bytes create_upload_stream(std::uint32_t tag, std::string_view name, const WaveSound& format,
                           std::uint32_t length, const Properties& sample) {
    CommandWriter command(Command::create_upload_stream, tag);
    command.text(name);
    command.format(format);
    command.number(length);
    command.properties(sample);
    return std::move(command).done();
}

Bytes finish_upload_stream(std::uint32_t tag, std::uint32_t channel) {
    CommandWriter command(Command::finish_upload_stream, tag);
    command.number(channel);
    return std::move(command).done();
}

Bytes play_sample(std::uint32_t tag, std::string_view name, const Properties& playback) {
    CommandWriter command(Command::play_sample, tag);
    command.number(no_index);
    command.no_text(); // the default sink
    command.number(server_volume);
    command.text(name);
    command.properties(playback);
    return std::move(command).done();
}

std::vector<SampleFrame> sample_frames(std::uint32_t channel,
                                       std::span<const std::uint8_t> samples) {
    std::vector<SampleFrame> frames;
    while (!samples.empty()) {
        // Each frame carries at most data_frame_limit bytes: 2.5 limits' worth of samples gives
        // frames of one limit, one limit and half a limit. No samples give no frames.
        const std::size_t length = std::min(samples.size(), data_frame_limit);
        SampleFrame& frame = frames.emplace_back();
        put_frame_header(frame.header, static_cast<std::uint32_t>(length), channel);
        frame.samples = samples.first(length);
        samples = samples.subspan(length);
    }
    return frames;
}

bool FrameReader::feed(std::span<const std::uint8_t> bytes) {
    // After a frame that was too long or unreadable, every later feed is refused.
    if (broken_) return false;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    std::size_t read = 0;
    for (;;) {
        const std::span<const std::uint8_t> left(pending_.data() + read, pending_.size() - read);
        // A partial header or payload stays in pending_ for the next feed.
        if (left.size() < frame_header_length) break;
        const std::uint32_t length = get_u32(left, 0);
        // The length is checked before waiting for the payload, so a bad length cannot make
        // pending_ grow without bound.
        if (length > frame_limit) {
            broken_ = true;
            return false;
        }
        if (left.size() < frame_header_length + length) break;
        // Frames on stream channels are consumed and skipped; only control frames become messages.
        if (get_u32(left, 4) == command_channel) {
            std::optional<Message> message =
                read_message(left.subspan(frame_header_length, length));
            if (!message) {
                broken_ = true;
                return false;
            }
            messages_.push_back(std::move(*message));
        }
        read += frame_header_length + length;
    }
    // Keep only what is not read yet.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(read));
    return true;
}

std::optional<Message> FrameReader::next() {
    // Messages come out in the order their frames arrived.
    if (messages_.empty()) return std::nullopt;
    Message message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

std::string error_text(std::uint32_t code) {
    static constexpr std::array<const char*, 27> texts = {
        "OK",
        "access denied",
        "unknown command",
        "invalid argument",
        "entity exists",
        "no such entity",
        "connection refused",
        "protocol error",
        "timeout",
        "no authentication key",
        "internal error",
        "connection terminated",
        "entity killed",
        "invalid server",
        "module initialization failed",
        "bad state",
        "no data",
        "incompatible protocol version",
        "too large",
        "not supported",
        "unknown error code",
        "no such extension",
        "obsolete functionality",
        "missing implementation",
        "client forked",
        "input/output error",
        "device or resource busy",
    };
    // The code indexes the table directly: 0 gives "OK", 26 gives the last text, and 27 or more
    // gives "error 27" and so on.
    if (code < texts.size()) return texts[code];
    return "error " + std::to_string(code);
}

std::string local_socket(std::string_view pulse_server, std::string_view runtime_dir) {
    constexpr std::string_view blanks = " \t\n";
    // A server list that is empty or holds only blanks falls back to the socket under the runtime
    // directory. With no runtime directory either, the empty result means no local socket.
    if (pulse_server.find_first_not_of(blanks) == std::string_view::npos) {
        if (runtime_dir.empty()) return {};
        return std::string(runtime_dir) + "/pulse/native";
    }
    std::size_t at = 0;
    while ((at = pulse_server.find_first_not_of(blanks, at)) != std::string_view::npos) {
        // find_first_of returns npos for the last entry; the min turns that into the list's end.
        const std::size_t end =
            std::min(pulse_server.find_first_of(blanks, at), pulse_server.size());
        std::string_view entry = pulse_server.substr(at, end - at);
        at = end;
        // "{machine}" names the machine an entry is meant for; it is not
        // checked: a socket that does not answer only means silence.
        if (entry.starts_with('{')) {
            const std::size_t close = entry.find('}');
            // An entry whose brace is not closed is skipped.
            if (close == std::string_view::npos) continue;
            entry.remove_prefix(close + 1);
        }
        if (entry.starts_with("unix:")) entry.remove_prefix(5);
        // Only absolute paths count, with or without unix:, and the first one wins; other entries
        // are passed over, so "tcp:box unix:/tmp/s" gives "/tmp/s".
        if (entry.starts_with('/')) return std::string(entry);
    }
    return {};
}

} // namespace zelto::sound_server
