// Copy and paste of X through the system clipboard.
#include <cmath>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/calc/handlers.h"
#include "core/calc/stack.h"
#include "core/text/number_text.h"

namespace zelto {

void key_copy(Calc& c) {
    key_sound(c);
    c.fx.clipboard_set_text(plain_number_text(c.st.stack.reg_x));
}

void key_paste(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    lift(s);
    s.lift_disabled = true;
    auto text = c.fx.clipboard_text();
    if (!text) return;
    // A cell copied from a spreadsheet ends with a line break: it is no part of the date.
    while (!text->empty() &&
           std::string_view(" \t\r\n").find(text->back()) != std::string_view::npos)
        text->pop_back();
    if (has_date_layout(*text)) {
        paste_date(c, *text);
        return;
    }
    const double v = value_of_text(*text);
    if (!std::isfinite(v)) {
        report_error(c, 0);
        return;
    }
    s.stack.reg_x = v;
    redraw_display(c);
}

} // namespace zelto
