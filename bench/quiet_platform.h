/*
 * Gives every virtual of EveryRole a body that does nothing or returns a fixed answer, so a
 * benchmark can drive the core without windows, sounds, files or stored settings. Questions get
 * set answers: message boxes say ok, a colour choice keeps the colour passed in, closing the notes
 * succeeds, and the about box, the resume wish and the import all decline. Queries for text, kept
 * state and screen place yield empty values.
 */
#pragma once
// A platform that records nothing, so that a measurement is the core's alone.

#include "core/platform.h"

namespace zelto {

class QuietPlatform : public EveryRole {
public:
    void play(Sound) override {}
    void beep() override {}
    // Answered ok whatever buttons were offered, without waiting for anyone.
    Answer message_box(std::string_view, Buttons) override { return Answer::ok; }
    void set_text(std::string_view) override {}
    std::optional<std::string> text() override { return std::nullopt; }
    void show_companion(Companion, bool, int, int) override {}
    void store_setting(SettingRecord) override {}
    void open_help(HelpPages) override {}
    void apply_always_on_top() override {}
    void set_topmost(TopWindow, bool) override {}
    void open_complex() override {}
    bool show_about() override { return false; }
    void close_program() override {}
    // Hands back the colour it was given, as if the choice were left unchanged.
    float choose_colour(float chosen_colour) override { return chosen_colour; }
    void show_print_dialog(PrintDialogEvents&) override {}
    void print_listing(const Listing&) override {}
    void show_preview() override {}
    void open_calendar() override {}
    void show_plan() override {}
    void save_state_file(std::span<const std::uint8_t>) override {}
    // The callback is never invoked, so no bytes reach the core.
    void load_state_file(const std::function<bool(std::span<const std::uint8_t>)>&) override {}
    std::optional<std::string> choose_flows_to_import() override { return std::nullopt; }
    void export_flows(std::string_view) override {}
    bool resume_wanted() override { return false; }
    void set_resume_wanted(bool) override {}
    KeptState kept_state() override { return {}; }
    void keep_state(std::span<const std::uint8_t>) override {}
    SetAside set_kept_state_aside() override { return {}; }
    ScreenPlace screen_place() override { return {}; }
    void show_notes(int, int) override {}
    void hide_notes() override {}
    // Reports the notes as closed every time.
    bool close_notes() override { return true; }
    void open_notes_file() override {}
    void save_notes_file() override {}
};

} // namespace zelto
