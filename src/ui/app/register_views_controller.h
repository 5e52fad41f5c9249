#pragma once
// The register's views: the print dialog and the printer, the print preview
// and the calendar.

#include <QObject>

#include <optional>

#include "core/cashflow/calendar_window.h"
#include "core/platform.h"
#include "ui/app/app_shell.h"

namespace zelto {

class MainController;
class PreviewWindow;
class CalendarView;

class RegisterViewsController : public QObject, public RegisterViews {
    Q_OBJECT
public:
    RegisterViewsController(AppShell shell, MainController& main);

    PreviewWindow* preview_window() { return preview_; }
    CalendarView* calendar_window() { return calendar_; }

    // Closes the open views, as the program ends.
    void close();

    void show_print_dialog(PrintDialogEvents& events) override;
    void print_listing(const Listing& listing) override;
    void show_preview() override;
    void open_calendar() override;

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
};

} // namespace zelto
