/*
 * RecordingPlatform stands in for every platform role without showing or playing anything. Most
 * calls append an Event of kind and detail to events, in the order the core makes them. Calls that
 * would ask the user return what a public field holds (answer, about_ok, state_to_load,
 * flows_to_import, notes_close, colour_answer, print_dialog), so a test sets those fields before
 * the call they answer. Calls that hand data over also keep it (clipboard, saved_state, printed,
 * exported_flows, kept), so the test can read it afterwards.
 */
#include "scripted/recording_platform.h"

#include "core/colour/colour_chooser.h"

namespace zelto {

namespace {
// A Sound outside the four named cases, such as one cast from an int, is recorded as "?".
const char* sound_name(Sound sound) {
    switch (sound) {
    case Sound::digit: return "digit";
    case Sound::key: return "key";
    case Sound::yes: return "yes";
    case Sound::error: return "error";
    }
    return "?";
}
} // namespace

void RecordingPlatform::play(Sound sound) {
    events.push_back({"sound", sound_name(sound)});
}
void RecordingPlatform::beep() {
    events.push_back({"beep", ""});
}

// The buttons are ignored and every box returns the same answer, so a test that wants different
// answers to successive boxes changes answer between them.
Answer RecordingPlatform::message_box(std::string_view text, Buttons) {
    events.push_back({"message_box", std::string(text)});
    return answer;
}

void RecordingPlatform::set_text(std::string_view text) {
    clipboard = std::string(text);
}
std::optional<std::string> RecordingPlatform::text() {
    return clipboard;
}

// Any window that is neither registers nor memories is recorded as keymap; the detail reads, for
// example, "registers 30,40".
void RecordingPlatform::show_companion(Companion window, bool shown, int left, int top) {
    const char* name = window == Companion::registers  ? "registers"
                       : window == Companion::memories ? "memories"
                                                       : "keymap";
    events.push_back({shown ? "show" : "hide",
                      std::string(name) + " " + std::to_string(left) + "," + std::to_string(top)});
}

// The record is written as its enum's value cast to int, not by name.
void RecordingPlatform::store_setting(SettingRecord record) {
    events.push_back({"setting", std::to_string(static_cast<int>(record))});
}

void RecordingPlatform::open_help(HelpPages pages) {
    // Recorded by the name their file has always had.
    events.push_back({"help", std::string(pages.file_name)});
}

void RecordingPlatform::apply_always_on_top() {
    events.push_back({"always_on_top", ""});
}
void RecordingPlatform::set_topmost(TopWindow window, bool topmost) {
    events.push_back(
        {topmost ? "topmost" : "not_topmost", window == TopWindow::main ? "main" : "complex"});
}
void RecordingPlatform::open_complex() {
    events.push_back({"open_complex", ""});
}
bool RecordingPlatform::show_about() {
    events.push_back({"about", ""});
    return about_ok;
}
void RecordingPlatform::close_program() {
    events.push_back({"close", ""});
}

// The view is read once, before any click. The recorded heading and the default typed heading are
// therefore the ones shown at first. The check box click passes the opposite of the shown by_date.
// Then exactly one button, or the frame, ends the dialog.
void RecordingPlatform::show_print_dialog(PrintDialogEvents& dialog) {
    const PrintDialogView view = dialog.view();
    events.push_back({"print_dialog", view.heading});
    if (print_dialog.click_by_date) dialog.by_date_clicked(!view.by_date);
    const std::string heading = print_dialog.heading.value_or(view.heading);
    switch (print_dialog.button) {
    case PrintDialogScript::Button::print: dialog.print_clicked(heading); break;
    case PrintDialogScript::Button::screen: dialog.screen_clicked(heading); break;
    case PrintDialogScript::Button::cancel: dialog.cancel_clicked(); break;
    case PrintDialogScript::Button::frame: dialog.closed(); break;
    }
}

void RecordingPlatform::print_listing(const Listing& listing) {
    events.push_back({"print", listing_text(listing)});
    printed.push_back(listing);
}

void RecordingPlatform::show_preview() {
    events.push_back({"preview", ""});
}

void RecordingPlatform::open_calendar() {
    events.push_back({"open_calendar", ""});
}

void RecordingPlatform::show_plan() {
    events.push_back({"show_plan", ""});
}

void RecordingPlatform::show_time_value() {
    events.push_back({"show_time_value", ""});
}

// The row indexes a std::array with operator[], which does no bounds check, so row must be below
// time_value_row_count.
std::optional<std::string> RecordingPlatform::time_value_typed(TimeValueRow row) {
    return time_value_texts[static_cast<std::size_t>(row)];
}

void RecordingPlatform::save_state_file(std::span<const std::uint8_t> bytes) {
    events.push_back({"save_state", std::to_string(bytes.size()) + " bytes"});
    saved_state.assign(bytes.begin(), bytes.end());
}
// Without state_to_load, take is never called and the event says "cancelled". Otherwise take's own
// answer decides between "taken" and "refused".
void RecordingPlatform::load_state_file(
    const std::function<bool(std::span<const std::uint8_t>)>& take) {
    if (!state_to_load) {
        events.push_back({"load_state", "cancelled"});
        return;
    }
    const bool taken = take(*state_to_load);
    events.push_back({"load_state", taken ? "taken" : "refused"});
}
Windows::ScreenPlace RecordingPlatform::screen_place() {
    return place;
}

std::optional<std::string> RecordingPlatform::choose_flows_to_import() {
    events.push_back({"import_flows", flows_to_import ? "chosen" : "cancelled"});
    return flows_to_import;
}
void RecordingPlatform::export_flows(std::string_view text) {
    events.push_back({"export_flows", std::to_string(text.size()) + " bytes"});
    exported_flows = std::string(text);
}

bool RecordingPlatform::resume_wanted() {
    return resume;
}
void RecordingPlatform::set_resume_wanted(bool wanted) {
    events.push_back({"resume", wanted ? "on" : "off"});
    resume = wanted;
}
Files::KeptState RecordingPlatform::kept_state() {
    return kept;
}
// kept becomes found and read with these bytes, so a later kept_state returns them.
void RecordingPlatform::keep_state(std::span<const std::uint8_t> bytes) {
    events.push_back({"keep_state", std::to_string(bytes.size()) + " bytes"});
    kept = {.found = true, .bytes = {bytes.begin(), bytes.end()}, .read = true};
}
// Without move_kept_aside, the move always succeeds under kept_aside_name. A failed move is
// recorded with a "kept " prefix, as in "kept riprendi.95d.bad". kept is emptied either way.
Files::SetAside RecordingPlatform::set_kept_state_aside() {
    const SetAside aside = move_kept_aside ? move_kept_aside() : SetAside{true, kept_aside_name};
    events.push_back({"kept_state_aside", (aside.moved ? "" : "kept ") + aside.name});
    kept = {};
    return aside;
}
void RecordingPlatform::show_notes(int left, int top) {
    events.push_back({"show", "notes " + std::to_string(left) + "," + std::to_string(top)});
}
void RecordingPlatform::hide_notes() {
    events.push_back({"hide", "notes"});
}
// With notes_close false the event kind is "keep", and false is returned.
bool RecordingPlatform::close_notes() {
    events.push_back({notes_close ? "close" : "keep", "notes"});
    return notes_close;
}
void RecordingPlatform::open_notes_file() {
    events.push_back({"notes_open_file", ""});
}
void RecordingPlatform::save_notes_file() {
    events.push_back({"notes_save_file", ""});
}

// Collects only message_box events, in the order they were shown.
std::vector<std::string> RecordingPlatform::message_boxes() const {
    std::vector<std::string> texts;
    for (const auto& e : events)
        if (e.kind == "message_box") texts.push_back(e.detail);
    return texts;
}

// Drives the real chooser through the same steps a user's window takes: open, activate, then
// cancel or type and OK. The result is whatever chosen_colour the chooser holds afterwards.
float RecordingPlatform::choose_colour(float chosen_colour) {
    ColourChooser chooser;
    open_chooser(chooser, chosen_colour);
    activate_chooser(chooser, false);
    if (!colour_answer) {
        chooser_cancel(chooser);
        events.push_back({"colour_chooser", "cancel"});
        return chooser.chosen_colour;
    }
    // Box i receives element i of colour_answer, in red, green, blue order.
    const ColourBox boxes[] = {ColourBox::rosso, ColourBox::verde, ColourBox::blue};
    for (std::size_t i = 0; i < 3; ++i)
        type_in_box(chooser, boxes[i], (*colour_answer)[i]);
    chooser_ok(chooser);
    // The texts are read back from the chooser after OK, so the record shows what the chooser
    // kept, not the strings that were typed.
    events.push_back({"colour_chooser", std::string(chooser.text(ColourBox::rosso)) + "," +
                                            std::string(chooser.text(ColourBox::verde)) + "," +
                                            std::string(chooser.text(ColourBox::blue))});
    return chooser.chosen_colour;
}

} // namespace zelto
