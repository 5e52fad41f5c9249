/*
 * Runs the cash-flow views attached to the main window: the plan, the time-value window, the
 * preview and the calendar. Each window is made on first demand as a child of the main window, and
 * its pointer is cleared when it goes away, so the next demand makes it again. build must run
 * after the main controller has built its window, and before ask_loan or show_plan, which use
 * plan_ unchecked.
 */
#include "ui/app/register_views_controller.h"

#include <QDate>
#include <QDialog>
#include <QLocale>

#include "core/commands/print_command.h"
#include "ui/app/main_controller.h"
#include "ui/base/placement.h"
#include "ui/base/window_place.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/cashflow/plan_controller.h"
#include "ui/cashflow/preview_window.h"
#include "ui/cashflow/print_dialog.h"
#include "ui/cashflow/time_value_window.h"
#include "ui/printing/print_support.h"

namespace zelto {

namespace {

// The preview's place, to which every redraw brings it back.
constexpr int preview_left = 285;
constexpr int preview_top = 435;

constexpr WindowPlace calendar_place{"CA_orr", "CA_vert", 0, 150};

// The system clock's local date, used as the calendar's today.
CivilDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

} // namespace

RegisterViewsController::RegisterViewsController(AppShell shell, MainController& main)
    : shell_(std::move(shell)), main_(main) {}

RegisterViewsController::~RegisterViewsController() = default;

// The plan controller shares the calc state and the render callback, and its dialogs sit over the
// main window.
void RegisterViewsController::build() {
    auto& main = main_.window();
    plan_ = std::make_unique<PlanController>(shell_.calc, &main, shell_.render);
}

std::optional<std::vector<Movement>> RegisterViewsController::ask_loan() {
    return plan_->ask_loan();
}

void RegisterViewsController::render() {
    if (plan_) plan_->render();
    if (time_value_) time_value_->render();
}

// Windows not yet opened appear as null entries.
std::vector<QWidget*> RegisterViewsController::companions() const {
    return {calendar_, preview_, time_value_};
}

void RegisterViewsController::close() {
    if (calendar_) calendar_->close();
    if (preview_) preview_->close();
    if (time_value_) time_value_->close();
}

// The window deletes itself on close, and destroyed clears the pointer. Size and place are set
// only when it is newly made, so showing it while it is open keeps wherever the user moved it.
void RegisterViewsController::show_time_value() {
    auto& main = main_.window();
    const bool opening = time_value_ == nullptr;
    if (opening) {
        time_value_ = new TimeValueWindow(shell_.state, shell_.calc.regional, shell_.press, &main);
        time_value_->setAttribute(Qt::WA_DeleteOnClose);
        connect(time_value_, &QObject::destroyed, this, [this] { time_value_ = nullptr; });
        connect(time_value_, &TimeValueWindow::activated, this,
                [this] { pair_on_top(*time_value_); });
    }
    time_value_->render();
    if (opening) {
        // Beside the calculator, whole on its screen, over no other window of ours.
        time_value_->adjustSize();
        fit_available_area(*time_value_, &main);
        place_clear_of_others(*time_value_, main);
    }
    time_value_->show();
    time_value_->raise();
    time_value_->activateWindow();
}

// Nothing when the window is not open.
std::optional<std::string> RegisterViewsController::time_value_typed(TimeValueRow row) {
    if (!time_value_) return std::nullopt;
    return time_value_->typed(row).toStdString();
}

// The main window and the given one get the same on-top setting.
void RegisterViewsController::pair_on_top(QWidget& window) {
    const bool on_top = shell_.state.windows.always_on_top;
    keep_on_top(main_.window(), on_top);
    keep_on_top(window, on_top);
}

void RegisterViewsController::show_print_dialog(PrintDialogEvents& events) {
    PrintDialogWindow dialog(events, &main_.window());
    open_above_windows_on_top(dialog, shell_.state.windows.always_on_top);
    dialog.exec();
}

void RegisterViewsController::print_listing(const Listing& listing) {
    print_with_dialog(&main_.window(), listing, [this](QDialog& dialog) {
        open_above_windows_on_top(dialog, shell_.state.windows.always_on_top);
    });
}

// Needs preview_ to exist. Each scroll calls it, so the preview returns to its fixed place.
void RegisterViewsController::place_preview() {
    place_window(*preview_, preview_left, preview_top);
}

// The preview is made once and reused; each show redraws it, puts it back in its place and brings
// it to the front with the focus.
void RegisterViewsController::show_preview() {
    if (!preview_) {
        preview_ = new PreviewWindow(
            shell_.state, shell_.calc.regional,
            [this](int value) {
                preview_scrolled(shell_.calc, value);
                place_preview();
            },
            [this] {
                preview_close_clicked(shell_.calc);
                // The core is told first, then the window closes.
                preview_->close();
            },
            &main_.window());
        connect(preview_, &PreviewWindow::plan_requested, plan_.get(), &PlanController::show_plan);
        // On closing, the main window is shown and activated again.
        connect(preview_, &PreviewWindow::closing, this, [this] {
            main_.window().show();
            main_.window().activateWindow();
        });
    }
    preview_->render();
    place_preview();
    preview_->show();
    pair_on_top(*preview_);
    preview_->raise();
    preview_->activateWindow();
    preview_->setFocus();
}

void RegisterViewsController::show_plan() {
    plan_->show_plan();
}

// The session and view are made together, and the month is loaded before the view exists. The
// stored place is restored only when the calendar is not already visible, so raising an open
// calendar leaves it where it is.
void RegisterViewsController::open_calendar() {
    if (!calendar_) {
        calendar_session_.emplace(
            CalendarSession{shell_.calc, calendar_state_, date_names(QLocale::system()), today()});
        cal_load(*calendar_session_);
        calendar_ = new CalendarView(*calendar_session_, shell_.render, &main_.window());
        connect(calendar_, &CalendarView::activated, this, [this] { pair_on_top(*calendar_); });
        connect(calendar_, &CalendarView::closing, this, &RegisterViewsController::close_calendar);
        cal_activate(*calendar_session_);
        calendar_->render();
    }
    if (!calendar_->isVisible()) {
        restore_place(*calendar_, calendar_place);
        fit_available_area(*calendar_, &main_.window());
        keep_clear_of_others(*calendar_, main_.window());
    }
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

// Unloading stores the place; the next open loads today's month again.
void RegisterViewsController::close_calendar() {
    // The place is stored while the view still exists. The pointer is cleared and loaded reset, so
    // the next open builds a new session.
    store_place(*calendar_, calendar_place);
    calendar_->deleteLater();
    calendar_ = nullptr;
    calendar_state_.loaded = false;
}

} // namespace zelto
