#include "ui/platform/server_sounds.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "fileio/read_file.h"

namespace zelto {

namespace {

namespace protocol = sound_server;
using Clock = std::chrono::steady_clock;

// The names the sounds have in the server's cache: another Zelto running
// replaces them with its own, which are the same files.
constexpr std::array<const char*, 4> sample_names = {"zelto-digit", "zelto-key", "zelto-yes",
                                                     "zelto-error"};
// Key sounds are short: a bigger file is not one, and is not read.
constexpr std::size_t file_limit = 4 << 20;
// Keys played while the server takes nothing are not queued beyond this.
constexpr std::size_t queue_limit = 64 << 10;
constexpr std::size_t receive_block = 4096;

const protocol::Properties& event_properties() {
    static const protocol::Properties properties = {
        {"application.name", "Zelto"}, {"application.id", "zelto"}, {"media.role", "event"}};
    return properties;
}

// A sound in the cache names itself too: some servers file it by these.
protocol::Properties sample_properties(const char* name) {
    protocol::Properties properties = event_properties();
    properties.emplace_back("media.name", name);
    properties.emplace_back("event.id", name);
    return properties;
}

// The user's key to the server, where the client library keeps it; zeros when
// there is none (a server that knows the user by the socket's credentials
// accepts that).
std::array<std::uint8_t, protocol::cookie_length> read_cookie() {
    std::array<std::uint8_t, protocol::cookie_length> cookie{};
    std::vector<QString> places;
    if (const QString named = qEnvironmentVariable("PULSE_COOKIE"); !named.isEmpty())
        places.push_back(named);
    const QString home = qEnvironmentVariable("HOME");
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() && !home.isEmpty()) config = home + "/.config";
    if (!config.isEmpty()) places.push_back(config + "/pulse/cookie");
    if (!home.isEmpty()) places.push_back(home + "/.pulse-cookie");
    for (const QString& place : places) {
        const fileio::FileRead file = fileio::read_file(place.toLocal8Bit().toStdString(),
                                                        cookie.size(), fileio::Beyond::cut);
        if (file.ok() && file.bytes.size() == cookie.size()) {
            std::copy(file.bytes.begin(), file.bytes.end(), cookie.begin());
            break;
        }
    }
    return cookie;
}

// Writes the first request with the process's credentials, by which a server
// knows its own user. What the socket does not take now is left to the queue.
ssize_t send_with_credentials(int fd, const protocol::Bytes& bytes) {
    iovec part{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_CREDENTIALS;
    header->cmsg_len = CMSG_LEN(sizeof(ucred));
    const ucred own{getpid(), getuid(), getgid()};
    std::memcpy(CMSG_DATA(header), &own, sizeof own);
    ssize_t written;
    do {
        written = sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (written < 0 && errno == EINTR);
    return written;
}

// A key sound's file, read and checked; why not is said on the error output.
std::optional<WaveSound> read_sound(const QString& path) {
    // Only a regular file, and no more of it than a key sound can be: a
    // device's size says nothing of what it would give.
    const fileio::FileRead file = fileio::read_file(path.toLocal8Bit().toStdString(), file_limit);
    if (!file.ok()) {
        qWarning("zelto: the sound %s cannot be read: %s", qPrintable(path),
                 fileio::describe(file.error).c_str());
        return std::nullopt;
    }
    WaveRead read = read_wave_file(file.bytes);
    if (!read.ok()) {
        qWarning("zelto: the sound %s is not played: %s", qPrintable(path), read.error.c_str());
        return std::nullopt;
    }
    return std::move(read.sound);
}

} // namespace

ServerSounds::ServerSounds(std::string socket, std::chrono::milliseconds retry)
    : socket_(std::move(socket)), retry_(retry) {}

ServerSounds::~ServerSounds() {
    reader_.reset();
    writer_.reset();
    drop_connection();
}

void ServerSounds::load(int index, const QString& path) {
    if (index < 0 || index >= static_cast<int>(paths_.size())) return;
    // Read now to say at once what is wrong with a file; the samples are read
    // again when the server is to have them, and not kept.
    const std::optional<WaveSound> sound = read_sound(path);
    if (!sound) return;
    const auto at = static_cast<std::size_t>(index);
    paths_[at] = sound->samples.empty() ? QString() : path;
    cached_[at] = refused_[at] = false;
    if (paths_[at].isEmpty()) return;
    if (link_ == Link::ready)
        upload_next();
    else if (link_ == Link::closed)
        connect_now();
}

void ServerSounds::play(int index) {
    if (index < 0 || index >= static_cast<int>(paths_.size())) return;
    const auto at = static_cast<std::size_t>(index);
    if (link_ == Link::ready && cached_[at]) {
        if (out_.size() - sent_ < queue_limit)
            send(protocol::play_sample(next_tag(), sample_names[at], event_properties()));
    } else if (link_ == Link::closed && Clock::now() >= next_attempt_) {
        connect_now(); // the server went away or was never there
    }
}

void ServerSounds::connect_now() {
    next_attempt_ = Clock::now() + retry_;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket_.empty() || socket_.size() >= sizeof address.sun_path)
        return fail("the socket's path is too long");
    std::memcpy(address.sun_path, socket_.data(), socket_.size());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return fail(std::strerror(errno));
    // A local socket connects at once or not at all; one whose backlog is full
    // counts as not answering.
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0)
        return fail(socket_ + ": " + std::strerror(errno));
    reader_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(reader_.get(), &QSocketNotifier::activated, [this] { receive(); });
    writer_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
    writer_->setEnabled(false);
    QObject::connect(writer_.get(), &QSocketNotifier::activated, [this] { flush(); });
    link_ = Link::authorizing;
    const std::uint32_t tag = next_tag();
    awaited_.push_back({tag, protocol::Command::auth, 0});
    const protocol::Bytes request = protocol::auth(tag, read_cookie());
    const ssize_t written = send_with_credentials(fd_, request);
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return fail(std::strerror(errno));
    send(std::span(request).subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0))));
}

void ServerSounds::upload_next() {
    if (link_ != Link::ready || uploading_) return;
    for (std::size_t index = 0; index < paths_.size(); ++index) {
        if (paths_[index].isEmpty() || cached_[index] || refused_[index]) continue;
        std::optional<WaveSound> sound = read_sound(paths_[index]);
        if (!sound || sound->samples.empty()) {
            refused_[index] = true;
            continue;
        }
        upload_ = std::move(*sound);
        uploading_ = index;
        const std::uint32_t tag = next_tag();
        awaited_.push_back({tag, protocol::Command::create_upload_stream, index});
        send(protocol::create_upload_stream(tag, sample_names[index], upload_,
                                            static_cast<std::uint32_t>(upload_.samples.size()),
                                            sample_properties(sample_names[index])));
        return;
    }
}

std::size_t ServerSounds::write_now(std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (fd_ >= 0 && written < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + written, bytes.size() - written,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0)
            written += static_cast<std::size_t>(n);
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        else if (errno != EINTR)
            fail(std::strerror(errno));
    }
    return written;
}

void ServerSounds::send(std::span<const std::uint8_t> bytes) {
    // Nothing waits: straight to the socket, without a copy.
    if (out_.empty()) bytes = bytes.subspan(write_now(bytes));
    if (fd_ < 0 || bytes.empty()) return;
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    writer_->setEnabled(true); // the rest when the socket takes it
}

void ServerSounds::flush() {
    const std::size_t written = write_now(std::span(out_).subspan(sent_));
    if (fd_ < 0) return;
    sent_ += written;
    if (sent_ < out_.size()) return;
    // A queue that once held sounds gives its room back.
    protocol::Bytes().swap(out_);
    sent_ = 0;
    writer_->setEnabled(false);
}

void ServerSounds::receive() {
    std::array<std::uint8_t, receive_block> block;
    for (;;) {
        const ssize_t got = ::recv(fd_, block.data(), block.size(), MSG_DONTWAIT);
        if (got > 0) {
            if (!frames_.feed(std::span(block.data(), static_cast<std::size_t>(got))))
                return fail("the server's answer is not understood");
            if (static_cast<std::size_t>(got) < block.size()) break;
        } else if (got == 0) {
            return fail("the server closed the connection");
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            return fail(std::strerror(errno));
        }
    }
    while (fd_ >= 0) {
        const std::optional<protocol::Message> message = frames_.next();
        if (!message) break;
        answer(*message);
    }
}

void ServerSounds::answer(const protocol::Message& message) {
    // Answers to keys played are not awaited: a sound that could not be
    // played is silence, as without a server.
    const auto found = std::find_if(awaited_.begin(), awaited_.end(),
                                    [&](const Awaited& a) { return a.tag == message.tag; });
    if (found == awaited_.end()) return;
    const Awaited request = *found;
    awaited_.erase(found);
    const auto command = static_cast<protocol::Command>(message.command);
    if (command != protocol::Command::reply) {
        const std::string why = command == protocol::Command::error && !message.numbers.empty()
                                    ? protocol::error_text(message.numbers[0])
                                    : "an answer that is not one";
        if (request.command == protocol::Command::auth ||
            request.command == protocol::Command::set_client_name)
            return fail(why);
        // One sound the server would not take; the others play.
        qWarning("zelto: the sound server did not take the sound %s: %s",
                 sample_names[request.index], why.c_str());
        refused_[request.index] = true;
        uploading_.reset();
        upload_ = {};
        return upload_next();
    }
    switch (request.command) {
    case protocol::Command::auth: {
        const std::uint32_t version = message.numbers.empty() ? 0 : message.numbers[0] & 0xFFFFu;
        if (version < protocol::lowest_version) return fail("the server's protocol is too old");
        link_ = Link::naming;
        const std::uint32_t tag = next_tag();
        awaited_.push_back({tag, protocol::Command::set_client_name, 0});
        send(protocol::set_client_name(tag, event_properties()));
        break;
    }
    case protocol::Command::set_client_name:
        link_ = Link::ready;
        upload_next();
        break;
    case protocol::Command::create_upload_stream: {
        if (message.numbers.empty()) return fail("the server's answer is not understood");
        const std::uint32_t channel = message.numbers[0];
        for (const protocol::SampleFrame& frame :
             protocol::sample_frames(channel, upload_.samples)) {
            send(frame.header);
            send(frame.samples);
        }
        if (fd_ < 0) return;
        upload_ = {}; // the server has the samples, or the queue does
        const std::uint32_t tag = next_tag();
        awaited_.push_back({tag, protocol::Command::finish_upload_stream, request.index});
        send(protocol::finish_upload_stream(tag, channel));
        break;
    }
    case protocol::Command::finish_upload_stream: // the server holds the sound now
        cached_[request.index] = true;
        uploading_.reset();
        upload_next();
        break;
    default: break;
    }
}

void ServerSounds::fail(const std::string& why) {
    if (!reported_) {
        reported_ = true;
        qWarning("zelto: no sound server, the keys are silent: %s", why.c_str());
    }
    drop_connection();
    next_attempt_ = Clock::now() + retry_;
}

void ServerSounds::drop_connection() {
    // This may run in a notifier's own signal: they go once it has returned.
    for (std::unique_ptr<QSocketNotifier>* notifier : {&reader_, &writer_}) {
        if (!*notifier) continue;
        (*notifier)->setEnabled(false);
        notifier->release()->deleteLater();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    link_ = Link::closed;
    awaited_.clear();
    frames_ = {};
    protocol::Bytes().swap(out_);
    sent_ = 0;
    uploading_.reset();
    upload_ = {};
    cached_.fill(false);
    refused_.fill(false);
}

std::uint32_t ServerSounds::next_tag() {
    // Tags only tell answers apart; the server's "no tag" is never used.
    if (++tag_ == 0xFFFFFFFFu) tag_ = 0;
    return tag_;
}

} // namespace zelto
