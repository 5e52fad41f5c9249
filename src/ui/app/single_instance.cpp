#include "ui/app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace zelto {

namespace {
// How long a later start waits for the first one to answer; the first may
// still be between taking the lock and listening.
constexpr int answer_wait_ms = 2000;
constexpr int retry_ms = 50;
} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : socket_path_(QDir(folder).filePath("zelto.socket")),
      lock_(QDir(folder).filePath("zelto.lock")) {
    // Only a lock whose process is gone is stale, however old it is.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit raise_requested();
        }
    });
}

QString SingleInstance::default_folder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstance::claim() {
    QDir().mkpath(QFileInfo(socket_path_).absolutePath());
    if (lock_.tryLock(0)) {
        // A socket left by a killed program would refuse to listen.
        QLocalServer::removeServer(socket_path_);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(socket_path_);
        return true;
    }
    ask_running_program();
    return false;
}

void SingleInstance::ask_running_program() {
    for (int waited = 0; waited < answer_wait_ms; waited += retry_ms) {
        QLocalSocket socket;
        socket.connectToServer(socket_path_);
        if (socket.waitForConnected(retry_ms)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(retry_ms);
            socket.disconnectFromServer();
            return;
        }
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
