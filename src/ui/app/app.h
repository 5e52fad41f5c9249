#pragma once
// The running program: the calculator's state and the controllers of its
// window families, each playing its roles for the core. Every event goes to
// the core through press(), and every shown window renders the state
// afterwards.

#include <QObject>

#include <memory>

#include "core/commands/calculator.h"
#include "ui/app/complex_controller.h"
#include "ui/app/files_controller.h"
#include "ui/app/main_controller.h"
#include "ui/app/register_views_controller.h"
#include "ui/base/settings_store.h"
#include "ui/base/toolkit_translations.h"
#include "ui/platform/qt_platform.h"

namespace zelto {

class ExitWrites;
class TapeController;

class App : public QObject {
    Q_OBJECT
public:
    // Reads the settings and builds the main window at its saved place, with
    // the separators of the system's regional settings or the ones given.
    App();
    explicit App(Regional regional);
    ~App() override;

    void show();
    // Closes the main window, and with it the program, as its exit item does.
    void close_program() { main_.close_program(); }
    // A termination request (SIGTERM, the session ending): the saves of a
    // normal exit, then the end, whatever modal box is open.
    void terminate();
    void press(Key key);
    void render();

    CalcState& state() { return state_; }
    SoundPlayer& sounds() { return desktop_.sounds(); }
    Feedback& feedback() { return desktop_; }
    // The roles the core asks for, as the program's controllers play them.
    Platform platform() { return calc_.fx; }
    MainWindow& main_window() { return main_.window(); }
    CompanionWindow* registers_window() { return main_.registers_window(); }
    CompanionWindow* memories_window() { return main_.memories_window(); }
    KeymapWindow* keymap_window() { return main_.keymap_window(); }
    ComplexCalculatorWindow* complex_window() { return complex_.window(); }
    ComplexWindow& complex_state() { return complex_.state(); }
    PreviewWindow* preview_window() { return views_.preview_window(); }
    CalendarView* calendar_window() { return views_.calendar_window(); }
    NotesWindow* notes_window() { return files_.notes_window(); }
    RegisterViewsController& register_views() { return views_; }
    FilesController& files() { return files_; }
    PlanController& plan_controller() { return views_.plan(); }
    TapeController& tape_controller() { return *tape_; }

private:
    static constexpr const char* payments_per_year_key = "tvm_py";
    void take_stored_payments_per_year();
    AppShell shell();
    void on_main_closing();
    // The files the exit could not write: a message, or on a termination
    // request, when no one may answer a box, a line on standard error.
    void report_exit_writes(const ExitWrites& failed);

    // In the order they are built: every controller before the core's context,
    // which binds them to their roles; the controllers keep a reference to the
    // context in the shell and first use it after the constructor's body begins.
    CalcState state_;
    SettingsOrigin settings_origin_ = SettingsOrigin::file;
    ToolkitTranslations toolkit_texts_;
    QtPlatform desktop_;
    MainController main_;
    ComplexController complex_;
    RegisterViewsController views_;
    FilesController files_;
    Calc calc_;
    std::unique_ptr<TapeController> tape_; // every key goes through it
    bool closed_ = false;
    bool terminating_ = false;
};

} // namespace zelto
