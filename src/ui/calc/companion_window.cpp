/*
 * Builds the black companion windows, each with one right-aligned value label and one name label
 * per row at the row's twips top. It fills them from CompanionRow data by index, and sizes the
 * height from the rows that are not hidden. companion_frames computes the two windows' outer
 * rectangles beside the main window's frame. The closed and activated signals tell the host when
 * the user closes or activates a window.
 */
#include "ui/calc/companion_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "ui/base/placement.h"
#include "ui/base/twips.h"

namespace zelto {

namespace {
// These are in twips: 1995 × 195 comes to 133 × 13 pixels. Each label is made 30 twips taller than
// this.
constexpr int value_width = 1995;
constexpr int value_height = 195;
constexpr int name_left = 120;
constexpr int bottom_margin = 60; // below the last row shown
} // namespace

CompanionFrames companion_frames(QPoint origin, const QMargins& frame, QSize registers,
                                 QSize memories, int memories_top) {
    const int left = twips(companion_place::left);
    // The registers window always sits at the fixed left and top of companion_place. Only the
    // memories window's top is given by the caller.
    const QRect upper(origin + QPoint(left, twips(companion_place::registers_top)),
                      registers.grownBy(frame));
    const QRect lower(origin + QPoint(left, twips(memories_top)), memories.grownBy(frame));
    return {upper, clear_below(upper, lower)};
}

CompanionWindow::CompanionWindow(const char* object_name, const QString& title, int width_twips,
                                 int value_left_twips, const std::vector<RowPlace>& rows,
                                 QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(object_name);
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The black Window colour is painted only because the background is filled automatically.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    QFont small = font();
    // Value and name labels share this 7.5 point font, taken from the window's own font.
    small.setPointSizeF(7.5);
    for (const auto& row : rows) {
        auto* value = new QLabel(this);
        // This is 1995 × 225 twips, or 133 × 15 pixels, at the row's top.
        value->setGeometry(twips_rect(value_left_twips, row.top, value_width, value_height + 30));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAutoFillBackground(true);
        value->setFont(small);
        QPalette p = value->palette();
        p.setColor(QPalette::Window, row.background);
        // Text is black on white and white on any other background. Light grey is switched to
        // black on the next line.
        p.setColor(QPalette::WindowText,
                   row.background == QColor(Qt::white) ? Qt::black : Qt::white);
        if (row.background == QColor(Qt::lightGray)) p.setColor(QPalette::WindowText, Qt::black);
        value->setPalette(p);
        auto* name = new QLabel(this);
        name->setGeometry(
            twips_rect(name_left, row.top, value_left_twips - name_left, value_height + 30));
        name->setFont(small);
        QPalette np = name->palette();
        np.setColor(QPalette::WindowText, Qt::white);
        name->setPalette(np);
        // values_ and names_ are filled in row order, so index i of either belongs to row i.
        values_.push_back(value);
        names_.push_back(name);
    }
    // Only the width is fixed here. The height follows from set_outer_height once the rows are
    // known.
    setFixedWidth(twips(width_twips));
}

// i must be below values_.size(), which show_rows makes sure of.
void CompanionWindow::show_row(std::size_t i, const CompanionRow& row) {
    // The value label's object name comes from the row each time it is shown, so it follows
    // whatever the row carries.
    values_[i]->setObjectName(QString::fromLatin1(row.value_label.data(),
                                                  static_cast<qsizetype>(row.value_label.size())));
    values_[i]->setText(QString::fromStdString(row.value));
    names_[i]->setText(QString::fromStdString(row.name));
    // Both labels of a row are hidden or shown together.
    values_[i]->setVisible(row.visible);
    names_[i]->setVisible(row.visible);
}

void CompanionWindow::set_outer_height(int outer_twips) {
    // isHidden, unlike isVisible, stays false for rows of a window not yet shown, so the height
    // can be set before showing.
    int needed = 0;
    for (const QLabel* value : values_)
        if (!value->isHidden()) needed = std::max(needed, value->geometry().bottom() + 1);
    needed += twips(bottom_margin);
    // inside_height takes the outer height in pixels, the desktop's frame and the height the rows
    // need.
    setFixedHeight(inside_height(twips(outer_twips), desktop_frame(*this), needed));
}

void CompanionWindow::closeEvent(QCloseEvent* event) {
    // The host learns of the close before the base class handles the event.
    emit closed();
    QWidget::closeEvent(event);
}

void CompanionWindow::changeEvent(QEvent* event) {
    // Only a change that leaves the window active emits the signal; losing activation emits
    // nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
    QWidget::changeEvent(event);
}

} // namespace zelto
