// End-to-end runs of the built zelto-cli.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/commands/calculator.h"
#include "core/commands/keys.h"
#include "scripted/recording_platform.h"
#include "tests/cli/case_names.h"
#include "tests/cli/run_cli.h"

namespace {

using namespace zelto;
using nlohmann::json;
using zelto::testing_support::case_name;
using zelto::testing_support::zelto_cli;

// One run: the arguments after "keys" and the display text expected as the whole output line.
struct DisplayCase {
    const char* args;
    const char* display;
};

class KeysDisplay : public testing::TestWithParam<DisplayCase> {};

// The output must be exactly the display followed by a newline.
TEST_P(KeysDisplay, PrintsTheDisplay) {
    const auto run = zelto_cli(std::string("keys ") + GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(GetParam().display) + "\n");
}

// For example: "2 ENT 0,5 y^x" is √2 ≈ 1.414, shown at two decimals as "1,41". "00 000" drops the
// leading zeros and leaves "0,". "3 1 : 0 8 : 1 8 8 9" keys a date.
INSTANTIATE_TEST_SUITE_P(
    Italian, KeysDisplay,
    testing::Values(DisplayCase{"--separators ., 12 ENT 3 +", "15,00"},
                    DisplayCase{"--separators ., 1234,5", "1.234,5"},
                    DisplayCase{"--separators ., 5 ENT 0 /", "Errore"},
                    DisplayCase{"--separators ., --lang en 5 ENT 0 /", "Error"},
                    DisplayCase{"--separators ., --lang fr 5 ENT 0 /", "Erreur"},
                    DisplayCase{"--separators ., --lang fr 0 Ln", "Division par z\u00e9ro"},
                    DisplayCase{"--separators ., 2 ENT 0,5 y^x", "1,41"},
                    DisplayCase{"--separators ,. 1234.5 ENT", "1,234.50"},
                    DisplayCase{"--separators ., 7 ENT 2 key:-", "5,00"},
                    DisplayCase{"--separators ., 0 sqrt", "0,00"},
                    DisplayCase{"--separators ., 00 000", "0,"},
                    DisplayCase{"--separators ., --clipboard ' 12.5' incolla", "12,50"},
                    DisplayCase{"--separators ., 3 1 : 0 8 : 1 8 8 9", "31/08/1889"},
                    // A typed "," is the decimal key under English separators too.
                    DisplayCase{"--separators ,. key:7 key:, key:2 key:5", "7.25"},
                    DisplayCase{"--separators ., key:7 key:, key:2 key:5", "7,25"},
                    // A cancelled load leaves the display showing X.
                    DisplayCase{"--separators ,. 123 ENT apri", "123.00"},
                    DisplayCase{"--separators ., 5 ENT salva 123 ENT apri", "123,00"}),
    [](const testing::TestParamInfo<DisplayCase>& info) {
        return case_name(info.index, info.param.args);
    });

// The token must be named in the message, and no stack field may be printed, showing that no key
// ran.
TEST(KeysCli, UnknownTokenIsRefusedBeforeAnythingRuns) {
    const auto run = zelto_cli("keys --json 1 frobnicate", true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("frobnicate"), std::string::npos);
    EXPECT_EQ(run.out.find("\"stack\""), std::string::npos);
}

TEST(KeysCli, BadOptionsAreRefused) {
    // An unsupported language, a language code in capitals and a single separator character are
    // each refused with status 2, as is an unknown command.
    EXPECT_EQ(zelto_cli("keys --lang pt 1").status, 2);
    EXPECT_EQ(zelto_cli("keys --lang FR 1").status, 2);
    EXPECT_EQ(zelto_cli("keys --separators . 1").status, 2);
    EXPECT_EQ(zelto_cli("nosuchcommand").status, 2);
}

TEST(KeysCli, JsonOfAnOverflowShowsTheBoxAndKeepsTheEntryGoing) {
    // The overflow box leaves the entry going, so the 3 continues the 400.
    const auto run = zelto_cli("keys --json --separators ., 10 ENT 400 y^x 3 Mem 4 copia");
    ASSERT_EQ(run.status, 0);
    const json j = json::parse(run.out);
    EXPECT_EQ(j.at("last_x"), 400);
    EXPECT_EQ(j.at("memories").at(4), 4003);
    EXPECT_EQ(j.at("clipboard"), " 4003");
    EXPECT_NE(run.out.find("Numeri troppo grandi.\\r\\nErrore Nr.: 6"), std::string::npos);
}

// The state and the effects of a run reached in this process by the same keys
// (digit runs and key tokens), as zelto-cli keys --separators ., does it.
struct Reached {
    // State reached in this process, set up as the command line sets it up.
    CalcState state;
    // Records the clipboard and each platform event, so both can be compared with the JSON.
    RecordingPlatform platform;

    // The language is set before start_up. Tokens made only of digits and ',' are pressed key by
    // key, with ',' as the decimal point. Any other token goes through key_by_token, and a token
    // with no key fails the test without stopping the run.
    Reached(const char* lang, const std::string& tokens) {
        state.settings.lang_code = lang;
        // italian_separators match the --separators ., that the command-line runs pass.
        Calc calc{state, platform, italian_separators()};
        start_up(calc);
        std::istringstream in(tokens);
        for (std::string token; in >> token;) {
            if (token.find_first_not_of("0123456789,") == std::string::npos) {
                for (const char ch : token)
                    press(calc, ch == ',' ? Key::decimal_point : digit_key(ch - '0'));
            } else if (const auto key = key_by_token(token)) {
                press(calc, *key);
            } else {
                ADD_FAILURE() << "no key " << token;
            }
        }
    }
};

// JSON has no NaN or infinity, so a non-finite value is expected as null.
json number_or_null(double v) {
    return std::isfinite(v) ? json(v) : json();
}

// Every field of the JSON holds the value of the state it reports.
void expect_json_holds(const json& j, const Reached& reached) {
    const CalcState& s = reached.state;
    const MainDisplay& d = s.display;
    const auto& r = s.calc.readout;
    std::set<std::string> fields;
    // Collecting the top-level names lets the set comparison catch a field added or removed.
    for (const auto& [name, value] : j.items())
        fields.insert(name);
    // A field added to the JSON needs its comparison below.
    EXPECT_EQ(fields,
              (std::set<std::string>{"display", "stack", "last_x", "memories", "decimals",
                                     "sci_mode", "entry_state", "entry_text", "lang_code", "labels",
                                     "captions", "flows", "flow_index", "flow_half", "daily_rate",
                                     "colours", "clipboard", "events", "tape"}));

    EXPECT_EQ(j.at("display"), r.visualizzatore.text);
    // The tape's lines are pinned by the golden tapes of tape_cli_test.
    EXPECT_TRUE(j.at("tape").is_array());
    // The eight stack levels, X first and V last, each compared by name.
    const std::pair<const char*, double> levels[] = {
        {"X", s.calc.stack.reg_x}, {"Y", s.calc.stack.reg_y}, {"Z", s.calc.stack.reg_z},
        {"T", s.calc.stack.reg_t}, {"R", s.calc.stack.reg_r}, {"S", s.calc.stack.reg_s},
        {"U", s.calc.stack.reg_u}, {"V", s.calc.stack.reg_v}};
    EXPECT_EQ(j.at("stack").size(), std::size(levels));
    for (const auto& [name, value] : levels)
        EXPECT_EQ(j.at("stack").at(name), number_or_null(value)) << name;
    EXPECT_EQ(j.at("last_x"), number_or_null(s.calc.last_x));
    ASSERT_EQ(j.at("memories").size(), 10u);
    // The JSON's memories 0 to 9 report the state's memories 1 to 10; memories[0] is not reported.
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(j.at("memories").at(k), number_or_null(s.calc.memories[k + 1])) << "memory " << k;
    EXPECT_EQ(j.at("decimals"), s.calc.decimals);
    // sci_mode is reported as 1 or 0 and entry_state as the number of its enumerator.
    EXPECT_EQ(j.at("sci_mode"), s.calc.sci_mode ? 1 : 0);
    EXPECT_EQ(j.at("entry_state"), static_cast<int>(s.calc.entry.entry_state));
    EXPECT_EQ(j.at("entry_text"), s.calc.entry.entry_text);
    EXPECT_EQ(j.at("lang_code"), s.settings.lang_code);

    // The readout labels together with two labels of the main display; both the text and the
    // visibility of each are compared.
    const std::pair<const char*, const Label&> labels[] = {{"visualizzatore", r.visualizzatore},
                                                           {"mantissa", r.mantissa},
                                                           {"indicatore", r.indicatore},
                                                           {"esponente", r.esponente},
                                                           {"finestra1", r.finestra1},
                                                           {"nom_giorno", r.nom_giorno},
                                                           {"movimento", r.movimento},
                                                           {"fin_data", r.fin_data},
                                                           {"fin_n", r.fin_n},
                                                           {"controll", r.controll},
                                                           {"indica", d.indica},
                                                           {"an", d.an}};
    EXPECT_EQ(j.at("labels").size(), std::size(labels));
    for (const auto& [name, label] : labels) {
        EXPECT_EQ(j.at("labels").at(name).at("text"), label.text) << name;
        EXPECT_EQ(j.at("labels").at(name).at("visible"), label.visible) << name;
    }
    EXPECT_EQ(j.at("captions").size(), d.captions.size());
    for (const auto& [name, caption] : d.captions)
        EXPECT_EQ(j.at("captions").at(name), caption) << name;

    // A register cell is listed only if its amount, date or days is non-zero, in cell order from
    // cell 1. flow counts the listed cells, so the size check after the loop rejects any extra
    // JSON entry.
    std::size_t flow = 0;
    for (std::size_t cell = 1; cell < s.calc.reg.flow_amount.size(); ++cell) {
        if (s.calc.reg.flow_amount[cell] == 0 && s.calc.reg.flow_date[cell] == 0 &&
            s.calc.reg.flow_days[cell] == 0)
            continue;
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        ASSERT_LT(flow, j.at("flows").size());
        const json& f = j.at("flows").at(flow++);
        EXPECT_EQ(f.at("cell"), cell);
        EXPECT_EQ(f.at("amount"), s.calc.reg.flow_amount[cell]);
        EXPECT_EQ(f.at("date"), s.calc.reg.flow_date[cell]);
        EXPECT_EQ(f.at("days"), s.calc.reg.flow_days[cell]);
    }
    EXPECT_EQ(j.at("flows").size(), flow);
    EXPECT_EQ(j.at("flow_index"), s.calc.reg.flow_index);
    EXPECT_EQ(j.at("flow_half"), s.calc.reg.flow_half);
    EXPECT_EQ(j.at("daily_rate"), s.calc.reg.daily_rate);
    // Colours are whole colour numbers.
    EXPECT_EQ(j.at("colours").size(), 3u);
    EXPECT_EQ(j.at("colours").at("display_back_colour"), s.settings.display_back_colour);
    EXPECT_EQ(j.at("colours").at("display_fore_colour"), s.settings.display_fore_colour);
    EXPECT_EQ(j.at("colours").at("keypad_back_colour"), s.settings.keypad_back_colour);

    const auto& clipboard = reached.platform.clipboard;
    // The clipboard is expected as null when the platform holds none.
    EXPECT_EQ(j.at("clipboard"), clipboard ? json(*clipboard) : json());
    const auto& events = reached.platform.events;
    // Events must match in number and in order, kind and detail each.
    ASSERT_EQ(j.at("events").size(), events.size());
    for (std::size_t k = 0; k < events.size(); ++k) {
        EXPECT_EQ(j.at("events").at(k).at("kind"), events[k].kind) << "event " << k;
        EXPECT_EQ(j.at("events").at(k).at("detail"), events[k].detail) << "event " << k;
    }
}

struct JsonCase {
    const char* lang;
    const char* tokens;
};

class KeysJson : public testing::TestWithParam<JsonCase> {};

// The command-line run and the in-process run get the same language and tokens, so each JSON field
// can be checked against the state.
TEST_P(KeysJson, EveryFieldHoldsTheValueOfTheState) {
    const auto& k = GetParam();
    const auto run =
        zelto_cli(std::string("keys --json --separators ., --lang ") + k.lang + " " + k.tokens);
    ASSERT_EQ(run.status, 0);
    expect_json_holds(json::parse(run.out), Reached(k.lang, k.tokens));
}

// The last case leaves the sfo chooser unanswered, which is reported as cancelled, then fills all
// eight stack levels before + and ULT.
INSTANTIATE_TEST_SUITE_P(
    Runs, KeysJson,
    testing::Values(
        // An overflow box, a memory and the clipboard.
        JsonCase{"it", "10 ENT 400 y^x 3 Mem 4 copia"},
        // Dated movements and the rate that balances them.
        JsonCase{"en", "0 1 : 0 1 : 2 0 0 0 Data/gg 1000 Vers/prel 0 1 : 0 1 : 2 0 0 1 Data/gg "
                       "1100 CaS Vers/prel run"},
        // Decimals, the companion windows and a refusal in the display.
        JsonCase{"de", "2 dec 4 mem reg 5 ENT 0 /"},
        // An exponent being keyed (in plain number entry, after %T), the
        // scientific display and a setting.
        JsonCase{"es", "200 ENT 50 %T 1,5 esp 3 SCI menu:usa"},
        // The French menu item and a refusal in French.
        JsonCase{"it", "menu:fra 5 ENT 0 /"}, JsonCase{"fr", "2 dec 4 mem reg 5 ENT 0 / menu:eng"},
        // The colour chooser cancelled, last X and the whole stack.
        JsonCase{"it", "menu:sfo 1 ENT 2 ENT 3 ENT 4 ENT 5 ENT 6 ENT 7 ENT 8 + ULT"}),
    [](const testing::TestParamInfo<JsonCase>& info) {
        // The name joins the language and the tokens, so runs with equal tokens in different
        // languages stay distinct.
        return case_name(info.index, std::string(info.param.lang) + " " + info.param.tokens);
    });

} // namespace
