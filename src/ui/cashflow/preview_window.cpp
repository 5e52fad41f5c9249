/*
 * Draws the print preview: a fixed-size companion window that paints the core's preview listing
 * each time it repaints, with a vertical scroll bar and two buttons. The window never stores the
 * listing. Each move of the bar reports its value through on_scroll and then repaints from the
 * state. render sets the captions, the size and the bar's position from the state without
 * reporting that position back. Wheel, arrow and page keys all act through the scroll bar, so each
 * reaches on_scroll the same way.
 */
#include "ui/cashflow/preview_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "core/cashflow/print_listing.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/base/placement.h"
#include "ui/base/twips.h"
#include "ui/printing/listing_painter.h"

namespace zelto {

namespace {

// Sizes and positions are in twips, turned into pixels by twips(); the outer size includes the
// title bar and borders.
constexpr int outer_width = 6100;
constexpr int outer_height = 6300;
constexpr int scroll_left = 5700;
constexpr int scroll_width = 255;
constexpr int scroll_height = 5895; // the inside height the design had

QString text_of(int id, const CalcState& state) {
    const auto shown = zelto::text(id, state.settings.language);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}
} // namespace

PreviewWindow::PreviewWindow(const CalcState& state, const Regional& regional,
                             std::function<void(int)> on_scroll, std::function<void()> on_close,
                             QWidget* parent)
    // A companion of the main window: kept above it while open (transient for
    // it), not above other programs; of a fixed size, so without a maximise box.
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), regional_(regional) {
    setObjectName("Form27");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    close_ = new QPushButton(this);
    close_->setObjectName("chiudi");
    close_->setGeometry(twips_rect(4000, 120, 1335, 375));
    QFont bold = close_->font();
    bold.setBold(true);
    close_->setFont(bold);
    // Esc clicks this button, so both reach on_close by the same path.
    connect(close_, &QPushButton::clicked, this, std::move(on_close));
    plan_ = new QPushButton(this);
    plan_->setObjectName("piano_amm");
    plan_->setGeometry(twips_rect(2550, 120, 1335, 375));
    plan_->setFont(bold);
    connect(plan_, &QPushButton::clicked, this, &PreviewWindow::plan_requested);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("verticale");
    scroll_->setRange(preview_scroll::minimum, preview_scroll::maximum);
    scroll_->setSingleStep(preview_scroll::small_step);
    scroll_->setPageStep(preview_scroll::page_step);
    // on_scroll is copied into the lambda; each move of the bar passes the new value on and then
    // repaints.
    connect(scroll_, &QScrollBar::valueChanged, this, [this, on_scroll](int value) {
        on_scroll(value);
        update();
    });
    render();
}

void PreviewWindow::apply_size() {
    const QMargins frame = desktop_frame(*this);
    const int height = inside_height(twips(outer_height), frame, twips(scroll_height));
    // The width is the outer width less the frame, but never narrower than the scroll bar's right
    // edge at 5700 + 255 = 5955 twips, so the bar always fits inside.
    const int width = std::max(twips(outer_width) - frame.left() - frame.right(),
                               twips(scroll_left + scroll_width));
    setFixedSize(width, height);
    // The bar runs from the top over the whole inside height.
    scroll_->setGeometry(twips(scroll_left), 0, twips(scroll_width), height);
}

void PreviewWindow::render() {
    setWindowTitle(text_of(text_id::preview_title, state_));
    close_->setText(text_of(text_id::preview_close, state_));
    const auto plan = zelto::text(text_id::plan_button, state_.settings.language);
    plan_->setText(QString::fromUtf8(plan.data(), static_cast<qsizetype>(plan.size())));
    apply_size();
    // Blocks valueChanged while the bar is set from the state, so placing it does not call
    // on_scroll and feed the state's own position back to it.
    const QSignalBlocker quiet(scroll_);
    scroll_->setValue(preview_scroll_value(state_));
    update();
}

void PreviewWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(listing_font());
    // The listing is built from the state on every paint, so any change shows as soon as update is
    // called.
    paint_lines(painter, preview_listing(state_, regional_), twips(40));
}

void PreviewWindow::wheelEvent(QWheelEvent* event) {
    // Wheel turns anywhere over the window are handed to the scroll bar.
    QApplication::sendEvent(scroll_, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // triggerAction moves the bar as its own arrows and trough would, emitting valueChanged, so
    // on_scroll runs.
    case Qt::Key_PageDown: scroll_->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_PageUp: scroll_->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_Down: scroll_->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Up: scroll_->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Escape: close_->click(); break; // as the close key, sound included
    default: QWidget::keyPressEvent(event);
    }
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // closing is emitted for every close, whatever started it, and the close is always accepted.
    emit closing();
    event->accept();
}

} // namespace zelto
