/*
 * Checks the RIFF header and narrows the file to the chunk list after "WAVE", then walks those
 * chunks in order. A "fmt " chunk fills the sound's channels, rate and sample size. The first
 * "data" chunk after it copies the whole frames and ends the read. Each step reports its failure
 * through WaveRead's error text and stops at the first one, so ok() alone tells the caller whether
 * sound is usable.
 */
#include "core/shell/wave_file.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelto {

namespace {

constexpr std::size_t chunk_header_length = 8;
constexpr std::size_t format_length = 16;
constexpr int pcm_format = 1;

// Little-endian with no bounds check: the caller must make sure at + 1 lies inside bytes.
std::uint32_t read_u16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t read_u32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return read_u16(bytes, at) | read_u16(bytes, at + 2) << 16;
}

// Compares id.size() bytes from at without checking the length; both callers first make sure the
// header bytes are there.
bool has_id(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id) {
    return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Fills the sound's format from a "fmt " chunk body, or says what is wrong.
std::string read_format(std::span<const std::uint8_t> body, WaveSound& sound) {
    if (body.size() < format_length) return "the format chunk is too short";
    if (read_u16(body, 0) != pcm_format) return "the samples are not plain PCM";
    const auto channels = read_u16(body, 2);
    const auto rate = read_u32(body, 4);
    const auto block_align = read_u16(body, 12);
    const auto bits = read_u16(body, 14);
    if (channels != 1 && channels != 2) return "only mono and stereo are played";
    if (bits != 8 && bits != 16) return "only 8-bit and 16-bit samples are played";
    if (rate == 0 || rate > wave_rate_limit) return "the sample rate is out of range";
    // The frame size must follow from the other fields; stereo 16-bit gives 2 * 16 / 8 = 4 bytes.
    if (block_align != channels * bits / 8) return "the frame size does not match the format";
    sound.channels = static_cast<int>(channels);
    sound.sample_rate = static_cast<int>(rate);
    sound.bits_per_sample = static_cast<int>(bits);
    return {};
}

// The RIFF chunk's body after "WAVE", or nothing when the file is not one
// whole RIFF WAVE chunk.
std::optional<std::span<const std::uint8_t>> wave_body(std::span<const std::uint8_t> file,
                                                       std::string& error) {
    if (file.size() < chunk_header_length + 4 || !has_id(file, 0, "RIFF") ||
        !has_id(file, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    const std::uint32_t riff_length = read_u32(file, 4);
    // The RIFF length counts everything after its 8-byte header, "WAVE" included, so it is at
    // least 4. For a 44-byte file with length 36, the chunks span bytes 12 to 43; anything beyond
    // that is ignored.
    if (riff_length < 4 || riff_length > file.size() - chunk_header_length) {
        error = "the file is cut short";
        return std::nullopt;
    }
    return file.subspan(chunk_header_length + 4, riff_length - 4);
}

} // namespace

WaveRead read_wave_file(std::span<const std::uint8_t> file) {
    WaveRead read;
    const auto chunks = wave_body(file, read.error);
    if (!chunks) return read;
    bool have_format = false;
    std::size_t at = 0;
    // Stops when fewer than a chunk header's 8 bytes remain, so trailing bytes too short for a
    // header never count as a chunk.
    while (chunks->size() - at >= chunk_header_length) {
        const std::uint32_t length = read_u32(*chunks, at + 4);
        const std::size_t start = at + chunk_header_length;
        // Compared against the room left, not start + length, so a huge length cannot wrap around.
        if (length > chunks->size() - start) {
            read.error = "a chunk is cut short";
            return read;
        }
        const auto body = chunks->subspan(start, length);
        if (has_id(*chunks, at, "fmt ")) {
            if (have_format)
                read.error = "the file has two format chunks";
            else
                read.error = read_format(body, read.sound);
            if (!read.ok()) return read;
            have_format = true;
        } else if (has_id(*chunks, at, "data")) {
            if (!have_format) {
                read.error = "the samples come before their format";
                return read;
            }
            // For stereo 16-bit the frame is 4 bytes, so a 10-byte data chunk keeps 8 bytes and
            // drops the partial frame.
            const auto frame = static_cast<std::size_t>(read.sound.channels) *
                               static_cast<std::size_t>(read.sound.bits_per_sample / 8);
            read.sound.samples.assign(
                body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length / frame * frame));
            return read;
        }
        // Chunks of odd length are followed by a pad byte.
        at = start + length + (length & 1U);
        // A pad byte missing at the very end would put at past the chunks; clamping keeps the
        // loop's subtraction from wrapping.
        at = std::min(at, chunks->size());
    }
    // The walk ran out of chunks without reaching "data".
    read.error = have_format ? "the file has no samples" : "the file has no format";
    return read;
}

} // namespace zelto
