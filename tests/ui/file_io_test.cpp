// The one way files are saved and read: a failed save keeps the old file, a
// read never takes more than its limit.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        QString error;
        QVERIFY(save_file(path("keep.bin"), "new", &error));
        QCOMPARE(contents(path("keep.bin")), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.bin"});
    }

    // A write that stops part-way, as on a full disk: the rename never happens.
    void a_failed_write_keeps_the_old_file() {
        const FileWriter full_disk = [](QIODevice& device, QByteArrayView bytes) -> qint64 {
            device.write(bytes.data(), bytes.size() / 2);
            return -1;
        };
        QString error;
        QVERIFY(!save_file(path("keep.bin"), "a much longer new text", &error, full_disk));
        QCOMPARE(contents(path("keep.bin")), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.bin"});
    }

    void a_short_write_is_a_failure_too() {
        const FileWriter short_write = [](QIODevice& device, QByteArrayView bytes) {
            return device.write(bytes.data(), bytes.size() - 1);
        };
        QVERIFY(!save_file(path("keep.bin"), "new", nullptr, short_write));
        QCOMPARE(contents(path("keep.bin")), QByteArray("old contents"));
    }

    // A parent that is a regular file cannot hold a file, even for root.
    void a_save_where_no_file_can_be_is_refused() {
        QString error;
        QVERIFY(!save_file(path("keep.bin") + "/inside.bin", "new", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(path("keep.bin")), QByteArray("old contents"));
    }

    void reads_whole_files_up_to_the_limit() {
        QCOMPARE(read_file(path("keep.bin"), 12), std::optional<QByteArray>("old contents"));
        QCOMPARE(read_file(path("keep.bin"), 11), std::nullopt);
        QCOMPARE(read_file(path("missing.bin"), 100), std::nullopt);
        // A device without an end is refused after the limit, not read for ever.
        QCOMPARE(read_file("/dev/zero", 1 << 20), std::nullopt);
    }
};

QTEST_MAIN(FileIoTest)
#include "file_io_test.moc"
