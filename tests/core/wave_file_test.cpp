/*
 * Tests read_wave_file against WAVE files built byte by byte in memory: put_u16 and put_u32 write
 * little-endian fields, chunk wraps a body under a four-letter id with its length and pad byte,
 * and format_chunk and riff build the format chunk and the outer RIFF/WAVE container around chunks
 * in any order. Accepted files are checked for channels, rate, bits and the sample bytes kept. A
 * table of malformed files is checked for the exact error text and for getting no samples back.
 * Every prefix of a good file must be refused, and the program's own sounds must read as 16-bit
 * mono at 44100 Hz.
 */
#include "core/shell/wave_file.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits, low byte first; the casts drop anything higher, so 0x12345 gives 0x45,
// 0x23.
void put_u16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Little-endian 32 bits: 8000 (0x1F40) becomes 40 1F 00 00.
void put_u32(Bytes& out, std::uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

// The stated length counts only the body; an odd body gets one zero pad byte after it, so a 5-byte
// body takes 8 + 5 + 1 = 14 bytes.
Bytes chunk(const std::string& id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    put_u32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

// Defaults make plain 16-bit mono PCM (tag 1) at 8000 Hz, so each case sets only the fields it
// changes.
struct Format {
    std::uint32_t tag = 1, channels = 1, rate = 8000, bits = 16;
    std::uint32_t block_align = 0; // 0: the one channels and bits give
};

Bytes format_chunk(const Format& f) {
    // Block align defaults to bytes per frame, and the byte rate is the rate times that: stereo
    // 16-bit gives 2 * 16 / 8 = 4, so 44100 Hz gives 176400 bytes a second.
    const std::uint32_t align = f.block_align ? f.block_align : f.channels * f.bits / 8;
    Bytes body;
    put_u16(body, f.tag);
    put_u16(body, f.channels);
    put_u32(body, f.rate);
    put_u32(body, f.rate * align);
    put_u16(body, align);
    put_u16(body, f.bits);
    return chunk("fmt ", body);
}

// The chunks follow "WAVE" in the order given, so a test can misorder them; riff({}) is a bare
// 12-byte header.
Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    return chunk("RIFF", body);
}

// Six bytes make three 16-bit mono frames, six 8-bit mono frames, three 8-bit stereo frames, or
// one and a half 16-bit stereo frames.
const Bytes samples{0x01, 0x80, 0xFF, 0x7F, 0x00, 0x00};

TEST(WaveFile, ReadsEachPlayedFormatWithItsSamples) {
    struct Case {
        Format format;
        Bytes expected;
    };
    // Only 16-bit stereo loses bytes: its 4-byte frames fit once into 6 bytes, so the trailing 2
    // bytes are dropped.
    const Case cases[] = {
        {{.channels = 1, .rate = 8000, .bits = 16}, samples},
        {{.channels = 2, .rate = 44100, .bits = 16}, {0x01, 0x80, 0xFF, 0x7F}},
        {{.channels = 1, .rate = 22050, .bits = 8}, samples},
        {{.channels = 2, .rate = 48000, .bits = 8}, samples},
    };
    for (const Case& c : cases) {
        const WaveRead read =
            read_wave_file(riff({format_chunk(c.format), chunk("data", samples)}));
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.sound.channels, static_cast<int>(c.format.channels));
        EXPECT_EQ(read.sound.sample_rate, static_cast<int>(c.format.rate));
        EXPECT_EQ(read.sound.bits_per_sample, static_cast<int>(c.format.bits));
        EXPECT_EQ(read.sound.samples, c.expected) << "whole frames only";
    }
}

TEST(WaveFile, SkipsOtherChunksAndTheirPadBytes) {
    // The 5-byte body gets a pad byte, so the reader must step 14 bytes, not 13, to reach the
    // format chunk.
    const Bytes list = chunk("LIST", {'I', 'N', 'F', 'O', 'x'}); // odd: padded
    Bytes file = riff({list, format_chunk({}), chunk("fact", {1, 0, 0, 0}), chunk("data", samples),
                       chunk("cue ", {0, 0, 0, 0})});
    // These bytes lie past the RIFF length, so they must be ignored rather than read as a chunk.
    file.insert(file.end(), {'j', 'u', 'n', 'k'}); // after the RIFF chunk
    const WaveRead read = read_wave_file(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.sound.samples, samples);
}

TEST(WaveFile, AnEmptyDataChunkIsSilence) {
    // A data chunk of length 0 is accepted; compare the "no data" case, where the chunk is absent
    // and the file is refused.
    const WaveRead read = read_wave_file(riff({format_chunk({}), chunk("data", {})}));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.sound.samples.empty());
}

struct Refused {
    const char* name;
    Bytes file;
    std::string error;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const Refused& r) {
    return out << r.name;
}

Bytes cut(Bytes file, std::size_t length) {
    file.resize(length);
    return file;
}

// Overwrites bytes 4 to 7, the RIFF length field, low byte first; the file keeps its real size.
Bytes with_riff_length(Bytes file, std::uint32_t length) {
    for (int i = 0; i < 4; ++i)
        file[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    return file;
}

// 12-byte header + 24-byte format chunk + 14-byte data chunk = 50 bytes, with a RIFF length of 42.
const Bytes good = riff({format_chunk({}), chunk("data", samples)});

// "header cut" keeps 10 of the 12 header bytes. A RIFF length of 3 cannot even hold "WAVE". With
// good.size() - 9 = 41, the RIFF length is one byte short of its chunks while the file is whole,
// so the data chunk crosses the RIFF end instead of the file end. "frame size" states 4 bytes a
// frame where mono 16-bit makes 2.
const Refused refused[] = {
    {"empty", {}, "not a RIFF WAVE file"},
    {"header cut", cut(good, 10), "not a RIFF WAVE file"},
    {"not RIFF", chunk("RIFX", {'W', 'A', 'V', 'E'}), "not a RIFF WAVE file"},
    {"not WAVE", chunk("RIFF", {'A', 'V', 'I', ' '}), "not a RIFF WAVE file"},
    {"file cut", cut(good, good.size() - 1), "the file is cut short"},
    {"RIFF length too small", with_riff_length(good, 3), "the file is cut short"},
    {"RIFF length huge", with_riff_length(good, 0xFFFFFFFF), "the file is cut short"},
    {"chunk past RIFF", with_riff_length(good, static_cast<std::uint32_t>(good.size() - 9)),
     "a chunk is cut short"},
    {"no chunks", riff({}), "the file has no format"},
    {"no data", riff({format_chunk({})}), "the file has no samples"},
    {"data first", riff({chunk("data", samples), format_chunk({})}),
     "the samples come before their format"},
    {"two formats", riff({format_chunk({}), format_chunk({}), chunk("data", samples)}),
     "the file has two format chunks"},
    {"short format", riff({chunk("fmt ", {1, 0, 1, 0}), chunk("data", samples)}),
     "the format chunk is too short"},
    {"compressed", riff({format_chunk({.tag = 2}), chunk("data", samples)}),
     "the samples are not plain PCM"},
    {"extensible", riff({format_chunk({.tag = 0xFFFE}), chunk("data", samples)}),
     "the samples are not plain PCM"},
    {"no channels", riff({format_chunk({.channels = 0}), chunk("data", samples)}),
     "only mono and stereo are played"},
    {"six channels", riff({format_chunk({.channels = 6}), chunk("data", samples)}),
     "only mono and stereo are played"},
    {"24-bit", riff({format_chunk({.bits = 24}), chunk("data", samples)}),
     "only 8-bit and 16-bit samples are played"},
    {"rate 0", riff({format_chunk({.rate = 0}), chunk("data", samples)}),
     "the sample rate is out of range"},
    {"rate too high", riff({format_chunk({.rate = wave_rate_limit + 1}), chunk("data", samples)}),
     "the sample rate is out of range"},
    {"frame size", riff({format_chunk({.block_align = 4}), chunk("data", samples)}),
     "the frame size does not match the format"},
};

class WaveFileRefuses : public testing::TestWithParam<Refused> {};

TEST_P(WaveFileRefuses, WithItsReason) {
    const WaveRead read = read_wave_file(GetParam().file);
    EXPECT_EQ(read.error, GetParam().error);
    // A refusal must return no samples at all, not part of them.
    EXPECT_TRUE(read.sound.samples.empty());
}

// gtest names take only letters, digits and underscores, so "RIFF length too small" becomes
// "RIFF_length_too_small".
INSTANTIATE_TEST_SUITE_P(Malformed, WaveFileRefuses, testing::ValuesIn(refused),
                         [](const testing::TestParamInfo<Refused>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Every prefix of a good file is refused, also when its RIFF length was
// written for the prefix, so that the chunks themselves are found cut; the
// sanitizer build catches a read beyond the bytes.
TEST(WaveFile, RefusesEveryTruncation) {
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes prefix = cut(good, length);
        EXPECT_FALSE(read_wave_file(prefix).ok()) << length;
        // Below 12 bytes there is no whole header to rewrite. From 12 on, the RIFF length is set
        // to what remains after the first 8 bytes (30 bytes gives 22), so the refusal must come
        // from a cut chunk inside it.
        if (length < 12) continue;
        const auto riff_length = static_cast<std::uint32_t>(length - 8);
        EXPECT_FALSE(read_wave_file(with_riff_length(prefix, riff_length)).ok()) << length;
    }
}

TEST(WaveFile, ReadsTheProgramsSounds) {
    for (const char* name : {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"}) {
        // The folder comes from ZELTO_SOUNDS_DIR; the file is read in binary so no byte is
        // translated.
        std::ifstream in(std::string(ZELTO_SOUNDS_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const WaveRead read = read_wave_file(file);
        ASSERT_TRUE(read.ok()) << name << ": " << read.error;
        EXPECT_EQ(read.sound.channels, 1) << name;
        EXPECT_EQ(read.sound.bits_per_sample, 16) << name;
        EXPECT_EQ(read.sound.sample_rate, 44100) << name;
        // A plain 44-byte header: the samples are the rest of the file.
        EXPECT_EQ(read.sound.samples.size(), file.size() - 44) << name;
    }
}

} // namespace
} // namespace zelto
