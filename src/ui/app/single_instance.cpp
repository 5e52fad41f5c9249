#include "ui/app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelto {

namespace {

// How long a later start waits for the first one to answer; the first may
// still be between taking the lock and listening.
constexpr int answer_wait_ms = 2000;
constexpr int retry_ms = 50;

// The address of a socket path, or false when the path is too long for one.
bool socket_address(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : socket_path_(QDir(folder).filePath("zelto.socket")),
      lock_(QDir(folder).filePath("zelto.lock")) {
    // Only a lock whose process is gone is stale, however old it is.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (listener_ < 0) return;
    ::close(listener_);
    QFile::remove(socket_path_);
}

QString SingleInstance::default_folder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstance::claim() {
    QDir().mkpath(QFileInfo(socket_path_).absolutePath());
    if (lock_.tryLock(0)) {
        listen();
        return true;
    }
    ask_running_program();
    return false;
}

void SingleInstance::listen() {
    sockaddr_un address;
    if (!socket_address(socket_path_, address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // A socket left by a killed program would refuse the bind; the lock is ours.
    QFile::remove(socket_path_);
    const mode_t old_mask = ::umask(077); // the user's own
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(old_mask);
    if (!bound || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(client);
            emit raise_requested();
        }
    });
}

void SingleInstance::ask_running_program() const {
    sockaddr_un address;
    if (!socket_address(socket_path_, address)) return;
    for (int waited = 0; waited < answer_wait_ms; waited += retry_ms) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        const bool answered =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (answered) return;
        QThread::msleep(retry_ms);
    }
}

void bring_to_front(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace zelto
