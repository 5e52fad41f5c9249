#include "ui/cashflow/plan_controller.h"

#include <QApplication>
#include <QClipboard>

#include "core/cashflow/amortization.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "ui/base/placement.h"
#include "ui/cashflow/loan_dialog.h"
#include "ui/cashflow/plan_window.h"

namespace zelto {

PlanController::PlanController(Calc& calc, QWidget* owner, std::function<void()> rerender)
    : calc_(calc), owner_(owner), rerender_(std::move(rerender)) {}

void PlanController::show_plan() {
    const bool opening = plan_ == nullptr;
    if (opening) {
        plan_ = new PlanWindow(calc_.st, calc_.regional, owner_);
        plan_->setAttribute(Qt::WA_DeleteOnClose);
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
    if (plan_ && plan_->isVisible()) plan_->render();
}

void PlanController::open_loan() {
    LoanDialog dialog(calc_.st, calc_.regional, owner_);
    if (dialog.exec() != QDialog::Accepted) return;
    load_loan(dialog.movements());
}

void PlanController::load_loan(const std::vector<Movement>& movements) {
    const auto held = register_movements(calc_.st);
    const bool holds_movements =
        held.size() > 1 || (held.size() == 1 && (held[0].date != 0 || held[0].amount != 0));
    if (holds_movements) {
        const auto question = zelto::text(text_id::loan_replace, calc_.st.settings.language);
        if (calc_.fx.feedback.message_box(question, Buttons::yes_no) != Answer::yes) return;
    }
    load_movements(calc_.st, movements);
    auto& d = calc_.st.display;
    d.fin_n.text = std::to_string(movements.size());
    d.controll.text = "0";
    d.fin_data.text.clear();
    d.movimento.text.clear();
    rerender_();
    render();
}

// The rows go on the clipboard as spreadsheets write them, with CR LF line
// ends; the clipboard role gives texts the desktop's own line ends instead.
void PlanController::copy_register() {
    QApplication::clipboard()->setText(
        QString::fromStdString(register_tsv(calc_.st, calc_.regional)));
}

void PlanController::paste_rows() {
    const std::string text = QApplication::clipboard()->text().toStdString();
    // The core checks every row first and shows why it refuses, as the CSV import does.
    if (!zelto::paste_rows(calc_, text)) return;
    rerender_();
    render();
}

} // namespace zelto
