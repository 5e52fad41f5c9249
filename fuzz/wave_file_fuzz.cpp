// Reads arbitrary bytes as a WAV file: never a crash nor a read past the
// bytes, and a file that is taken holds a format the player knows and whole
// frames that were in the file.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/shell/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zelto::WaveRead read = zelto::read_wave_file(std::span(data, size));
    if (!read.ok()) {
        if (!read.sound.samples.empty()) std::abort();
        return 0;
    }
    const zelto::WaveSound& sound = read.sound;
    if (sound.channels != 1 && sound.channels != 2) std::abort();
    if (sound.bits_per_sample != 8 && sound.bits_per_sample != 16) std::abort();
    if (sound.sample_rate <= 0 || sound.sample_rate > zelto::wave_rate_limit) std::abort();
    const auto frame = static_cast<std::size_t>(sound.channels * sound.bits_per_sample / 8);
    if (sound.samples.size() % frame != 0 || sound.samples.size() + 44 > size) std::abort();
    return 0;
}
