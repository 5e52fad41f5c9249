#pragma once
// What the window tests share: the program started on a clean slate, its menu
// items and keys found by name, and an answer given to the next modal dialog.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/text/regional.h"
#include "ui/app/app.h"
#include "ui/calc/main_window.h"
#include "ui/shell/settings_store.h"

namespace zelto::testing {

// Forgets every stored setting, window place and per-user file.
inline void forget_stored_state() {
    QDir(windows_directory()).removeRecursively();
    QFile::remove(store_path());
    QFile::remove(store_path() + ".bad");
}

class AppTest : public QObject {
protected:
    std::unique_ptr<App> app;

    // A first start with Italian separators, the main window on screen.
    void start_fresh() {
        forget_stored_state();
        app = std::make_unique<App>(italian_separators());
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->main_window()));
    }
    void trigger(const char* name) {
        auto* action = app->main_window().findChild<QAction*>(name);
        QVERIFY2(action, name);
        action->trigger();
    }
    void press(const char* key) {
        auto* button = app->main_window().findChild<QPushButton*>(key);
        QVERIFY2(button, key);
        button->click();
    }
};

// The timers still waiting for a dialog; a failed test drops them with it.
inline std::unique_ptr<QObject> waiting;

// Runs act on the next modal widget of type W, from inside its exec().
template <typename W> void on_next_modal(std::function<void(W*)> act) {
    auto* timer = new QTimer(waiting.get());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* widget = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!widget) return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start();
}

} // namespace zelto::testing
