#include "ui/platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>

#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/base/file_io.h"
#include "ui/base/settings_store.h"
#include "ui/base/toolkit_translations.h"

namespace zelto {

namespace {
QString qt_text(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace("\r\n", "\n");
    return s;
}
} // namespace

void QtPlatform::beep() {
    QApplication::beep();
}

Answer QtPlatform::message_box(std::string_view text, Buttons buttons) {
    // A message belongs to the window whose key caused it (the complex
    // calculator's, a dialog's): it opens over that window, and the focus goes
    // back there when it closes.
    QWidget* owner = QApplication::activeWindow();
    if (!owner || !owner->isVisible()) owner = window_();
    return message_box_over(owner, text, buttons);
}

Answer QtPlatform::message_box_over(QWidget* parent, std::string_view text, Buttons buttons) {
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    QMessageBox box(parent);
    // While the windows (or the dialog that caused it) stay on top, the
    // message stays above them.
    if (state_.windows.always_on_top ||
        (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QString::fromStdString(state_.display.window_title));
    box.setText(qt_text(text));
    switch (buttons) {
    case Buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::ok_cancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::yes_no: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    const QPointer<QWidget> owner(parent);
    const int answer = box.exec();
    if (owner && owner->isVisible()) owner->activateWindow();
    switch (answer) {
    case QMessageBox::Cancel: return Answer::cancel;
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    default: return Answer::ok;
    }
}

void QtPlatform::set_text(std::string_view text) {
    QApplication::clipboard()->setText(qt_text(text));
}

// Spreadsheets write their rows with CR LF line ends: they go as they are.
void QtPlatform::set_rows(std::string_view rows) {
    QApplication::clipboard()->setText(
        QString::fromUtf8(rows.data(), static_cast<qsizetype>(rows.size())));
}

std::optional<std::string> QtPlatform::text() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

void QtPlatform::store_setting(SettingRecord record) {
    // The choice holds for this run either way; the user learns that the next
    // start will not have it.
    if (const auto error = store_setting_record(record, state_))
        message_box(std::string(zelto::text(text_id::cannot_open_file, state_.settings.language)) +
                        "\n" + QDir::toNativeSeparators(settings_path()).toStdString() + ": " +
                        file_reason(error, state_.settings.language),
                    Buttons::ok);
}

} // namespace zelto
