#pragma once
// The amortization plan's window, the loan dialog, and the register copied to
// and pasted from spreadsheets through the clipboard: the MENU items and the
// preview's button come here.

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

#include "core/calc/calc.h"

class QWidget;

namespace zelto {

class PlanWindow;

class PlanController : public QObject {
    Q_OBJECT
public:
    // rerender redraws every window after the register changed.
    PlanController(Calc& calc, QWidget* owner, std::function<void()> rerender);

    void show_plan();
    // The loan dialog: the loan's payments, or nothing when it was cancelled.
    std::optional<std::vector<Movement>> ask_loan();
    // Redraws the plan, when shown, after the register or the language changed.
    void render();
    PlanWindow* plan_window() { return plan_; }

private:
    Calc& calc_;
    QWidget* owner_;
    std::function<void()> rerender_;
    PlanWindow* plan_ = nullptr;
};

} // namespace zelto
