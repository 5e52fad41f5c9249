// What every key says it did: its step, the tape lines made from it and the
// undo level it leaves, for every key of both key tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/commands/history_commands.h"
#include "core/complex/complex_keys.h"
#include "history_fixture.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

using Recorded = testing_support::HistoryFixture;

bool is_result_line(const std::string& line) {
    return line.ends_with(" *");
}

// The states each key is tried from.
const std::vector<std::pair<const char*, std::function<void(Recorded&)>>> start_states = {
    {"start", [](Recorded&) {}},
    {"keying", [](Recorded& r) { r.type("12"); }},
    {"operands",
     [](Recorded& r) {
         r.type("12");
         r.key(Key::enter);
         r.type("3");
     }},
    {"zero_in_x", [](Recorded& r) { r.key(Key::clear_x); }},
    {"memory_prefix",
     [](Recorded& r) {
         r.type("5");
         r.key(Key::store);
     }},
    {"register",
     [](Recorded& r) {
         r.type("01");
         r.key(Key::date_separator);
         r.type("01");
         r.key(Key::date_separator);
         r.type("2024");
         r.keys({Key::date_days, Key::digit_1, Key::digit_0, Key::digit_0, Key::digit_0,
                 Key::change_sign, Key::payment});
         r.type("365");
         r.keys({Key::date_days, Key::digit_1, Key::digit_1, Key::digit_0, Key::digit_0,
                 Key::payment});
     }},
};

// Keys whose handlers open a modal dialog or end the program are tried too:
// the recording platform answers them at once.
TEST(StepRecord, EveryKeyIsSilentByDeclarationOrTapedAndRefusalsWriteNoResult) {
    for (const auto& [state_name, prepare] : start_states) {
        for (const KeyInfo& info : key_table()) {
            Recorded r;
            prepare(r);
            const Calculation calc_before = r.st.calc;
            const auto lines_before = r.history.tape.lines().size();
            const auto levels_before = r.history.levels.undo_count();
            const Step step = r.key(info.key);
            const auto tape = r.tape();
            const std::vector<std::string> added(tape.begin() + static_cast<long>(lines_before),
                                                 tape.end());
            const std::string where = std::string(state_name) + " " + std::string(info.token) +
                                      std::string(info.object_name);

            if (info.trace == Trace::silent) {
                EXPECT_TRUE(added.empty()) << where;
            } else if (step.kind == StepKind::silent) {
                // A taped key records what it did; only a key that did nothing may stay silent.
                EXPECT_FALSE(step.changed) << where;
            }
            if (info.trace == Trace::taped && step.refused()) {
                ASSERT_FALSE(added.empty()) << where;
                ASSERT_FALSE(step.message.empty()) << where;
                const std::string first_words = step.message.substr(0, step.message.find('\r'));
                EXPECT_NE(added.back().find(first_words), std::string::npos) << where;
                for (const auto& line : added)
                    EXPECT_FALSE(is_result_line(line)) << where << ": " << line;
            }
            if (info.trace == Trace::taped &&
                (step.kind == StepKind::operation || step.kind == StepKind::rate_found ||
                 step.kind == StepKind::memory_store || step.kind == StepKind::entered ||
                 step.kind == StepKind::movement_amount || step.kind == StepKind::movement_date)) {
                EXPECT_FALSE(added.empty()) << where;
            }
            if (step.kind == StepKind::operation) {
                ASSERT_FALSE(added.empty()) << where;
                EXPECT_TRUE(is_result_line(added.back())) << where;
            }
            // The level is there exactly when the calculation changed, what the
            // display shows of it included.
            EXPECT_EQ(r.history.levels.undo_count() - levels_before, step.changed ? 1U : 0U)
                << where;
            EXPECT_EQ(step.changed, !(r.st.calc == calc_before)) << where;
        }
    }
}

TEST(StepRecord, EveryComplexKeyIsTapedWhenItChangedTheCalculatorOrWasRefused) {
    for (const auto& info : cplx_key_table()) {
        for (const bool with_operand : {false, true}) {
            CalcState st;
            ComplexWindow w;
            RecordingPlatform fx;
            CplxSession s{st, w, fx, italian_separators()};
            cplx_load(s, false, false);
            cplx_activate(s);
            if (with_operand) {
                cplx_on_field_entered(s, OperandField::vettore);
                cplx_on_field_edited(s, OperandField::vettore, "2");
                cplx_on_field_left(s, OperandField::vettore);
            }
            ComplexHistory history;
            Tape tape;
            const Step step = cplx_press_recorded(s, history, tape, info.key);
            const std::string where = std::string(info.token) + (with_operand ? " 2" : "");
            EXPECT_EQ(history.levels.undo_count(), step.changed ? 1U : 0U) << where;
            if (step.refused()) {
                ASSERT_EQ(tape.lines().size(), 1U) << where;
                EXPECT_NE(tape.lines().back().text.find(step.message.substr(0, 8)),
                          std::string::npos)
                    << where;
            } else {
                EXPECT_EQ(tape.lines().size(), step.changed ? 1U : 0U) << where;
            }
        }
    }
}

// What users met, key by key: each sequence and the tape it must leave.
struct AuditCase {
    const char* name;
    std::function<void(Recorded&)> keys;
    std::vector<std::string> tape;
};

void date(Recorded& r, std::string_view d, std::string_view m, std::string_view y) {
    r.type(d);
    r.key(Key::date_separator);
    r.type(m);
    r.key(Key::date_separator);
    r.type(y);
}

class AuditTest : public ::testing::TestWithParam<AuditCase> {};

TEST_P(AuditTest, TheTapeSaysWhatTheKeysDid) {
    Recorded r;
    GetParam().keys(r);
    EXPECT_EQ(r.tape(), GetParam().tape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuditTest,
    ::testing::Values(
        // A refused key writes its refusal, never a result.
        AuditCase{"overflowing_exponential",
                  [](Recorded& r) {
                      r.type("1000");
                      r.keys({Key::enter, Key::exponential, Key::multiply});
                  },
                  {"            1.000,00 ENT", "Numero troppo grande. Errore Nr.: 6  e^x",
                   "            1.000,00 X", "        1.000.000,00 *"}},
        AuditCase{"power_of_a_negative_number",
                  [](Recorded& r) {
                      r.keys({Key::digit_8, Key::change_sign, Key::enter});
                      r.type("0,5");
                      r.key(Key::power);
                  },
                  {"               -8,00 ENT", "                0,50",
                   "Numeri troppo grandi. Errore Nr.: 5  y^x"}},
        // Memory arithmetic names the number that took part and the memory.
        AuditCase{"memory_add",
                  [](Recorded& r) {
                      r.keys({Key::digit_4, Key::store, Key::digit_3, Key::digit_2, Key::store,
                              Key::add, Key::digit_3});
                  },
                  {"                4,00 M3=", "                2,00 M3+"}},
        // After a refused memory division the keys go on being taped.
        AuditCase{"after_a_refused_memory_division",
                  [](Recorded& r) {
                      r.keys({Key::digit_7, Key::enter, Key::digit_2, Key::enter, Key::digit_0,
                              Key::store, Key::divide, Key::digit_3, Key::common_log, Key::power,
                              Key::add});
                  },
                  {"                7,00 ENT", "                2,00 ENT", "                0,00",
                   "              Errore  3", "  Divisione per zero  Log",
                   "                0,00 y^x", "                1,00 *", "                1,00 +",
                   "                8,00 *"}},
        // A movement carries its date; keying its key twice numbers both lines.
        AuditCase{"movement_with_its_date",
                  [](Recorded& r) {
                      date(r, "01", "01", "2024");
                      r.key(Key::date_days);
                      r.type("1000");
                      r.keys({Key::payment, Key::payment});
                  },
                  {"Mov. 1  01/01/2024 Data/gg", "Mov. 1  01/01/2024 1.000,00 Vers/prel",
                   "Mov. 2      1.000,00 Vers/prel"}},
        AuditCase{"day_count_zero",
                  [](Recorded& r) {
                      r.keys({Key::digit_0, Key::date_days});
                  },
                  {"Mov. 1  0 Data/gg"}},
        // A date pasted into X is written as the display shows it.
        AuditCase{"pasted_date",
                  [](Recorded& r) {
                      r.type("7");
                      r.fx.clipboard = "15/06/2024\r\n";
                      r.key(Key::paste);
                  },
                  {"                7,00", "          15/06/2024 incolla"}},
        // run writes a rate, with its %.
        AuditCase{"rate_found",
                  [](Recorded& r) {
                      date(r, "01", "01", "2024");
                      r.key(Key::date_days);
                      r.type("1000");
                      r.keys({Key::change_sign, Key::payment});
                      date(r, "01", "01", "2025");
                      r.key(Key::date_days);
                      r.type("1100");
                      r.keys({Key::payment, Key::run});
                  },
                  {"Mov. 1  01/01/2024 Data/gg", "Mov. 1  01/01/2024 -1.000,00 Vers/prel",
                   "Mov. 2  01/01/2025 Data/gg", "Mov. 2  01/01/2025 1.100,00 Vers/prel",
                   // 10 % over the 366 days of 2024 is 9,97 % a year of 365 days.
                   "Tasso trovato: 9,97 %"}},
        // The rate keyed is written once.
        AuditCase{"rate_set_once",
                  [](Recorded& r) {
                      r.keys({Key::digit_7, Key::rate});
                  },
                  {"              7,00 % i"}},
        // Ric i writes the rate it brings back.
        AuditCase{"rate_recalled",
                  [](Recorded& r) {
                      r.keys({Key::digit_5, Key::rate, Key::recall, Key::rate});
                  },
                  {"              5,00 % i", "              5,00 % \u2190i"}},
        // The tape speaks the language of the keypad.
        AuditCase{
            "english_key_names",
            [](Recorded& r) {
                r.key(Key::menu_english);
                r.type("12");
                r.keys({Key::enter, Key::digit_3, Key::roll_down});
            },
            {"               12,00 ENT", "                3,00", "               12,00 Down"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A digit that the date being keyed drops changes nothing and is no undo level.
TEST(StepRecord, ADigitADateDropsIsNoUndoLevel) {
    Recorded r;
    date(r, "12", "03", "2024");
    const auto levels = r.history.levels.undo_count();
    const Step step = r.key(Key::digit_5);
    EXPECT_FALSE(step.changed);
    EXPECT_EQ(r.history.levels.undo_count(), levels);
    r.key(Key::date_days);
    EXPECT_EQ(r.st.calc.readout.fin_data.text, "12/03/2024");
}

} // namespace
} // namespace zelto
