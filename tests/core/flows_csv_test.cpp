// The register as CSV: what a spreadsheet's export reads as, and every refusal
// naming its line.
#include <gtest/gtest.h>

#include "core/cashflow/flows_csv.h"
#include "core/commands/calculator.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

std::vector<Movement> parsed(std::string_view text, bool us = false) {
    auto result = parse_flows_csv(text, us);
    // A refusal fails the current test and returns an empty vector, so the caller's size assertion
    // also fails.
    if (const auto* error = std::get_if<CsvError>(&result)) {
        ADD_FAILURE() << describe(*error);
        return {};
    }
    return std::get<std::vector<Movement>>(result);
}

TEST(FlowsCsv, ReadsDatesDayCountsAndAHeader) {
    struct Case {
        const char* text;
        bool us;
        double date, amount;
    };
    // The US case is stored day first as 31.081889, the same as the European case, so the
    // register's dates do not depend on the order used to read them.
    const Case cases[] = {
        {"31/08/1889;1000\n", false, 31.081889, 1000},
        {"08/31/1889;1000\n", true, 31.081889, 1000},
        {"date;amount\r\n1/2/2024;-250.75\r\n", false, 1.022024, -250.75},
        {"\xEF\xBB\xBF"
         "Data,Importo\n29/02/2024,+5e2\n",
         false, 29.022024, 500},
        {"30;-12.5\n\n", false, 30, -12.5},
        {"  31/12/9999 ;\t.5 \n", false, 31.129999, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto movements = parsed(c.text, c.us);
        ASSERT_EQ(movements.size(), 1u);
        EXPECT_DOUBLE_EQ(movements[0].date, c.date);
        EXPECT_DOUBLE_EQ(movements[0].amount, c.amount);
    }
}

TEST(FlowsCsv, RefusesABadLineNamingIt) {
    struct Case {
        const char* text;
        int line;
        CsvError::Kind kind;
    };
    // Lines are counted from 1. Calendar checks, a two-digit year, a comma decimal, an amount that
    // overflows a double, a wrong field count and a negative day count are each refused on the
    // line where they appear.
    const Case cases[] = {
        {"01/01/2000;100\n31/04/2000;5\n", 2, CsvError::Kind::date},
        {"01/01/2000;100\n29/02/2023;5\n", 2, CsvError::Kind::date},
        {"01/13/2000;100\n", 1, CsvError::Kind::date},
        {"1/1/00;100\n", 1, CsvError::Kind::date},
        {"01/01/2000;1.234,5\n", 1, CsvError::Kind::amount},
        {"01/01/2000;1;2\n", 1, CsvError::Kind::field_count},
        {"01/01/2000;12a\n", 1, CsvError::Kind::amount},
        {"01/01/2000;1e999\n", 1, CsvError::Kind::amount},
        {"01/01/2000\n", 1, CsvError::Kind::field_count},
        {"date;amount\nyear;total\n", 2, CsvError::Kind::date},
        {"30;100\n01/02/2000;5\n", 2, CsvError::Kind::mixed_dates},
        {"0;100\n0;5\n", 2, CsvError::Kind::days},
        {"-3;100\n", 1, CsvError::Kind::date},
        // A first line that starts with a date is a movement, not a header.
        {"01/01/2020;-1000;x\n01/01/2021;1100\n", 1, CsvError::Kind::field_count},
        // Nothing to import is no register.
        {"", 0, CsvError::Kind::empty},
        {"date;amount\n", 0, CsvError::Kind::empty},
        {"\xEF\xBB\xBF\n\n  \n", 0, CsvError::Kind::empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = parse_flows_csv(c.text, false);
        const auto* error = std::get_if<CsvError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->kind, c.kind);
        if (c.kind != CsvError::Kind::empty) {
            EXPECT_TRUE(describe(*error).starts_with("line " + std::to_string(c.line) + ": "));
        }
    }
}

TEST(FlowsCsv, SixHundredMovementsFitAndOneMoreIsRefused) {
    std::string text;
    for (int k = 0; k < 600; ++k)
        text += "30;1\n";
    EXPECT_EQ(parsed(text).size(), 600u);
    text += "30;1\n";
    const auto result = parse_flows_csv(text, false);
    ASSERT_TRUE(std::holds_alternative<CsvError>(result));
    // The first line past 600 is the one named, with kind too_many.
    EXPECT_EQ(std::get<CsvError>(result).line, 601);
    EXPECT_EQ(std::get<CsvError>(result).kind, CsvError::Kind::too_many);
}

TEST(FlowsCsv, WritingAndReadingBackKeepsTheRegister) {
    for (bool us : {false, true}) {
        CalcState s;
        s.settings.us_date_format = us ? 1 : 0;
        // Amounts include 0.1 + 0.2 so the round trip must keep a value with no short decimal
        // form.
        load_movements(s, {{1.012000, -10000}, {1.022000, 461.45}, {29.022000, 0.1 + 0.2}});
        EXPECT_EQ(s.calc.reg.flow_index, 3);
        const std::string text = write_flows_csv(s);
        // The header "date;amount\n" is 12 characters, so searching from 12 ends at the first
        // movement line; 1 January reads the same in either order, so both orders expect the same
        // text.
        EXPECT_EQ(text.substr(0, text.find('\n', 12) + 1),
                  us ? "date;amount\n01/01/2000;-10000\n" : "date;amount\n01/01/2000;-10000\n");
        const auto back = parsed(text, us);
        ASSERT_EQ(back.size(), 3u);
        for (std::size_t k = 0; k < back.size(); ++k) {
            // The register is indexed from 1, so movement k is compared with slot k + 1.
            EXPECT_DOUBLE_EQ(back[k].date, s.calc.reg.flow_date[k + 1]);
            EXPECT_EQ(back[k].amount,
                      s.calc.reg.flow_amount[k + 1]); // shortest text reads back exactly
        }
    }
}

TEST(FlowsCsv, LoadingReplacesTheWholeRegister) {
    CalcState s;
    for (std::size_t k = 1; k <= 5; ++k)
        s.calc.reg.flow_date[k] = s.calc.reg.flow_amount[k] = 7;
    s.calc.reg.flow_half = 1;
    load_movements(s, {{30, 100}, {31, -50}});
    EXPECT_EQ(s.calc.reg.flow_index, 2);
    EXPECT_EQ(s.calc.reg.flow_half, 0);
    // A day count is stored as its own day figure: the second movement, 31, gives 31.
    EXPECT_EQ(s.calc.reg.flow_days[2], 31);
    EXPECT_EQ(s.calc.reg.flow_date[3], 0);
    EXPECT_EQ(s.calc.reg.flow_amount[5], 0);
}

TEST(FlowsCsv, AFailedImportLeavesTheRegisterAndSaysWhy) {
    CalcState s;
    RecordingPlatform fx;
    Calc calc{s, fx, italian_separators()};
    start_up(calc);
    s.settings.lang_code = "en";
    // The English menu item switches the messages, so the refusal text below is in English.
    press(calc, Key::menu_english);
    load_movements(s, {{30, 100}});
    EXPECT_FALSE(import_flows(calc, "30;1\n31;x\n"));
    EXPECT_EQ(s.calc.reg.flow_amount[1], 100);
    EXPECT_EQ(s.calc.reg.flow_index, 1);
    ASSERT_EQ(fx.message_boxes().size(), 1u);
    EXPECT_EQ(fx.message_boxes()[0], "The file was not imported:\r\nline 2: the amount is not a "
                                     "number with '.' as decimal point");
    EXPECT_TRUE(import_flows(calc, "30;1\n31;2\n"));
    EXPECT_EQ(s.calc.reg.flow_index, 2);
    // A successful import also updates the count shown in the n readout.
    EXPECT_EQ(s.calc.readout.fin_n.text, "2");
}

// A file without a movement, or a bad line, leaves the register as it was and
// says why in the language of the menus.
TEST(FlowsCsv, ImportRefusalsInTheUsersLanguage) {
    struct Case {
        const char* lang_item;
        const char* text;
        const char* message;
    } const cases[] = {
        {"menu:ita", "date;amount\n",
         "Il file non è stato importato:\r\nil file non contiene alcun movimento"},
        {"menu:eng", "", "The file was not imported:\r\nthe file holds no movement"},
        {"menu:deu", "30;1\n31;x\n",
         "Die Datei wurde nicht importiert:\r\nZeile 2: der Betrag ist keine Zahl mit '.' als "
         "Dezimalpunkt"},
        {"menu:spa", "30;1\n01/01/2000;5\n",
         "El archivo no se importó:\r\nlínea 2: se mezclan fechas de calendario y números de días"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang_item);
        CalcState s;
        RecordingPlatform fx;
        Calc calc{s, fx, italian_separators()};
        start_up(calc);
        // The token must name a key; the result is dereferenced without a check.
        press(calc, *key_by_token(c.lang_item));
        load_movements(s, {{30, 100}, {31, -50}});
        EXPECT_FALSE(import_flows(calc, c.text));
        EXPECT_EQ(s.calc.reg.flow_amount[1], 100);
        EXPECT_EQ(s.calc.reg.flow_amount[2], -50);
        EXPECT_EQ(s.calc.reg.flow_index, 2);
        EXPECT_EQ(fx.message_boxes(), std::vector<std::string>{c.message});
    }
}

// A number keyed as a date beyond any calendar is written as it is, never
// taken apart into fields that do not fit.
TEST(FlowsCsv, HugeKeyedDatesAreWrittenAsNumbers) {
    CalcState s;
    load_movements(s, {{3000000000.5, -100}, {31, 50}});
    // 3000000000.5 is written as it is, not split into day, month and year.
    EXPECT_EQ(write_flows_csv(s), "date;amount\n3000000000.5;-100\n31;50\n");
}

// Amounts in plain decimal form, as a spreadsheet expects: never an exponent,
// and still the fewest digits that read back as the same number.
TEST(FlowsCsv, AmountsAreWrittenInPlainDecimalForm) {
    struct Case {
        double amount;
        const char* text;
    } const cases[] = {
        {-100000, "-100000"},
        {1e6, "1000000"},
        {2.5e7, "25000000"},
        {-1e15, "-1000000000000000"},
        {0.0001, "0.0001"},
        {461.45, "461.45"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalcState s;
        load_movements(s, {{10, c.amount}});
        const std::string text = write_flows_csv(s);
        EXPECT_EQ(text, std::string("date;amount\n10;") + c.text + "\n");
        const auto back = parsed(text, false);
        ASSERT_EQ(back.size(), 1u);
        // Exact equality: the written text must read back as the same double.
        EXPECT_EQ(back[0].amount, c.amount);
    }
    // The largest and smallest amounts a register can hold read back too.
    for (const double extreme : {1.7976931348623157e308, -1e-300}) {
        CalcState s;
        load_movements(s, {{10, extreme}});
        const std::string text = write_flows_csv(s);
        // The search starts past the header, whose word "date" holds an 'e', so any 'e' found
        // would be an exponent in the amount.
        EXPECT_EQ(text.find('e', 12), std::string::npos);
        const auto back = parsed(text, false);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].amount, extreme);
    }
}

} // namespace
} // namespace zelto
