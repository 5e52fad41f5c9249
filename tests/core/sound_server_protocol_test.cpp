/*
 * Checks the sound-server client helpers against byte strings written out by hand. Command
 * builders must produce a 20-byte header whose first word is the payload length, followed by typed
 * values. Sample data must be split into frames of at most data_frame_limit bytes on a channel,
 * and FrameReader must rebuild replies from a stream cut at any point, refusing that feed and
 * every later one after a bad frame. Error codes map to text, and local_socket picks a Unix socket
 * path from a server string or the runtime directory.
 */
#include "core/shell/sound_server_protocol.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto::sound_server {
namespace {

// Bytes written as the protocol is usually shown: hexadecimal digits (spaces
// ignored) for numbers and types, 'quoted' text for strings, without their
// closing zero unless written.
Bytes bytes(const std::string& spelled) {
    Bytes out;
    // Reads one token at a time: a space is skipped, a quote starts text copied up to the next
    // quote, and anything else is read as exactly two hex digits giving one byte.
    for (std::size_t at = 0; at < spelled.size();) {
        const char c = spelled[at];
        if (c == ' ') {
            ++at;
        } else if (c == '\'') {
            // The closing quote must be present; the quotes are not copied, and a string's
            // terminating zero comes only from an explicit 00 written after it.
            const std::size_t end = spelled.find('\'', at + 1);
            out.insert(out.end(), spelled.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                       spelled.begin() + static_cast<std::ptrdiff_t>(end));
            at = end + 1;
        } else {
            // Two characters per byte, so every number must be spelled with an even count of
            // digits; 00000008 gives the four bytes 00 00 00 08.
            out.push_back(static_cast<std::uint8_t>(std::stoi(spelled.substr(at, 2), nullptr, 16)));
            at += 2;
        }
    }
    return out;
}

// A command frame around payload.
Bytes command_frame(const Bytes& payload) {
    // Five 32-bit header words; the second, ffffffff, marks a command frame, and the first is
    // overwritten below with the payload length.
    Bytes out = bytes("00000000 ffffffff 00000000 00000000 00000000");
    const auto length = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

WaveSound format(int channels, int rate, int bits) {
    WaveSound sound;
    sound.channels = channels;
    sound.sample_rate = rate;
    sound.bits_per_sample = bits;
    return sound;
}

TEST(SoundServerProtocol, CommandsAreTaggedValuesInACommandFrame) {
    std::array<std::uint8_t, cookie_length> cookie;
    cookie.fill(0xAB);
    // Each value is a type byte and then its content; the first number is the command code, the
    // second the tag passed as the first argument (1 here), and the cookie follows a type byte and
    // a length word.
    Bytes auth_payload = bytes("4c 00000008  4c 00000001  4c 00000020  78 00000100");
    auth_payload.insert(auth_payload.end(), cookie.begin(), cookie.end());
    EXPECT_EQ(auth(1, cookie), command_frame(auth_payload));

    // A property list: each entry is a key string, then a length-prefixed value; 'Zelto' plus its
    // zero is 6 bytes, written both as a number and as the value's length.
    EXPECT_EQ(set_client_name(2, {{"application.name", "Zelto"}}),
              command_frame(bytes("4c 00000009  4c 00000002  50"
                                  "74 'application.name' 00  4c 00000006  78 00000006 'Zelto' 00"
                                  "4e")));

    // The sample rate 44100 is written as 0000ac44, and the 8 passed as a length is the last
    // number before the property list.
    EXPECT_EQ(
        create_upload_stream(3, "zelto-key", format(1, 44100, 16), 8, {{"media.role", "event"}}),
        command_frame(bytes("4c 0000000f  4c 00000003  74 'zelto-key' 00"
                            "61 03 01 0000ac44  6d 01 00  4c 00000008"
                            "50  74 'media.role' 00  4c 00000006  78 00000006 'event' 00  4e")));
    // 8-bit stereo: unsigned samples, left and right.
    EXPECT_EQ(create_upload_stream(4, "s", format(2, 8000, 8), 2, {}),
              command_frame(bytes("4c 0000000f  4c 00000004  74 's' 00"
                                  "61 00 02 00001f40  6d 02 01 02  4c 00000002  50 4e")));

    EXPECT_EQ(finish_upload_stream(5, 9),
              command_frame(bytes("4c 00000011  4c 00000005  4c 00000009")));

    // Any sink's index, the default sink, the server's own volume.
    EXPECT_EQ(play_sample(6, "zelto-error", {}),
              command_frame(bytes("4c 00000012  4c 00000006  4c ffffffff  4e  4c ffffffff"
                                  "74 'zelto-error' 00  50 4e")));
}

TEST(SoundServerProtocol, SamplesTravelInFramesOfTheirChannel) {
    // Ten bytes past the limit force a second, short frame, and i*7 gives the positions different
    // byte values.
    Bytes samples(data_frame_limit + 10);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<SampleFrame> frames = sample_frames(5, samples);
    ASSERT_EQ(frames.size(), 2u);
    // The first header word is the frame's byte count, 00010000 being data_frame_limit, and the
    // second is the channel, 5.
    EXPECT_EQ(frames[0].header, bytes("00010000 00000005 00000000 00000000 00000000"));
    // The frames point into the caller's buffer, so the samples must outlive them.
    EXPECT_EQ(frames[0].samples.data(), samples.data());
    EXPECT_EQ(frames[0].samples.size(), data_frame_limit);
    EXPECT_EQ(frames[1].header, bytes("0000000a 00000005 00000000 00000000 00000000"));
    EXPECT_EQ(frames[1].samples.data(), samples.data() + data_frame_limit);
    EXPECT_EQ(frames[1].samples.size(), 10u);

    // No samples give no frames, not even an empty one.
    EXPECT_TRUE(sample_frames(5, {}).empty());
}

TEST(SoundServerProtocol, MessagesAreReadWhateverTheyAreCutInto) {
    // A reply, a data frame on channel 0 carrying two bytes, an error reply, and a reply whose
    // numbers are followed by a string.
    Bytes stream = command_frame(bytes("4c 00000002  4c 00000001  4c 80000023"));
    const Bytes data = bytes("00000002 00000000 00000000 00000000 00000000  1234");
    stream.insert(stream.end(), data.begin(), data.end());
    const Bytes error = command_frame(bytes("4c 00000000  4c 00000002  4c 00000001"));
    stream.insert(stream.end(), error.begin(), error.end());
    // A reply with more than numbers: its numbers, up to the first other value.
    const Bytes mixed = command_frame(bytes("4c 00000002  4c 00000003  4c 00000007  74 'x' 00"));
    stream.insert(stream.end(), mixed.begin(), mixed.end());

    // Pieces of one byte, seven bytes and the whole stream must yield the same messages, so the
    // reader has to keep partial frames between feeds.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        FrameReader reader;
        std::vector<Message> messages;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const std::size_t end = std::min(stream.size(), at + piece);
            ASSERT_TRUE(reader.feed(std::span(stream.data() + at, end - at)));
            // next() is drained after every feed, since one feed can complete several messages or
            // none.
            while (auto message = reader.next())
                messages.push_back(*message);
        }
        SCOPED_TRACE(piece);
        ASSERT_EQ(messages.size(), 3u); // the data frame is passed over
        EXPECT_EQ(messages[0].command, 2u);
        EXPECT_EQ(messages[0].tag, 1u);
        EXPECT_EQ(messages[0].numbers, std::vector<std::uint32_t>{0x80000023u});
        EXPECT_EQ(messages[1].command, 0u);
        EXPECT_EQ(messages[1].numbers, std::vector<std::uint32_t>{1u});
        EXPECT_EQ(messages[2].tag, 3u);
        EXPECT_EQ(messages[2].numbers, std::vector<std::uint32_t>{7u});
    }
}

TEST(SoundServerProtocol, ABrokenStreamStaysBroken) {
    // A frame longer than any the server sends.
    FrameReader too_long;
    // Length 01000001 is one past the largest allowed, so the reader refuses at the header, before
    // any payload arrives.
    EXPECT_FALSE(too_long.feed(bytes("01000001 ffffffff 00000000 00000000 00000000")));
    EXPECT_FALSE(too_long.feed(command_frame(bytes("4c 00000002  4c 00000001"))));
    EXPECT_FALSE(too_long.next());

    // A command frame without a command and a tag.
    for (const Bytes& payload :
         {Bytes{}, bytes("4c 00000002"), bytes("74 'x' 00"), bytes("4c 00000002 4c 0000")}) {
        FrameReader reader;
        EXPECT_FALSE(reader.feed(command_frame(payload)));
        EXPECT_FALSE(reader.next());
    }

    // The largest frame allowed is waited for, not refused.
    FrameReader largest;
    // Exactly 01000000 passes the check; the reader then waits for the payload, so next() stays
    // empty.
    EXPECT_TRUE(largest.feed(bytes("01000000 00000001 00000000 00000000 00000000")));
    EXPECT_FALSE(largest.next());
}

TEST(SoundServerProtocol, ErrorCodesReadAsText) {
    // Known codes have fixed text, and an unknown one such as 27 falls back to "error" and its
    // number.
    EXPECT_EQ(error_text(1), "access denied");
    EXPECT_EQ(error_text(5), "no such entity");
    EXPECT_EQ(error_text(26), "device or resource busy");
    EXPECT_EQ(error_text(27), "error 27");
}

TEST(SoundServerProtocol, TheLocalSocketIsTheNamedOneOrTheUsers) {
    struct Case {
        std::string server, runtime, socket;
    };
    // A blank server uses the runtime directory plus /pulse/native, or nothing without one;
    // otherwise the first unix: entry or bare absolute path in the space-separated list is used
    // after any braced prefix, and tcp entries, host names and relative paths give no socket.
    const std::vector<Case> cases = {
        {"", "/run/user/1000", "/run/user/1000/pulse/native"},
        {"  ", "/run/user/1000", "/run/user/1000/pulse/native"},
        {"", "", ""},
        {"unix:/tmp/pulse.sock", "/run/user/1000", "/tmp/pulse.sock"},
        {"/tmp/bare", "", "/tmp/bare"},
        {"tcp:host:4713 unix:/tmp/second", "/run/user/1000", "/tmp/second"},
        {"{0123abcd}unix:/tmp/machine", "", "/tmp/machine"},
        {"{broken unix:/tmp/after", "", "/tmp/after"},
        {"tcp:host:4713", "/run/user/1000", ""},
        {"otherhost", "/run/user/1000", ""},
        {"unix:relative", "/run/user/1000", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(local_socket(c.server, c.runtime), c.socket) << "'" << c.server << "'";
}

} // namespace
} // namespace zelto::sound_server
