#pragma once
// The tooltips of the complex window's keys, option buttons and check box in
// the current language, with the keyboard keys that press them; and the
// visible labels of the option buttons and the check box.

#include <string>

#include "core/complex/complex_keys.h"
#include "core/complex/complex_window.h"

namespace zelto {

// The tooltip of key with the captions the window shows (for the Alt
// letters). Empty for the menu items, which are no keys.
std::string cplx_key_tooltip(const ComplexWindow& w, CplxKey key, Language language);

// The visible label beside the polar and cartesian option buttons and the
// degrees-minutes-seconds check box; empty for any other key.
std::string cplx_option_label(CplxKey key, Language language);

} // namespace zelto
