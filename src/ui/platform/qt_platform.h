#pragma once
// The desktop's roles for the core: sounds and message boxes, the clipboard
// and the settings file.

#include <functional>

#include "core/calc/calc_state.h"
#include "core/platform.h"
#include "ui/platform/sound_player.h"

class QWidget;

namespace zelto {

class QtPlatform : public Feedback, public Clipboard, public SettingsStore {
public:
    // state is read only when an effect runs, so it may still be under
    // construction here; window gives the window message boxes belong to,
    // when there is one.
    QtPlatform(const CalcState& state, std::function<QWidget*()> window)
        : state_(state), window_(std::move(window)) {}

    SoundPlayer& sounds() { return sounds_; }

    void play(Sound sound) override { sounds_.play(sound); }
    void beep() override;
    Answer message_box(std::string_view text, Buttons buttons) override;
    void set_text(std::string_view text) override;
    void set_rows(std::string_view rows) override;
    std::optional<std::string> text() override;
    void store_setting(SettingRecord record) override;

    // A message box above parent, the dialog whose action it answers: it stays
    // above that dialog even when the dialog stays above every window.
    Answer message_box_over(QWidget* parent, std::string_view text, Buttons buttons);

private:
    const CalcState& state_;
    std::function<QWidget*()> window_;
    SoundPlayer sounds_;
};

} // namespace zelto
