// One program at a time: a later start asks the running one to come to the
// front and leaves at once; a lock left by a killed program does not block.
#include <QtTest>

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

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
