// A termination request (SIGTERM) ends the program within a second whatever
// modal box is open, after the saves of a normal exit. Each case runs the
// program in a child process of this test: the child opens its box and says
// so, the test sends SIGTERM and waits.
#include <QtTest>

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "core/commands/keys.h"
#include "ui/app/app.h"
#include "ui/app/run_program.h"
#include "ui/base/settings_store.h"

using namespace zelto;

namespace {

// The child: the program as main runs it, with the box named by which opened
// once the window is up; "open" on standard output when it is.
int run_child(const char* which) {
    QCoreApplication::setOrganizationName("Zelto");
    QCoreApplication::setApplicationName("Zelto");
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch] {
        if (!QApplication::activeModalWidget()) return;
        watch->stop();
        std::printf("open\n");
        std::fflush(stdout);
    });
    watch->start(20);
    const std::string box = which;
    return run_program([box](App& app) {
        QTimer::singleShot(0, &app, [&app, box] {
            if (box == "message") app.feedback().message_box("Zelto", Buttons::ok);
            if (box == "file") app.press(Key::load);
            if (box == "print") app.press(Key::print);
            if (box == "colour") app.platform().dialogs.choose_colour(0);
        });
    });
}

} // namespace

class TerminationTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Starts the child with box, sends SIGTERM once the box is open, and
    // returns whether it ended by itself within a second with status 0.
    void terminate_with_open(const QString& box) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", box});
        QVERIFY(child.waitForStarted());
        QString said;
        while (!said.contains("open") && child.waitForReadyRead(10000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("open"), qPrintable(box + ": the box never opened"));
        ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
        const bool ended = child.waitForFinished(1000);
        if (!ended) child.kill();
        QVERIFY2(ended, qPrintable(box + ": still running a second after SIGTERM"));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private slots:
    void init() {
        QVERIFY(home.isValid());
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
    }

    void ends_with_any_box_open_after_the_exit_saves() {
        for (const char* box : {"message", "file", "print", "colour"}) {
            const QString store = home.filePath("config/Zelto/Zelto.conf");
            QFile::remove(store);
            terminate_with_open(box);
            if (QTest::currentTestFailed()) return;
            // The exit wrote the window's place.
            QFile file(store);
            QVERIFY2(file.open(QIODevice::ReadOnly), box);
            QVERIFY2(file.readAll().contains("orrizzontale="), box);
        }
    }

    // The message about an unreadable resume file opens before the main loop.
    void ends_with_the_start_up_message_open() {
        QDir().mkpath(home.filePath("config/Zelto"));
        QFile store(home.filePath("config/Zelto/Zelto.conf"));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("[posizione]\nriprendi=-1\n");
        store.close();
        // A pipe, which once blocked the start-up for ever.
        QDir().mkpath(home.filePath("data/Zelto/Zelto"));
        QVERIFY(::mkfifo(qPrintable(home.filePath("data/Zelto/Zelto/riprendi.95d")), 0644) == 0);
        terminate_with_open("none");
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return run_child(argv[2]);
    TerminationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "termination_test.moc"
