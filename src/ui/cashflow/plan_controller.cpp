/*
 * Opens the amortization plan's window and the loan dialog on behalf of the calculator's window.
 * The plan window is made on first use, deletes itself when closed, and is made anew the next
 * time, while show_plan and render keep redrawing the one that exists.
 */
#include "ui/cashflow/plan_controller.h"

#include <QDialog>

#include "ui/base/placement.h"
#include "ui/cashflow/loan_dialog.h"
#include "ui/cashflow/plan_window.h"

namespace zelto {

PlanController::PlanController(Calc& calc, QWidget* owner, std::function<void()> rerender)
    : calc_(calc), owner_(owner), rerender_(std::move(rerender)) {}

void PlanController::show_plan() {
    // Whether the window is new decides whether it is placed below; a window already open keeps
    // where the user put it.
    const bool opening = plan_ == nullptr;
    if (opening) {
        plan_ = new PlanWindow(calc_.st, calc_.regional, owner_);
        plan_->setAttribute(Qt::WA_DeleteOnClose);
        // The window deletes itself on close, so clearing the pointer here makes the next
        // show_plan build a new window and makes render skip a deleted one.
        connect(plan_, &QObject::destroyed, this, [this] { plan_ = nullptr; });
    }
    plan_->render();
    if (opening) {
        // On the calculator's screen, whole, and over no other window of ours.
        fit_available_area(*plan_, owner_);
        place_clear_of_others(*plan_, *owner_);
    }
    plan_->show();
    plan_->raise();
    plan_->activateWindow();
}

void PlanController::render() {
    // A hidden or absent plan is left alone; it is rendered when show_plan brings it up.
    if (plan_ && plan_->isVisible()) plan_->render();
}

std::optional<std::vector<Movement>> PlanController::ask_loan() {
    LoanDialog dialog(calc_.st, calc_.regional, owner_);
    // Modal: only an accepted dialog yields the register its Build kept, and a cancel or close
    // yields nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.movements();
}

} // namespace zelto
