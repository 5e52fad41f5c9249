#pragma once
// The main window and its companions: the registers and memories windows, the
// keyboard map, the help pages and the main window's dialogs (About, colour
// chooser). It plays the windows' and the dialogs' roles for the core.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "core/platform.h"
#include "core/text/regional.h"
#include "fileio/file_fault.h"
#include "ui/app/app_shell.h"

class QPushButton;
class QWidget;

namespace zelto {

class MainWindow;
class CompanionWindow;
class KeymapWindow;
class HelpWindow;

class MainController : public QObject, public Windows, public Dialogs {
    Q_OBJECT
public:
    // complex_window is the complex calculator's window when it is open;
    // other_companions are the other families' windows that stay on top with
    // the main window (the calendar, the preview, the notes pad), when open.
    MainController(AppShell shell, std::function<QWidget*()> complex_window,
                   std::function<std::vector<QWidget*>()> other_companions);
    ~MainController() override;

    // Builds the main window, with the separators given.
    void build(const Regional& regional);
    // Folds the main window as it was at the last exit and moves it to its
    // stored place.
    void take_stored_place();

    MainWindow& window() { return *main_; }
    // The main window once it is built, else nothing.
    QWidget* widget();
    CompanionWindow* registers_window() { return registers_; }
    CompanionWindow* memories_window() { return memories_; }
    KeymapWindow* keymap_window() { return keymap_; }

    // Shows the state in the main window and in its open companions.
    void render();
    // Gives the focus back to the main window's ENT key.
    void focus_entra();
    // Stores the main window's place and whether it is folded; the first
    // failure, if any.
    fileio::FileError store_place();
    void close_companions();

    void show_companion(Companion window, bool shown, int left_twips, int top_twips) override;
    void apply_always_on_top() override;
    void set_topmost(TopWindow window, bool topmost) override;
    ScreenPlace screen_place() override;
    void close_program() override;

    bool show_about() override;
    void open_help(HelpPages pages) override;
    float choose_colour(float chosen_colour) override;

private:
    CompanionWindow* make_companion(const char* name, const QString& title, int width_twips,
                                    int value_left_twips, bool registers);
    CompanionWindow* make_registers();
    void show_switch_texts(QPushButton* button);
    void make_keymap();
    // The memories' rows and their height, which follows the C/A row.
    void update_memories();
    void companion_activated(QWidget* window);
    // The open companions follow the always-on-top setting at once.
    void companions_follow_on_top();

    AppShell shell_;
    std::function<QWidget*()> complex_window_;
    std::function<std::vector<QWidget*>()> other_companions_;
    std::unique_ptr<MainWindow> main_;
    CompanionWindow* registers_ = nullptr;
    CompanionWindow* memories_ = nullptr;
    KeymapWindow* keymap_ = nullptr;
    HelpWindow* help_ = nullptr;
};

} // namespace zelto
