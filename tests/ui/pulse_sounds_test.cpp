// The key sounds through the sound server's client library: against a real
// PulseAudio server of the test's own (the sounds reach its cache once and
// play by name; a server stopped, killed and started again), and against
// hostile servers on a local socket (garbage, a huge frame, answers that
// never come, a flood), which must cost no key a wait and no memory beyond
// the player's fixed bounds.
#include <QtTest>

#include <QMutex>
#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "sound_server.h"
#include "ui/sound/pulse_sounds.h"

using namespace zelto;
using namespace std::chrono_literals;
using zelto::testing::PlayedSounds;
using zelto::testing::SoundServer;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The warnings about the server, which come from the player's own thread.
std::atomic<int> no_server_warnings{0};
QtMessageHandler previous_handler = nullptr;
void count_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("no sound server")) ++no_server_warnings;
    previous_handler(type, context, text);
}

void little(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A mono 16-bit WAV file of a short tone.
Bytes wave(std::size_t frames) {
    const auto data = static_cast<std::uint32_t>(frames * 2);
    Bytes out = {'R', 'I', 'F', 'F'};
    little(out, 36 + data, 4);
    for (const char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    little(out, 16, 4);
    little(out, 1, 2);     // PCM
    little(out, 1, 2);     // mono
    little(out, 8000, 4);  // frames a second
    little(out, 16000, 4); // bytes a second
    little(out, 2, 2);     // bytes a frame
    little(out, 16, 2);    // bits a sample
    for (const char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    little(out, data, 4);
    for (std::size_t n = 0; n < frames; ++n)
        little(out, static_cast<std::uint16_t>(n % 40 < 20 ? 8000 : -8000), 2);
    return out;
}

void put_number(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A frame of the server's control channel: a reply to a request with tag.
Bytes reply_frame(std::uint32_t tag) {
    Bytes payload;
    for (const std::uint32_t n : {2u, tag}) {
        payload.push_back('L');
        put_number(payload, n);
    }
    Bytes frame;
    put_number(frame, static_cast<std::uint32_t>(payload.size()));
    put_number(frame, 0xFFFFFFFFu);
    for (int i = 0; i < 3; ++i)
        put_number(frame, 0);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

enum class Hostility { never_accepts, closes, silent, half_frame, garbage, huge_frame, flood };

// A server on a local socket that misbehaves as told, on a thread of its own,
// until it is released; then it waits for the client to leave.
class HostileServer {
public:
    HostileServer(const std::string& path, Hostility how) : how_(how) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 4) != 0)
            qFatal("the test's server cannot listen at %s", path.c_str());
        thread_ = std::thread([this] { run(); });
    }
    ~HostileServer() {
        release();
        stop_ = true;
        thread_.join();
        if (client_ >= 0) ::close(client_);
        ::close(listener_);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    void release() { released_ = true; }
    // The client hung up, as seen once released.
    bool client_left() const { return left_; }

private:
    bool wait_readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    // Reads what the client sent; false once it has left.
    bool drain() {
        std::array<std::uint8_t, 4096> block;
        for (;;) {
            const ssize_t got = ::recv(client_, block.data(), block.size(), MSG_DONTWAIT);
            if (got == 0) return false;
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }
    void send_some(const Bytes& bytes) {
        [[maybe_unused]] const ssize_t sent =
            ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void run() {
        if (how_ != Hostility::never_accepts) {
            while (!stop_ && !wait_readable(listener_, 20)) {
            }
            if (stop_) return;
            client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        }
        std::mt19937 random(34);
        std::uint32_t tag = 0;
        bool alive = true;
        // Misbehaves until released, whatever the client does meanwhile.
        while (!released_ && !stop_) {
            if (client_ < 0) {
                std::this_thread::sleep_for(5ms);
                continue;
            }
            if (alive) alive = drain();
            if (!alive) {
                std::this_thread::sleep_for(5ms);
                continue;
            }
            switch (how_) {
            case Hostility::closes:
                ::close(client_);
                client_ = -1;
                left_ = true;
                return;
            case Hostility::half_frame:
                if (!said_) send_some({0, 0, 0, 40, 0xFF, 0xFF, 0xFF});
                said_ = true;
                break;
            case Hostility::garbage: {
                Bytes noise(512);
                for (std::uint8_t& b : noise)
                    b = static_cast<std::uint8_t>(random());
                send_some(noise);
                break;
            }
            case Hostility::huge_frame:
                if (!said_) {
                    Bytes frame;
                    put_number(frame, 0xFFFFFFF0u);
                    put_number(frame, 0xFFFFFFFFu);
                    for (int i = 0; i < 3; ++i)
                        put_number(frame, 0);
                    frame.resize(frame.size() + 4096, 0x4C);
                    send_some(frame);
                }
                said_ = true;
                break;
            case Hostility::flood: {
                // Answers nobody asked for, as fast as the socket takes them.
                Bytes burst;
                for (int i = 0; i < 64; ++i) {
                    const Bytes frame = reply_frame(0x40000000u + tag++);
                    burst.insert(burst.end(), frame.begin(), frame.end());
                }
                send_some(burst);
                break;
            }
            default: break;
            }
            // Until the client writes, or the socket takes more noise.
            pollfd p{client_, POLLIN, 0};
            if (how_ == Hostility::garbage || how_ == Hostility::flood) p.events |= POLLOUT;
            ::poll(&p, 1, 5);
        }
        // Released: a client still queued is taken now, and watched until it goes.
        if (client_ < 0 && !left_) {
            if (wait_readable(listener_, 5000))
                client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        }
        while (!stop_ && client_ >= 0 && alive) {
            if (wait_readable(client_, 20)) alive = drain();
        }
        left_ = !alive || left_;
    }

    Hostility how_;
    int listener_ = -1;
    int client_ = -1;
    bool said_ = false;
    std::thread thread_;
    std::atomic<bool> released_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> left_{false};
};

// Resident memory of this process, in KiB.
long resident_kib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace

class PulseSoundsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::array<QString, 4> files;

    void load_all(PulseSounds& sounds) {
        for (int i = 0; i < 4; ++i)
            sounds.load(i, files[static_cast<std::size_t>(i)]);
    }
    static bool ready(PulseSounds& sounds) {
        return QTest::qWaitFor([&] { return sounds.counters().ready; }, 10000);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        for (std::size_t i = 0; i < files.size(); ++i) {
            files[i] = folder.filePath(QString("sound%1.wav").arg(i));
            QFile file(files[i]);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const Bytes bytes = wave(400 * (i + 1));
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }
        // The library keeps its key here, never in the home folder.
        qputenv("PULSE_COOKIE", folder.filePath("cookie").toLocal8Bit());
        previous_handler = qInstallMessageHandler(count_warnings);
    }

    // No server where the user's configuration points: silence, said once,
    // one attempt until the pause is over, and a key never waits.
    void no_server_is_silence_said_once() {
        qputenv("PULSE_SERVER", ("unix:" + folder.filePath("nobody-here")).toLocal8Bit());
        no_server_warnings = 0;
        PulseSounds sounds({.answer = 1s, .retry = 1h});
        load_all(sounds);
        for (int i = 0; i < 5000; ++i)
            sounds.play(i % 4);
        QVERIFY(QTest::qWaitFor([&] { return no_server_warnings > 0; }, 10000));
        QTest::qWait(50);
        for (int i = 0; i < 100; ++i)
            sounds.play(i % 4);
        QTest::qWait(50);
        const PulseSounds::Counters counters = sounds.counters();
        QCOMPARE(counters.attempts, 1u);
        QCOMPARE(counters.sent, 0u);
        QVERIFY(!counters.ready);
        QCOMPARE(no_server_warnings.load(), 1);
    }

    void a_hostile_server_costs_no_key_a_wait_data() {
        QTest::addColumn<Hostility>("how");
        QTest::newRow("accepts nobody") << Hostility::never_accepts;
        QTest::newRow("hangs up") << Hostility::closes;
        QTest::newRow("never answers") << Hostility::silent;
        QTest::newRow("half a frame") << Hostility::half_frame;
        QTest::newRow("garbage") << Hostility::garbage;
        QTest::newRow("a huge frame") << Hostility::huge_frame;
        QTest::newRow("a flood of answers") << Hostility::flood;
    }
    // Each hostile server holds its misbehaviour until every key has been
    // played: a play that waited for the server would never return. What keys
    // leave waiting stays within the player's fixed bounds, the player leaves
    // the server within its answer limit, and one attempt is made until the
    // pause is over.
    void a_hostile_server_costs_no_key_a_wait() {
        QFETCH(Hostility, how);
        const std::string path = folder.filePath("hostile").toStdString();
        ::unlink(path.c_str());
        qputenv("PULSE_SERVER", ("unix:" + path).c_str());
        HostileServer server(path, how);
        const long before = resident_kib();
        {
            PulseSounds sounds({.answer = 300ms, .retry = 1h});
            load_all(sounds);
            for (int round = 0; round < 40; ++round) {
                for (int i = 0; i < 250; ++i) {
                    sounds.play(i % 4);
                    const PulseSounds::Counters counters = sounds.counters();
                    QVERIFY(counters.waiting <= 4 * PulseSounds::waiting_limit);
                    QVERIFY(counters.in_flight <= PulseSounds::flight_limit);
                }
                QTest::qWait(10); // the server goes on misbehaving meanwhile
            }
            server.release();
            QVERIFY2(QTest::qWaitFor([&] { return server.client_left(); }, 10000),
                     "the player did not leave the server");
            const PulseSounds::Counters counters = sounds.counters();
            QVERIFY(!counters.ready);
            QCOMPARE(counters.attempts, 1u);
            QCOMPARE(counters.sent, 0u);
            QCOMPARE(counters.uploaded, 0u);
            // Far below what a queue of every reply or every key would take.
            QVERIFY2(resident_kib() - before < 64 * 1024,
                     qPrintable(QString::number(resident_kib() - before)));
        }
    }

    // The real server: each sound is uploaded once into its cache and a key
    // asks for it by name; a server stopped mid-use is left within the answer
    // limit with at most the bounded plays on their way; one killed is found
    // again at a later key once it is back, and the sounds uploaded again.
    void a_real_server_plays_from_its_cache() {
        SoundServer server;
        if (!server.start()) QSKIP(qPrintable("pulseaudio cannot start here: " + server.why()));
        PlayedSounds played;
        PulseSounds sounds({.answer = 500ms, .retry = 200ms});
        load_all(sounds);
        QVERIFY(ready(sounds));
        QCOMPARE(server.samples(),
                 QStringList({"zelto-digit", "zelto-error", "zelto-key", "zelto-yes"}));
        for (int i = 0; i < 8; ++i)
            sounds.play(i % 4);
        QVERIFY(QTest::qWaitFor([&] { return sounds.counters().answered == 8; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return played.count() == 8; }, 10000));
        QCOMPARE(sounds.counters().uploaded, 4u);
        QCOMPARE(sounds.counters().attempts, 1u);

        // Stopped: the plays on their way are bounded, and it is left.
        server.signal(SIGSTOP);
        for (int i = 0; i < 1000; ++i)
            sounds.play(i % 4);
        QVERIFY(QTest::qWaitFor([&] { return !sounds.counters().ready; }, 10000));
        QVERIFY(sounds.counters().sent <= 8 + PulseSounds::flight_limit);
        server.signal(SIGCONT);

        // Killed, then back: a key after the pause finds it.
        server.stop();
        QTest::qWait(300);
        sounds.play(1);
        QVERIFY(server.start());
        QTest::qWait(300);
        sounds.play(1);
        QVERIFY(ready(sounds));
        QCOMPARE(server.samples(),
                 QStringList({"zelto-digit", "zelto-error", "zelto-key", "zelto-yes"}));
        QCOMPARE(sounds.counters().uploaded, 8u);
        const unsigned answered = sounds.counters().answered;
        sounds.play(0);
        QVERIFY(QTest::qWaitFor([&] { return sounds.counters().answered > answered; }, 10000));
    }
};

QTEST_MAIN(PulseSoundsTest)
#include "pulse_sounds_test.moc"
