// End-to-end runs of zelto-cli print, and the print and calendar tokens of
// zelto-cli keys.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::Run;
using zelto::testing_support::zelto_cli;

// Writes the CSV to a file named after the running test and passes its path as print's last
// argument, with standard error merged.
Run print(const std::string& options, const std::string& csv) {
    const std::string path = ::testing::TempDir() + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".csv";
    std::ofstream(path) << csv;
    return zelto_cli("print " + options + " " + path, true);
}

// Splits at each newline. A last line without one is still kept, and empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The text from column (counted from 1) to the next blank.
std::string word_at(const std::string& line, std::size_t column) {
    // A column past the end of the line gives an empty string.
    if (line.size() < column) return {};
    const auto start = column - 1;
    // With no blank after the start, find returns npos and substr takes the rest: word_at("ab cd",
    // 4) starts at index 3 and gives "cd".
    return line.substr(start, line.find(' ', start) - start);
}

// The dates are out of order, so --sorted has something to reorder. The zero amount gives a row
// without a word.
const std::string three_dates = "15/03/2000;1500\n01/01/2000;-1234\n10/02/2000;0\n";

TEST(PrintCli, WritesTheSortedListWithItsColumns) {
    const auto run = print("--sorted --heading Conto --separators ,. --rate 5", three_dates);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto l = lines(run.out);
    // The layout fixes the line count, and any line more or less would shift every index used
    // below.
    ASSERT_EQ(l.size(), 6u + 1 + 1 + 1 + 2 + 2 + 3 + 1 + 1);
    EXPECT_EQ(word_at(l[6], 15), "Zelto");
    EXPECT_EQ(word_at(l[8], 36), "Conto");
    EXPECT_EQ(word_at(l[11], 49), "DATA");
    struct Row {
        std::string date, amount, word;
    };
    const Row rows[] = {{"01/01/2000", "-1,234", "uscita"},
                        {"10/02/2000", "0", ""},
                        {"15/03/2000", "1,500", "entrata"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& line = l[13 + i];
        SCOPED_TRACE(line);
        EXPECT_EQ(word_at(line, 41), std::to_string(i + 1));
        EXPECT_EQ(word_at(line, 48), rows[i].date);
        EXPECT_EQ(word_at(line, 78 - rows[i].amount.size()), rows[i].amount);
        EXPECT_EQ(line.size(), rows[i].word.empty() ? 77u : 82 + rows[i].word.size());
        if (!rows[i].word.empty()) EXPECT_EQ(word_at(line, 83), rows[i].word);
    }
    EXPECT_EQ(l.back().substr(39), "interesse:  5  %");
}

TEST(PrintCli, FollowsTheLanguageAndTheDateOrder) {
    // --us-dates reads the month first. With .,  as separators, -1500 prints as "-1.500".
    const auto run = print("--lang en --us-dates --separators .,", "03/15/2000;-1500\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto l = lines(run.out);
    EXPECT_EQ(word_at(l[11], 49), "DATE");
    EXPECT_EQ(word_at(l[13], 48), "03/15/2000");
    EXPECT_EQ(word_at(l[13], 72), "-1.500");
    EXPECT_EQ(word_at(l[13], 83), "pay-out");
}

// French, the fifth language, through --lang like the others.
TEST(PrintCli, WritesTheListInFrench) {
    const auto run = print("--lang fr --separators ., --rate 5", "15/03/2000;-1500\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto l = lines(run.out);
    EXPECT_EQ(word_at(l[13], 48), "15/03/2000");
    EXPECT_EQ(word_at(l[13], 83), "sortie");
    EXPECT_EQ(l.back().substr(39), "int\u00e9r\u00eats\u00a0:  5  %");
}

TEST(PrintCli, RefusesWhatItCannotRead) {
    // An unknown language, a 32nd day, or print with no file: each is refused with status 2.
    EXPECT_EQ(print("--lang pt", three_dates).status, 2);
    EXPECT_EQ(print("", "32/01/2000;5\n").status, 2);
    EXPECT_EQ(zelto_cli("print").status, 2);
}

// The run's status is not checked, so output that is not JSON makes nlohmann's parse throw and
// fails the test there.
nlohmann::json keys_json(const std::string& tokens) {
    const auto run = zelto_cli("keys --separators ., --json " + tokens);
    return nlohmann::json::parse(run.out);
}

TEST(KeysCli, ACalendarDayInTheChosenOrderIsStoredByDataGg) {
    struct Case {
        std::string tokens, shown;
    };
    const Case cases[] = {{"cal:31/08/1889", "31/08/1889"},
                          {"menu:usa cal:08/31/1889", "08/31/1889"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        EXPECT_EQ(zelto_cli("keys " + c.tokens).out, c.shown + "\n");
        const auto j = keys_json(c.tokens + " Data/gg");
        // In either order the flow stores the same number, day then month then year. Only the
        // label text follows the order shown.
        EXPECT_EQ(j["flows"][0]["date"], 31.081889);
        EXPECT_EQ(j["labels"]["fin_data"]["text"], c.shown);
    }
}

TEST(KeysCli, ThePrintTokenAnswersTheDialog) {
    const auto events = [](const std::string& tokens) {
        std::vector<std::string> kinds;
        const auto j = keys_json(tokens);
        for (const auto& e : j["events"])
            kinds.push_back(e["kind"]);
        return kinds;
    };
    using Kinds = std::vector<std::string>;
    // A bare S opens the dialog and prints, S:video previews, and S:annulla only opens it.
    EXPECT_EQ(events("S"), (Kinds{"print_dialog", "print"}));
    EXPECT_EQ(events("S:video"), (Kinds{"print_dialog", "preview"}));
    EXPECT_EQ(events("S:annulla"), (Kinds{"print_dialog"}));
    EXPECT_EQ(events("menu:suo1 S:ordina,chiudi"),
              (Kinds{"setting", "sound", "sound", "print_dialog", "sound"}));
    // The quoted token is one shell word holding a comma and a blank. The heading appears in the
    // print event's detail and is offered again by the next dialog.
    const auto run = keys_json("'S:Intest=A, B' S");
    const auto& printed = run["events"];
    EXPECT_NE(printed[1]["detail"].get<std::string>().find("A, B"), std::string::npos);
    EXPECT_EQ(printed[2]["detail"], "A, B"); // offered again
    // A misspelt answer and a date written with dashes are both refused with 2.
    EXPECT_EQ(zelto_cli("keys S:vide").status, 2);
    EXPECT_EQ(zelto_cli("keys cal:31-08-1889").status, 2);
}

} // namespace
