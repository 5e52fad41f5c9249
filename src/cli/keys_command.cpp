// zelto-cli keys: presses main-calculator keys from the start-up state and
// prints the display, or the whole state as JSON.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/cashflow/calendar_window.h"
#include "core/commands/calculator.h"
#include "core/commands/file_menu.h"
#include "core/commands/history_commands.h"
#include "core/commands/keyboard_map.h"
#include "core/commands/state_commands.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "fileio/read_file.h"
#include "fileio/save_file.h"
#include "scripted/recording_platform.h"

namespace zelto::cli {

namespace {

// Key-down names that key: accepts besides single characters.
const std::map<std::string_view, KeyCode, std::less<>> key_down_names = {
    {"F1", KeyCode::f1},   {"F2", KeyCode::f2},        {"F3", KeyCode::f3},
    {"F4", KeyCode::f4},   {"F5", KeyCode::f5},        {"F6", KeyCode::f6},
    {"F7", KeyCode::f7},   {"F8", KeyCode::f8},        {"Home", KeyCode::home},
    {"End", KeyCode::end}, {"PgUp", KeyCode::page_up}, {"PgDn", KeyCode::page_down},
    {"F11", KeyCode::f11}, {"Delete", KeyCode::del},
};

// Keys the window system handles: Enter and Space press ENT, Esc presses Giu,
// Backspace types character 8.
const std::map<std::string_view, Key, std::less<>> window_keys = {
    {"Enter", Key::enter}, {"Space", Key::enter}, {"Esc", Key::roll_down}};

// The print key with the answer its dialog gets.
struct PrintStep {
    // What the print dialog is scripted to answer for this one press.
    PrintDialogScript dialog;
};

// A double-click on a calendar day, keyed as three numbers in the date order
// current when it runs.
struct CalendarStep {
    // Kept in typed order. `double_click_day` maps them by date format: 3/4/2024 is 3 April, or 4
    // March with `--us-dates`.
    std::array<int, 3> fields;
};

// undo or redo: take back the last key that changed the calculation, or put it back.
struct HistoryStep {
    // True for undo, false for redo.
    bool back;
};

// One action of the run. `run_step` dispatches on which `Input` alternative it holds; `token` is
// kept to name the step in calendar error messages.
struct Step {
    using Input = std::variant<Key, KeyCode, char32_t, PrintStep, CalendarStep, HistoryStep>;
    // Lets `add_steps` build steps as {name, input} with no colour answer.
    Step(std::string token, Input input) : token(std::move(token)), input(input) {}

    std::string token;
    Input input;
    // A Colore menu item's answer from the chooser: red, green and blue typed
    // before OK, or nothing for cancel, which is also the answer when none is given.
    std::optional<std::array<std::string, 3>> colour_answer;
    // Set once a colour: token has been attached, so a second colour: token after the same item is
    // refused.
    bool answered = false;
};

// True only for the three colour menu keys; any other step cannot take a colour: answer.
bool is_colour_item(const Step& step) {
    const auto* key = std::get_if<Key>(&step.input);
    return key && (*key == Key::menu_display_back_colour || *key == Key::menu_display_fore_colour ||
                   *key == Key::menu_keypad_back_colour);
}

// "R,G,B": three numbers as they would be typed into the boxes.
std::optional<std::array<std::string, 3>> rgb_answer(std::string_view text) {
    // Needs exactly three comma-separated parts: the first two must end at a comma and the last
    // must not. "255,0,0" gives {"255", "0", "0"}. "1,2" fails at the second part; "1,2,3,4" fails
    // at the third. Each part must be non-empty and use only digits, '.', '+' and '-'. Numeric
    // ranges are not checked here.
    std::array<std::string, 3> rgb;
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const auto comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == rgb.size())) return std::nullopt;
        rgb[i] = std::string(text.substr(0, comma));
        if (rgb[i].empty() || rgb[i].find_first_not_of("0123456789.+-") != std::string::npos)
            return std::nullopt;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return rgb;
}

// colour:R,G,B or colour:cancel, right after a Colore menu item.
bool add_colour_answer(std::string_view answer, std::vector<Step>& steps) {
    // The answer must follow the colour item directly and only once. Otherwise `add_steps` returns
    // false and the run stops with "unknown token".
    if (steps.empty() || !is_colour_item(steps.back()) || steps.back().answered) return false;
    Step& item = steps.back();
    // "cancel" leaves `colour_answer` empty but still marks the item answered.
    if (answer != "cancel") {
        item.colour_answer = rgb_answer(answer);
        if (!item.colour_answer) return false;
    }
    item.answered = true;
    return true;
}

// S:WORD,WORD…: ordina clicks the check box, Intest=TEXT types the heading (the
// rest of the token), stampa, video, annulla or chiudi (the frame) closes.
std::optional<PrintStep> print_step(std::string_view choices) {
    // Reads comma-separated words. "ordina" toggles, so giving it twice leaves the box unchecked.
    // A later button word replaces an earlier one. "Intest=" takes everything after it, commas
    // included, and ends parsing: "ordina,video,Intest=A,B" checks the box, picks screen and sets
    // heading "A,B". An empty list gives the default answer.
    PrintStep step;
    while (!choices.empty()) {
        if (choices.starts_with("Intest=")) {
            step.dialog.heading = std::string(choices.substr(7));
            break;
        }
        const auto comma = choices.find(',');
        const auto word = choices.substr(0, comma);
        using Button = PrintDialogScript::Button;
        if (word == "ordina")
            step.dialog.click_by_date = !step.dialog.click_by_date;
        else if (word == "stampa")
            step.dialog.button = Button::print;
        else if (word == "video")
            step.dialog.button = Button::screen;
        else if (word == "annulla")
            step.dialog.button = Button::cancel;
        else if (word == "chiudi")
            step.dialog.button = Button::frame;
        else
            return std::nullopt;
        // The last word, with no comma after it, empties `choices` and ends the loop.
        choices = comma == std::string_view::npos ? std::string_view() : choices.substr(comma + 1);
    }
    return step;
}

// The first two fields end at '/', and the third runs to the end of the text. Each must be 1 to 4
// characters that `from_chars` consumes whole: "3/4/2024" gives {3, 4, 2024}, while "3/4/20245"
// and "3//2024" fail. Day and month ranges are checked only when the step runs.
std::optional<CalendarStep> calendar_step(std::string_view date) {
    CalendarStep step{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto slash = i < 2 ? date.find('/') : date.size();
        if (slash == std::string_view::npos || slash == 0 || slash > 4) return std::nullopt;
        const auto field = date.substr(0, slash);
        const auto [end, ec] =
            std::from_chars(field.data(), field.data() + field.size(), step.fields[i]);
        if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
        // After the third field, slash + 1 is past the end; `min` keeps `substr` from throwing.
        date = date.substr(std::min(slash + 1, date.size()));
    }
    return step;
}

// Digits and decimal points, and the date separator between them: 01:01:2000
// keys as 01 : 01 : 2000 does.
bool is_digit_run(std::string_view token) {
    // At least one digit is required, so a lone "." or ":" is not a digit run and falls through to
    // the other token forms.
    return !token.empty() && token.find_first_not_of("0123456789,.:") == std::string_view::npos &&
           token.find_first_of("0123456789") != std::string_view::npos;
}

bool add_steps(std::string_view token, std::vector<Step>& steps) {
    const std::string name(token);
    // "00" and "000" are matched before digit runs, so they press the double and triple zero keys
    // instead of two or three 0 keys.
    if (token == "00")
        steps.push_back({name, Key::double_zero});
    else if (token == "000")
        steps.push_back({name, Key::triple_zero});
    else if (is_digit_run(token)) {
        // Each character becomes its own step named after itself. Both ',' and '.' press the
        // decimal point whatever the regional separators are: "1,5" presses 1, decimal point, 5.
        for (char ch : token)
            steps.push_back({std::string(1, ch), ch == ':'                ? Key::date_separator
                                                 : ch == ',' || ch == '.' ? Key::decimal_point
                                                                          : digit_key(ch - '0')});
    } else if (token.starts_with("key:")) {
        // Lookup order: key-down names, window keys, Backspace, then any single code point such as
        // "key:+".
        const auto rest = token.substr(4);
        if (auto code = key_down_names.find(rest); code != key_down_names.end())
            steps.push_back({name, code->second});
        else if (auto key = window_keys.find(rest); key != window_keys.end())
            steps.push_back({name, key->second});
        else if (rest == "Backspace")
            steps.push_back({name, char32_t{8}});
        else if (auto ch = single_code_point(rest))
            steps.push_back({name, *ch});
        else
            return false;
    } else if (token.starts_with("colour:")) {
        // Adds no step of its own; it amends the colour item just before it.
        return add_colour_answer(token.substr(7), steps);
    } else if (token.starts_with("S:")) {
        const auto step = print_step(token.substr(2));
        if (!step) return false;
        steps.push_back({name, *step});
    } else if (token.starts_with("cal:")) {
        const auto step = calendar_step(token.substr(4));
        if (!step) return false;
        steps.push_back({name, *step});
    } else if (token == "undo" || token == "redo") {
        steps.push_back({name, HistoryStep{token == "undo"}});
    } else if (auto key = key_by_token(token)) {
        steps.push_back({name, *key});
    } else {
        return false;
    }
    return true;
}

nlohmann::json number(double v) {
    return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json();
}

nlohmann::json label_json(const Label& label) {
    return {{"text", label.text}, {"visible", label.visible}};
}

nlohmann::json state_json(const CalcState& s, const RecordingPlatform& platform, const Tape& tape) {
    using nlohmann::json;
    const auto& d = s.display;
    const auto& r = s.calc.readout;
    json j;
    j["display"] = r.visualizzatore.text;
    j["stack"] = {{"X", s.calc.stack.reg_x}, {"Y", s.calc.stack.reg_y}, {"Z", s.calc.stack.reg_z},
                  {"T", s.calc.stack.reg_t}, {"R", s.calc.stack.reg_r}, {"S", s.calc.stack.reg_s},
                  {"U", s.calc.stack.reg_u}, {"V", s.calc.stack.reg_v}};
    j["last_x"] = number(s.calc.last_x);
    json memories = json::array();
    // Memories 1 through 10 are listed; index 0 of the array is not output.
    for (std::size_t k = 1; k <= 10; ++k)
        memories.push_back(number(s.calc.memories[k]));
    j["memories"] = memories;
    j["decimals"] = s.calc.decimals;
    j["sci_mode"] = s.calc.sci_mode ? 1 : 0;
    j["entry_state"] = static_cast<int>(s.calc.entry.entry_state);
    j["entry_text"] = s.calc.entry.entry_text;
    j["lang_code"] = s.settings.lang_code;
    j["labels"] = {{"visualizzatore", label_json(r.visualizzatore)},
                   {"mantissa", label_json(r.mantissa)},
                   {"indicatore", label_json(r.indicatore)},
                   {"esponente", label_json(r.esponente)},
                   {"finestra1", label_json(r.finestra1)},
                   {"nom_giorno", label_json(r.nom_giorno)},
                   {"movimento", label_json(r.movimento)},
                   {"fin_data", label_json(r.fin_data)},
                   {"fin_n", label_json(r.fin_n)},
                   {"controll", label_json(r.controll)},
                   {"indica", label_json(d.indica)},
                   {"an", label_json(d.an)}};
    j["captions"] = json(d.captions);
    json flows = json::array();
    // Cells start at 1, and a cell is listed only when its amount, date or day count is non-zero.
    for (std::size_t k = 1; k < s.calc.reg.flow_amount.size(); ++k)
        if (s.calc.reg.flow_amount[k] != 0 || s.calc.reg.flow_date[k] != 0 ||
            s.calc.reg.flow_days[k] != 0)
            flows.push_back({{"cell", k},
                             {"amount", s.calc.reg.flow_amount[k]},
                             {"date", s.calc.reg.flow_date[k]},
                             {"days", s.calc.reg.flow_days[k]}});
    j["flows"] = flows;
    j["flow_index"] = s.calc.reg.flow_index;
    j["flow_half"] = s.calc.reg.flow_half;
    j["daily_rate"] = s.calc.reg.daily_rate;
    // The colours are rounded to the nearest integer.
    j["colours"] = {{"display_back_colour", std::lround(s.settings.display_back_colour)},
                    {"display_fore_colour", std::lround(s.settings.display_fore_colour)},
                    {"keypad_back_colour", std::lround(s.settings.keypad_back_colour)}};
    j["clipboard"] = platform.clipboard ? json(*platform.clipboard) : json();
    json events = json::array();
    for (const auto& e : platform.events)
        events.push_back({{"kind", e.kind}, {"detail", e.detail}});
    j["events"] = events;
    json lines = json::array();
    for (const auto& line : tape.lines())
        lines.push_back(line.text);
    j["tape"] = lines;
    return j;
}

// A state file is 47875 bytes; far larger files are not state files.
constexpr std::size_t largest_state_file = 1 << 20;

// An empty error string means the bytes were read and parsed into `calc.st`. A read failure or a
// parse failure is reported under the localized "cannot open file" text. Only on success is
// `restore_display` run, to show the loaded state.
bool load_state(Calc& calc, const std::string& path, std::ostream& err) {
    const fileio::FileRead file = fileio::read_file(path, largest_state_file);
    const std::string error =
        file.ok() ? read_state_file(file.bytes, calc.st) : fileio::describe(file.error);
    if (!error.empty()) {
        err << "zelto-cli: " << zelto::text(text_id::cannot_open_file, calc.st.settings.language)
            << " " << path << ": " << error << '\n';
        return false;
    }
    restore_display(calc);
    return true;
}

// Prepares the state, serializes it, then writes the file. A serialization error or a write fault
// is reported, with false returned.
bool save_state(Calc& calc, const std::string& path, std::ostream& err) {
    prepare_state_save(calc.st);
    const StateFileBytes file = write_state_file(calc.st);
    std::optional<std::string> error;
    if (!file.ok())
        error = file.error;
    else if (const auto fault = fileio::save_file(path, file.bytes))
        error = fileio::describe(fault);
    if (error) {
        err << "zelto-cli: " << zelto::text(text_id::cannot_open_file, calc.st.settings.language)
            << " " << path << ": " << *error << '\n';
        return false;
    }
    return true;
}

// The import dialog picks the file of --import; a CSV of 600 lines is far
// below the limit.
bool read_import(Calc& calc, RecordingPlatform& platform, const std::string& path,
                 std::ostream& err) {
    // The same 1 MiB cap as state files.
    const fileio::FileRead file = fileio::read_file(path, std::size_t{1} << 20);
    if (!file.ok()) {
        err << "zelto-cli: " << zelto::text(text_id::cannot_open_file, calc.st.settings.language)
            << " " << path << ": " << fileio::describe(file.error) << '\n';
        return false;
    }
    // The bytes are stored as text on the platform before any step, so the import dialog finds
    // them when an import key runs.
    platform.flows_to_import = std::string(file.bytes.begin(), file.bytes.end());
    return true;
}

// The export dialog wrote to the file of --export.
bool write_export(Calc& calc, const std::string& text, const std::string& path, std::ostream& err) {
    // Views the string's bytes as unsigned for the span `save_file` takes; nothing is copied.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const auto fault = fileio::save_file(path, {data, text.size()})) {
        err << "zelto-cli: " << zelto::text(text_id::cannot_open_file, calc.st.settings.language)
            << " " << path << ": " << fileio::describe(fault) << '\n';
        return false;
    }
    return true;
}

// --kept names the file the state is kept in between runs, as the program
// keeps it when its resume item is checked.
void read_kept(RecordingPlatform& platform, const std::string& path) {
    // Installs the callback used when the kept state cannot be read. It moves the file to path +
    // ".bad" and reports {true, moved_to}; when `move_aside` returns true, it reports {false,
    // path}.
    platform.resume = true;
    platform.move_kept_aside = [path] {
        std::string moved_to;
        if (fileio::move_aside(path, path + ".bad", moved_to)) return Files::SetAside{false, path};
        return Files::SetAside{true, moved_to};
    };
    // When there is no file, `platform.kept` is left as it is.
    if (!fileio::exists(path)) return;
    fileio::FileRead file = fileio::read_file(path, largest_state_file);
    const bool read = file.ok();
    // An existing file that fails to read is still marked found, with the reason text, so the
    // resume code can react to it.
    platform.kept = {.found = true,
                     .bytes = std::move(file.bytes),
                     .read = read,
                     .reason = read ? std::string() : fileio::describe(file.error)};
}

// The state kept at exit; an unreadable one that could not be moved aside
// stays as it was.
bool write_kept(Calc& calc, const RecordingPlatform& platform, const std::string& path,
                std::ostream& err) {
    // True when some recorded event has the given kind and passes the predicate.
    const auto has = [&](std::string_view kind, bool (*wanted)(const Event&)) {
        return std::any_of(platform.events.begin(), platform.events.end(),
                           [&](const Event& e) { return e.kind == kind && wanted(e); });
    };
    // Writes nothing when the file was set aside as an unreadable kept state, so the file there
    // stays as it was.
    if (has("kept_state_aside", [](const Event& e) { return e.detail.starts_with("kept "); }))
        return true;
    // Writes only when the run recorded a keep_state event.
    if (!has("keep_state", [](const Event&) { return true; })) return true;
    if (const auto fault = fileio::save_file(path, platform.kept.bytes)) {
        err << "zelto-cli: " << zelto::text(text_id::cannot_open_file, calc.st.settings.language)
            << " " << path << ": " << fileio::describe(fault) << '\n';
        return false;
    }
    return true;
}

CivilDate today() {
    // Floors the system clock to whole days since the epoch, in UTC, and converts that day number
    // into a date.
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return date_of_day_number(now.time_since_epoch().count());
}

// The calendar window of a run, loaded at its first use.
struct CalendarOfRun {
    CalendarWindow window;
    // Empty until the first cal: step, which loads the calendar. Later steps reuse the same window
    // and session.
    std::optional<CalendarSession> session;
};

// On the first call, it loads the calendar with English date names and today's date. It orders the
// fields as day/month by the current date format and checks month 1-12 and year 1-9999. It then
// shows that month and double-clicks the day's cell. When `cal_cell_of_day` returns a negative
// cell, or a range check fails, a message goes to `err` and the run goes on.
void double_click_day(Calc& calc, CalendarOfRun& calendar, const CalendarStep& step,
                      std::ostream& err, std::string_view token) {
    if (!calendar.session) {
        calendar.session.emplace(
            CalendarSession{calc, calendar.window, english_date_names(), today()});
        cal_load(*calendar.session);
        cal_activate(*calendar.session);
    }
    const bool us = calc.st.settings.us_date_format;
    const int day = step.fields[us ? 1 : 0];
    const int month = step.fields[us ? 0 : 1];
    const int year = step.fields[2];
    auto& session = *calendar.session;
    if (month >= 1 && month <= 12 && year >= 1 && year <= 9999) {
        cal_show_month(session, year, month);
        if (const int cell = cal_cell_of_day(calendar.window, day); cell >= 0) {
            cal_day_double_clicked(session, cell);
            return;
        }
    }
    err << "zelto-cli: " << token << ": the calendar shows no such day\n";
}

// Every key goes through `press_recorded`, so it can be undone and its tape lines are collected.
void run_step(Calc& calc, CalcHistory& history, RecordingPlatform& platform,
              CalendarOfRun& calendar, const Step& step, std::ostream& err) {
    const auto press = [&](Calc& c, Key key) { press_recorded(c, history, key); };
    if (const auto* print = std::get_if<PrintStep>(&step.input)) {
        // The dialog answer is set for this one press and then reset, so a print key pressed later
        // gets the default answer.
        platform.print_dialog = print->dialog;
        press(calc, Key::print);
        platform.print_dialog = {};
    } else if (const auto* move = std::get_if<HistoryStep>(&step.input)) {
        if (move->back)
            undo(calc, history);
        else
            redo(calc, history);
    } else if (const auto* day = std::get_if<CalendarStep>(&step.input)) {
        double_click_day(calc, calendar, *day, err, step.token);
    } else if (const auto* key = std::get_if<Key>(&step.input)) {
        press(calc, *key);
    } else if (const auto* code = std::get_if<KeyCode>(&step.input)) {
        // A key-down with no key in the current state presses nothing.
        if (auto key = key_for_key_down(*code, calc.st)) press(calc, *key);
    } else if (auto key = key_for_char(std::get<char32_t>(step.input), calc.st, calc.regional)) {
        press(calc, *key);
    }
}

} // namespace

// Runs in a fixed order: options, tokens, start-up, import, kept state and resume, `--load`,
// opening the tape, the steps, `--save`, the kept state at exit, `--export`, and output. Bad
// arguments exit with 2 and file faults with 1.
int run_keys(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    RecordingPlatform platform;
    Regional regional = system_separators();
    bool json_output = false;
    std::optional<std::string> load_path, save_path, import_path, export_path, kept_path, tape_path;

    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const auto option = args[i];
        const bool has_value = i + 1 < args.size();
        if (option == "--json") {
            json_output = true;
        } else if (option == "--load" && has_value) {
            load_path = std::string(args[++i]);
        } else if (option == "--save" && has_value) {
            save_path = std::string(args[++i]);
        } else if (option == "--import" && has_value) {
            import_path = std::string(args[++i]);
        } else if (option == "--export" && has_value) {
            export_path = std::string(args[++i]);
        } else if (option == "--kept" && has_value) {
            kept_path = std::string(args[++i]);
        } else if (option == "--tape" && has_value) {
            tape_path = std::string(args[++i]);
        } else if (option == "--us-dates") {
            state.settings.us_date_format = true;
        } else if (option == "--lang" && has_value) {
            const auto lang = args[++i];
            if (!is_language_code(lang)) {
                err << language_refusal();
                return 2;
            }
            state.settings.lang_code = std::string(lang);
        } else if (const auto shared =
                       read_shared_option(args, i, regional, platform.clipboard, err);
                   shared != SharedOption::not_shared) {
            if (shared == SharedOption::bad) return 2;
        } else {
            err << "zelto-cli: unknown or incomplete option '" << option << "'\n";
            return 2;
        }
    }

    std::vector<Step> steps;
    for (; i < args.size(); ++i) {
        if (!add_steps(args[i], steps)) {
            err << "zelto-cli: unknown token '" << args[i] << "'\n";
            return 2;
        }
    }

    Calc calc{state, platform, regional};
    start_up(calc);
    // The import file is read before any step, so a bad path ends the run before keys are pressed.
    if (import_path && !read_import(calc, platform, *import_path, err)) return 1;
    if (kept_path) {
        read_kept(platform, *kept_path);
        // Resuming comes before `--load`, so a file given to `--load` is read over the resumed
        // state.
        resume_at_start(calc);
        // Where an unreadable kept state went is said in every output form.
        const bool aside = std::any_of(platform.events.begin(), platform.events.end(),
                                       [](const Event& e) { return e.kind == "kept_state_aside"; });
        // The text of the last message box, which says where the file went, is printed only for
        // plain output. JSON output lists the `kept_state_aside` event instead.
        if (aside && !json_output) err << "zelto-cli: " << platform.message_boxes().back() << '\n';
    }
    if (load_path && !load_state(calc, *load_path, err)) return 1;
    // The tape file takes each line as its key runs, as the window's journal does.
    // Only a regular file, and a pipe or a device given for it is refused at once.
    int tape_file = -1;
    // Opened before the steps, so an unusable path fails with status 1 before any key runs.
    if (tape_path) {
        fileio::FileError error;
        tape_file = fileio::open_for_append(*tape_path, error);
        if (tape_file < 0) {
            err << "zelto-cli: " << text(text_id::cannot_open_file, calc.st.settings.language)
                << " " << *tape_path << ": " << fileio::describe(error) << '\n';
            return 1;
        }
    }
    // Closes the tape descriptor on every return after this point, including a failed write.
    const struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0) ::close(fd);
        }
    } tape_closer{tape_file};
    CalcHistory history;
    CalendarOfRun calendar;
    for (const auto& step : steps) {
        // Set before every step. A step without an answer resets it to none, which the chooser
        // takes as cancel.
        platform.colour_answer = step.colour_answer;
        run_step(calc, history, platform, calendar, step, err);
        // New tape lines are taken after each step even without `--tape`. With a tape, each step's
        // lines are appended at once.
        const auto lines = history.tape.take_new();
        if (!tape_path) continue;
        std::string records;
        for (const auto& line : lines)
            records += tape_record(line) + '\n';
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(records.data());
        // A write failure ends the run with 1. Lines from earlier steps stay in the file.
        if (const auto error = fileio::write_all(tape_file, {bytes, records.size()})) {
            err << "zelto-cli: " << *tape_path
                << ": the tape could not be written: " << fileio::describe(error) << '\n';
            return 1;
        }
    }
    if (save_path && !save_state(calc, *save_path, err)) return 1;
    if (kept_path) {
        keep_state_at_exit(calc);
        if (!write_kept(calc, platform, *kept_path, err)) return 1;
    }
    // Writes only when a step ran the export dialog and produced text.
    if (export_path && platform.exported_flows &&
        !write_export(calc, *platform.exported_flows, *export_path, err))
        return 1;

    // Uses the same dump settings as the complex command. Plain output is just the display text.
    if (json_output)
        out << state_json(state, platform, history.tape)
                   .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    else
        out << state.calc.readout.visualizzatore.text << '\n';
    return 0;
}

} // namespace zelto::cli
