#include "core/cashflow/date_entry.h"

#include "core/calc/common.h"

namespace zelto {

void key_date_separator(Calc& c) {
    key_sound(c);
    prefix_cancel(c.st);
    report_error(c, 0);
}

void parse_entry_date(Calc& c) {
    report_error(c, 0);
}

} // namespace zelto
