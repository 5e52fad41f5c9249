/*
 * Moves data between the calculator and the host's files. Import and export pass CSV text, and
 * menu_resume toggles the host's resume flag. resume_at_start and keep_state_at_exit act only
 * while that flag is set.
 */
#include "core/commands/file_menu.h"

#include <string>

#include "core/cashflow/flows_csv.h"
#include "core/commands/state_commands.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

void menu_import_flows(Calc& c) {
    if (const auto text = c.fx.files.choose_flows_to_import()) import_flows(c, *text);
}

void menu_export_flows(Calc& c) {
    c.fx.files.export_flows(write_flows_csv(c.st));
}

void menu_resume(Calc& c) {
    c.fx.files.set_resume_wanted(!c.fx.files.resume_wanted());
}

void resume_at_start(Calc& c) {
    if (!c.fx.files.resume_wanted()) return;
    const Files::KeptState kept = c.fx.files.kept_state();
    if (!kept.found) return;
    // The state is restored only when the bytes were read and read_state_file returns an empty
    // result; otherwise the kept file is moved aside.
    if (kept.read && read_state_file(kept.bytes, c.st).empty()) {
        restore_display(c);
        return;
    }
    const Files::SetAside aside = c.fx.files.set_kept_state_aside();
    // The message depends on whether the move worked. The reader's reason is added only when the
    // bytes could not be read at all.
    const int said = aside.moved ? text_id::resume_unreadable : text_id::resume_unreadable_kept;
    std::string message = std::string(text(said, c.st.settings.language)) + "\n" + aside.name;
    if (!kept.read && !kept.reason.empty()) message += "\n" + kept.reason;
    c.fx.feedback.message_box(message, Buttons::ok);
}

void keep_state_at_exit(Calc& c) {
    if (!c.fx.files.resume_wanted()) return;
    prepare_state_save(c.st);
    const StateFileBytes file = write_state_file(c.st);
    // A state file that fails to write is not kept, and nothing is shown to the user.
    if (file.ok()) c.fx.files.keep_state(file.bytes);
}

} // namespace zelto
