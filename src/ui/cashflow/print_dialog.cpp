/*
 * Builds the fixed-size print dialog at designed twip positions from a view that the events object
 * supplies, and reports each user action back to that object as it happens. Each of the three
 * buttons reports once and then closes the dialog. answered_ records that an answer was given, so
 * a later reject from the frame or Esc does not also report closed.
 */
#include "ui/cashflow/print_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility/accessibility.h"
#include "ui/base/placement.h"
#include "ui/base/twips.h"

namespace zelto {

namespace {

QString qt_text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* bold_button(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    // Not auto-default, so a button that has the focus does not become the one Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

PrintDialogWindow::PrintDialogWindow(PrintDialogEvents& events, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      events_(events) {
    setObjectName("Form25");
    setWindowTitle("Zelto");
    setFixedSize(twips(5205), twips(2115));
    // The captions, the heading and the tick are read once, when the dialog is built.
    const PrintDialogView view = events.view();

    auto* label = new QLabel(qt_text(view.heading_caption), this);
    label->setObjectName("Label1");
    label->setGeometry(twips_rect(120, 120, 2655, 240));
    heading_ = new QLineEdit(qt_text(view.heading), this);
    heading_->setObjectName("Intest");
    heading_->setGeometry(twips_rect(120, 480, 4815, 375));
    label->setBuddy(heading_);
    by_date_ = new QCheckBox(qt_text(view.by_date_caption), this);
    by_date_->setObjectName("ordina");
    by_date_->setGeometry(twips_rect(1080, 1080, 3135, 255));
    by_date_->setChecked(view.by_date);
    // clicked fires only on user clicks, so the setChecked above reports nothing.
    connect(by_date_, &QCheckBox::clicked, this,
            [this](bool checked) { events_.by_date_clicked(checked); });

    auto* print = bold_button(this, "OK", "&Stampa", twips_rect(360, 1560, 975, 375));
    auto* screen = bold_button(this, "schermo", "&Video", twips_rect(1800, 1560, 1215, 375));
    auto* cancel = bold_button(this, "annulla", qt_text(view.cancel_caption),
                               twips_rect(3480, 1560, 1335, 375));
    connect(print, &QPushButton::clicked, this, [this] {
        // The heading is sent as it stands when the button is pressed, edits included.
        events_.print_clicked(heading_->text().toStdString());
        answered_ = true;
        accept();
    });
    connect(screen, &QPushButton::clicked, this, [this] {
        events_.screen_clicked(heading_->text().toStdString());
        answered_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        events_.cancel_clicked();
        answered_ = true;
        // Calls the base reject directly, as the cancel has already been reported; answered_ is
        // set either way, so the override would not report closed.
        QDialog::reject();
    });
    order_tabs(this);
    // Asked for at a designed position, then moved wherever brought_on_screen returns for that
    // rectangle.
    const QRect wanted(QPoint(twips(1095), twips(2490)), size());
    move(brought_on_screen(wanted));
}

void PrintDialogWindow::reject() {
    // Reports closed only when no button has answered, and at most once.
    if (!answered_) events_.closed();
    answered_ = true;
    QDialog::reject();
}

} // namespace zelto
