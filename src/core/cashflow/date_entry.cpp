#include "core/cashflow/date_entry.h"

#include "core/calc/common.h"

namespace zelto {

bool has_date_layout(std::string_view text) {
    return (text.size() > 1 && text[1] == '/') || (text.size() > 2 && text[2] == '/');
}

void key_date_separator(Calc& c) {
    key_sound(c);
    prefix_cancel(c.st);
    report_error(c, 0);
}

void parse_entry_date(Calc& c) {
    // A text without a date layout is no date: nothing to parse.
    if (has_date_layout(c.st.entry_text)) report_error(c, 0);
}

} // namespace zelto
