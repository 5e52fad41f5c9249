#pragma once
// Form4, the calendar: month and year boxes with their spin bars, Monday-first
// week-day headers and 38 day cells. Every event goes to the core's calendar
// functions; render() shows the core's calendar state.

#include <QWidget>

#include <array>
#include <functional>

#include "core/cashflow/calendar_window.h"

class QLabel;
class QLineEdit;
class QLocale;
class QScrollBar;

namespace zelto {

// Month and week-day names of locale's language.
DateNames date_names(const QLocale& locale);

class CalendarView : public QWidget {
    Q_OBJECT
public:
    // changed runs after a double-clicked day went into the main display.
    CalendarView(CalendarSession& session, std::function<void()> changed, QWidget* parent);
    void render();

signals:
    void activated();
    void closing();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The keyboard on a day: the arrows move by day, Page Up and Page Down by
    // month, Return puts the day into the calculator as a double-click does.
    bool day_key(int cell, const QKeyEvent& key);
    // The day's cell of the shown month is the one place of the grid in the
    // Tab order; focus_day() gives it the focus too.
    void tab_day(int day);
    void focus_day(int day);

    CalendarSession& session_;
    std::function<void()> changed_;
    QLineEdit* month_;
    QLineEdit* year_;
    QScrollBar* month_spin_;
    QScrollBar* year_spin_;
    std::array<QLabel*, 7> headers_{};
    std::array<QLabel*, calendar_cells> cells_{};
};

} // namespace zelto
