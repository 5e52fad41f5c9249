// zelto-cli complex: drives the complex-number window from a fresh load and
// prints level 0, or the whole window as JSON.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/commands/history_commands.h"
#include "core/complex/complex_window.h"
#include "scripted/recording_platform.h"

namespace zelto::cli {

namespace {

// Pairs a command-line field name with the operand field it types into; `field_by_name` searches
// `field_names` by this name.
struct FieldName {
    std::string_view name;
    OperandField field;
};
// The seven names a `name=text` token may use; any other name makes `run_complex` stop with exit
// status 2.
constexpr FieldName field_names[] = {
    {"vettore", OperandField::vettore}, {"angolo", OperandField::angolo},
    {"reale", OperandField::reale},     {"immaginario", OperandField::immaginario},
    {"gradi", OperandField::gradi},     {"primi", OperandField::primi},
    {"secondi", OperandField::secondi},
};

// Linear search with an exact, case-sensitive match. An unknown or empty name gives `nullopt`.
std::optional<OperandField> field_by_name(std::string_view name) {
    for (const auto& f : field_names)
        if (f.name == name) return f.field;
    return std::nullopt;
}

// A key, or keying a whole text into a field: the user tabs in, types over the
// selection and tabs out.
struct Step {
    // When set, the step is a key press. `run_complex` checks this before `undo`, so such a step
    // never types text.
    std::optional<CplxKey> key;
    std::optional<bool> undo; // undo (true) or redo (false)
    // Read only by typing steps, which happen when both `key` and `undo` are empty. Key and
    // history steps leave the default in place, and it is not used.
    OperandField field = OperandField::vettore;
    std::string text;
};

// Tabs in, then reads the field's text as it stands after entering. It splices the typed text over
// the selected range: a field holding "12" with selection {0, 2} and typed "5" becomes "5". Then
// it tabs out. `cplx_on_field_left` runs even when the text did not change.
void type_into(CplxSession& s, const Step& t) {
    const TextSelection selected = cplx_on_field_entered(s, t.field);
    std::string text = field_text(s.w.view.fields, t.field);
    text.replace(selected.start, selected.length, t.text);
    // The field raises its change event only when its text changes.
    if (text != field_text(s.w.view.fields, t.field)) cplx_on_field_edited(s, t.field, text);
    cplx_on_field_left(s, t.field);
}

// The plain text of a number, without the blank before a non-negative one.
std::string plain(double v) {
    // Infinite and NaN values print as "?", so the plain output is always two words.
    return std::isfinite(v) ? cplx_trimmed(v) : std::string("?");
}

// Non-finite numbers become JSON null, because JSON has no literal for infinity or NaN.
nlohmann::json number(double v) {
    return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json();
}

nlohmann::json polar_json(double modulus, double angle) {
    return {{"modulus", number(modulus)}, {"angle", number(angle)}};
}

// Snapshots the window for `--json`. It includes each stack level and the last level as modulus
// and angle, the entry texts, every caption including one x and one y caption per level, form, DMS
// flag, memories, window geometry, and what the recording platform captured (clipboard, message
// boxes, events).
nlohmann::json window_json(const ComplexWindow& w, const RecordingPlatform& platform) {
    using nlohmann::json;
    const auto& c = w.calc;
    const auto& f = w.view.fields;
    json j;
    json levels = json::array();
    for (int i = 0; i < ComplexCalc::levels; ++i)
        levels.push_back(polar_json(c.cplx_modulus[i], c.cplx_angle[i]));
    j["levels"] = levels;
    j["last"] = polar_json(c.cplx_modulus[ComplexCalc::last], c.cplx_angle[ComplexCalc::last]);
    j["text_modulus"] = c.text_modulus;
    j["text_angle"] = c.text_angle;
    j["text_real"] = c.text_real;
    j["text_imag"] = c.text_imag;
    json captions = {{"vettore", f.vettore}, {"angolo", f.angolo},
                     {"reale", f.reale},     {"immaginario", f.immaginario},
                     {"gradi", f.gradi},     {"primi", f.primi},
                     {"secondi", f.secondi}, {"vet", f.vet},
                     {"ang", f.ang},         {"ics", f.ics},
                     {"ips", f.ips}};
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        // Gives keys "stac0x", "stac0y", "stac1x" and so on, one pair per level, in the same
        // captions object as the field captions.
        const std::string level = "stac" + std::to_string(i);
        captions[level + "x"] = w.view.stack.x[i];
        captions[level + "y"] = w.view.stack.y[i];
    }
    j["captions"] = captions;
    j["form"] = f.form == EntryForm::polar ? "polar" : "cartesian";
    j["dms"] = f.dms;
    j["more_functions"] = c.more_functions;
    // Numbers, as scripts have always read them.
    j["lift_armed"] = c.lift_armed ? 1 : 0;
    // Emitted as the enum's integer value, not as a name.
    j["error_kind"] = static_cast<int>(c.error_kind);
    json memories = json::array();
    for (const auto& [modulus, angle] : c.cplx_memories)
        memories.push_back(polar_json(modulus, angle));
    j["memories"] = memories;
    j["window"] = {{"loaded", w.loaded},
                   {"height", w.height_twips},
                   {"frame_top", w.frame_top_twips},
                   {"on_top", w.on_top_checked}};
    // Null when nothing was put on the clipboard.
    j["clipboard"] = platform.clipboard ? json(*platform.clipboard) : json();
    j["message_boxes"] = platform.message_boxes();
    json events = json::array();
    for (const auto& e : platform.events)
        events.push_back({{"kind", e.kind}, {"detail", e.detail}});
    j["events"] = events;
    return j;
}

} // namespace

// Reads options, then turns every remaining argument into a step before anything runs, so a bad
// token fails with status 2 before the window loads. It then loads and activates the window, plays
// the steps in order, and prints. It returns 0 after any step sequence.
int run_complex(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CalcState state;
    RecordingPlatform platform;
    Regional regional = system_separators();
    bool json_output = false;

    std::size_t i = 0;
    // Options end at the first argument not starting with "--". An option placed after a token is
    // therefore read as a token.
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const auto option = args[i];
        const bool has_value = i + 1 < args.size();
        if (option == "--json") {
            json_output = true;
        } else if (option == "--sci") {
            state.calc.sci_mode = true;
        } else if (option == "--decimals" && has_value) {
            const auto value = decimals_value(args[++i]);
            if (!value) {
                err << "zelto-cli: --decimals takes 0 to 9\n";
                return 2;
            }
            state.calc.decimals = static_cast<Int16>(*value);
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
        const auto token = args[i];
        // Splits at the first '=' only, so "reale=1=2" types "1=2" into the reale field.
        if (const auto equals = token.find('='); equals != std::string_view::npos) {
            const auto name = token.substr(0, equals);
            const auto field = field_by_name(name);
            if (!field) {
                err << "zelto-cli: unknown field '" << name << "'\n";
                return 2;
            }
            steps.push_back(
                {std::nullopt, std::nullopt, *field, std::string(token.substr(equals + 1))});
        } else if (token == "undo" || token == "redo") {
            // Stores true for "undo" and false for "redo". `field` and `text` are unused by
            // history steps.
            steps.push_back({std::nullopt, token == "undo", OperandField::vettore, {}});
        } else if (const auto key = cplx_key_by_token(token)) {
            steps.push_back({*key, std::nullopt, OperandField::vettore, {}});
        } else {
            err << "zelto-cli: unknown token '" << token << "'\n";
            return 2;
        }
    }

    ComplexWindow window;
    CplxSession session{state, window, platform, regional};
    // The first load uses the default layout. Later reloads reuse the layout flags the window last
    // held.
    cplx_load(session, false, false);
    cplx_activate(session);
    ComplexHistory history;
    Tape tape;
    for (const auto& step : steps) {
        // After esci the next step opens the window again, as C/V does.
        if (!window.loaded) {
            cplx_load(session, window.calc.compact_layout, window.calc.minimized_size);
            cplx_activate(session);
        }
        // Keys keep undo levels as in the window (Ctrl+Z, Ctrl+Y).
        if (step.key)
            cplx_press_recorded(session, history, tape, *step.key);
        else if (step.undo && *step.undo)
            cplx_undo(session, history, tape);
        else if (step.undo)
            cplx_redo(session, history, tape);
        else
            type_into(session, step);
    }

    // `dump` indents by two spaces and keeps non-ASCII text as UTF-8. The replace handler
    // substitutes U+FFFD for invalid UTF-8 instead of throwing.
    if (json_output)
        out << window_json(window, platform)
                   .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    else
        out << plain(window.calc.cplx_modulus[0]) << ' ' << plain(window.calc.cplx_angle[0])
            << '\n';
    return 0;
}

} // namespace zelto::cli
