#pragma once
// What every window family of the program shares: the state, the core's
// context, the desktop's effects (sounds, message boxes, above a given dialog
// too), and the program's press and render, which run a command and then show
// its result in every open window.

#include <functional>

#include "core/calc/calc.h"
#include "core/commands/keys.h"
#include "ui/platform/qt_platform.h"

namespace zelto {

struct AppShell {
    CalcState& state;
    Calc& calc;
    QtPlatform& desktop;
    std::function<void(Key)> press;
    std::function<void()> render;
    // True once the program is ending: windows closing then keep their marks.
    std::function<bool()> ending;
};

} // namespace zelto
