#include "ui/shell/file_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "ui/shell/settings_store.h"

namespace zelto {

namespace {
constexpr const char* folder_key = "cartella";
} // namespace

FileDialog::FileDialog(QWidget* parent, const FileDialogSpec& spec,
                       std::function<bool(const QString&)> on_chosen)
    : QFileDialog(parent, spec.caption, last_folder(), "*" + spec.extension), spec_(spec),
      on_chosen_(std::move(on_chosen)) {
    setObjectName(spec.save ? "salva_file" : "carica_file");
    // Our own widgets, so that accept() below decides, and the question before
    // a file is replaced is asked in the program's language.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setLabelText(QFileDialog::Accept, spec.accept_label);
    setLabelText(QFileDialog::Reject, spec.cancel_label);
    setModal(true);
}

QString FileDialog::last_folder() {
    const QString stored = stored_position(folder_key, "");
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString FileDialog::chosen_path() const {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    QString path = files.first();
    if (!QFileInfo(path).isDir() && !path.endsWith(spec_.extension)) path += spec_.extension;
    return path;
}

void FileDialog::accept() {
    const QString path = chosen_path();
    // A folder, or no name: the dialog itself goes there or waits.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        QFileDialog::accept();
        return;
    }
    if (!spec_.save && !QFileInfo(path).isFile()) return;
    if (spec_.save && QFileInfo::exists(path)) {
        QApplication::beep();
        if (QMessageBox::question(this, windowTitle(), spec_.overwrite_question,
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    if (!on_chosen_(path)) return;
    store_position(folder_key, QFileInfo(path).absolutePath());
    QDialog::accept();
}

} // namespace zelto
