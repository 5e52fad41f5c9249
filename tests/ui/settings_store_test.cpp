// The per-user store: Qt's INI layout read and written by our own functions,
// and a write that cannot reach the disk refused before the old file goes.
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <QTemporaryDir>

#include <limits>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "ui/base/colours.h"
#include "ui/base/settings_store.h"

using namespace zelto;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void writes_and_reads_back_every_value() {
        const QSettings::SettingsMap map{{"posizione/verticale", "-1234.5"},
                                         {"posizione/pic", "-1"},
                                         {"loose", " spaced \"quoted\" \\ ; "},
                                         {"cartella/ultima", "/home/a\nb\r\\n/c"},
                                         {"other/key", ""}};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(write_store(buffer, map));
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap back;
        QVERIFY(read_store(buffer, back));
        QCOMPARE(back, map);
    }

    // What Qt's own INI writer left reads the same.
    void reads_what_qt_wrote() {
        QDir().mkpath(QDir::tempPath() + "/zelto-store");
        const QString path = QDir::tempPath() + "/zelto-store/native.conf";
        QFile::remove(path);
        {
            QSettings native(path, QSettings::IniFormat);
            native.setValue("posizione/CC_vert", "150");
            native.setValue("posizione/picc_c", "-1");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSettings::SettingsMap map;
        QVERIFY(read_store(file, map));
        QCOMPARE(map.value("posizione/CC_vert").toString(), QString("150"));
        QCOMPARE(map.value("posizione/picc_c").toString(), QString("-1"));
    }

    // A full disk: the buffered bytes fail when flushed, and the writer says so,
    // so the store keeps its old file.
    void a_write_to_a_full_disk_is_refused() {
        // A "full" device of our own, never the system's node.
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("full"));
        if (::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
            QSKIP("making a device node needs root");
        QFile full(QString::fromLocal8Bit(path));
        QVERIFY(full.open(QIODevice::WriteOnly));
        QVERIFY(!write_store(full, {{"posizione/verticale", "30"}}));
    }

    // A damaged settings file may hold any float; what is no colour is black.
    void colour_numbers_that_are_no_colour_are_black() {
        QCOMPARE(colour_from_number(255.0f), QColor(255, 0, 0));
        QCOMPARE(colour_from_number(colour_number(1, 2, 3)), QColor(1, 2, 3));
        for (const float number : {std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity(), 1e30f, -1.0f})
            QCOMPARE(colour_from_number(number), QColor(0, 0, 0));
    }

    void positions_go_through_the_store() {
        store_position("verticale", "777");
        QCOMPARE(stored_position("verticale", "30"), QString("777"));
        QCOMPARE(stored_position("missing", "30"), QString("30"));
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
