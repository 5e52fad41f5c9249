#pragma once
// The register's views: the print dialog and the printer, the print preview,
// the calendar, and the amortization plan with the loan dialog and the
// register to and from spreadsheets.

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

#include "core/cashflow/calendar_window.h"
#include "core/platform.h"
#include "ui/app/app_shell.h"

namespace zelto {

class MainController;
class PreviewWindow;
class CalendarView;
class PlanController;
class TimeValueWindow;

class RegisterViewsController : public QObject, public RegisterViews {
    Q_OBJECT
public:
    RegisterViewsController(AppShell shell, MainController& main);
    ~RegisterViewsController() override;

    // Wires the main window's plan, loan and spreadsheet items, once it is built.
    void build();

    PreviewWindow* preview_window() { return preview_; }
    CalendarView* calendar_window() { return calendar_; }
    PlanController& plan() { return *plan_; }
    // The views that stay on top with the main window, when open.
    std::vector<QWidget*> companions() const;

    // Redraws the plan, when shown.
    void render();

    // Closes the open views, as the program ends.
    void close();

    void show_print_dialog(PrintDialogEvents& events) override;
    void print_listing(const Listing& listing) override;
    void show_preview() override;
    void open_calendar() override;
    void show_plan() override;
    std::optional<std::vector<Movement>> ask_loan() override;
    void show_time_value() override;
    std::optional<std::string> time_value_typed(TimeValueRow row) override;
    TimeValueWindow* time_value_window() { return time_value_; }

private:
    void place_preview();
    // The preview or the calendar activated: it stays on top with the main
    // window as the calculator does.
    void pair_on_top(QWidget& window);
    void close_calendar();

    AppShell shell_;
    MainController& main_;
    PreviewWindow* preview_ = nullptr;
    CalendarWindow calendar_state_;
    std::optional<CalendarSession> calendar_session_;
    CalendarView* calendar_ = nullptr;
    std::unique_ptr<PlanController> plan_;
    TimeValueWindow* time_value_ = nullptr;
};

} // namespace zelto
