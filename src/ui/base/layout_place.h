#pragma once
// A control's place as the layout tables of the windows give it, in twips.

#include <string_view>

namespace zelto::layout {

struct Place {
    std::string_view name; // the control's object name; empty for none
    int left, top, width, height;
};

} // namespace zelto::layout
