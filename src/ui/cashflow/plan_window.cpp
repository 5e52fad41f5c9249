/*
 * Shows the register's amortization plan as a painted listing in a scrolling window, with every
 * rate that balances the register on a line above it. render recomputes everything from the shared
 * state: the rate, the plan, the listing and the rate line, and then resizes the painted sheet to
 * the new listing. The rate it chose is kept in rate_, so csv_text builds the CSV at the same rate
 * the listing shows. Printing paints that same listing, and export writes the CSV to a file the
 * user picks.
 */
#include "ui/cashflow/plan_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/cashflow/all_rates.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/plan_listing.h"
#include "core/cashflow/plan_rate.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/base/file_io.h"
#include "ui/base/toolkit_translations.h"
#include "ui/printing/listing_painter.h"
#include "ui/printing/print_support.h"
#include "ui/shell/file_dialog.h"

namespace zelto {

namespace {

// Looks the text up in the state's current language, so each render picks up a change of language.
QString text_of(int id, const CalcState& state) {
    const auto text = zelto::text(id, state.settings.language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The listing painted at its natural size, inside the scroll area.
class Sheet : public QWidget {
public:
    // Holds a reference to the listing of the window that owns this sheet, so it always paints
    // what the last render left there.
    Sheet(const Listing& listing, QWidget* parent) : QWidget(parent), listing_(listing) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }
    void fit() {
        const QFontMetricsF metrics(listing_font());
        // Starting at 1 keeps the width above zero for an empty listing. Width counts the widest
        // line's characters plus 4 and height the lines plus 2, each plus 20 pixels; for example,
        // a widest line of 60 characters at 7 pixels each gives 7 × 64 + 20 = 468.
        int widest = 1;
        for (const auto& line : listing_)
            for (const auto& t : line.texts)
                widest = std::max(widest, t.column + text_length(t.text));
        setFixedSize(static_cast<int>(metrics.averageCharWidth() * (widest + 4)) + 20,
                     static_cast<int>(metrics.lineSpacing() * (listing_.size() + 2)) + 20);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(listing_font());
        // Leaves a 10-pixel margin at the left.
        painter.translate(10, 0);
        paint_lines(painter, listing_, 10);
    }

private:
    const Listing& listing_;
};

} // namespace

PlanWindow::PlanWindow(const CalcState& state, const Regional& regional, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), regional_(regional) {
    setObjectName("piano_ammortamento");
    auto* layout = new QVBoxLayout(this);
    rates_ = new QLabel(this);
    rates_->setObjectName("tassi");
    rates_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(rates_);
    scroll_ = new QScrollArea(this);
    // The sheet is given listing_ by reference before any render has filled it, and the scroll
    // area takes ownership of it.
    sheet_ = new Sheet(listing_, scroll_);
    scroll_->setWidget(sheet_);
    layout->addWidget(scroll_, 1);
    auto* buttons = new QHBoxLayout;
    // The plan is at the rate that balances the register; this shows it at
    // the rate set with the key i instead.
    at_set_rate_ = new QCheckBox(this);
    at_set_rate_->setObjectName("tasso_impostato");
    buttons->addWidget(at_set_rate_);
    print_ = new QPushButton(this);
    print_->setObjectName("stampa");
    export_ = new QPushButton(this);
    export_->setObjectName("esporta");
    close_ = new QPushButton(this);
    close_->setObjectName("chiudi");
    for (auto* b : {print_, export_, close_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(print_, &QPushButton::clicked, this, &PlanWindow::print);
    connect(export_, &QPushButton::clicked, this, &PlanWindow::export_csv);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Ticking or clearing the box recomputes the whole plan at once.
    connect(at_set_rate_, &QCheckBox::toggled, this, &PlanWindow::render);
    resize(900, 560);
    // Rendered here once, so the window has its captions and a plan before it is first shown.
    render();
}

void PlanWindow::render() {
    setWindowTitle(text_of(text_id::plan_title, state_));
    print_->setText(text_of(text_id::plan_print, state_));
    export_->setText(text_of(text_id::plan_export, state_));
    close_->setText(text_of(text_id::plan_close, state_));
    at_set_rate_->setText(text_of(text_id::plan_at_set_rate, state_));
    // With a set rate of zero the box is disabled, and the line below then ignores it even if it
    // is ticked.
    at_set_rate_->setEnabled(state_.calc.reg.daily_rate != 0);
    const auto movements = register_movements(state_);
    // The set rate is used only when the box is both enabled and ticked; plan_rate returns the
    // daily rate to plan at, its percent and where it came from.
    rate_ = plan_rate(movements, state_.calc.reg.daily_rate, state_.calc.decimals,
                      at_set_rate_->isEnabled() && at_set_rate_->isChecked());
    const Plan plan = amortization_plan(movements, rate_.daily_rate);
    listing_ = plan_listing(plan, rate_.percent, state_, regional_, rate_.source);
    const std::string rates =
        describe_rates(all_rates(movements), state_.settings.language, regional_);
    rates_->setText(QString::fromStdString(rates));
    // The sheet's fixed size follows the new listing, so the scroll area's bars match it; fit also
    // repaints the sheet.
    static_cast<Sheet*>(sheet_)->fit();
}

std::string PlanWindow::csv_text() const {
    // Uses the rate the last render chose, so the file matches the plan on screen.
    return plan_csv(amortization_plan(register_movements(state_), rate_.daily_rate));
}

void PlanWindow::print() {
    print_with_dialog(this, listing_);
}

void PlanWindow::export_csv() {
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    // The suggested file is the plan's translated file name, with .csv added, inside the folder
    // used last.
    const QString path = QFileDialog::getSaveFileName(
        this, QString(),
        QDir(FileDialog::last_folder()).filePath(text_of(text_id::plan_file_name, state_) + ".csv"),
        "CSV (*.csv)");
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty()) return;
    // When the plan at the set daily rate overflows, nothing is written and the user is told the
    // number is too large.
    if (amortization_plan(register_movements(state_), state_.calc.reg.daily_rate).overflow) {
        QMessageBox::warning(this, QString::fromStdString(state_.display.window_title),
                             text_of(text_id::number_too_large, state_));
        return;
    }
    const std::string text = csv_text();
    // save_file returns an error when it fails; its reason is shown under the cannot-open text, in
    // the current language.
    if (const auto error =
            save_file(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))) {
        QMessageBox::warning(
            this, QString::fromStdString(state_.display.window_title),
            text_of(text_id::cannot_open_file, state_) + "\n" +
                QString::fromStdString(file_reason(error, state_.settings.language)));
        return;
    }
    // Only a successful save moves the remembered folder.
    FileDialog::remember_folder(path);
}

void PlanWindow::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window like the close button; other keys go on as usual.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zelto
