/*
 * Handles the register's menu commands: the plan window, a loan built in a host dialog, and
 * copying or pasting the register as spreadsheet rows. The user-facing parts go through the host
 * in c.fx, and the register data lives in c.st.
 */
#include "core/commands/plan_command.h"

#include "core/cashflow/amortization.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {

void key_plan_window(Calc& c) {
    key_sound(c);
    c.fx.views.show_plan();
}

void key_loan(Calc& c) {
    const auto movements = c.fx.views.ask_loan();
    if (!movements) return;
    const auto held = register_movements(c.st);
    // An empty register counts as holding nothing. So does a register with one row whose date and
    // amount are both 0. Such a register is replaced without asking.
    const bool holds_movements =
        held.size() > 1 || (held.size() == 1 && (held[0].date != 0 || held[0].amount != 0));
    if (holds_movements &&
        c.fx.feedback.message_box(text(text_id::loan_replace, c.st.settings.language),
                                  Buttons::yes_no) != Answer::yes)
        return;
    take_movements(c, *movements, text_id::loan_replace);
}

void key_copy_register(Calc& c) {
    c.fx.clipboard.set_rows(register_tsv(c.st, c.regional));
}

void key_paste_rows(Calc& c) {
    const auto text = c.fx.clipboard.text();
    if (!text) {
        // With no clipboard text nothing is pasted, and the step is recorded as ignored.
        record_step(c, StepKind::ignored);
        return;
    }
    paste_rows(c, *text);
}

} // namespace zelto
