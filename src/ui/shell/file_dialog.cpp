#include "ui/shell/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "fileio/read_file.h"
#include <QStandardPaths>

#include "ui/shell/settings_store.h"

namespace zelto {

namespace {
constexpr const char* folder_key = "cartella";
} // namespace

FileDialog::FileDialog(QWidget* parent, const FileDialogSetup& setup,
                       std::function<bool(const QString&)> on_chosen)
    : QFileDialog(parent, setup.caption, last_folder(), "*" + setup.extension), setup_(setup),
      on_chosen_(std::move(on_chosen)) {
    setObjectName(setup.save ? "salva_file" : "carica_file");
    // Our own widgets, so that accept() below decides, and the question before
    // a file is replaced is asked in the program's language.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(setup.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setLabelText(QFileDialog::Accept, setup.accept_label);
    setLabelText(QFileDialog::Reject, setup.cancel_label);
    setModal(true);
}

QString FileDialog::last_folder() {
    const QString stored = stored_position(folder_key, "");
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Not every home has its documents folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileDialog::remember_folder(const QString& path) {
    store_position(folder_key, QFileInfo(path).absolutePath());
}

QString FileDialog::chosen_path() const {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    QString path = files.first();
    if (!QFileInfo(path).isDir() && !path.endsWith(setup_.extension)) path += setup_.extension;
    return path;
}

void FileDialog::accept() {
    const QString path = chosen_path();
    // A folder, or no name: the dialog itself goes there or waits.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        QFileDialog::accept();
        return;
    }
    choose(path);
}

bool FileDialog::choose(QString path) {
    if (!path.endsWith(setup_.extension)) path += setup_.extension;
    // A name of nothing waits for another; anything else is for the reader,
    // which says why it cannot read what is no file.
    if (!setup_.save && !fileio::exists(path.toLocal8Bit().toStdString())) return false;
    if (setup_.save && QFileInfo::exists(path)) {
        QApplication::beep();
        if (QMessageBox::question(this, windowTitle(), setup_.overwrite_question,
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    if (!on_chosen_(path)) return false;
    remember_folder(path);
    QDialog::accept();
    return true;
}

} // namespace zelto
