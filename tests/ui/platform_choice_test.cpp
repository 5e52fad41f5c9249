// The platform the program runs on: X11 through XWayland when nothing is asked
// for in a Wayland session, what the user asked for otherwise. The last case
// also runs on a real Wayland compositor (tests/ui/wayland_check.sh): the main
// window maps there and a key changes the display.
#include <QtTest>

#include <QLabel>

#include "ui/app/platform_choice.h"

#include "app_test.h"

using namespace zelto;

namespace {

// Sets or, for nullptr, removes an environment variable.
void set_env(const char* name, const char* value) {
    if (value)
        qputenv(name, QByteArray(value));
    else
        qunsetenv(name);
}

} // namespace

class PlatformChoiceTest : public testing::AppTest {
    Q_OBJECT

private slots:
    void x11_is_chosen_only_in_a_wayland_session_with_an_x_server() {
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                    qgetenv("DISPLAY")};
        const struct Case {
            const char* asked;
            const char* wayland;
            const char* display;
            bool chosen;
            const char* platform;
        } cases[] = {
            {nullptr, "wayland-0", ":0", true, "xcb;wayland"},
            {nullptr, "wayland-0", nullptr, false, nullptr},  // no X server: Qt's own choice
            {nullptr, nullptr, ":0", false, nullptr},         // an X session
            {"wayland", "wayland-0", ":0", false, "wayland"}, // asked for
            {"xcb", "wayland-0", ":0", false, "xcb"},
        };
        for (const Case& c : cases) {
            set_env("QT_QPA_PLATFORM", c.asked);
            set_env("WAYLAND_DISPLAY", c.wayland);
            set_env("DISPLAY", c.display);
            QCOMPARE(prefer_xwayland(), c.chosen);
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.platform));
            if (c.chosen) {
                forget_platform_choice();
                QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
            }
        }
        set_env("QT_QPA_PLATFORM", saved[0].isNull() ? nullptr : saved[0].constData());
        set_env("WAYLAND_DISPLAY", saved[1].isNull() ? nullptr : saved[1].constData());
        set_env("DISPLAY", saved[2].isNull() ? nullptr : saved[2].constData());
    }

    void the_window_maps_and_a_key_changes_the_display() {
        start_fresh();
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
        auto* display = app->main_window().findChild<QLabel*>("visualizzatore");
        const QString before = display->text();
        QTest::keyClicks(app->main_window().entra(), "7");
        QTRY_VERIFY(display->text() != before);
        QVERIFY(display->text().contains('7'));
    }

    void cleanup() { app.reset(); }
};

QTEST_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
