#pragma once
// A PulseAudio server of the test's own, in a temporary folder, with a null
// sink so that nothing is heard: the key sounds' tests play through it and ask
// it with pactl what it received. The test's process is pointed at it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace zelto::testing {

class SoundServer {
public:
    SoundServer() {
        const QString dir = folder_.path();
        socket_ = dir + "/native";
        QDir(dir).mkpath("run");
        QFile::setPermissions(dir + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir);
        env.insert("XDG_RUNTIME_DIR", dir + "/run");
        env.insert("XDG_CONFIG_HOME", dir + "/config");
        env.insert("PULSE_RUNTIME_PATH", dir + "/run/pulse");
        env.insert("PULSE_STATE_PATH", dir + "/state");
        env.insert("PULSE_COOKIE", dir + "/cookie");
        env.remove("PULSE_SERVER");
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // The client side: this process and the pactl it starts.
        qputenv("PULSE_SERVER", ("unix:" + socket_).toLocal8Bit());
        qputenv("PULSE_COOKIE", (dir + "/cookie").toLocal8Bit());
    }
    ~SoundServer() { stop(); }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts the server and waits until it answers; false when it cannot start
    // here, with the reason in why().
    bool start() {
        // Root may run a server of its own user, which only warns.
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                       "--use-pid-file=no", "--log-level=error", "--log-target=stderr", "-L",
                       "module-null-sink", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
        if (!server_.waitForStarted(5000)) {
            why_ = server_.errorString();
            return false;
        }
        for (int i = 0; i < 200; ++i) {
            if (server_.state() != QProcess::Running) break;
            if (QFile::exists(socket_) && pactl({"info"}).contains("Server Name")) return true;
            QTest::qWait(50);
        }
        why_ = QString::fromLocal8Bit(server_.readAll()).trimmed();
        if (why_.isEmpty()) why_ = "it does not answer";
        stop();
        return false;
    }
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        signal(SIGCONT);
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }
    void signal(int number) {
        if (server_.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(server_.processId()), number);
    }

    // What pactl says, on standard output.
    static QString pactl(const QStringList& arguments) {
        QProcess pactl;
        pactl.start("pactl", arguments);
        if (!pactl.waitForFinished(5000)) {
            pactl.kill();
            pactl.waitForFinished();
            return {};
        }
        return QString::fromLocal8Bit(pactl.readAllStandardOutput());
    }
    // The names in the server's sample cache.
    static QStringList samples() {
        QStringList names;
        for (const QString& line :
             pactl({"list", "samples", "short"}).split('\n', Qt::SkipEmptyParts))
            names << line.section('\t', 1, 1);
        names.sort();
        return names;
    }

    const QString& why() const { return why_; }
    const QString& socket() const { return socket_; }

private:
    QTemporaryDir folder_;
    QString socket_;
    QProcess server_;
    QString why_;
};

// Counts the streams the server starts (each sound played is one) while it
// lives, through pactl subscribe.
class PlayedSounds {
public:
    PlayedSounds() {
        watcher_.start("pactl", {"subscribe"});
        watcher_.waitForStarted(5000);
        // Listening once the server lists it among its clients, beside the
        // pactl that asks.
        for (int i = 0; i < 200; ++i) {
            if (SoundServer::pactl({"list", "clients", "short"}).count('\n') >= 2) break;
            QTest::qWait(25);
        }
    }
    ~PlayedSounds() {
        watcher_.kill();
        watcher_.waitForFinished();
    }
    int count() {
        seen_ += QString::fromLocal8Bit(watcher_.readAllStandardOutput());
        return static_cast<int>(seen_.count("'new' on sink-input"));
    }

private:
    QProcess watcher_;
    QString seen_;
};

} // namespace zelto::testing
