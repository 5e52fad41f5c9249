#pragma once
// The amortization plan's window, the loan dialog, and the register copied to
// and pasted from spreadsheets through the clipboard: the MENU items and the
// preview's button come here.

#include <QObject>

#include <functional>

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
    void open_loan();
    void copy_register();
    void paste_rows();
    // Redraws the plan, when shown, after the register or the language changed.
    void render();
    PlanWindow* plan_window() { return plan_; }

private:
    // The loan's movements into the register, after asking when it holds any.
    void load_loan(const std::vector<struct Movement>& movements);
    Calc& calc_;
    QWidget* owner_;
    std::function<void()> rerender_;
    PlanWindow* plan_ = nullptr;
};

} // namespace zelto
