/*
 * Carries out the file work the core asks for: state files, the cash-flow CSV import and export,
 * the resume file, and the notes pad's open and save. Each read goes through read_file with a size
 * limit. Each failure is reported in the settings' language, above the dialog still open when
 * there is one. Dialogs are made after ToolkitTranslations::needed(), so Qt's own texts are in
 * place, and are set above the windows by the always-on-top setting. The resume file is read once
 * the main window is exposed and written at exit through keep_at_exit, which returns the error
 * that keep_state records.
 */
#include "ui/app/files_controller.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include "core/commands/file_menu.h"
#include "core/commands/state_commands.h"
#include "core/shell/notes_text.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "fileio/read_file.h"
#include "fileio/save_file.h"
#include "ui/app/main_controller.h"
#include "ui/app/stored_flag.h"
#include "ui/base/file_io.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"
#include "ui/base/window_place.h"
#include "ui/calc/main_window.h"
#include "ui/shell/notes_window.h"

namespace zelto {

namespace {
// A state file holds 47875 bytes; far larger files are not state files.
constexpr qint64 largest_state_file = 1 << 20;
// A notes file of one long line takes the pad about 0.65 s a MiB to lay out
// (bench/notes_load.cpp): half a MiB keeps opening one well under a second.
constexpr qint64 largest_notes_file = 512 << 10;
constexpr qint64 largest_csv = 1 << 20; // far above 600 lines

// A view of the array's bytes, not a copy: the span is valid only while that QByteArray lives.
std::span<const std::uint8_t> bytes_of(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// The reverse of bytes_of, for save_file, likewise without copying.
QByteArrayView view_of(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}
} // namespace

FilesController::FilesController(AppShell shell, MainController& main,
                                 const ToolkitTranslations& toolkit)
    : shell_(std::move(shell)), main_(main), toolkit_(toolkit) {}

// Run at start-up, before the store is read for the resume wish. The settings file's error is
// reported first, then the store's. A store that check_store read but set aside is reported with
// the path it gave back.
void FilesController::check_own_files(const fileio::FileError& settings_error) {
    if (settings_error) report_unreadable(settings_path(), settings_error);
    QString store_aside;
    if (const auto store_error = check_store(&store_aside)) {
        report_unreadable(store_path(), store_error);
    } else if (!store_aside.isEmpty()) {
        shell_.desktop.message_box(
            std::string(zelto::text(text_id::settings_unreadable, shell_.state.settings.language)) +
                "\n" + QDir::toNativeSeparators(store_aside).toStdString(),
            Buttons::ok);
    }
}

// Resume waits until the main window is on screen. When it is already exposed, a zero-delay timer
// runs resume after the current events. Otherwise the filter below waits for the first Expose.
void FilesController::resume_once_shown() {
    if (!resume_wanted()) return;
    QWindow* main = main_.window().windowHandle();
    if (main->isExposed())
        QTimer::singleShot(0, this, &FilesController::resume);
    else
        main->installEventFilter(this);
}

// Removes itself at the first expose that leaves the window exposed, so resume is queued once;
// every event is passed on unchanged.
bool FilesController::eventFilter(QObject* watched, QEvent* event) {
    QWindow* main = main_.window().windowHandle();
    if (watched == main && event->type() == QEvent::Expose && main->isExposed()) {
        watched->removeEventFilter(this);
        // After the expose has been handled: the frame is known by then.
        QTimer::singleShot(0, this, &FilesController::resume);
    }
    return QObject::eventFilter(watched, event);
}

// The core's resume_at_start does the work; the render then shows the resulting state in every
// open window.
void FilesController::resume() {
    resume_at_start(shell_.calc);
    shell_.render();
}

void FilesController::above_windows(QWidget& dialog) const {
    open_above_windows_on_top(dialog, shell_.state.windows.always_on_top);
}

// Looked up at each call, so a dialog made after a language change already has the new language.
QString FilesController::text(int id) const {
    return QString::fromStdString(std::string(zelto::text(id, shell_.state.settings.language)));
}

// The load and save dialogs of the state file and the notes differ only in
// the extension.
FileDialogSetup FilesController::load_setup(const QString& extension) const {
    return {text(text_id::load_caption),
            text(text_id::load_button),
            text(text_id::cancel_button),
            extension,
            false,
            {},
            toolkit_.locale()};
}

// Differs from load_setup only in the captions, the true, and the overwrite question, file_exists
// and would_overwrite joined by a newline.
FileDialogSetup FilesController::save_setup(const QString& extension) const {
    return {text(text_id::save_caption),
            text(text_id::save_button),
            text(text_id::cancel_button),
            extension,
            true,
            text(text_id::file_exists) + "\n" + text(text_id::would_overwrite),
            toolkit_.locale()};
}

// For failures met inside a dialog: the box is placed over that dialog, which is still open.
void FilesController::report_cannot_open(QWidget* over, const fileio::FileError& error) {
    const Language language = shell_.state.settings.language;
    shell_.desktop.message_box_over(over,
                                    std::string(zelto::text(text_id::cannot_open_file, language)) +
                                        "\n" + file_reason(error, language),
                                    Buttons::ok);
}

// For the program's own files, named in the message, when no dialog is open.
void FilesController::report_unreadable(const QString& path, const fileio::FileError& error) {
    const Language language = shell_.state.settings.language;
    shell_.desktop.message_box(std::string(zelto::text(text_id::cannot_open_file, language)) +
                                   "\n" + QDir::toNativeSeparators(path).toStdString() + ": " +
                                   file_reason(error, language),
                               Buttons::ok);
}

// The callback answers true only when the write succeeded; a failure is shown above the dialog.
void FilesController::save_state_file(std::span<const std::uint8_t> bytes) {
    const FileDialogSetup setup = save_setup(".95d");
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    FileDialog dialog(&main_.window(), setup, [&](const QString& path) {
        const auto error = save_file(path, view_of(bytes));
        if (!error) return true;
        report_cannot_open(&dialog, error);
        return false;
    });
    above_windows(dialog);
    dialog.exec();
}

void FilesController::load_state_file(
    const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const FileDialogSetup setup = load_setup(".95d");
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    FileDialog dialog(&main_.window(), setup, [&](const QString& path) {
        // Read with largest_state_file, 1 << 20 = 1048576 bytes, as its limit.
        const FileBytes file = read_file(path, largest_state_file);
        if (!file.ok()) {
            report_cannot_open(&dialog, file.error);
            return false;
        }
        // Whether the file is taken is take's answer, the core's own check of the bytes.
        return take(bytes_of(file.bytes));
    });
    above_windows(dialog);
    dialog.exec();
    // The setting may have come with the file; and a companion activated while
    // the dialog was open has put the main window back on top with the old one.
    main_.apply_always_on_top();
}

// Returns nullopt on Cancel, on no selection, or on a failed read, which is reported over the main
// window. The folder is remembered only after a read that succeeded.
std::optional<std::string> FilesController::choose_flows_to_import() {
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    QFileDialog dialog(&main_.window(), QString(), FileDialog::last_folder(),
                       "CSV (*.csv *.txt);;* (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    show_columns_in(dialog, toolkit_.locale());
    above_windows(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    const FileBytes file = read_file(path, largest_csv);
    if (!file.ok()) {
        report_cannot_open(&main_.window(), file.error);
        return std::nullopt;
    }
    FileDialog::remember_folder(path);
    // The bytes are returned as they are; the caller reads them as CSV.
    return file.bytes.toStdString();
}

// Suggests zelto.csv in the last folder. A failed write is reported and leaves the remembered
// folder unchanged.
void FilesController::export_flows(std::string_view text) {
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    QFileDialog dialog(&main_.window(), QString(),
                       QDir(FileDialog::last_folder()).filePath("zelto.csv"), "CSV (*.csv)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".csv", so that the import lists
    // it; the question before a file is replaced is about that name.
    dialog.setDefaultSuffix("csv");
    show_columns_in(dialog, toolkit_.locale());
    above_windows(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto error =
            save_file(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        report_cannot_open(&main_.window(), error);
    else
        FileDialog::remember_folder(path);
}

// In the application's writable data folder, which keep_state creates before each write.
QString FilesController::resume_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/riprendi.95d";
}

bool FilesController::resume_wanted() {
    // Read when first asked, after the start-up has looked at the store.
    if (!resume_) resume_ = stored_flag("riprendi").value_or(false);
    return *resume_;
}

// Sets the cached answer and the store together: later resume_wanted() calls see the new wish
// without reading the store, where it is kept as -1 for yes and 0 for no.
void FilesController::set_resume_wanted(bool wanted) {
    resume_ = wanted;
    store_position("riprendi", wanted ? "-1" : "0");
}

// Three outcomes: an empty KeptState when no file exists; found but unread, with the reason in the
// settings' language; or the file's bytes copied out.
Files::KeptState FilesController::kept_state() {
    const QString path = resume_path();
    if (!fileio::exists(path.toLocal8Bit().toStdString())) return {};
    const FileBytes file = read_file(path, largest_state_file);
    if (!file.ok())
        return {.found = true,
                .bytes = {},
                .read = false,
                .reason = file_reason(file.error, shell_.state.settings.language)};
    const auto view = bytes_of(file.bytes);
    return {.found = true, .bytes = {view.begin(), view.end()}, .read = true, .reason = {}};
}

// While kept_stuck_ is set, nothing is written. Otherwise the write's result is kept in
// keep_error_ for keep_at_exit.
void FilesController::keep_state(std::span<const std::uint8_t> bytes) {
    if (kept_stuck_) return;
    QDir().mkpath(QFileInfo(resume_path()).absolutePath());
    keep_error_ = save_file(resume_path(), view_of(bytes));
}

// keep_error_ is cleared first, so only a write made during this exit is reported. If nothing is
// written, or keep_state skips, the result is no error.
fileio::FileError FilesController::keep_at_exit() {
    keep_error_ = {};
    keep_state_at_exit(shell_.calc);
    return keep_error_;
}

// The result tells whether the move went through. Its name is the new path, or the file's own path
// when the move failed.
Files::SetAside FilesController::set_kept_state_aside() {
    const QString path = resume_path();
    // Moved aside, not deleted: the user may want it back.
    std::string moved_to;
    // A true result from move_aside is a failed move: the file stays where it is, and keep_state
    // writes nothing for the rest of the run.
    kept_stuck_ = static_cast<bool>(
        fileio::move_aside(QFile::encodeName(path).toStdString(),
                           QFile::encodeName(path + ".bad").toStdString(), moved_to));
    const QString name =
        kept_stuck_ ? path : QFile::decodeName(QByteArray::fromStdString(moved_to));
    return {!kept_stuck_, QDir::toNativeSeparators(name).toStdString()};
}

// The pad is built on the first show and then kept. Each show sets its language again and moves it
// to left and top, which are converted with twips().
void FilesController::show_notes(int left, int top) {
    if (!notes_) {
        notes_ = new NotesWindow(
            [this](NotesWindow::Command command) {
                switch (command) {
                case NotesWindow::Command::open: notes_open_file(shell_.calc); break;
                case NotesWindow::Command::save: notes_save_file(shell_.calc); break;
                case NotesWindow::Command::exit:
                    notes_exit(shell_.calc);
                    // Kept open by the question's Cancel (or Esc), the pad keeps the keyboard.
                    if (!shell_.state.windows.notes_window_open) main_.focus_entra();
                    break;
                }
                // Every pad command ends in a rerender of all windows, whatever the command did.
                shell_.render();
            },
            &main_.window());
        // On activation the main window and the pad both get the current always-on-top setting
        // again, and the pad its language.
        connect(notes_, &NotesWindow::activated, this, [this] {
            keep_on_top(main_.window(), shell_.state.windows.always_on_top);
            keep_on_top(*notes_, shell_.state.windows.always_on_top);
            notes_->set_language(shell_.state.settings.language);
        });
    }
    notes_->set_language(shell_.state.settings.language);
    notes_->move(twips(left), twips(top));
    notes_->show();
}

void FilesController::hide_notes() {
    if (notes_) notes_->hide();
}

// Returns true when the notes may go: no pad, an unchanged pad, a save that succeeded, or Discard.
// Cancel, Esc, or a save dialog left without saving return false and keep the pad, so the main
// window's may_close refuses.
bool FilesController::close_notes() {
    if (!notes_) return true;
    if (notes_->changed()) {
        ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
        // The question sits above the pad when it is visible, otherwise above the main window.
        QMessageBox box(notes_->isVisible() ? static_cast<QWidget*>(notes_) : &main_.window());
        box.setWindowTitle(QString::fromStdString(shell_.state.display.window_title));
        box.setText(text(text_id::notes_changed));
        auto* save = box.addButton(text(text_id::notes_save), QMessageBox::AcceptRole);
        auto* discard = box.addButton(text(text_id::notes_discard), QMessageBox::DestructiveRole);
        auto* cancel = box.addButton(text(text_id::notes_cancel), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save) {
            if (!save_notes_dialog()) return false;
        } else if (box.clickedButton() != discard) {
            return false;
        }
    }
    // The pad is deleted once control is back in the event loop. notes_ is cleared now, so the
    // next show_notes builds a new one.
    notes_->hide();
    notes_->deleteLater();
    notes_ = nullptr;
    return true;
}

// Does nothing without a pad. The read text goes through notes_text_from_file and is handed to
// append_file_text.
void FilesController::open_notes_file() {
    if (!notes_) return;
    const FileDialogSetup setup = load_setup(".txt");
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    FileDialog dialog(notes_, setup, [&](const QString& path) {
        // largest_notes_file is 512 << 10 = 524288 bytes.
        const FileBytes file = read_file(path, largest_notes_file);
        if (!file.ok()) {
            report_cannot_open(&dialog, file.error);
            return false;
        }
        const std::string added = notes_text_from_file(
            std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
        notes_->append_file_text(QString::fromStdString(added));
        return true;
    });
    // The notes dialogs stay above every window, whatever the calculator's mode.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.exec();
}

void FilesController::save_notes_file() {
    save_notes_dialog();
}

// True only when the dialog was accepted. The pad is marked saved only after a successful write,
// so a failed one leaves changed() true and close_notes asks again.
bool FilesController::save_notes_dialog() {
    if (!notes_) return false;
    const FileDialogSetup setup = save_setup(".txt");
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    FileDialog dialog(notes_, setup, [&](const QString& path) {
        const std::string bytes = notes_file_bytes(notes_->text().toStdString());
        const auto error =
            save_file(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!error) {
            notes_->mark_saved();
            return true;
        }
        report_cannot_open(&dialog, error);
        return false;
    });
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zelto
