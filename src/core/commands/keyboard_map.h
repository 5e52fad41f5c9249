#pragma once
// The keyboard of the main window: key-down events (function and navigation
// keys) and typed characters, each mapped to the command it presses.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/calc/calc_state.h"
#include "core/commands/keys.h"
#include "core/text/regional.h"

namespace zelto {

enum class KeyCode {
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,  // the tape, a shortcut of the window's menu
    f11, // the time-value window (F10 opens the menus)
    home,
    end,
    page_up,
    page_down,
    enter,  // Enter or Return: ENT, as on the focused key
    space,  // ENT too
    escape, // Giu, the window's Cancel key
    other
};

// The command a key-down presses in the current state, if any. Tested first
// for every key.
std::optional<Key> key_for_key_down(KeyCode code, const CalcState& s);

// The command a typed character presses in the current state, if any.
// Backspace is character 8. A "," is the decimal key, as "." is, whatever the
// regional separators: number entry never takes a grouping character.
std::optional<Key> key_for_char(char32_t ch, const CalcState& s, const Regional& regional);

// One keyboard event as the window receives it: the key and the character it
// types, if any (0 for function and navigation keys).
struct KeyEvent {
    KeyCode code = KeyCode::other;
    char32_t ch = 0;
    bool operator==(const KeyEvent&) const = default;
};

// The command a keyboard event presses: the key-down table is tested first,
// then the typed character.
std::optional<Key> key_for_event(const KeyEvent& event, const CalcState& s,
                                 const Regional& regional);

// For every key the keyboard presses, every event that presses it in some
// state of the language lang_code: key-down events first, then typed
// characters, in the order the tables test them.
using KeyBindings = std::map<Key, std::vector<KeyEvent>>;
KeyBindings keyboard_bindings(std::string_view lang_code, const Regional& regional);

// The bindings of one key; empty for a key the keyboard never presses.
std::vector<KeyEvent> keyboard_events_for(Key key, std::string_view lang_code,
                                          const Regional& regional);

} // namespace zelto
