#include "core/commands/plan_command.h"

namespace zelto {

void key_plan_window(Calc& c) {
    key_sound(c);
    c.fx.views.show_plan();
}

} // namespace zelto
