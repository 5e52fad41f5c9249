/*
 * Plays the shared sounds and shows the message boxes through the Feedback host, and stores the
 * chosen sound mode.
 */
#include "core/effects.h"

#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

void play_in_mode(Feedback& fx, SoundMode mode, Sound sound) {
    if (mode == SoundMode::own)
        fx.play(sound);
    else if (mode != SoundMode::none)
        fx.beep();
}

SoundMarks sound_marks(SoundMode mode) {
    // Exactly one mark is set for any mode value.
    return {.own = mode == SoundMode::own,
            .system = mode != SoundMode::own && mode != SoundMode::none,
            .none = mode == SoundMode::none};
}

void store_sound_mode(SoundMode& mode, SoundMode chosen, SettingsStore& settings) {
    mode = chosen;
    settings.store_setting(SettingRecord::sound);
}

void report_in_box(Feedback& fx, std::string_view text) {
    fx.play(Sound::error);
    fx.message_box(text, Buttons::ok);
}

void report_unexpected(Feedback& fx, Language language, std::string_view detail) {
    // The message is the unexpected-error text, a CRLF, then detail.
    std::string message(text(text_id::unexpected_error, language));
    message += "\r\n";
    message += detail;
    report_in_box(fx, message);
}

} // namespace zelto
