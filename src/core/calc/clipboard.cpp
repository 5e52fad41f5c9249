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
    c.fx.clipboard.set_text(plain_number_text(c.st.calc.stack.reg_x));
}

void key_paste(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    lift(s);
    s.calc.entry.lift_disabled = true;
    auto text = c.fx.clipboard.text();
    record_stack_move(c);
    if (!text) return;
    // A cell copied from a spreadsheet ends with a line break: it is no part of the date.
    while (!text->empty() &&
           std::string_view(" \t\r\n").find(text->back()) != std::string_view::npos)
        text->pop_back();
    if (has_date_layout(*text)) {
        paste_date(c, *text);
        // The date pasted is the new X, written as the display shows it.
        record_step(c, Step{.kind = StepKind::stack_move,
                            .result = s.calc.stack.reg_x,
                            .text = s.calc.readout.visualizzatore.text});
        return;
    }
    double v = value_of_text(*text);
    // "1.234,56" as a spreadsheet or this display shows it: when the plain
    // reading stops short, a text wholly in the regional form is that number.
    if (number_text_length(*text) < text->size()) {
        const auto first = text->find_first_not_of(" \t");
        const std::string_view trimmed =
            first == std::string::npos ? std::string_view{} : std::string_view(*text).substr(first);
        if (const auto regional = value_of_regional_text(trimmed, c.regional)) v = *regional;
    }
    if (!std::isfinite(v)) {
        report_error(c, CalcError::refused);
        return;
    }
    s.calc.stack.reg_x = v;
    redraw_display(c);
    record_stack_move(c);
}

} // namespace zelto
