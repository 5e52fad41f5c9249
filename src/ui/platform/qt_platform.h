#pragma once
// The core's effects on a Qt desktop: sounds, message boxes, the clipboard and
// the settings file here; the windows through the host that owns them.

#include "core/calc/calc_state.h"
#include "core/platform.h"
#include "ui/platform/sound_player.h"

class QWidget;

namespace zelto {

// What the windows' owner does for the core.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual QWidget* main_widget() = 0;
    virtual void show_companion(Companion window, bool shown, int left_twips, int top_twips) = 0;
    virtual void apply_always_on_top() = 0;
    virtual void set_topmost(TopWindow window, bool topmost) = 0;
    virtual void open_complex() = 0;
    virtual void show_about() = 0;
    virtual void open_help(std::string_view help_file) = 0;
    virtual void close_program() = 0;
    // The colour chooser, shown modally: the colour picked with OK, or
    // chosen_colour when it was cancelled.
    virtual float choose_colour(float chosen_colour) = 0;
    virtual void show_print_dialog(PrintDialogEvents& events) = 0;
    virtual void print_listing(const Listing& listing) = 0;
    virtual void show_preview() = 0;
    virtual void open_calendar() = 0;
    virtual void save_state_file(std::span<const std::uint8_t> bytes) = 0;
    virtual void
    load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) = 0;
    virtual Platform::ScreenPlace screen_place() = 0;
    virtual void show_notes(int left_twips, int top_twips) = 0;
    virtual void hide_notes() = 0;
    virtual bool close_notes() = 0;
    virtual void open_notes_file() = 0;
    virtual void save_notes_file() = 0;
};

class QtPlatform : public Platform {
public:
    QtPlatform(const CalcState& state, WindowHost& host) : state_(state), host_(host) {}

    SoundPlayer& sounds() { return sounds_; }

    void play(Sound sound) override { sounds_.play(sound); }
    void beep() override;
    Answer message_box(std::string_view text, Buttons buttons) override;
    void clipboard_set_text(std::string_view text) override;
    std::optional<std::string> clipboard_text() override;
    void show_companion(Companion window, bool shown, int left, int top) override {
        host_.show_companion(window, shown, left, top);
    }
    void store_setting(SettingRecord record) override;
    void open_help(std::string_view help_file) override { host_.open_help(help_file); }
    void apply_always_on_top() override { host_.apply_always_on_top(); }
    void set_topmost(TopWindow window, bool topmost) override {
        host_.set_topmost(window, topmost);
    }
    void open_complex() override { host_.open_complex(); }
    void show_about() override { host_.show_about(); }
    void close_program() override { host_.close_program(); }
    float choose_colour(float chosen_colour) override { return host_.choose_colour(chosen_colour); }
    void show_print_dialog(PrintDialogEvents& events) override { host_.show_print_dialog(events); }
    void print_listing(const Listing& listing) override { host_.print_listing(listing); }
    void show_preview() override { host_.show_preview(); }
    void open_calendar() override { host_.open_calendar(); }
    void save_state_file(std::span<const std::uint8_t> bytes) override {
        host_.save_state_file(bytes);
    }
    void load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) override {
        host_.load_state_file(take);
    }
    ScreenPlace screen_place() override { return host_.screen_place(); }
    void show_notes(int left, int top) override { host_.show_notes(left, top); }
    void hide_notes() override { host_.hide_notes(); }
    bool close_notes() override { return host_.close_notes(); }
    void open_notes_file() override { host_.open_notes_file(); }
    void save_notes_file() override { host_.save_notes_file(); }

private:
    const CalcState& state_;
    WindowHost& host_;
    SoundPlayer sounds_;
};

} // namespace zelto
