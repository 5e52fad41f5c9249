#pragma once
// What the core asks of its host, one small role per kind of effect: feedback
// (sounds and message boxes), the clipboard, the settings file, the windows,
// the modal dialogs, the complex window, the register's views, the files and
// the notes pad. A command reaches a role by name (c.fx.feedback.play(...));
// a helper that needs one role takes only that role. The Qt program implements
// the roles with one controller per window family; tests and zelto-cli share
// one scripted implementation that records what was asked.
//
// A modal dialog's answer comes back as the function's value: nothing here
// presses a key or runs a command from inside a dialog. No call may block the
// core for longer than the user takes to answer a dialog.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/printing.h"

namespace zelto {

enum class Sound { digit, key, yes, error };

// A movement of the register as a dialog or a file hands it over.
struct Movement {
    double date;   // packed day-first (day + month / 100 + year / 1000000) or whole days
    double amount; // deposits positive, withdrawals negative
};

// A row of the time-value window: the five quantities, then the payments and
// the compoundings a year.
enum class TimeValueRow { n, i, pv, pmt, fv, py, cy };
inline constexpr int time_value_row_count = 7;

enum class Buttons { ok, ok_cancel, yes_no };

// The help pages of a language: their folder under the data's help/ (a
// language's code) and the help file name recorded for them.
struct HelpPages {
    std::string_view folder;
    std::string_view file_name;
    bool operator==(const HelpPages&) const = default;
};
enum class Answer { ok, cancel, yes, no };

// Windows shown beside the main window.
enum class Companion { registers, memories, keymap };

// Windows whose place in the z-order the core sets.
enum class TopWindow { main, complex };

// Records of the settings file that a command changed and the host must store.
enum class SettingRecord { date_order = 12, language = 14, sound = 16 };

// Sounds and message boxes.
class Feedback {
public:
    // Plays one of the four sounds without waiting; a missing sound is silent.
    virtual void play(Sound sound) = 0;
    // The system beep (sound mode 2).
    virtual void beep() = 0;
    // Shows a message box with text (lines broken by "\r\n") and the buttons,
    // and returns the button the user chose.
    virtual Answer message_box(std::string_view text, Buttons buttons) = 0;

protected:
    ~Feedback() = default;
};

// The system clipboard, text only.
class Clipboard {
public:
    // Puts text on the clipboard in place of what it held.
    virtual void set_text(std::string_view text) = 0;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<std::string> text() = 0;
    // Puts rows for a spreadsheet on the clipboard with their CR LF line ends
    // as they are, where set_text gives a text the desktop's own line ends.
    virtual void set_rows(std::string_view rows) { set_text(rows); }

protected:
    ~Clipboard() = default;
};

// The settings file kept between runs.
class SettingsStore {
public:
    // Stores one record of the settings file from the current state; a store
    // that fails keeps the old record and says nothing.
    virtual void store_setting(SettingRecord record) = 0;

protected:
    ~SettingsStore() = default;
};

// The main window and the windows beside it: showing, placing and stacking.
class Windows {
public:
    // Where the main window is and how large the screen is, in twips.
    struct ScreenPlace {
        int main_left = 0, main_top = 0, screen_width = 0, screen_height = 0;
    };

    // Shows or hides a companion window, placed relative to the main window in
    // twips; a shown companion renders the current state.
    virtual void show_companion(Companion window, bool shown, int left_twips, int top_twips) = 0;
    // Keeps the main window (and the companions as they activate) above other
    // applications, or not, as always_on_top says.
    virtual void apply_always_on_top() = 0;
    // Makes one window topmost, above other applications, or not; a window
    // that is not open is left alone.
    virtual void set_topmost(TopWindow window, bool topmost) = 0;
    // The main window's place and the screen's size, in twips.
    virtual ScreenPlace screen_place() = 0;
    // Closes the program; the settings are written on the way out.
    virtual void close_program() = 0;

protected:
    ~Windows() = default;
};

// The modal dialogs of the main window and its help.
class Dialogs {
public:
    // Shows the About box modally; true when it was closed with its OK button.
    virtual bool show_about() = 0;
    // Opens the help pages, without waiting.
    virtual void open_help(HelpPages pages) = 0;
    // Shows the colour chooser modally with chosen_colour handed in, a colour
    // number (red + 256 x green + 65536 x blue). Returns the colour picked with
    // OK, or chosen_colour itself when the chooser was cancelled.
    virtual float choose_colour(float chosen_colour) = 0;

protected:
    ~Dialogs() = default;
};

// The complex-number window.
class ComplexLauncher {
public:
    // Opens the complex-number window, loading it at its stored place when it
    // is not loaded, and activates it.
    virtual void open_complex() = 0;

protected:
    ~ComplexLauncher() = default;
};

// The register's views: the print dialog, the printer, the preview and the
// calendar.
class RegisterViews {
public:
    // Shows the print dialog modally, handing its events to events as the
    // user acts (the check box sounds when clicked); returns once it has
    // closed, its answer given through the events.
    virtual void show_print_dialog(PrintDialogEvents& events) = 0;
    // Sends the listing to a printer the user chooses; choosing none prints nothing.
    virtual void print_listing(const Listing& listing) = 0;
    // Shows the print preview, which draws preview_first to preview_last of
    // the register, or redraws it when it is open, and gives it the focus.
    virtual void show_preview() = 0;
    // Opens the calendar at its stored place, loading it when it is not loaded.
    virtual void open_calendar() = 0;
    // Asks for a loan modally; its payments as movements, or nothing when the
    // user cancelled.
    virtual std::optional<std::vector<Movement>> ask_loan() { return std::nullopt; }
    // Opens the amortization plan of the register beside the main window, or
    // brings it to the front, drawn as the register is now.
    virtual void show_plan() = 0;
    // Opens the time-value window beside the main window, or brings it to the
    // front.
    virtual void show_time_value() {}
    // The text typed in a row of the time-value window, or nothing when the
    // window holds none for it.
    virtual std::optional<std::string> time_value_typed(TimeValueRow /*row*/) {
        return std::nullopt;
    }

protected:
    ~RegisterViews() = default;
};

// The files the user chooses and the state kept between runs. The core hands
// over or takes bytes; the host reads files whole and replaces one only with
// a complete new file, so a failed write keeps the old one.
class Files {
public:
    // The save dialog of the state file: the user picks a ".95d" file and the
    // host writes bytes there, asking before it replaces one. A failed write
    // shows the cannot-open message, keeps the old file and the dialog open.
    virtual void save_state_file(std::span<const std::uint8_t> bytes) = 0;
    // The load dialog: the host reads the chosen file whole and hands its
    // bytes to take, which returns false when it refused them (the dialog then
    // stays open). Cancelling it calls nothing.
    virtual void
    load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) = 0;

    // The import dialog of the register: the text of the CSV file the user
    // chose, or nothing when the dialog was cancelled or the file could not be
    // read (the host has then shown the cannot-open message).
    virtual std::optional<std::string> choose_flows_to_import() = 0;
    // The export dialog: the user picks a file and the host writes text there;
    // a failed write shows the cannot-open message and keeps the old file.
    // Cancelling writes nothing.
    virtual void export_flows(std::string_view text) = 0;

    // The state kept at the last exit, when the user asked for it.
    struct KeptState {
        bool found = false;              // there is a kept state
        std::vector<std::uint8_t> bytes; // its bytes, when it could be read whole
        bool read = false;               // false when it is there but unreadable
        std::string reason; // why it could not be read, in the user's language, when known
    };
    // Whether the state is kept at exit and resumed at the next start.
    virtual bool resume_wanted() = 0;
    // Stores the wish to resume; it holds from the next exit on.
    virtual void set_resume_wanted(bool wanted) = 0;
    virtual KeptState kept_state() = 0;
    // Replaces the kept state with bytes; a failure keeps the old one quietly.
    virtual void keep_state(std::span<const std::uint8_t> bytes) = 0;
    struct SetAside {
        bool moved = false; // false: the file stays where it is, and is not replaced
        std::string name;   // where it now is, as the user reads file names
    };
    // Moves an unreadable kept state aside, where the user may still want it,
    // to a name no other file has. When it cannot be moved it stays, and the
    // state kept at exit does not replace it.
    virtual SetAside set_kept_state_aside() = 0;

protected:
    ~Files() = default;
};

// The notes pad beside the calculator.
class NotesPad {
public:
    // Shows the notes pad at left, top (twips on the screen), creating it empty
    // when it is not there.
    virtual void show_notes(int left_twips, int top_twips) = 0;
    // Hides the pad; its text stays.
    virtual void hide_notes() = 0;
    // Closes the pad and drops its text. When the text changed since it was
    // opened or last saved the user is asked first; false when they kept it.
    virtual bool close_notes() = 0;
    // The pad's open dialog: the chosen file's text is added to the pad.
    virtual void open_notes_file() = 0;
    // The pad's save dialog: the pad's text is written to the chosen file.
    virtual void save_notes_file() = 0;

protected:
    ~NotesPad() = default;
};

// One object that plays every role, as the scripted platform of tests and
// zelto-cli and the quiet one of the benchmarks do.
class EveryRole : public Feedback,
                  public Clipboard,
                  public SettingsStore,
                  public Windows,
                  public Dialogs,
                  public ComplexLauncher,
                  public RegisterViews,
                  public Files,
                  public NotesPad {
protected:
    ~EveryRole() = default;
};

// The set of roles a command may ask for, each by its name. It refers to the
// objects that play them and is copied freely.
struct Platform {
    Feedback& feedback;
    Clipboard& clipboard;
    SettingsStore& settings;
    Windows& windows;
    Dialogs& dialogs;
    ComplexLauncher& complex;
    RegisterViews& views;
    Files& files;
    NotesPad& notes;

    // Every role played by one object (not a conversion a caller would miss:
    // the object is the platform).
    // NOLINTNEXTLINE(google-explicit-constructor)
    Platform(EveryRole& host)
        : feedback(host), clipboard(host), settings(host), windows(host), dialogs(host),
          complex(host), views(host), files(host), notes(host) {}
    Platform(Feedback& feedback, Clipboard& clipboard, SettingsStore& settings, Windows& windows,
             Dialogs& dialogs, ComplexLauncher& complex, RegisterViews& views, Files& files,
             NotesPad& notes)
        : feedback(feedback), clipboard(clipboard), settings(settings), windows(windows),
          dialogs(dialogs), complex(complex), views(views), files(files), notes(notes) {}
};

} // namespace zelto
