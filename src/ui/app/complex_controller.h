#pragma once
// The complex-number window: opened by the core, loaded at its stored place,
// unloaded (its place and size flags stored) when it closes.

#include <QObject>

#include <functional>
#include <optional>

#include "core/complex/complex_window.h"
#include "core/history/history_keys.h"
#include "core/platform.h"
#include "ui/app/app_shell.h"

namespace zelto {

class ComplexCalculatorWindow;
class MainController;

class ComplexController : public QObject, public ComplexLauncher {
    Q_OBJECT
public:
    // Keeps the shell and the main controller; the core's context in the shell
    // is first used when the window opens, so it may still be under construction.
    ComplexController(AppShell shell, MainController& main);

    ComplexCalculatorWindow* window() { return window_; }
    ComplexWindow& state() { return state_; }

    // Shows the state when the window is open.
    void render();
    // Closes the window when it is open, as the program ends.
    void close();

    void open_complex() override;

    // How the window's keys run, and its undo and redo: the host records them
    // on the tape. Without them the keys run as they are and undo does nothing.
    std::function<Step(CplxSession&, CplxKey)> run_key;
    std::function<void(CplxSession&, HistoryCommand)> take_back;

private:
    void store_place();
    // The window's session with the core, made at first use from the shell's
    // context: its roles, this controller among them, are all built by then.
    CplxSession& session();

    AppShell shell_;
    MainController& main_;
    ComplexWindow state_;
    std::optional<CplxSession> session_;
    ComplexCalculatorWindow* window_ = nullptr;
};

} // namespace zelto
