#pragma once
// Tooltips of keys: a line saying what the key does, then the keyboard keys
// that press it, named in the current language.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/strings.h"

namespace zelto {

// Keyboard keys whose names differ by language.
enum class NamedKey { enter, space, backspace, del };

std::string named_key(NamedKey key, Language language);

// "Alt+Y" for a caption with the access key marked "&y^x"; empty when the
// caption marks none ("&&" is a plain "&").
std::string access_key_name(std::string_view caption);

// The text of id with "%1" replaced by argument.
std::string text_with(int id, Language language, std::string_view argument);

// description, then a line "Keyboard: " with the keys apart by middle dots
// (a key may be a comma); description alone when there are none.
std::string tooltip_text(std::string description, const std::vector<std::string>& keys,
                         Language language);

} // namespace zelto
