#pragma once
// The running program: the calculator's state, its effects on the desktop and
// the windows that show it. Every event goes to the core through press(), and
// every shown window renders the state afterwards.

#include <QObject>

#include <memory>
#include <optional>

#include "core/cashflow/calendar_window.h"
#include "core/commands/calculator.h"
#include "core/complex/complex_window.h"
#include "fileio/file_fault.h"
#include "ui/base/settings_store.h"
#include "ui/platform/qt_platform.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/toolkit_translations.h"

namespace zelto {

class MainWindow;
class CompanionWindow;
class KeymapWindow;
class HelpWindow;
class ComplexCalculatorWindow;
class PreviewWindow;
class CalendarView;
class NotesWindow;
class PlanController;
class TapeController;
class ExitWrites;

class App : public QObject, public QtPlatform {
    Q_OBJECT
public:
    // Reads the settings and builds the main window at its saved place, with
    // the separators of the system's regional settings or the ones given.
    App();
    explicit App(Regional regional);
    ~App() override;

    void show();
    // A termination request (SIGTERM, the session ending): the saves of a
    // normal exit, then the end, whatever modal box is open.
    void terminate();
    void press(Key key);
    void render();

    CalcState& state() { return state_; }
    MainWindow& main_window() { return *main_; }
    CompanionWindow* registers_window() { return registers_; }
    CompanionWindow* memories_window() { return memories_; }
    KeymapWindow* keymap_window() { return keymap_; }
    ComplexCalculatorWindow* complex_window() { return complex_; }
    ComplexWindow& complex_state() { return complex_state_; }
    PreviewWindow* preview_window() { return preview_; }
    CalendarView* calendar_window() { return calendar_; }
    NotesWindow* notes_window() { return notes_; }
    PlanController& plan_controller() { return *plan_; }
    TapeController& tape_controller() { return *tape_; }

    // The windows' effects of the core.
    void show_companion(Companion window, bool shown, int left, int top) override;
    void apply_always_on_top() override;
    void set_topmost(TopWindow window, bool topmost) override;
    void open_complex() override;
    void show_about() override;
    void open_help(HelpPages pages) override;
    void close_program() override;
    float choose_colour(float chosen_colour) override;
    void show_print_dialog(PrintDialogEvents& events) override;
    void print_listing(const Listing& listing) override;
    void show_preview() override;
    void open_calendar() override;
    void save_state_file(std::span<const std::uint8_t> bytes) override;
    void load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) override;
    Platform::ScreenPlace screen_place() override;
    void show_notes(int left_twips, int top_twips) override;
    void hide_notes() override;
    bool close_notes() override;
    void open_notes_file() override;
    void save_notes_file() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* main_widget() override;
    // A modal dialog opened while the windows stay on top goes above them too.
    void above_own_windows(QWidget& dialog) const;
    bool save_notes_dialog();
    // The state kept between runs when the user asked for it.
    static QString resume_path();
    void resume_state();
    fileio::FileError keep_state();
    QString text(int id) const;
    FileDialogSetup load_setup(const QString& extension) const;
    FileDialogSetup save_setup(const QString& extension) const;
    // Message 4025 above the dialog over, the reason on its second line: a
    // file could not be read or written.
    void report_cannot_open(QWidget* over, const fileio::FileError& error);
    // Message 4025 for a file of the program's own that start-up cannot read.
    void report_unreadable(const QString& path, const fileio::FileError& error);
    // The files the exit could not write: a message, or on a termination
    // request, when no one may answer a box, a line on standard error.
    void report_exit_writes(const ExitWrites& failed);
    void on_main_closing();
    void import_movements();
    void export_movements();
    CompanionWindow* make_registers();
    CompanionWindow* make_memories();
    // The memories' rows and their height, which follows the C/A row.
    void update_memories();
    void companion_activated(QWidget* window);
    void set_on_top(QWidget* window, bool on_top);
    void companions_follow_on_top();
    void store_complex_place();
    void pair_on_top(QWidget* window);
    void place_preview();
    void close_calendar();

    CalcState state_;
    SettingsOrigin settings_origin_ = SettingsOrigin::file;
    ToolkitTranslations toolkit_texts_;
    Calc calc_;
    std::unique_ptr<MainWindow> main_;
    CompanionWindow* registers_ = nullptr;
    CompanionWindow* memories_ = nullptr;
    KeymapWindow* keymap_ = nullptr;
    HelpWindow* help_ = nullptr;
    ComplexWindow complex_state_;
    CplxSession complex_session_;
    ComplexCalculatorWindow* complex_ = nullptr;
    PreviewWindow* preview_ = nullptr;
    CalendarWindow calendar_state_;
    std::optional<CalendarSession> calendar_session_;
    CalendarView* calendar_ = nullptr;
    NotesWindow* notes_ = nullptr;
    std::unique_ptr<PlanController> plan_;
    std::unique_ptr<TapeController> tape_; // every key goes through it
    bool resume_ = false;
    bool closed_ = false;
    bool terminating_ = false;
};

} // namespace zelto
