// The one way files are saved and read: a failed save keeps the old file, a
// read never takes more than its limit.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

#include "tests/support/file_kinds.h"
#include "ui/base/file_io.h"

using namespace zelto;

class FileIoTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(name); }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        QFile old(path("keep.bin"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }

    void a_complete_save_replaces_the_file() {
        QVERIFY(!save_file(path("keep.bin"), "new"));
        QCOMPARE(contents(path("keep.bin")), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.bin"});
    }

    // A write that stops part-way on a full disk (a small file system of our
    // own, root only): the rename never happens and the temporary goes.
    void a_failed_write_keeps_the_old_file() {
        const testing_support::OwnFileSystem small(dir.path().toStdString(), "64k");
        if (!small.mounted) QSKIP("no file system of our own to fill");
        init();
        const auto error = save_file(path("keep.bin"), QByteArray(128 << 10, 'x'));
        QCOMPARE(error.fault, fileio::FileFault::disk_full);
        QCOMPARE(contents(path("keep.bin")), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.bin"});
    }

    // A parent that is a regular file cannot hold a file, even for root.
    void a_save_where_no_file_can_be_is_refused() {
        QVERIFY(save_file(path("keep.bin") + "/inside.bin", "new"));
        QCOMPARE(contents(path("keep.bin")), QByteArray("old contents"));
    }

    void reads_whole_files_up_to_the_limit() {
        QCOMPARE(read_file(path("keep.bin"), 12).bytes, QByteArray("old contents"));
        QCOMPARE(read_file(path("keep.bin"), 11).error.fault, fileio::FileFault::too_large);
        QCOMPARE(read_file(path("missing.bin"), 100).error.fault, fileio::FileFault::missing);
        // A pipe is refused at once, not waited on.
        QVERIFY(::mkfifo(qPrintable(path("pipe")), 0644) == 0);
        QCOMPARE(read_file(path("pipe"), 1 << 20).error.fault, fileio::FileFault::not_regular);
    }

    // The reason, the second line of a message, in the user's language.
    void reasons_are_in_the_users_language() {
        const fileio::FileError folder{fileio::FileFault::folder, 0};
        const auto reason = [](const fileio::FileError& error, Language language) {
            return QString::fromStdString(file_reason(error, language));
        };
        QCOMPARE(reason(folder, Language::italian), QString("è una cartella"));
        QCOMPARE(reason(folder, Language::english), QString("it is a folder"));
        QCOMPARE(reason(folder, Language::german), QString("es ist ein Ordner"));
        QCOMPARE(reason(folder, Language::spanish), QString("es una carpeta"));
        QCOMPARE(reason({fileio::FileFault::other, EIO}, Language::english),
                 QString("system error (Input/output error)"));
    }
};

QTEST_MAIN(FileIoTest)
#include "file_io_test.moc"
