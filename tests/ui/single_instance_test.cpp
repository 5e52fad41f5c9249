// One program at a time: a later start asks the running one to come to the
// front and leaves at once; a lock left by a killed program does not block.
#include <QtTest>

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "ui/app/single_instance.h"
#include "ui/calc/main_window.h"

#include "app_test.h"

using namespace zelto;

namespace {

// The program started with every per-user folder inside `root`.
void start_program(QProcess& process, const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("HOME", root);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ZELTO_PROGRAM, {});
    QVERIFY(process.waitForStarted());
}

// Whether a program answers on the socket of the runtime folder.
bool answers(const QString& root) {
    QLocalSocket socket;
    socket.connectToServer(root + "/run/zelto.socket");
    return socket.waitForConnected(100);
}

void wait_until_answering(const QString& root, const QProcess& process) {
    QTRY_VERIFY_WITH_TIMEOUT(answers(root) || process.state() != QProcess::Running, 20000);
    QCOMPARE(process.state(), QProcess::Running);
}

// A file written long enough ago not to be a lock being made.
bool made_old(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

} // namespace

class SingleInstanceTest : public testing::AppTest {
    Q_OBJECT

private slots:
    void a_later_claim_asks_the_first_for_its_window() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        SingleInstance second(folder.path());
        QSignalSpy raised(&first, &SingleInstance::raise_requested);
        QVERIFY(first.claim());
        QVERIFY(!second.claim());
        QVERIFY(raised.wait(5000));
        QCOMPARE(raised.count(), 1);
    }

    // Whatever is at the lock's name with no program behind it is taken over,
    // and neither a pipe nor an endless device stops the start; a link's
    // target is never touched.
    void an_odd_lock_no_program_holds_is_taken_over() {
        QProcess gone;
        gone.start("true", {});
        QVERIFY(gone.waitForFinished(10000));
        const QByteArray dead_pid = QByteArray::number(gone.processId());
        const struct {
            const char* name;
            std::function<bool(const QString&)> make; // false: cannot be made here
        } cases[] = {
            {"empty file", [](const QString& lock) { return made_old(lock, ""); }},
            {"random bytes",
             [](const QString& lock) { return made_old(lock, QByteArray("\x89\0\xff\n\x01", 5)); }},
            {"dead program of another host",
             [&](const QString& lock) {
                 return made_old(lock, dead_pid + "\nzelto\nanother-host\n{00}\n");
             }},
            {"live program of another host, not locked",
             [&](const QString& lock) {
                 return made_old(lock, QByteArray::number(QCoreApplication::applicationPid()) +
                                           "\nzelto\nanother-host\n{00}\n");
             }},
            {"empty folder", [](const QString& lock) { return QDir().mkdir(lock); }},
            {"link to nothing",
             [](const QString& lock) { return QFile::link(lock + ".nowhere", lock); }},
            {"link to a file",
             [](const QString& lock) {
                 return made_old(lock + ".target", "a file of the user's") &&
                        QFile::link(lock + ".target", lock);
             }},
            {"pipe", [](const QString& lock) { return ::mkfifo(qPrintable(lock), 0600) == 0; }},
            {"link to an endless device",
             [](const QString& lock) {
                 // Made here, the zero device's numbers: never a node of /dev.
                 return ::mknod(qPrintable(lock + ".zero"), S_IFCHR | 0600, makedev(1, 5)) == 0 &&
                        QFile::link(lock + ".zero", lock);
             }},
        };
        for (const auto& c : cases) {
            QTemporaryDir folder;
            const QString lock = folder.filePath("zelto.lock");
            if (!c.make(lock)) {
                qInfo("%s cannot be made here", c.name);
                continue;
            }
            ::alarm(20); // a read that never ends kills the test instead
            SingleInstance instance(folder.path());
            QVERIFY2(instance.claim(), c.name);
            ::alarm(0);
            QVERIFY2(instance.in_the_way().isEmpty(), c.name);
            QVERIFY2(QFileInfo(lock).isFile(), c.name);
            if (QFileInfo::exists(lock + ".target")) {
                QFile target(lock + ".target");
                QVERIFY(target.open(QIODevice::ReadOnly));
                QCOMPARE(target.readAll(), QByteArray("a file of the user's"));
            }
            if (QFileInfo(lock + ".zero").exists()) QVERIFY(!QFileInfo(lock + ".zero").isFile());
        }
    }

    // A running program that is stopped does not accept: once its queue of
    // waiting starts is full, a later start still leaves within its wait and
    // names the lock.
    void a_stopped_program_does_not_hold_a_later_start() {
        QTemporaryDir folder;
        QLockFile held(folder.filePath("zelto.lock"));
        QVERIFY(held.tryLock(0));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder.filePath("zelto.socket"));
        QVERIFY(static_cast<std::size_t>(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const auto* where = reinterpret_cast<const sockaddr*>(&address);
        QCOMPARE(::bind(listener, where, sizeof address), 0);
        QCOMPARE(::listen(listener, 0), 0);
        std::vector<int> waiting; // the starts the stopped program never took
        for (int i = 0; i < 16; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            waiting.push_back(fd);
            if (::connect(fd, where, sizeof address) != 0) break;
        }
        ::alarm(20); // a connect that waits for ever kills the test instead
        SingleInstance later(folder.path());
        QVERIFY(!later.claim());
        ::alarm(0);
        QCOMPARE(later.in_the_way(), folder.filePath("zelto.lock"));
        for (const int fd : waiting)
            ::close(fd);
        ::close(listener);
    }

    // A folder with files in it is the user's to remove: the start says so.
    void a_lock_that_cannot_be_taken_over_is_named() {
        QTemporaryDir folder;
        const QString lock = folder.filePath("zelto.lock");
        QVERIFY(QDir().mkdir(lock));
        QVERIFY(made_old(lock + "/inside", "kept"));
        SingleInstance instance(folder.path());
        QVERIFY(!instance.claim());
        QCOMPARE(instance.in_the_way(), lock);
        QVERIFY(QFileInfo::exists(lock + "/inside"));
    }

    void the_window_asked_for_comes_back_from_minimized() {
        start_fresh();
        MainWindow& window = app->main_window();
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        bring_to_front(window);
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void a_second_start_leaves_and_a_killed_program_does_not_block() {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.path() + "/run"));
        QFile::setPermissions(root.path() + "/run",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess first;
        start_program(first, root.path());
        wait_until_answering(root.path(), first);

        QProcess second;
        start_program(second, root.path());
        QVERIFY2(second.waitForFinished(10000), "a second start stays");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY2(QFile::exists(root.path() + "/run/zelto.lock"),
                 "the killed program's lock is gone");
        QVERIFY(!answers(root.path()));

        QProcess third;
        start_program(third, root.path());
        wait_until_answering(root.path(), third);
        third.terminate();
        QVERIFY(third.waitForFinished(10000));
    }

    void cleanup() { app.reset(); }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
