#pragma once
// What a screen reader says for a key whose caption is a symbol: read as it is
// written, "1/x" or "x-y" says little, so such captions have spoken names in
// the interface language. Every other caption is spoken as it is shown.

#include <string_view>

#include "core/text/strings.h"

namespace zelto {

// The spoken name of a key captioned `caption` (its '&' marks ignored) in the
// language given; empty when the caption reads well as it is.
std::string_view spoken_caption(std::string_view caption, Language language);

} // namespace zelto
