// How soon a key sound is heard: the program's sound player plays each of the four
// sounds in turn while this program records what the default sink plays,
// through its monitor, and times from play() to the first sample that is not
// silence. Run it against a sound server whose default sink is a null sink
// (bench/sound_memory.sh starts one), so that nothing else is heard.
//   sound_latency <server-socket> <sounds-dir> [rounds]
// Prints the median and the largest time in milliseconds.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/platform/server_sounds.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::array<const char*, 4> files = {"numero.wav", "tasto.wav", "yes.wav", "ahi.wav"};

pa_simple* record_monitor() {
    const pa_sample_spec format = {.format = PA_SAMPLE_S16LE, .rate = 44100, .channels = 2};
    // Small fragments, so that the recording itself adds little to the time.
    pa_buffer_attr buffer = {};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.fragsize = 2 * 2 * 44; // one millisecond
    int error = 0;
    pa_simple* monitor =
        pa_simple_new(nullptr, "sound_latency", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "key sound",
                      &format, nullptr, &buffer, &error);
    if (!monitor) std::fprintf(stderr, "no recording: %s\n", pa_strerror(error));
    return monitor;
}

bool silent(const std::array<std::int16_t, 32>& frames) {
    return std::all_of(frames.begin(), frames.end(), [](std::int16_t s) { return s == 0; });
}

// Reads the monitor until it is caught up (a read had to wait) and has been
// silent for a while, the sound before having ended.
bool wait_for_silence(pa_simple* monitor) {
    std::array<std::int16_t, 32> frames{};
    const Clock::time_point start = Clock::now();
    int silent_reads = 0, error = 0;
    for (;;) {
        const Clock::time_point before = Clock::now();
        if (pa_simple_read(monitor, frames.data(), sizeof frames, &error) < 0) return false;
        silent_reads = silent(frames) ? silent_reads + 1 : 0;
        const bool waited = Clock::now() - before > 100us;
        if (waited && silent_reads > 100 && Clock::now() - start > 300ms) return true;
    }
}

// Milliseconds from play() until the monitor hears the sound.
double time_one(zelto::SoundBackend& sounds, pa_simple* monitor, int index) {
    std::array<std::int16_t, 32> frames{};
    int error = 0;
    if (!wait_for_silence(monitor)) return -1;
    const Clock::time_point start = Clock::now();
    sounds.play(index);
    do {
        if (pa_simple_read(monitor, frames.data(), sizeof frames, &error) < 0) return -1;
        if (Clock::now() - start > 1s) return -1;
    } while (silent(frames));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sound_latency <server-socket> <sounds-dir> [rounds]\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    auto sounds = std::make_unique<zelto::ServerSounds>(argv[1]);
    for (std::size_t i = 0; i < files.size(); ++i)
        sounds->load(static_cast<int>(i), QString::fromLocal8Bit(argv[2]) + "/" + files[i]);
    pa_simple* monitor = record_monitor();
    if (!monitor) return 1;
    QElapsedTimer upload; // the sounds reach the server
    upload.start();
    while (upload.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        for (int index = 0; index < static_cast<int>(files.size()); ++index)
            if (const double ms = time_one(*sounds, monitor, index); ms >= 0) times.push_back(ms);
    pa_simple_free(monitor);
    if (times.empty()) {
        std::fprintf(stderr, "no sound was heard\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("key sound heard after: median %.1f ms, largest %.1f ms, %zu of %d sounds\n",
                times[times.size() / 2], times.back(), times.size(), rounds * 4);
    return 0;
}
