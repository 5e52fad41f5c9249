/*
 * Builds the fixed-size About box from twip positions: a bold navy title that wraps, the version
 * line under it, and an O.K. button that accepts.
 */
#include "ui/shell/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/shell/keymap_texts.h"
#include "ui/base/twips.h"

namespace zelto {

// Custom hints with only the title and close button, so there is no minimize or maximize.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("Form15");
    setWindowTitle("Zelto");
    setFixedSize(twips(4545), twips(3945));
    auto* title = new QLabel(
        QString::fromUtf8(about_title.data(), static_cast<qsizetype>(about_title.size())), this);
    title->setObjectName("Label1");
    title->setGeometry(twips_rect(120, 120, 4455 - 240, 495));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet("color: #000080;");
    // The version line is built from the three PROJECT_VERSION macros.
    const auto line =
        about_version_line(PROJECT_VERSION_MAJOR, PROJECT_VERSION_MINOR, PROJECT_VERSION_PATCH);
    auto* version = new QLabel(QString::fromStdString(line), this);
    version->setObjectName("Label2");
    version->setGeometry(twips_rect(0, 600, 4545, 255));
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet("color: #0000C0;");
    auto* ok = new QPushButton("O.K.", this);
    ok->setObjectName("ok");
    ok->setGeometry(twips_rect(1680, 3360, 1095, 375));
    // The button uses the same bold face as the title.
    ok->setFont(bold);
    // Default, so Enter presses O.K. and closes the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zelto
