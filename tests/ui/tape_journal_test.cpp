// The tape file: lines survive a kill at any moment, the cap drops the oldest
// in one rewrite, a damaged file is moved aside and a full disk is reported once.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/history/tape_journal.h"

using namespace zelto;
using zelto::ui::TapeJournal;

namespace {

std::vector<TapeLine> numbered(int first, int count, const std::string& prefix = "line ") {
    std::vector<TapeLine> lines;
    for (int i = first; i < first + count; ++i)
        lines.push_back({prefix + std::to_string(i), static_cast<double>(i)});
    return lines;
}

// The file is truncated first, so it holds exactly these bytes.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The folder is shared by every test; init removes the tape and each name a moved-aside tape can
// take.
class TapeJournalTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath("tape.txt"); }

private slots:
    // The tape, ".bad" as a file or a folder, ".bad-2" and ".bad-3" are cleared, because earlier
    // tests leave them behind.
    void init() {
        QVERIFY(dir.isValid());
        QFile::remove(path());
        QFile::remove(path() + ".bad");
        QDir(path() + ".bad").removeRecursively();
        for (const char* more : {".bad-2", ".bad-3"})
            QFile::remove(path() + more);
    }

    // The inner block destroys the first journal before a second one reads the file, as a new
    // session would.
    void lines_appended_are_read_back_by_the_next_session() {
        {
            TapeJournal journal(path());
            QVERIFY(journal.open().ok);
            QCOMPARE(journal.append(numbered(1, 3)), TapeJournal::Write::ok);
            QCOMPARE(journal.append(numbered(4, 1)), TapeJournal::Write::ok);
        }
        TapeJournal journal(path());
        const auto opened = journal.open();
        QVERIFY(opened.moved_to.isEmpty());
        // Lines from two appends come back as one list of four, in order.
        QVERIFY(opened.lines == numbered(1, 4));
    }

    void beyond_the_cap_the_oldest_lines_go() {
        {
            TapeJournal journal(path(), 10);
            journal.open();
            for (int i = 1; i <= 35; ++i)
                QCOMPARE(journal.append(numbered(i, 1)), TapeJournal::Write::ok);
            // The count may reach one line beyond the cap of 10 before the oldest are dropped.
            QVERIFY(journal.line_count() <= 11);
        }
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().count('\n') <= 11);
        TapeJournal journal(path(), 10);
        QVERIFY(journal.open().lines == numbered(26, 10));
        // The rewrite leaves no second file behind in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tape.txt"});
    }

    void a_damaged_file_is_moved_aside_and_a_new_one_begins() {
        // A valid first line, then a line with no tab, then bytes that are not text.
        const QByteArray damaged("line 1\t1\nno tab here\n\xff\xfe\n");
        write_file(path(), damaged);
        TapeJournal journal(path());
        const auto opened = journal.open();
        QCOMPARE(opened.moved_to, path() + ".bad");
        // Even the valid first line is not kept: the whole file moved aside unchanged.
        QVERIFY(opened.lines.empty());
        QFile bad(opened.moved_to);
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.readAll(), damaged);
        // The journal goes on in a new file at the old name.
        QCOMPARE(journal.append(numbered(1, 1)), TapeJournal::Write::ok);
        TapeJournal again(path());
        QVERIFY(again.open().lines == numbered(1, 1));
    }

    // An earlier bad tape, or a folder of that name, is never removed to make
    // room: the newer bad tape takes the next free name.
    void an_unreadable_tape_goes_to_a_free_name_and_nothing_is_removed() {
        QVERIFY(QDir(dir.path()).mkdir("tape.txt.bad"));
        write_file(path() + ".bad/inside", "an older tape that was a folder");
        write_file(path() + ".bad-2", "an older bad tape");
        const QByteArray damaged("\xff\xfe no tab\n");
        write_file(path(), damaged);
        TapeJournal journal(path());
        const auto opened = journal.open();
        QCOMPARE(opened.moved_to, path() + ".bad-3");
        // The tape was moved to a free name, so it counts as neither kept nor failed.
        QVERIFY(!opened.kept_unreadable);
        QVERIFY(opened.ok);
        QFile moved(opened.moved_to);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), damaged);
        QFile inside(path() + ".bad/inside");
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(inside.readAll(), QByteArray("an older tape that was a folder"));
        QFile older(path() + ".bad-2");
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("an older bad tape"));
        QCOMPARE(journal.append(numbered(1, 1)), TapeJournal::Write::ok);
        // The older folder, the older file and the new move all sit beside the new tape.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"tape.txt", "tape.txt.bad", "tape.txt.bad-2", "tape.txt.bad-3"}));
    }

    // A tape that can be neither read nor moved (here: no longer name is
    // allowed) stays as it was, a pipe included, and nothing waits on it.
    void an_unreadable_tape_that_cannot_move_is_left_alone() {
        // A name of 255 characters takes up the whole limit, so ".bad" cannot be added to it and
        // the move fails.
        const QString longest = dir.filePath(QString(255, 'n'));
        // Runs once with a regular file and once with a pipe at the same name.
        for (const bool pipe : {false, true}) {
            QFile::remove(longest);
            if (pipe)
                QCOMPARE(::mkfifo(QFile::encodeName(longest).constData(), 0644), 0);
            else
                write_file(longest, "\xff\xfe no tab\n");
            ::alarm(20); // a pipe opened to write would wait for ever: the test dies instead
            TapeJournal journal(longest);
            const auto opened = journal.open();
            QVERIFY(opened.kept_unreadable);
            QVERIFY(opened.moved_to.isEmpty());
            QVERIFY(!opened.ok);
            // With the open already failed, the first append reports failed_again, not
            // failed_first.
            QCOMPARE(journal.append(numbered(1, 1)), TapeJournal::Write::failed_again);
            QVERIFY(!journal.clear());
            ::alarm(0);
            QFileInfo info(longest);
            if (pipe) {
                QVERIFY(!info.isFile() && info.exists());
            } else {
                QFile kept(longest);
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), QByteArray("\xff\xfe no tab\n"));
            }
        }
    }

    // A pipe as the tape in a folder nothing may be moved in: the start goes on.
    void a_pipe_tape_in_a_read_only_folder_does_not_stop_the_start() {
        if (::geteuid() != 0) QSKIP("mounting a file system needs root");
        const QString small = dir.filePath("read-only");
        QVERIFY(QDir().mkpath(small));
        if (::mount("tmpfs", small.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("no file system can be mounted here");
        // Detached unmount, so the folder is released even if something still holds it.
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
        } unmount{small.toLocal8Bit()};
        const QString tape = small + "/tape.txt";
        QCOMPARE(::mkfifo(QFile::encodeName(tape).constData(), 0644), 0);
        // Remounted read-only only after the pipe exists, so the pipe stays and nothing can be
        // moved beside it.
        QCOMPARE(
            ::mount(nullptr, unmount.path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
            0);
        ::alarm(20);
        TapeJournal journal(tape);
        const auto opened = journal.open();
        QVERIFY(opened.kept_unreadable);
        QCOMPARE(journal.append(numbered(1, 1)), TapeJournal::Write::failed_again);
        ::alarm(0);
        QVERIFY(QFileInfo(tape).exists() && !QFileInfo(tape).isFile());
    }

    void a_line_cut_short_by_a_kill_is_dropped() {
        // The last line has its tab but neither its number nor a newline, as a kill in mid-write
        // would leave it.
        write_file(path(), "line 1\t1\nline 2\t2\nline 3\t");
        TapeJournal journal(path());
        const auto opened = journal.open();
        QVERIFY(opened.moved_to.isEmpty());
        QVERIFY(opened.lines == numbered(1, 2));
        // A new line appended after the cut piece reads back whole, so the piece did not spoil it.
        QCOMPARE(journal.append(numbered(3, 1)), TapeJournal::Write::ok);
        TapeJournal again(path());
        QVERIFY(again.open().lines == numbered(1, 3));
    }

    // A scripted run appends lines and reports each one as shown once it is
    // written; it is killed at a random moment, a few hundred times over the
    // same file. Every line reported is in the file, and the file reads.
    void a_kill_at_any_moment_loses_no_shown_line() {
        // A small cap makes rewrites happen often within the few milliseconds before each kill.
        constexpr std::size_t cap = 60;
        auto* random = QRandomGenerator::global();
        // Every run uses the same file, so each run also reopens what the earlier kills left.
        for (int run = 0; run < 300; ++run) {
            int pipe_ends[2];
            QVERIFY(::pipe(pipe_ends) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            // The child reports a line only after append returned ok. Exit codes 2, 3 and 4 mean
            // it stopped by itself, which the status check below catches.
            if (child == 0) {
                ::close(pipe_ends[0]);
                TapeJournal journal(path(), cap);
                if (!journal.open().moved_to.isEmpty()) ::_exit(3);
                for (int i = 0;; ++i) {
                    if (journal.append(numbered(i, 1, "run " + std::to_string(run) + " ")) !=
                        TapeJournal::Write::ok)
                        ::_exit(2);
                    const std::string shown = std::to_string(i) + "\n";
                    if (::write(pipe_ends[1], shown.data(), shown.size()) < 0) ::_exit(4);
                }
            }
            ::close(pipe_ends[1]);
            ::usleep(random->bounded(3000));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the scripted run stopped by itself");
            QByteArray reported;
            char buffer[4096];
            // The parent closed its write end, so the read ends once the killed child's end is
            // gone.
            for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
                reported.append(buffer, n);
            ::close(pipe_ends[0]);
            // Whole reports only: the last one may have been cut by the kill.
            const auto reports = reported.left(reported.lastIndexOf('\n') + 1).split('\n');
            // "0\n1\n2\n3" is cut to "0\n1\n2\n" and split into four parts, the last one empty, so
            // 2 is the last whole report. With no newline at all the split gives one part, and -1.
            const int last_shown = reports.size() >= 2 ? reports[reports.size() - 2].toInt() : -1;

            TapeJournal journal(path(), cap);
            const auto opened = journal.open();
            QVERIFY2(opened.moved_to.isEmpty(), "the tape could not be read after a kill");
            // Nothing was reported in this run, so there is nothing to look for.
            if (last_shown < 0) continue;
            const std::string prefix = "run " + std::to_string(run) + " ";
            const auto& lines = opened.lines;
            auto at = std::find_if(lines.begin(), lines.end(), [&](const TapeLine& l) {
                return l.text == prefix + std::to_string(last_shown);
            });
            QVERIFY2(at != lines.end(), "a line shown before the kill is missing");
            // The lines before it are this run's earlier lines, in order, as far
            // as the cap keeps them.
            for (int i = last_shown; i >= 0 && at >= lines.begin(); --i, --at) {
                QCOMPARE(QString::fromStdString(at->text),
                         QString::fromStdString(prefix + std::to_string(i)));
                if (at == lines.begin()) break;
            }
        }
    }

    void a_full_disk_is_reported_once_and_the_file_keeps_what_it_had() {
        if (::geteuid() != 0) QSKIP("mounting a small file system needs root");
        const QString small = dir.filePath("small");
        QVERIFY(QDir().mkpath(small));
        if (::mount("tmpfs", small.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("no small file system can be mounted here");
        // Unmounted however the test ends, after the journals below are closed.
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount(path.constData()); }
        } unmount{small.toLocal8Bit()};
        const QString tape = small + "/tape.txt";
        std::vector<TapeLine> written;
        {
            // The journal is scoped so it closes before the unmount and before the reopen below.
            TapeJournal journal(tape);
            QVERIFY(journal.open().ok);
            int failures_first = 0, failures_again = 0;
            for (int i = 0; i < 2000; ++i) {
                // Each line is 40 x's, a space and its number, so 2000 of them overrun the 16 KiB
                // file system.
                const auto line = numbered(i, 1, std::string(40, 'x') + " ");
                switch (journal.append(line)) {
                // Only lines whose append succeeded are expected in the file afterwards.
                case TapeJournal::Write::ok: written.push_back(line.front()); break;
                case TapeJournal::Write::failed_first: ++failures_first; break;
                case TapeJournal::Write::failed_again: ++failures_again; break;
                }
            }
            // The full disk is reported as failed_first exactly once; every later failure reports
            // failed_again.
            QCOMPARE(failures_first, 1);
            QVERIFY(failures_again > 0);
        }
        TapeJournal journal(tape);
        const auto opened = journal.open();
        QVERIFY(opened.moved_to.isEmpty());
        // The reopened tape holds exactly the lines that were written, with nothing partial from
        // the failed appends.
        QVERIFY(opened.lines == written);
    }
};

// The journal needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TapeJournalTest)
#include "tape_journal_test.moc"
