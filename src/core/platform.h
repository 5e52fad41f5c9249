#pragma once
// What the core asks of its host: sounds, message boxes, the clipboard and the
// companion windows. The Qt program implements it with real widgets; tests and
// zelto-cli implement it with recording fakes. No call may block the core for
// longer than the user takes to answer a dialog.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/printing.h"

namespace zelto {

enum class Sound { digit, key, yes, error };

enum class Buttons { ok, ok_cancel, yes_no };

// The help pages there are: Italian ones, and English ones for every other language.
enum class HelpPages { italian, english };
enum class Answer { ok, cancel, yes, no };

// Windows shown beside the main window.
enum class Companion { registers, memories, keymap };

// Windows whose place in the z-order the core sets.
enum class TopWindow { main, complex };

// Records of the settings file that a command changed and the host must store.
enum class SettingRecord { date_order = 12, language = 14, sound = 16 };

class Platform {
public:
    virtual ~Platform() = default;

    // Plays one of the four sounds without waiting; a missing sound is silent.
    virtual void play(Sound sound) = 0;
    // The system beep (sound mode 2).
    virtual void beep() = 0;
    // Shows a message box and returns the button the user chose.
    virtual Answer message_box(std::string_view text, Buttons buttons) = 0;

    // The system clipboard, text only.
    virtual void clipboard_set_text(std::string_view text) = 0;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<std::string> clipboard_text() = 0;

    // Shows or hides a companion window, placed relative to the main window in twips.
    virtual void show_companion(Companion window, bool shown, int left_twips, int top_twips) = 0;

    // Stores one record of the settings file from the current state.
    virtual void store_setting(SettingRecord record) = 0;

    // Opens the help pages.
    virtual void open_help(HelpPages pages) = 0;

    // Keeps the main window (and the companions as they activate) above other
    // applications, or not, as always_on_top says.
    virtual void apply_always_on_top() = 0;

    // Makes one window topmost, above other applications, or not.
    virtual void set_topmost(TopWindow window, bool topmost) = 0;

    // Opens the complex-number window, loading it at its stored place when it
    // is not loaded, and activates it.
    virtual void open_complex() = 0;

    // Shows the About box modally.
    virtual void show_about() = 0;

    // Closes the program after the settings have been written.
    virtual void close_program() = 0;

    // Shows the colour chooser modally with chosen_colour handed in, a colour
    // number (red + 256 x green + 65536 x blue). Returns the colour picked with
    // OK, or chosen_colour itself when the chooser was cancelled.
    virtual float choose_colour(float chosen_colour) = 0;
    // Shows the print dialog modally, handing its events to events as the
    // user acts; returns once it has closed.
    virtual void show_print_dialog(PrintDialogEvents& events) = 0;
    // Sends the listing to a printer the user chooses; choosing none prints nothing.
    virtual void print_listing(const Listing& listing) = 0;
    // Shows the print preview, which draws preview_first to preview_last of
    // the register, or redraws it when it is open, and gives it the focus.
    virtual void show_preview() = 0;
    // Opens the calendar at its stored place, loading it when it is not loaded.
    virtual void open_calendar() = 0;
    // The save dialog of the state file: the user picks a ".95d" file and the
    // host writes bytes there, asking before it replaces one. A failed write
    // shows the cannot-open message, keeps the old file and the dialog open.
    virtual void save_state_file(std::span<const std::uint8_t> bytes) = 0;
    // The load dialog: the host reads the chosen file whole and hands its
    // bytes to take, which returns false when it refused them (the dialog then
    // stays open). Cancelling it calls nothing.
    virtual void
    load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) = 0;

    // Where the main window is and how large the screen is, in twips.
    struct ScreenPlace {
        int main_left = 0, main_top = 0, screen_width = 0, screen_height = 0;
    };
    virtual ScreenPlace screen_place() = 0;
    // Shows the notes pad at left, top (twips on the screen), creating it empty
    // when it is not there; hiding it keeps its text.
    virtual void show_notes(int left_twips, int top_twips) = 0;
    virtual void hide_notes() = 0;
    // Closes the pad and drops its text. When the text changed since it was
    // opened or last saved the user is asked first; false when they kept it.
    virtual bool close_notes() = 0;
    // The notes pad's open and save dialogs.
    virtual void open_notes_file() = 0;
    virtual void save_notes_file() = 0;
};

} // namespace zelto
