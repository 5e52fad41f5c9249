/*
 * Opens, renders and closes the complex-number window. The window and its CplxSession are both
 * made on the first open_complex(), the session from the shell's context, so that context must be
 * complete by then. The window's signals are wired back here. Changes and undo or redo rerender
 * every window through the shell. Activation hands the session to cplx_activate. Closing stores
 * the place and two size flags, then unloads the session. run_key is copied into the window when
 * it is built, so it must be set before the first open; take_back is read at each request.
 */
#include "ui/app/complex_controller.h"

#include <QPushButton>

#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/app/main_controller.h"
#include "ui/app/stored_flag.h"
#include "ui/base/placement.h"
#include "ui/base/window_place.h"
#include "ui/calc/main_window.h"
#include "ui/complex/complex_calculator_window.h"

namespace zelto {

namespace {
// The keys under which restore_place and store_place keep this window's place.
constexpr WindowPlace complex_place{"CC_orr", "CC_vert", 0, 150};
} // namespace

ComplexController::ComplexController(AppShell shell, MainController& main)
    : shell_(std::move(shell)), main_(main) {}

// Built once and kept: the window and every handler below share this one session.
CplxSession& ComplexController::session() {
    if (!session_)
        session_.emplace(CplxSession{shell_.state, state_, shell_.calc.fx, shell_.calc.regional});
    return *session_;
}

void ComplexController::render() {
    if (window_ && window_->isVisible()) window_->render();
}

void ComplexController::close() {
    if (window_ && window_->isVisible()) window_->close();
}

void ComplexController::open_complex() {
    auto& main = main_.window();
    main.entra()->setFocus();
    // Only the first open builds the window and connects its signals; later opens reuse it, so no
    // connection is ever made twice.
    if (!window_) {
        window_ = new ComplexCalculatorWindow(session(), &main);
        connect(window_, &ComplexCalculatorWindow::changed, this, [this] { shell_.render(); });
        // Copied only here: a run_key assigned after the window exists never reaches it.
        if (run_key) window_->run_key = run_key;
        connect(window_, &ComplexCalculatorWindow::history_requested, this,
                [this](HistoryCommand command) {
                    // Without a host's take_back, undo and redo do nothing, not even a rerender.
                    if (!take_back) return;
                    take_back(session(), command);
                    window_->render();
                    window_->show_focus();
                    shell_.render();
                });
        connect(window_, &ComplexCalculatorWindow::closing, this, &ComplexController::store_place);
        connect(window_, &ComplexCalculatorWindow::activated, this, [this] {
            cplx_activate(session());
            window_->render();
            window_->show_focus();
            main_.window().render();
        });
    }
    // The stored flags picc_c and piccom are read only while the state is not loaded. A missing
    // one raises the load error tagged form31 and counts as false, and the load still goes on.
    if (!state_.loaded) {
        const auto compact = stored_flag("picc_c");
        const auto minimized = stored_flag("piccom");
        if (!compact || !minimized)
            shell_.desktop.message_box(
                std::string(text(text_id::load_error, shell_.state.settings.language)) + " form31",
                Buttons::ok);
        cplx_load(session(), compact.value_or(false), minimized.value_or(false));
    }
    cplx_apply_language(session());
    window_->render();
    // The stored place is applied only to a hidden window, so reopening a visible one leaves it
    // where it is.
    if (!window_->isVisible()) {
        restore_place(*window_, complex_place);
        fit_available_area(*window_, &main);
        keep_clear_of_others(*window_, main);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->show_focus();
}

// Runs on the window's closing signal. Each flag is written as -1 when nonzero and 0 when zero,
// and the session is unloaded only after both are written.
void ComplexController::store_place() {
    zelto::store_place(*window_, complex_place);
    store_position("picc_c", state_.calc.compact_layout != 0 ? "-1" : "0");
    store_position("piccom", state_.calc.minimized_size != 0 ? "-1" : "0");
    cplx_unload(session());
}

} // namespace zelto
