#pragma once
// The files the user works with: the state file's load and save dialogs, the
// notes pad and its files, the register's CSV import and export, and the
// state kept between runs.

#include <QObject>
#include <QString>

#include <optional>

#include "core/platform.h"
#include "fileio/file_fault.h"
#include "ui/app/app_shell.h"
#include "ui/base/toolkit_translations.h"
#include "ui/shell/file_dialog.h"

namespace zelto {

class MainController;
class NotesWindow;

class FilesController : public QObject, public Files, public NotesPad {
    Q_OBJECT
public:
    // toolkit writes sizes and dates in the file dialogs in the interface's language.
    FilesController(AppShell shell, MainController& main, const ToolkitTranslations& toolkit);

    // Tells what start-up could not read of the program's own files: the
    // settings file (settings_error) and the per-user store of window places.
    void check_own_files(const fileio::FileError& settings_error);
    // Keeps the state at exit when the user asked for it; the fault when the
    // kept state could not be saved.
    fileio::FileError keep_at_exit();
    // The kept state's file in the per-user data folder.
    static QString resume_path();

    // Resumes the kept state, when the user asked for it, once the main window
    // is on the screen: the resumed companions are placed from its frame,
    // which the desktop draws only then, as after a load.
    void resume_once_shown();

    NotesWindow* notes_window() { return notes_; }

    void save_state_file(std::span<const std::uint8_t> bytes) override;
    void load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) override;
    std::optional<std::string> choose_flows_to_import() override;
    void export_flows(std::string_view text) override;
    bool resume_wanted() override;
    void set_resume_wanted(bool wanted) override;
    KeptState kept_state() override;
    void keep_state(std::span<const std::uint8_t> bytes) override;
    SetAside set_kept_state_aside() override;

    void show_notes(int left_twips, int top_twips) override;
    void hide_notes() override;
    bool close_notes() override;
    void open_notes_file() override;
    void save_notes_file() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resume();
    // A modal dialog opened while the windows stay on top goes above them.
    void above_windows(QWidget& dialog) const;
    bool save_notes_dialog();
    QString text(int id) const;
    FileDialogSetup load_setup(const QString& extension) const;
    FileDialogSetup save_setup(const QString& extension) const;
    // A file could not be read or written: the cannot-open message above the
    // dialog over, the reason on its second line.
    void report_cannot_open(QWidget* over, const fileio::FileError& error);
    // The cannot-open message for a file of the program's own, named with its reason.
    void report_unreadable(const QString& path, const fileio::FileError& error);

    AppShell shell_;
    MainController& main_;
    const ToolkitTranslations& toolkit_;
    NotesWindow* notes_ = nullptr;
    std::optional<bool> resume_;   // the stored wish, once read
    fileio::FileError keep_error_; // of the last keep_state
    bool kept_stuck_ = false;      // an unreadable kept state could not be moved: it stays
};

} // namespace zelto
