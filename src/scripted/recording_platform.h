#pragma once
// A platform that plays nothing and shows nothing: it plays every role,
// records every effect in order, answers message boxes and dialogs as its
// script says and keeps the clipboard in memory. zelto-cli, the tests and the
// fuzzers run the core on it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace zelto {

struct Event {
    std::string kind;   // "sound", "beep", "message_box", "show", "hide", "setting", "help",
                        // "always_on_top", "topmost", "not_topmost",
                        // "open_complex", "about", "close", "colour_chooser", "print_dialog",
                        // "print", "preview", "open_calendar", "show_plan", "show_time_value",
                        // "save_state",
                        // "load_state", "notes_open_file", "notes_save_file", "import_flows",
                        // "export_flows", "resume", "keep_state", "kept_state_aside"
    std::string detail; // the sound, the text, the window, the record, the help file or the command
};

// How a recorded print dialog is answered: the check box clicked or not, a
// heading typed over the one shown or not, then one of the buttons, or the
// frame's close box.
struct PrintDialogScript {
    enum class Button { print, screen, cancel, frame };
    bool click_by_date = false;
    std::optional<std::string> heading;
    Button button = Button::print;
};

class RecordingPlatform : public EveryRole {
public:
    std::vector<Event> events;
    std::optional<std::string> clipboard;
    Answer answer = Answer::ok;

    void play(Sound sound) override;
    void beep() override;
    Answer message_box(std::string_view text, Buttons buttons) override;
    void set_text(std::string_view text) override;
    std::optional<std::string> text() override;
    void show_companion(Companion window, bool shown, int left_twips, int top_twips) override;
    void store_setting(SettingRecord record) override;
    void open_help(HelpPages pages) override;
    void apply_always_on_top() override;
    void set_topmost(TopWindow window, bool topmost) override;
    void open_complex() override;
    bool show_about() override;
    // Whether the About box is closed with its OK button.
    bool about_ok = false;
    void close_program() override;
    void show_print_dialog(PrintDialogEvents& dialog) override;
    void print_listing(const Listing& listing) override;
    void show_preview() override;
    void open_calendar() override;
    void show_plan() override;
    void show_time_value() override;
    std::optional<std::string> time_value_typed(TimeValueRow row) override;
    // What each row of the time-value window holds typed, by TimeValueRow.
    std::array<std::optional<std::string>, time_value_row_count> time_value_texts;

    // The answer to the next print dialogs.
    PrintDialogScript print_dialog;
    // Every listing sent to the printer.
    std::vector<Listing> printed;

    void save_state_file(std::span<const std::uint8_t> bytes) override;
    void load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) override;
    ScreenPlace screen_place() override;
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

    // The bytes the last save dialog was given.
    std::vector<std::uint8_t> saved_state;
    // The file the load dialog picks; without one the dialog is cancelled.
    std::optional<std::vector<std::uint8_t>> state_to_load;
    // The main window's place and the screen, in twips.
    ScreenPlace place{30, 30, 19200, 14400};
    // The text of the CSV file the import dialog picks; without one the
    // dialog is cancelled.
    std::optional<std::string> flows_to_import;
    // The text the last export was given.
    std::optional<std::string> exported_flows;
    // The wish to resume, the kept state and where an unreadable one is moved.
    bool resume = false;
    KeptState kept;
    std::string kept_aside_name = "riprendi.95d.bad";
    // Moves the kept state aside for real (zelto-cli); without it the move
    // succeeds under kept_aside_name.
    std::function<SetAside()> move_kept_aside;
    // Whether the notes pad closes when asked; false is the user keeping it.
    bool notes_close = true;

    // The texts of the message boxes shown so far.
    std::vector<std::string> message_boxes() const;

    // Runs the colour chooser as a user would: types colour_answer into its
    // red, green and blue boxes and presses OK, or presses cancel when there
    // is no answer. Records the boxes' red, green and blue, or "cancel".
    float choose_colour(float chosen_colour) override;
    std::optional<std::array<std::string, 3>> colour_answer;
};

} // namespace zelto
