#include "ui/app/single_instance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/text/languages.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "fileio/read_file.h"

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

// A lock of Qt's is a few short lines: the process id, the program's name,
// the host's name and an id.
constexpr std::size_t largest_lock = 4096;
// A lock file younger than this may be one a start has just made and not yet
// written: it is left to Qt.
constexpr qint64 creation_ms = 2000;

// Whether a lock file no process has locked is stale although Qt would not
// judge it so: Qt cannot read it (and it is not new), or it names a process
// that is gone or another host. A lock naming a live process of this host is
// left to Qt.
bool nobody_holds(const fileio::FileRead& read, const struct stat& st) {
    const QList<QByteArray> lines =
        read.ok() ? QByteArray(reinterpret_cast<const char*>(read.bytes.data()),
                               static_cast<qsizetype>(read.bytes.size()))
                        .split('\n')
                  : QList<QByteArray>();
    bool number = false;
    const qint64 pid = lines.size() >= 2 ? lines.at(0).toLongLong(&number) : 0;
    if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        const qint64 modified = qint64{st.st_mtim.tv_sec} * 1000 + st.st_mtim.tv_nsec / 1000000;
        return qAbs(QDateTime::currentMSecsSinceEpoch() - modified) >= creation_ms;
    }
    const QByteArray host = lines.size() > 2 ? lines.at(2) : QByteArray();
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : socket_path_(QDir(folder).filePath("zelto.socket")),
      lock_path_(QDir(folder).filePath("zelto.lock")), lock_(lock_path_) {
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
    if (!clear_odd_lock()) {
        in_the_way_ = lock_path_;
        return false;
    }
    if (lock_.tryLock(0)) {
        listen();
        return true;
    }
    // A lock Qt read as another program's: that program answers, or the lock
    // is in the way of every start until it goes.
    if (!ask_running_program()) in_the_way_ = lock_path_;
    return false;
}

bool SingleInstance::clear_odd_lock() {
    const QByteArray path = QFile::encodeName(lock_path_);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return true; // nothing there
    if (S_ISDIR(st.st_mode)) return ::rmdir(path.constData()) == 0;
    // A link, a pipe, a socket or a device node is never a lock Qt made: only
    // the name is removed, never what a link points to.
    if (!S_ISREG(st.st_mode)) return ::unlink(path.constData()) == 0;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return true; // gone meanwhile, or Qt will say why not
    // A running program holds its lock file locked; while we hold it, no
    // program is between making the file and locking it.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    const bool odd = !held && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                     nobody_holds(fileio::read_descriptor(fd, largest_lock), st);
    const bool removed = odd && ::unlink(path.constData()) == 0;
    ::close(fd);
    return !odd || removed;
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
        // However many starts knocked, the window is raised once.
        bool asked = false;
        for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(client);
            asked = true;
        }
        if (asked) emit raise_requested();
    });
}

bool SingleInstance::ask_running_program() const {
    sockaddr_un address;
    if (!socket_address(socket_path_, address)) return false;
    // Not blocking: a program that is stopped, its queue of waiting starts
    // full, makes connect fail at once instead of waiting, and the whole wait
    // stays within answer_wait_ms.
    for (int waited = 0; waited < answer_wait_ms; waited += retry_ms) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        const bool answered =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (answered) return true;
        QThread::msleep(retry_ms);
    }
    return false;
}

void tell_lock_in_the_way(const QString& path) {
    const Language language = language_of_code(QLocale::system().name().left(2).toStdString())
                                  .value_or(Language::english);
    const QString message = QString::fromUtf8(text(text_id::lock_in_the_way, language)) + "\n" +
                            QDir::toNativeSeparators(path);
    std::fprintf(stderr, "zelto: %s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QStringLiteral("Zelto"), message);
}

void bring_to_front(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace zelto
