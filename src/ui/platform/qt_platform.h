#pragma once
// The core's effects on a Qt desktop: sounds, message boxes, the clipboard and
// the settings file.

#include "core/calc/calc_state.h"
#include "core/platform.h"
#include "ui/platform/sound_player.h"

class QWidget;

namespace zelto {

// The desktop's share of the core's effects. The windows' effects belong to
// the program that owns the windows, which derives from this class.
class QtPlatform : public Platform {
public:
    // state is read only when an effect runs, so it may still be under
    // construction here.
    explicit QtPlatform(const CalcState& state) : state_(state) {}

    SoundPlayer& sounds() { return sounds_; }

    void play(Sound sound) override { sounds_.play(sound); }
    void beep() override;
    Answer message_box(std::string_view text, Buttons buttons) override;
    void clipboard_set_text(std::string_view text) override;
    std::optional<std::string> clipboard_text() override;
    void store_setting(SettingRecord record) override;

protected:
    // The window message boxes belong to.
    virtual QWidget* main_widget() = 0;
    // A message box above parent, the dialog whose action it answers: it stays
    // above that dialog even when the dialog stays above every window.
    Answer message_box_over(QWidget* parent, std::string_view text, Buttons buttons);

private:
    const CalcState& state_;
    SoundPlayer sounds_;
};

} // namespace zelto
