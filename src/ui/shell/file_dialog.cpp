#include "ui/shell/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>

#include "fileio/read_file.h"
#include <QStandardPaths>
#include <QTreeView>

#include "ui/base/settings_store.h"

namespace zelto {

namespace {
constexpr const char* folder_key = "cartella";

// The file list with its size and date columns in the interface's locale: Qt
// writes them in the system's, whatever language the program speaks.
class LocaleColumns : public QIdentityProxyModel {
public:
    LocaleColumns(const QLocale& locale, QObject* parent)
        : QIdentityProxyModel(parent), locale_(locale) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files ||
            (index.column() != size_column && index.column() != date_column))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == date_column)
            return locale_.toString(info.lastModified(), QLocale::ShortFormat);
        return info.isDir() ? QString() : locale_.formattedDataSize(info.size());
    }

private:
    static constexpr int size_column = 1;
    static constexpr int date_column = 3;
    QLocale locale_;
};

// Room for a long name beside the size, type and date columns.
constexpr int name_room = 260;
} // namespace

void show_columns_in(QFileDialog& dialog, const QLocale& locale) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(locale);
    dialog.setProxyModel(new LocaleColumns(locale, &dialog));
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list) return;
    QHeaderView* header = list->header();
    // Every column as wide as its header and its widest entry, then the
    // dialog wide enough for all of them.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setMinimumSectionSize(0);
    int columns = name_room;
    const QFontMetrics metrics(list->font());
    const QString widest_date =
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    const QString widest_size = locale.formattedDataSize(1023 * 1024 * 1024 + 999);
    for (int column = 1; column < header->count(); ++column) {
        const QString header_text = list->model()->headerData(column, Qt::Horizontal).toString();
        int room = header->style()->pixelMetric(QStyle::PM_HeaderMargin) * 4 +
                   header->style()->pixelMetric(QStyle::PM_HeaderMarkSize) +
                   metrics.horizontalAdvance(header_text);
        if (column == 1) room = std::max(room, metrics.horizontalAdvance(widest_size) + 16);
        if (column == 3) room = std::max(room, metrics.horizontalAdvance(widest_date) + 16);
        columns += room;
    }
    // The side bar of places and the frame around the list.
    const QWidget* places = dialog.findChild<QWidget*>("sidebar");
    const int side = places ? places->sizeHint().width() : 0;
    dialog.resize(std::max(dialog.width(), columns + side + 60), std::max(dialog.height(), 440));
}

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
    show_columns_in(*this, setup.locale);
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
