// How soon a key sound is heard: the program's sound player plays each of the four
// sounds in turn while this program records what the default sink plays,
// through its monitor, and times from play() to the server's answer to the
// play command and to the first sample that is not silence. Run it against a
// sound server whose default sink is a null sink (bench/sound_memory.sh starts
// one), so that nothing else is heard.
//   sound_latency <server-socket> <sounds-dir> [rounds]
// Prints the median and the largest times in milliseconds.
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

#include "ui/sound/pulse_sounds.h"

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

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
    double answered = -1; // the server has taken the play command
    double heard = -1;
};

// Milliseconds from play() until the server answers it, and until the
// monitor hears the sound.
Times time_one(zelto::PulseSounds& sounds, pa_simple* monitor, int index) {
    std::array<std::int16_t, 32> frames{};
    int error = 0;
    Times times;
    if (!wait_for_silence(monitor)) return times;
    const unsigned answered = sounds.counters().answered;
    const Clock::time_point start = Clock::now();
    sounds.play(index);
    while (sounds.counters().answered == answered)
        if (Clock::now() - start > 1s) return times;
    times.answered = since(start);
    do {
        if (pa_simple_read(monitor, frames.data(), sizeof frames, &error) < 0) return times;
        if (Clock::now() - start > 1s) return times;
    } while (silent(frames));
    times.heard = since(start);
    return times;
}

void print(const char* what, std::vector<double> times, int of) {
    if (times.empty()) {
        std::printf("%s: none of %d sounds\n", what, of);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.2f ms, largest %.2f ms, %zu of %d sounds\n", what,
                times[times.size() / 2], times.back(), times.size(), of);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sound_latency <server-socket> <sounds-dir> [rounds]\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    qputenv("PULSE_SERVER", QByteArray("unix:") + argv[1]);
    pa_simple* monitor = record_monitor();
    if (!monitor) return 1;
    QElapsedTimer upload; // from the first sound loaded until all are in the server's cache
    upload.start();
    auto sounds = std::make_unique<zelto::PulseSounds>();
    for (std::size_t i = 0; i < files.size(); ++i)
        sounds->load(static_cast<int>(i), QString::fromLocal8Bit(argv[2]) + "/" + files[i]);
    while (!sounds->counters().ready && upload.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::printf("sounds in the server's cache %lld ms after the first sound was loaded\n",
                static_cast<long long>(upload.elapsed()));
    std::vector<double> answered, heard;
    for (int round = 0; round < rounds; ++round)
        for (int index = 0; index < static_cast<int>(files.size()); ++index) {
            const Times times = time_one(*sounds, monitor, index);
            if (times.answered >= 0) answered.push_back(times.answered);
            if (times.heard >= 0) heard.push_back(times.heard);
        }
    pa_simple_free(monitor);
    print("key to the server's answer to the play command", answered, rounds * 4);
    print("key to the sound heard", heard, rounds * 4);
    return heard.empty() ? 1 : 0;
}
