/*
 * Runs the print command. key_print shows the print dialog, and the PrintDialog handlers the host
 * calls write the heading, the order and the destination into s.print. Once the host returns,
 * key_print reads those fields back to decide whether to sort, preview or print. The dialog and
 * the command share state only through s.print. print_cancelled is reset before the dialog opens
 * and is set again by the cancel handler or the close handler.
 */
#include "core/commands/print_command.h"

#include <cmath>

#include "core/calc/key_entry.h"
#include "core/cashflow/print_listing.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// The true value of print_cancelled and print_to_screen, with 0 as false. print_by_date uses 1
// instead.
constexpr Int16 flag_true = -1;
// Rows shown when the preview opens: movements 1 to 20.
constexpr int preview_first_rows = 20;

} // namespace

PrintDialogView PrintDialog::view() const {
    const auto& s = c_.st;
    return {.heading = s.print.print_heading,
            .by_date = s.print.print_by_date == 1,
            .heading_caption = std::string(text(text_id::heading_label, s.settings.language)),
            .by_date_caption = std::string(text(text_id::print_by_date, s.settings.language)),
            .cancel_caption = std::string(text(text_id::print_cancel, s.settings.language))};
}

void PrintDialog::print_clicked(std::string_view heading) {
    key_sound(c_);
    c_.st.print.print_heading = heading;
    c_.st.print.print_to_screen = 0;
}

void PrintDialog::screen_clicked(std::string_view heading) {
    key_sound(c_);
    c_.st.print.print_heading = heading;
    c_.st.print.print_to_screen = flag_true;
}

void PrintDialog::cancel_clicked() {
    key_sound(c_);
    c_.st.print.print_cancelled = flag_true;
}

void PrintDialog::closed() {
    c_.st.print.print_cancelled = flag_true;
}

void PrintDialog::by_date_clicked(bool checked) {
    // The check box plays Sound::yes in the current mode, not the key sound.
    play_in_mode(c_.fx.feedback, c_.st.settings.sound_mode, Sound::yes);
    c_.st.print.print_by_date = checked ? 1 : 0;
}

void key_print(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    s.print.print_cancelled = 0;
    PrintDialog dialog(c);
    c.fx.views.show_print_dialog(dialog);
    // A cancelled or closed dialog stops here, with no sort and no output. The heading it may have
    // stored is kept.
    if (s.print.print_cancelled == flag_true) return;
    // Only calendar dates are sorted; a register of day counts keeps its order.
    if (s.print.print_by_date == 1 &&
        std::trunc(s.calc.reg.flow_date[2]) != s.calc.reg.flow_date[2])
        sort_register_by_date(s);
    if (s.print.print_to_screen == flag_true) {
        // The preview always opens at the first movement. preview_scrolled moves the range
        // afterwards.
        s.print.preview_first = 1;
        s.print.preview_last = preview_first_rows;
        c.fx.views.show_preview();
        return;
    }
    c.fx.views.print_listing(printed_listing(s, c.regional));
}

void preview_scrolled(Calc& c, int value) {
    set_preview_range(c.st, value);
}

void preview_close_clicked(Calc& c) {
    key_sound(c);
}

} // namespace zelto
