#pragma once
// The key sounds' WAV files: a RIFF "WAVE" file whose "fmt " chunk describes
// uncompressed PCM, 8-bit unsigned or 16-bit signed little-endian samples, one
// or two channels, followed by its "data" chunk. Other chunks are skipped.
// Anything else, and a file cut short, is refused with a reason. A pure
// function over bytes; the host reads the file and plays the samples.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelto {

struct WaveSound {
    int channels = 0;        // 1 or 2
    int sample_rate = 0;     // frames per second
    int bits_per_sample = 0; // 8 or 16
    // The data chunk's whole frames, exactly as stored.
    std::vector<std::uint8_t> samples;
};

struct WaveRead {
    WaveSound sound;
    std::string error; // why the file was refused; empty when sound holds it
    bool ok() const { return error.empty(); }
};

// The highest sample rate accepted, as high as sound servers go.
constexpr int wave_rate_limit = 384000;

// Reads a whole WAV file. The RIFF chunk must fit in the bytes given (bytes
// after it are ignored), every chunk up to "data" must fit in it, "fmt " must
// come before "data", and a trailing part of a frame in "data" is dropped.
WaveRead read_wave_file(std::span<const std::uint8_t> file);

} // namespace zelto
