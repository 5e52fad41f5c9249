/*
 * Only passes the request to the host's views; the state is left unchanged.
 */
#include "core/commands/calendar_command.h"

namespace zelto {

void menu_calendar(Calc& c) {
    c.fx.views.open_calendar();
}

} // namespace zelto
