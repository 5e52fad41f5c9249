#pragma once
// The tooltips of the main window: what each key does and the keyboard keys
// that press it, in the current language; and what the cash-flow labels show.

#include <string>
#include <string_view>

#include "core/calc/calc_state.h"
#include "core/commands/keyboard_map.h"
#include "core/commands/keys.h"
#include "core/text/regional.h"

namespace zelto {

// The tooltip of key in the language of s (lang_code, settings.language and
// the key captions that apply_language set). Empty for commands that are no key
// of the window (menu items, keyboard-only commands).
std::string key_tooltip(const CalcState& s, Key key, const Regional& regional);
// The same with the language's keyboard bindings worked out once, for a whole
// window of keys.
std::string key_tooltip(const CalcState& s, Key key, const KeyBindings& bindings);

// The tooltip of a cash-flow label (movimento, fin_data, fin_n, controll);
// empty for any other name.
std::string cashflow_label_tooltip(std::string_view object_name, Language language);

} // namespace zelto
