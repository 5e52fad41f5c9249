/*
 * Builds the calendar window and keeps it in step with a CalendarSession. Each edit, spin, focus
 * loss, double-click and day key calls a cal_ function of the core on session_, and render()
 * copies the session's window state w back into the boxes, spin bars, headers and cells. Spin
 * values are set with their signals blocked, so showing a value is not sent back to the core as a
 * change. A chosen day calls changed_ for the owner. Only one day cell at a time is a Tab stop,
 * and tab_day picks it.
 */
#include "ui/cashflow/calendar_view.h"

#include <QCloseEvent>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <tuple>

#include "core/text/announce_text_ids.h"
#include "core/text/strings.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"

namespace zelto {

namespace {

// Width of each header and cell, and height of each cell, in twips. Column i starts at 80 + 285 *
// i, so column 6 spans 1790 to 2075, inside the 2175-wide window.
constexpr int cell_size = 285;
const QColor header_grey(0xC0, 0xC0, 0xC0);
const QColor outside_grey(200, 200, 200);
const QColor inside_white(250, 250, 250);
const QColor today_yellow(250, 250, 100);

// Converts the core's UTF-8 text using its size, not a terminating NUL.
QString qt_text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a line box draws its text.
QSize text_room(const QLineEdit* box) {
    // Fills the style option the way the line edit itself does, so subElementRect returns the
    // contents rectangle the box really uses.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // Qt's margin on each side and the cursor's width.
    constexpr int line_edit_margin = 2;
    // For example, a 60-pixel contents rectangle with no text margins leaves 60 - 5 = 55 pixels
    // for text.
    return inside.marginsRemoved(box->textMargins()).size() - QSize(2 * line_edit_margin + 1, 0);
}

// The box's design face, smaller when the longest of texts would not fit.
void fit_box(QLineEdit* box, const QStringList& texts, const QFont& face) {
    // Each text starts from the font the previous one left, so the result fits every text. The
    // unbounded height means only the width can shrink the font.
    QFont fitted = face;
    for (const QString& text : texts)
        fitted = fitted_font(fitted, text, QSize(text_room(box).width(), QWIDGETSIZE_MAX));
    // Setting the font only when it differs avoids a font change on every call.
    if (box->font() != fitted) box->setFont(fitted);
}

void show_text(QLineEdit* box, const std::string& text) {
    const QString shown = qt_text(text);
    // Leaving identical text alone keeps the cursor where it is in a box being typed in, because
    // render runs after every spin change.
    if (box->text() == shown) return;
    box->setText(shown);
    box->home(false); // a long month name shows its beginning
}

// A vertical scroll bar used as a spinner. A page step of 1 makes a click in its trough move by
// one, as the arrows do.
QScrollBar* spin_bar(QWidget* parent, const char* name, const QRect& place) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setPageStep(1);
    return bar;
}

} // namespace

// Index 0 of the month arrays is January. Qt counts days from Monday, so short_days runs from
// Monday at 0 to Sunday at 6.
DateNames date_names(const QLocale& locale) {
    DateNames names;
    for (int m = 1; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        names.months[i] = locale.monthName(m, QLocale::LongFormat).toStdString();
        names.short_months[i] = locale.monthName(m, QLocale::ShortFormat).toStdString();
    }
    for (int d = 1; d <= 7; ++d) // Qt counts Monday as 1
        names.short_days[static_cast<std::size_t>(d - 1)] =
            locale.dayName(d, QLocale::ShortFormat).toStdString();
    return names;
}

CalendarView::CalendarView(CalendarSession& session, std::function<void()> changed, QWidget* parent)
    // A companion of the main window: kept above it while open (transient for
    // it), not above other programs.
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      session_(session), changed_(std::move(changed)) {
    setObjectName("Form4");
    setFixedSize(twips(2175), twips(2760));
    auto* frame = new QGroupBox("Calendario", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(0, 0, width(), height());

    month_ = new QLineEdit(frame);
    month_->setObjectName("mese1");
    month_->setGeometry(twips_rect(120, 300, 855, 285));
    month_spin_ = spin_bar(frame, "VScroll1", twips_rect(980, 240, 220, 400));
    month_spin_->setRange(1, 12);
    year_ = new QLineEdit(frame);
    year_->setObjectName("anno_ca");
    year_->setGeometry(twips_rect(1280, 300, 600, 285));
    year_spin_ = spin_bar(frame, "VScroll2", twips_rect(1860, 240, 220, 400));
    year_spin_->setRange(year_spin_minimum(session.today), year_spin_maximum(session.today));
    // The filter lets eventFilter see the boxes' focus losses.
    for (auto* box : {month_, year_})
        box->installEventFilter(this);
    // Every month's name shows whole, in one size for all of them.
    QStringList months;
    for (const std::string& name : session.names.months)
        months << qt_text(name);
    fit_box(month_, months, font());
    // Four digits is the widest year, since day_key keeps dates within years 1 to 9999.
    fit_box(year_, {"9999"}, font());

    // Typing only tells the core. The box is not redrawn until it is left (see eventFilter), so it
    // keeps the text as typed.
    connect(month_, &QLineEdit::textEdited, this,
            [this](const QString& text) { cal_month_edited(session_, text.toStdString()); });
    connect(year_, &QLineEdit::textEdited, this,
            [this](const QString& text) { cal_year_edited(session_, text.toStdString()); });
    // A spin changes the shown month, so the whole grid is drawn again.
    connect(month_spin_, &QScrollBar::valueChanged, this, [this](int value) {
        cal_month_spin_changed(session_, value);
        render();
    });
    connect(year_spin_, &QScrollBar::valueChanged, this, [this](int value) {
        cal_year_spin_changed(session_, value);
        render();
    });

    for (int i = 0; i < 7; ++i) {
        auto* header = new QLabel(frame);
        header->setObjectName(QString("Text1_%1").arg(i));
        header->setGeometry(twips_rect(80 + cell_size * i, 700, cell_size, 255));
        header->setAlignment(Qt::AlignCenter);
        header->setAutoFillBackground(true);
        paint(header, QPalette::Window, header_grey);
        // The seventh, Monday-first column is Sunday's. A day cell's red comes from the core
        // instead.
        if (i == 6) paint(header, QPalette::WindowText, Qt::red);
        headers_[static_cast<std::size_t>(i)] = header;
    }
    // Cell i sits at row i / 7 and column i % 7. Cell 9, for example, is at row 1, column 2: x =
    // 80 + 570 = 650 and y = 960 + 285 = 1245 twips.
    for (int i = 0; i < calendar_cells; ++i) {
        auto* cell = new QLabel(frame);
        cell->setObjectName(QString("giorno_ca_%1").arg(i));
        cell->setGeometry(
            twips_rect(80 + cell_size * (i % 7), 960 + cell_size * (i / 7), cell_size, cell_size));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameShape(QFrame::Panel);
        cell->setFrameShadow(QFrame::Sunken);
        cell->setAutoFillBackground(true);
        // A click takes the focus, so a box being typed in is left first; Tab
        // reaches the grid at one day (see focus_day).
        cell->setFocusPolicy(Qt::ClickFocus);
        // The filter routes the cells' key presses and double-clicks to day_key and the core.
        cell->installEventFilter(this);
        cells_[static_cast<std::size_t>(i)] = cell;
    }
    auto* exit = new QPushButton("Exit", frame);
    exit->setObjectName("Command1");
    exit->setGeometry(twips_rect(1320, 2460, 735, 255));
    // Closing runs closeEvent, which emits closing.
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void CalendarView::render() {
    const auto& w = session_.w;
    setWindowTitle(qt_text(w.caption));
    const Language language = session_.c.st.settings.language;
    // Accessible names are set again on each render, so a change of language shows. They are set
    // only when they differ.
    for (const auto& [field, bar, id] : {std::tuple{month_, month_spin_, text_id::announce::month},
                                         std::tuple{year_, year_spin_, text_id::announce::year}}) {
        const QString name = qt_text(std::string(text(id, language)));
        if (field->accessibleName() != name) field->setAccessibleName(name);
        if (bar->accessibleName() != name) bar->setAccessibleName(name);
    }
    show_text(month_, w.month_box);
    show_text(year_, w.year_box);
    {
        // Without the blockers, setValue would emit valueChanged and feed the shown value back to
        // the core as a user spin.
        const QSignalBlocker quiet_month(month_spin_), quiet_year(year_spin_);
        month_spin_->setValue(w.month_spin);
        year_spin_->setValue(w.year_spin);
    }
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        headers_[i]->setText(qt_text(w.headers[i]));
        // Each header is fitted from the window font again, so a short name regains full size.
        const QFont fitted = fitted_font(font(), headers_[i]->text(), headers_[i]->size());
        if (headers_[i]->font() != fitted) headers_[i]->setFont(fitted);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const CalendarCell& c = w.cells[i];
        // Two digits, zero-padded: day 5 shows as "05".
        cells_[i]->setText(QString("%1").arg(c.day, 2, 10, QChar('0')));
        // Today's yellow wins over the shown month's white. Days of neighbouring months are grey.
        paint(cells_[i], QPalette::Window,
              c.today      ? today_yellow
              : c.in_month ? inside_white
                           : outside_grey);
        paint(cells_[i], QPalette::WindowText, c.red ? QColor(Qt::red) : QColor(Qt::black));
    }
    // Tab enters the grid at today, or at the month's first day.
    const bool on_day = std::any_of(cells_.begin(), cells_.end(),
                                    [](const QLabel* cell) { return cell->hasFocus(); });
    // While a day has the focus, the Tab stop stays where it is.
    if (!on_day) {
        // Today counts only if it lies in the shown month. Otherwise the Tab stop is day 1.
        const auto today = std::find_if(w.cells.begin(), w.cells.end(), [](const CalendarCell& c) {
            return c.today && c.in_month;
        });
        tab_day(today != w.cells.end() ? today->day : 1);
    }
}

bool CalendarView::event(QEvent* event) {
    // On activation the core refreshes the state first, then the window redraws. The event still
    // goes on to QWidget::event for normal handling.
    if (event->type() == QEvent::WindowActivate) {
        cal_activate(session_);
        render();
        emit activated();
    }
    return QWidget::event(event);
}

bool CalendarView::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box for another window or a menu is not leaving it.
    const auto left_in_window = [event] {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    // Leaving a box hands its text to the core, which may correct it, and the redraw shows the
    // result.
    if (event->type() == QEvent::FocusOut && (watched == month_ || watched == year_) &&
        left_in_window()) {
        if (watched == month_)
            cal_month_left(session_);
        else
            cal_year_left(session_);
        render();
    } else if (event->type() == QEvent::KeyPress) {
        // Returning true consumes a key that day_key used. Other keys go on to the cell as usual.
        const auto it = std::find(cells_.begin(), cells_.end(), watched);
        if (it != cells_.end() &&
            day_key(static_cast<int>(it - cells_.begin()), *static_cast<QKeyEvent*>(event)))
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const auto it = std::find(cells_.begin(), cells_.end(), watched);
        if (it != cells_.end()) {
            // The core takes the cell index. Returning true stops the label from handling the
            // double-click again.
            cal_day_double_clicked(session_, static_cast<int>(it - cells_.begin()));
            changed_();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CalendarView::day_key(int cell, const QKeyEvent& key) {
    // Keys with Alt, Ctrl or Meta pass through, so shortcuts keep working. Shift does not block a
    // key.
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    const auto& w = session_.w;
    const CalendarCell& shown = w.cells[static_cast<std::size_t>(cell)];
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        cal_day_double_clicked(session_, cell);
        changed_();
        return true;
    }
    const int step = key.key() == Qt::Key_Left    ? -1
                     : key.key() == Qt::Key_Right ? 1
                     : key.key() == Qt::Key_Up    ? -7
                     : key.key() == Qt::Key_Down  ? 7
                                                  : 0;
    const int months = key.key() == Qt::Key_PageUp ? -1 : key.key() == Qt::Key_PageDown ? 1 : 0;
    // Any other key returns false and takes its normal way.
    if (step == 0 && months == 0) return false;
    // A day of the month around: the grid's grey days belong to its neighbours.
    int day = shown.in_month ? shown.day : 1;
    // QDate::addMonths clamps the day to the month's last valid day. For example, 31 January 2024
    // with Page Down gives 29 February 2024.
    const QDate at = QDate(w.shown_year, w.shown_month, day).addDays(step).addMonths(months);
    // A date out of range is swallowed, and nothing moves.
    if (!at.isValid() || at.year() < 1 || at.year() > 9999) return true;
    // The grid is redrawn before the focus moves, because a day's cell depends on the shown month.
    if (at.month() != w.shown_month || at.year() != w.shown_year) {
        cal_show_month(session_, at.year(), at.month());
        render();
    }
    focus_day(at.day());
    return true;
}

void CalendarView::tab_day(int day) {
    // A negative cell leaves the Tab order as it was.
    const int cell = cal_cell_of_day(session_.w, day);
    if (cell < 0) return;
    // Every other cell takes focus only by click, so Tab stops once in the grid.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->setFocusPolicy(static_cast<int>(i) == cell ? Qt::StrongFocus : Qt::ClickFocus);
}

void CalendarView::focus_day(int day) {
    // Making the cell the Tab stop first keeps Tab and the focus on the same day.
    tab_day(day);
    const int cell = cal_cell_of_day(session_.w, day);
    if (cell >= 0) cells_[static_cast<std::size_t>(cell)]->setFocus(Qt::OtherFocusReason);
}

void CalendarView::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

// Esc closes the calendar, as it closes the program's dialogs.
void CalendarView::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes. Esc with modifiers goes to QWidget as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace zelto
