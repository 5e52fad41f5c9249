// The key sounds' conversation with the sound server, against a server of the
// test's own on a local socket in a temporary folder: what is sent, in which
// order, and what the player does when the server refuses, goes away, talks
// nonsense or is not there.
#include <QtTest>

#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/shell/sound_server_protocol.h"
#include "ui/platform/server_sounds.h"

using namespace zelto;
using namespace std::chrono_literals;
namespace protocol = zelto::sound_server;

namespace {

using Bytes = protocol::Bytes;

struct Frame {
    std::uint32_t channel = 0;
    Bytes payload;
};

std::uint32_t number_at(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

bool contains(const Bytes& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

void put_number(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A sound server that records the frames it is sent and answers as told.
class FakeServer {
public:
    explicit FakeServer(const std::string& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 4) != 0)
            qFatal("the test's server cannot listen at %s", path.c_str());
    }
    ~FakeServer() {
        drop_client();
        ::close(listener_);
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Takes a waiting client and what it sent; true while one is connected.
    bool pump() {
        if (client_ < 0) {
            client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client_ < 0) return false;
            ++clients;
            const int on = 1;
            ::setsockopt(client_, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
        }
        for (;;) {
            std::array<std::uint8_t, 4096> block;
            iovec part{block.data(), block.size()};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
            msghdr message{};
            message.msg_iov = &part;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = ::recvmsg(client_, &message, MSG_DONTWAIT);
            if (got == 0) {
                drop_client();
                return false;
            }
            if (got < 0) break;
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) {
                    ucred sender{};
                    std::memcpy(&sender, CMSG_DATA(c), sizeof sender);
                    if (!user) user = sender.uid;
                }
            pending_.insert(pending_.end(), block.begin(), block.begin() + got);
        }
        while (pending_.size() >= protocol::frame_header_length) {
            const std::uint32_t length = number_at(pending_, 0);
            if (pending_.size() < protocol::frame_header_length + length) break;
            const auto start = pending_.begin() + protocol::frame_header_length;
            frames.push_back({number_at(pending_, 4), Bytes(start, start + length)});
            pending_.erase(pending_.begin(), start + length);
        }
        return true;
    }

    void send(const Bytes& bytes) {
        if (::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(bytes.size()))
            qFatal("the test's server cannot answer");
    }
    // An answer to the request with tag: a reply with numbers, or an error.
    void answer(std::uint32_t command, std::uint32_t tag, std::vector<std::uint32_t> numbers) {
        Bytes payload;
        for (const std::uint32_t n : std::vector<std::uint32_t>{command, tag}) {
            payload.push_back('L');
            put_number(payload, n);
        }
        for (const std::uint32_t n : numbers) {
            payload.push_back('L');
            put_number(payload, n);
        }
        Bytes frame;
        put_number(frame, static_cast<std::uint32_t>(payload.size()));
        put_number(frame, 0xFFFFFFFFu);
        for (int i = 0; i < 3; ++i)
            put_number(frame, 0);
        frame.insert(frame.end(), payload.begin(), payload.end());
        send(frame);
    }
    void reply(const Frame& request, std::vector<std::uint32_t> numbers = {}) {
        answer(2, tag(request), std::move(numbers));
    }

    void drop_client() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
        pending_.clear();
    }
    bool connected() const { return client_ >= 0; }

    static std::uint32_t command(const Frame& frame) { return number_at(frame.payload, 1); }
    static std::uint32_t tag(const Frame& frame) { return number_at(frame.payload, 6); }
    // The n-th number after the command and the tag.
    static std::uint32_t number(const Frame& frame, std::size_t n) {
        return number_at(frame.payload, 11 + 5 * n);
    }

    std::vector<Frame> frames;
    std::optional<uid_t> user;
    int clients = 0;

private:
    int listener_ = -1;
    int client_ = -1;
    Bytes pending_;
};

// A mono 16-bit WAV file of the given samples.
Bytes wave(const std::vector<std::int16_t>& samples) {
    auto little = [](Bytes& out, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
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
    for (const std::int16_t s : samples)
        little(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace

class ServerSoundsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::string socket;
    std::array<QString, 4> files;
    std::array<Bytes, 4> samples;
    Bytes cookie;

    QString write(const QString& name, const Bytes& bytes) {
        QFile file(folder->filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // Waits until the server has received count frames in all.
    bool received(FakeServer& server, std::size_t count) {
        return QTest::qWaitFor(
            [&] {
                server.pump();
                return server.frames.size() >= count;
            },
            3000);
    }

    // Takes the player through the server's welcome: authenticated, named.
    // The server's frames start with this connection's.
    void welcome(FakeServer& server) {
        QVERIFY(received(server, 1));
        QCOMPARE(FakeServer::command(server.frames[0]), 8u);
        server.reply(server.frames[0], {35u | 0x80000000u});
        QVERIFY(received(server, 2));
        QCOMPARE(FakeServer::command(server.frames[1]), 9u);
        server.reply(server.frames[1], {42});
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        socket = folder->filePath("native").toStdString();
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::vector<std::int16_t> sound;
            for (std::size_t n = 0; n < 100 * (i + 1); ++n)
                sound.push_back(static_cast<std::int16_t>(n * 300 - 12000 + static_cast<int>(i)));
            const Bytes file = wave(sound);
            samples[i] = Bytes(file.begin() + 44, file.end());
            files[i] = write(QString("sound%1.wav").arg(i), file);
        }
        cookie.clear();
        for (int i = 0; i < 256; ++i)
            cookie.push_back(static_cast<std::uint8_t>(255 - i));
        qputenv("PULSE_COOKIE", folder->filePath("cookie").toLocal8Bit());
        write("cookie", cookie);
    }

    // The first sound loaded reaches for the server; the user's key and
    // credentials go first, then the client's name, then each sound is
    // uploaded once, its samples intact; a key then asks for its sound by name.
    void sounds_are_uploaded_once_and_played_by_name() {
        FakeServer server(socket);
        ServerSounds sounds(socket);
        for (int i = 0; i < 4; ++i)
            sounds.load(i, files[static_cast<std::size_t>(i)]);
        sounds.play(1); // not ready yet: silence, nothing sent
        QVERIFY(received(server, 1));
        const Frame& auth = server.frames[0];
        QCOMPARE(auth.channel, 0xFFFFFFFFu);
        QCOMPARE(FakeServer::command(auth), 8u);
        QCOMPARE(FakeServer::number(auth, 0), protocol::protocol_version);
        QVERIFY(std::equal(cookie.begin(), cookie.end(), auth.payload.end() - 256));
        QCOMPARE(server.user, std::optional<uid_t>(getuid()));
        welcome(server);
        QVERIFY(contains(server.frames[1].payload, std::string("application.name\0\x4c", 18)));

        // One sound at a time: the next is asked for once the last is in.
        // The server takes three sounds and refuses the last.
        const std::array<std::string, 4> names = {"zelto-digit", "zelto-key", "zelto-yes",
                                                  "zelto-error"};
        std::size_t next = 2;
        for (std::uint32_t i = 0; i < 4; ++i) {
            QVERIFY(received(server, next + 1));
            const Frame create = server.frames[next];
            QCOMPARE(FakeServer::command(create), 15u);
            QVERIFY(contains(create.payload, names[i] + '\0'));
            // The sound names itself, as a server files it by these.
            for (const std::string key : {"media.name", "event.id"})
                QVERIFY(contains(create.payload, key + '\0' + 'L' + std::string(3, '\0') +
                                                     char(names[i].size() + 1) + 'x' +
                                                     std::string(3, '\0') +
                                                     char(names[i].size() + 1) + names[i] + '\0'));
            QVERIFY(contains(create.payload, std::string("media.role\0", 11)));
            if (i == 3) {
                QTest::ignoreMessage(QtWarningMsg, "zelto: the sound server did not take the "
                                                   "sound zelto-error: too large");
                server.answer(0, FakeServer::tag(create), {18});
                ++next;
                break;
            }
            server.reply(create, {10 + i, static_cast<std::uint32_t>(samples[i].size())});
            QVERIFY(received(server, next + 3)); // the samples, then the end of them
            const Frame data = server.frames[next + 1];
            QCOMPARE(data.channel, 10 + i);
            QVERIFY(data.payload == samples[i]);
            const Frame finish = server.frames[next + 2];
            QCOMPARE(FakeServer::command(finish), 17u);
            QCOMPARE(FakeServer::number(finish, 0), 10 + i);
            if (i == 1) sounds.play(1); // sent, not yet taken: silence
            server.reply(finish);
            next += 3;
        }
        QTest::qWait(50);
        server.pump();
        QCOMPARE(server.frames.size(), next); // nothing for the early keys
        QCOMPARE(next, std::size_t{12});

        sounds.play(1);
        sounds.play(3); // refused: silence
        sounds.play(0);
        QVERIFY(received(server, 14));
        QCOMPARE(server.frames.size(), std::size_t{14});
        for (const auto& [frame, name] :
             {std::pair{server.frames[12], names[1]}, std::pair{server.frames[13], names[0]}}) {
            QCOMPARE(FakeServer::command(frame), 18u);
            QCOMPARE(FakeServer::number(frame, 0), 0xFFFFFFFFu); // any sink
            QVERIFY(contains(frame.payload, name + '\0'));
        }
        QCOMPARE(server.clients, 1);
    }

    // A sound bigger than the socket takes at once waits in the queue and
    // arrives whole, in frames of at most 64 KiB, before the end of it.
    void a_big_sound_arrives_whole() {
        std::vector<std::int16_t> sound(1 << 19);
        for (std::size_t n = 0; n < sound.size(); ++n)
            sound[n] = static_cast<std::int16_t>(n * 7);
        const Bytes file = wave(sound);
        const Bytes big(file.begin() + 44, file.end());
        FakeServer server(socket);
        ServerSounds sounds(socket);
        sounds.load(0, write("big.wav", file));
        welcome(server);
        QVERIFY(received(server, 3));
        server.reply(server.frames[2], {5, static_cast<std::uint32_t>(big.size())});
        const std::size_t parts = big.size() / protocol::data_frame_limit;
        QVERIFY(received(server, 3 + parts + 1));
        Bytes arrived;
        for (std::size_t i = 0; i < parts; ++i) {
            QCOMPARE(server.frames[3 + i].channel, 5u);
            QVERIFY(server.frames[3 + i].payload.size() <= protocol::data_frame_limit);
            arrived.insert(arrived.end(), server.frames[3 + i].payload.begin(),
                           server.frames[3 + i].payload.end());
        }
        QVERIFY(arrived == big);
        QCOMPARE(FakeServer::command(server.frames[3 + parts]), 17u);
    }

    // A server that refuses the user: said once, the connection closed, and
    // asked again at a key after the pause, not before.
    void a_refusal_is_said_once_and_tried_again_later() {
        FakeServer server(socket);
        ServerSounds sounds(socket, 300ms);
        sounds.load(0, files[0]);
        QVERIFY(received(server, 1));
        QTest::ignoreMessage(QtWarningMsg,
                             "zelto: no sound server, the keys are silent: access denied");
        server.answer(0, FakeServer::tag(server.frames[0]), {1});
        QVERIFY(QTest::qWaitFor([&] { return !server.pump() && !server.connected(); }, 3000));
        sounds.play(0); // too soon
        QTest::qWait(50);
        server.pump();
        QCOMPARE(server.clients, 1);

        QTest::failOnWarning(QRegularExpression("no sound server"));
        server.frames.clear();
        QTest::qWait(300);
        sounds.play(0); // asks again, silently this time
        welcome(server);
        QCOMPARE(server.clients, 2);
        QVERIFY(received(server, 3));
        QCOMPARE(FakeServer::command(server.frames[2]), 15u); // the sound is kept
    }

    // The server going away, or answering nonsense, ends the connection; the
    // next attempt uploads the sounds again, read again from their files.
    void a_server_that_goes_or_talks_nonsense_is_left() {
        FakeServer server(socket);
        ServerSounds sounds(socket, 100ms);
        sounds.load(2, files[2]);
        for (int round = 0; round < 2; ++round) {
            welcome(server);
            QVERIFY(received(server, 3));
            QCOMPARE(FakeServer::command(server.frames[2]), 15u);
            server.reply(server.frames[2], {7, static_cast<std::uint32_t>(samples[2].size())});
            QVERIFY(received(server, 5));
            QCOMPARE(server.frames[3].channel, 7u);
            QVERIFY(server.frames[3].payload == samples[2]);
            server.reply(server.frames[4]);
            if (round == 1) break;
            QTest::ignoreMessage(QtWarningMsg, "zelto: no sound server, the keys are silent: "
                                               "the server closed the connection");
            QTest::qWait(20);
            server.drop_client();
            server.frames.clear();
            QTest::qWait(150);
            QTest::failOnWarning(QRegularExpression("no sound server"));
            sounds.play(2);
        }
        QCOMPARE(server.clients, 2);
        QTest::qWait(20); // the last reply arrives
        sounds.play(2);
        QVERIFY(received(server, 6));
        QCOMPARE(FakeServer::command(server.frames[5]), 18u);

        // A frame no server sends: the player hangs up, without a second word.
        server.send(
            Bytes{0x7F, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(QTest::qWaitFor([&] { return !server.pump() && !server.connected(); }, 3000));
        sounds.play(2); // before the pause: nothing
        QTest::qWait(20);
        QVERIFY(!server.pump());
    }

    // No server at the socket: said once with the reason, and keys are silent.
    void no_server_is_silence() {
        ServerSounds sounds(socket, 0ms);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("no sound server, the keys are silent: .*native: No such file"));
        sounds.load(0, files[0]);
        QTest::failOnWarning(QRegularExpression("no sound server"));
        for (int i = 0; i < 10; ++i)
            sounds.play(0);
        sounds.load(9, files[0]); // no such sound
        sounds.play(-1);
    }
};

QTEST_MAIN(ServerSoundsTest)
#include "server_sounds_test.moc"
