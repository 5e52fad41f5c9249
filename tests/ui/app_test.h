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
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"

namespace zelto::testing {

// Forgets every stored setting, window place and per-user file.
inline void forget_stored_state() {
    QDir(windows_directory()).removeRecursively();
    QFile::remove(store_path());
    QFile::remove(store_path() + ".bad");
}

// The timers still waiting for a dialog; a failed test drops them with it.
inline std::unique_ptr<QObject> waiting;

// Runs act on the first widget of type W that find returns, from inside the
// event loop that shows it (a modal dialog's exec(), a menu's popup).
template <typename W> void on_next(QWidget* (*find)(), std::function<void(W*)> act) {
    if (!waiting) waiting = std::make_unique<QObject>();
    auto* timer = new QTimer(waiting.get());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, find, act] {
        auto* widget = qobject_cast<W*>(find());
        if (!widget) return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start();
}

// Runs act on the next modal widget of type W, from inside its exec().
template <typename W> void on_next_modal(std::function<void(W*)> act) {
    on_next<W>(&QApplication::activeModalWidget, std::move(act));
}

// Runs act on the next pop-up of type W (a context menu), while it is open.
template <typename W> void on_next_popup(std::function<void(W*)> act) {
    on_next<W>(&QApplication::activePopupWidget, std::move(act));
}

class AppTest : public QObject {
protected:
    std::unique_ptr<App> app;

    // Starts the program on what is stored now, the main window on screen; a
    // program still running is closed first.
    void start(const Regional& separators = italian_separators()) {
        app.reset();
        app = std::make_unique<App>(separators);
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->main_window()));
    }
    // A first start: nothing stored.
    void start_fresh(const Regional& separators = italian_separators()) {
        forget_stored_state();
        start(separators);
    }
    // Each test's end: the program closed, answers no dialog took dropped.
    void stop() {
        waiting.reset();
        app.reset();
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

} // namespace zelto::testing
