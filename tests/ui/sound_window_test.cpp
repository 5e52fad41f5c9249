// The key sounds of the window, through a real PulseAudio server started by
// the test in a temporary folder: the sound module, found beside the test as
// beside the program, is loaded at the first key's sound and not before; the
// server then holds the four sounds in its cache and plays one for each key.
#include <QtTest>

#include "app_test.h"
#include "sound_server.h"

using namespace zelto;
using zelto::testing::PlayedSounds;
using zelto::testing::SoundServer;

namespace {

// Whether the sound server's client library is in this process.
bool sound_library_loaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse");
}

} // namespace

class SoundWindowTest : public zelto::testing::AppTest {
    Q_OBJECT

private slots:
    void keys_play_through_the_server_from_its_cache() {
        SoundServer server;
        if (!server.start()) QSKIP(qPrintable("pulseaudio cannot start here: " + server.why()));
        PlayedSounds played;
        start_fresh(); // a first start plays the program's own sounds
        QVERIFY(!sound_library_loaded());
        QTest::qWait(500);
        QVERIFY(!sound_library_loaded()); // nor once the window has settled

        // The first key's sound brings the module, loaded beside the key.
        press("Command1_1");
        QVERIFY(QTest::qWaitFor(sound_library_loaded, 10000));
        const QStringList names = {"zelto-digit", "zelto-error", "zelto-key", "zelto-yes"};
        QVERIFY(QTest::qWaitFor([&] { return server.samples() == names; }, 10000));
        QTest::qWait(100);
        // The first key is heard if its sound reached the cache soon enough.
        const int first = played.count();
        QVERIFY(first <= 1);

        for (const char* key : {"Command1_2", "entra", "Command1_3", "addizione"})
            press(key);
        QVERIFY(QTest::qWaitFor([&] { return played.count() >= first + 4; }, 10000));
        QTest::qWait(100);
        QCOMPARE(played.count(), first + 4);
        QCOMPARE(server.samples(), names); // uploaded once, not again per key
        stop();
    }
};

QTEST_MAIN(SoundWindowTest)
#include "sound_window_test.moc"
