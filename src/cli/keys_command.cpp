// zelto-cli keys: presses main-calculator keys from the start-up state and
// prints the display, or the whole state as JSON.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/recording_platform.h"
#include "cli/state_files.h"
#include "core/commands/calculator.h"
#include "core/commands/keyboard_map.h"
#include "core/commands/state_commands.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto::cli {

namespace {

// Key-down names that key: accepts besides single characters.
const std::map<std::string_view, KeyCode, std::less<>> key_down_names = {
    {"F1", KeyCode::f1},      {"F2", KeyCode::f2},        {"F3", KeyCode::f3},
    {"F4", KeyCode::f4},      {"F5", KeyCode::f5},        {"F6", KeyCode::f6},
    {"F7", KeyCode::f7},      {"F8", KeyCode::f8},        {"Home", KeyCode::home},
    {"End", KeyCode::end},    {"PgUp", KeyCode::page_up}, {"PgDn", KeyCode::page_down},
    {"Delete", KeyCode::del},
};

// Keys the window system handles: Enter and Space press ENT, Esc presses Giu,
// Backspace types character 8.
const std::map<std::string_view, Key, std::less<>> window_keys = {
    {"Enter", Key::enter}, {"Space", Key::enter}, {"Esc", Key::roll_down}};

struct Step {
    std::string token;
    std::variant<Key, KeyCode, char32_t> input;
};

bool is_digit_run(std::string_view token) {
    return !token.empty() && token.find_first_not_of("0123456789,.") == std::string_view::npos;
}

bool add_steps(std::string_view token, std::vector<Step>& steps) {
    const std::string name(token);
    if (token == "00")
        steps.push_back({name, Key::double_zero});
    else if (token == "000")
        steps.push_back({name, Key::triple_zero});
    else if (is_digit_run(token)) {
        for (char ch : token)
            steps.push_back({std::string(1, ch),
                             ch == ',' || ch == '.' ? Key::decimal_point : digit_key(ch - '0')});
    } else if (token.starts_with("key:")) {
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
    } else if (auto key = key_by_token(token)) {
        steps.push_back({name, *key});
    } else {
        return false;
    }
    return true;
}

// The recording platform that also tells the user about commands not there yet.
class CliPlatform : public RecordingPlatform {
public:
    explicit CliPlatform(std::ostream& err) : err_(err) {}
    std::string current_token;
    void not_available(std::string_view command) override {
        RecordingPlatform::not_available(command);
        err_ << "zelto-cli: " << current_token << ": not available yet\n";
    }

private:
    std::ostream& err_;
};

nlohmann::json number(double v) {
    return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json();
}

nlohmann::json label_json(const Label& label) {
    return {{"text", label.text}, {"visible", label.visible}};
}

nlohmann::json state_json(const CalcState& s, const RecordingPlatform& platform) {
    using nlohmann::json;
    const auto& d = s.display;
    json j;
    j["display"] = d.visualizzatore.text;
    j["stack"] = {{"X", s.stack.reg_x}, {"Y", s.stack.reg_y}, {"Z", s.stack.reg_z},
                  {"T", s.stack.reg_t}, {"R", s.stack.reg_r}, {"S", s.stack.reg_s},
                  {"U", s.stack.reg_u}, {"V", s.stack.reg_v}};
    j["last_x"] = number(s.last_x);
    json memories = json::array();
    for (std::size_t k = 1; k <= 10; ++k)
        memories.push_back(number(s.memories[k]));
    j["memories"] = memories;
    j["decimals"] = s.decimals;
    j["sci_mode"] = s.sci_mode ? 1 : 0;
    j["entry_state"] = static_cast<int>(s.entry_state);
    j["entry_text"] = s.entry_text;
    j["lang_code"] = s.lang_code;
    j["labels"] = {{"visualizzatore", label_json(d.visualizzatore)},
                   {"mantissa", label_json(d.mantissa)},
                   {"indicatore", label_json(d.indicatore)},
                   {"esponente", label_json(d.esponente)},
                   {"finestra1", label_json(d.finestra1)},
                   {"nom_giorno", label_json(d.nom_giorno)},
                   {"movimento", label_json(d.movimento)},
                   {"fin_data", label_json(d.fin_data)},
                   {"fin_n", label_json(d.fin_n)},
                   {"controll", label_json(d.controll)},
                   {"indica", label_json(d.indica)},
                   {"an", label_json(d.an)}};
    j["captions"] = json(d.captions);
    json flows = json::array();
    for (std::size_t k = 1; k < s.flow_amount.size(); ++k)
        if (s.flow_amount[k] != 0 || s.flow_date[k] != 0 || s.flow_days[k] != 0)
            flows.push_back({{"cell", k},
                             {"amount", s.flow_amount[k]},
                             {"date", s.flow_date[k]},
                             {"days", s.flow_days[k]}});
    j["flows"] = flows;
    j["flow_index"] = s.flow_index;
    j["flow_half"] = s.flow_half;
    j["daily_rate"] = s.daily_rate;
    j["clipboard"] = platform.clipboard ? json(*platform.clipboard) : json();
    json events = json::array();
    for (const auto& e : platform.events)
        events.push_back({{"kind", e.kind}, {"detail", e.detail}});
    j["events"] = events;
    return j;
}

// A state file is 47875 bytes; far larger files are not state files.
constexpr std::size_t largest_state_file = 1 << 20;

bool load_state(Calc& calc, const std::string& path, std::ostream& err) {
    const auto bytes = read_whole_file(path, largest_state_file);
    const std::string error =
        bytes ? read_state_file(*bytes, calc.st) : std::string("cannot be read");
    if (!error.empty()) {
        err << "zelto-cli: " << load_text(text_id::cannot_open_file, calc.st.lang_offset) << " "
            << path << ": " << error << '\n';
        return false;
    }
    restore_display(calc);
    return true;
}

bool save_state(Calc& calc, const std::string& path, std::ostream& err) {
    prepare_state_save(calc.st);
    const StateFileBytes file = write_state_file(calc.st);
    const auto error = file.ok() ? save_whole_file(path, file.bytes) : file.error;
    if (error) {
        err << "zelto-cli: " << load_text(text_id::cannot_open_file, calc.st.lang_offset) << " "
            << path << ": " << *error << '\n';
        return false;
    }
    return true;
}

void run_step(Calc& calc, const Step& step) {
    if (const auto* key = std::get_if<Key>(&step.input)) {
        press(calc, *key);
    } else if (const auto* code = std::get_if<KeyCode>(&step.input)) {
        if (auto key = key_for_key_down(*code, calc.st)) press(calc, *key);
    } else if (auto key = key_for_char(std::get<char32_t>(step.input), calc.st)) {
        press(calc, *key);
    }
}

} // namespace

int run_keys(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    CliPlatform platform(err);
    Regional regional = system_separators();
    bool json_output = false;
    std::optional<std::string> load_path, save_path;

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
        } else if (option == "--us-dates") {
            state.us_date_format = true;
        } else if (option == "--lang" && has_value) {
            const auto lang = args[++i];
            if (lang != "it" && lang != "en" && lang != "de" && lang != "es") {
                err << "zelto-cli: --lang takes it, en, de or es\n";
                return 2;
            }
            state.lang_code = std::string(lang);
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
    if (load_path && !load_state(calc, *load_path, err)) return 1;
    for (const auto& step : steps) {
        platform.current_token = step.token;
        run_step(calc, step);
    }
    if (save_path && !save_state(calc, *save_path, err)) return 1;

    if (json_output)
        out << state_json(state, platform).dump(2) << '\n';
    else
        out << state.display.visualizzatore.text << '\n';
    return 0;
}

} // namespace zelto::cli
