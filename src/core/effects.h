#pragma once
// The effects both calculators share: the key, digit and error sounds as the
// sound mode chooses them, the marks of the sound menu, the message box of a
// refusal or failure, and the guard that keeps any failure inside a command.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/platform.h"
#include "core/text/strings.h"

namespace zelto {

// How the keys sound; stored in the settings file as its number.
enum class SoundMode : std::int16_t {
    none = 0,   // silent keys
    own = 1,    // the program's own sounds
    system = 2, // the system beep; any other stored value sounds the same
};

// Plays sound as the mode says: the sound itself, nothing, or the beep.
void play_in_mode(Feedback& fx, SoundMode mode, Sound sound);
inline void play_key_sound(Feedback& fx, SoundMode mode) {
    play_in_mode(fx, mode, Sound::key);
}
inline void play_digit_sound(Feedback& fx, SoundMode mode) {
    play_in_mode(fx, mode, Sound::digit);
}

// The checks of the three sound menu items: suo1, suo and suo2.
struct SoundMarks {
    bool own = false;
    bool system = false;
    bool none = false;
};
SoundMarks sound_marks(SoundMode mode);

// Takes the chosen mode and asks the host to store it in the settings file.
void store_sound_mode(SoundMode& mode, SoundMode chosen, SettingsStore& settings);

// The error sound, then an OK message box with text.
void report_in_box(Feedback& fx, std::string_view text);

// A failure no command expected: the error sound and a message box with the
// unexpected-error text of the language, a line break and detail.
void report_unexpected(Feedback& fx, Language language, std::string_view detail);

// What is shown when even the report of a failure failed.
inline constexpr std::string_view last_resort_text = "Unforeseen error.";

// Runs step. A failure escaping it is handed to on_failure; should that fail
// too, the plainest message box is shown. Either way the program goes on.
template <typename Step, typename OnFailure>
void run_guarded(Feedback& fx, Step&& step, OnFailure&& on_failure) {
    try {
        try {
            step();
        } catch (const std::exception& failure) {
            on_failure(failure);
        }
    } catch (...) {
        fx.message_box(last_resort_text, Buttons::ok);
    }
}

} // namespace zelto
