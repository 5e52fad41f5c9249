// The print command: its dialog, the sort by date and the printed list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/print_listing.h"
#include "core/cashflow/rate_search.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;

// The text that starts at column on a line, or nothing.
std::string text_at(const ListingLine& line, int column) {
    // Only an exact match of the start column counts, so a text placed one column off is reported
    // as missing rather than found.
    for (const auto& t : line.texts)
        if (t.column == column) return t.text;
    // The marker names the column that was asked for, so a failed EXPECT_EQ shows which lookup
    // found nothing instead of comparing against an empty string.
    return "<none at " + std::to_string(column) + ">";
}

// Copies the lines of one part in listing order, so a test can index the movement rows or header
// lines from 0 whatever comes before them.
std::vector<ListingLine> lines_of(const Listing& listing, ListingPart part) {
    std::vector<ListingLine> out;
    for (const auto& line : listing)
        if (line.part == part) out.push_back(line);
    return out;
}

// Presses stampa with the dialog answered by script; returns what was printed.
const Listing& print(CalcFixture& f, PrintDialogScript script = {}) {
    // The script is set before the key press so that the dialog opened by the press is answered
    // from it.
    f.fx.print_dialog = script;
    f.press({Key::print});
    EXPECT_FALSE(f.fx.printed.empty());
    // When nothing was printed, a static empty listing is returned so the reference stays valid
    // and the caller's own checks fail. The reference into printed stays valid only until the
    // fixture prints again.
    static const Listing nothing;
    return f.fx.printed.empty() ? nothing : f.fx.printed.back();
}

// Dates are written as day, then month and year after the point: 15.032000 is 15/03/2000 and
// 1.012000 is 01/01/2000. In date order the register becomes 1.012000, 10.022000, 15.032000, with
// amounts -1000, 250 and 1500.
const std::vector<Movement> unsorted = {{15.032000, 1500}, {1.012000, -1000}, {10.022000, 250}};

// The same three days are printed day-first and month-first, so only the text changes: 10 February
// is "10/02/2000" in one order and "02/10/2000" in the other.
TEST(PrintCommand, SortsByDateForGoodAndPrintsInTheChosenOrder) {
    struct Case {
        bool us;
        std::vector<std::string> dates;
    };
    for (const Case& c : {Case{false, {"01/01/2000", "10/02/2000", "15/03/2000"}},
                          Case{true, {"01/01/2000", "02/10/2000", "03/15/2000"}}}) {
        SCOPED_TRACE(c.us ? "US order" : "European order");
        CalcFixture f;
        f.st.settings.us_date_format = c.us;
        load_movements(f.st, unsorted);
        const auto rows = lines_of(print(f, {.click_by_date = true, .heading = std::nullopt}),
                                   ListingPart::movement);
        ASSERT_EQ(rows.size(), 3u);
        // In date order the amounts are -1000, 250 and 1500. The default listing groups thousands
        // with a dot.
        const std::vector<std::string> amounts = {"-1.000", "250", "1.500"};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The number column pads the 1-based row number with one space on each side.
            EXPECT_EQ(text_at(rows[i], printer_columns.number), " " + std::to_string(i + 1) + " ");
            EXPECT_EQ(text_at(rows[i], printer_columns.date), c.dates[i]);
            // Amounts are right-aligned to end at column 78, so "-1.000" (6 characters) starts at
            // 72 and "250" at 75.
            EXPECT_EQ(text_at(rows[i], 78 - static_cast<int>(amounts[i].size())), amounts[i]);
        }
        // The register keeps the new order, each amount with its date.
        EXPECT_EQ(f.st.calc.reg.flow_date[1], 1.012000);
        EXPECT_EQ(f.st.calc.reg.flow_amount[1], -1000);
        EXPECT_EQ(f.st.calc.reg.flow_date[2], 10.022000);
        EXPECT_EQ(f.st.calc.reg.flow_amount[2], 250);
        EXPECT_EQ(f.st.calc.reg.flow_date[3], 15.032000);
        EXPECT_EQ(f.st.calc.reg.flow_amount[3], 1500);
        // The by-date tick chosen in the dialog is kept in the print state as 1.
        EXPECT_EQ(f.st.print.print_by_date, 1);
    }
}

TEST(PrintCommand, WithoutTheTickTheRegisterKeepsItsOrder) {
    CalcFixture f;
    load_movements(f.st, unsorted);
    // The default script leaves the tick off, so the first row is the register's first movement,
    // 15/03/2000, and the register is not reordered.
    const auto rows = lines_of(print(f), ListingPart::movement);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text_at(rows[0], printer_columns.date), "15/03/2000");
    EXPECT_EQ(f.st.calc.reg.flow_date[1], 15.032000);
}

// Entries of 0, 60 and 30 are day counts, not dates. Even with the tick, the rows keep the
// register's order 0, 60, 30, and the register itself is unchanged.
TEST(PrintCommand, ADayCountRegisterPrintsItsOwnLayoutAndIsNeverSorted) {
    CalcFixture f;
    f.st.settings.language = Language::english;
    load_movements(f.st, {{0, -1000}, {60, 400}, {30, 700}});
    const Listing& listing = print(f, {.click_by_date = true, .heading = std::nullopt});
    const auto header = lines_of(listing, ListingPart::column_header);
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(text_at(header[0], 40), "Nr.");
    EXPECT_EQ(text_at(header[0], 47), "DAYS");
    // The day-count layout pads "PAYMENT" with four spaces at column 67, while the date layout
    // puts the bare word there.
    EXPECT_EQ(text_at(header[0], 67), "    PAYMENT");
    const auto rows = lines_of(listing, ListingPart::movement);
    ASSERT_EQ(rows.size(), 3u);
    const char* days[] = {"0", "60", "30"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(text_at(rows[i], 48), days[i]);
    EXPECT_EQ(f.st.calc.reg.flow_date[2], 60);
}

TEST(PrintListing, AmountsEndAtTheirColumnWithTheWordOfTheirSign) {
    struct Case {
        double amount;
        Regional regional;
        std::string shown;
        std::string word; // empty: no word at all
    };
    // Each case is one movement on 01/01/2000. 1234567.6 is shown in whole units as 1,234,568. An
    // amount of 0 gets no sign word, so its row has three texts instead of four.
    const Case cases[] = {
        {-1234, english_separators(), "-1,234", "uscita"},
        {-1234, italian_separators(), "-1.234", "uscita"},
        {1234567.6, english_separators(), "1,234,568", "entrata"},
        {0, english_separators(), "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CalcFixture f;
        load_movements(f.st, {{1.012000, c.amount}});
        const auto rows = lines_of(printed_listing(f.st, c.regional), ListingPart::movement);
        ASSERT_EQ(rows.size(), 1u);
        const auto& texts = rows[0].texts;
        // texts[2] is the amount because a row's texts come as number, date, amount and then the
        // sign word.
        ASSERT_EQ(texts.size(), c.word.empty() ? 3u : 4u);
        EXPECT_EQ(texts[2].text, c.shown);
        // Right alignment: "-1,234" is 6 characters, so it starts at column 72 and ends at 78. The
        // sign word starts five columns later, at 83.
        EXPECT_EQ(texts[2].column + static_cast<int>(c.shown.size()), 78);
        if (!c.word.empty()) {
            // The word stays Italian with English separators: the separators do not change the
            // listing's language.
            EXPECT_EQ(text_at(rows[0], 83), c.word);
        }
    }
}

TEST(PrintListing, TheTopCarriesTheProductAndTheHeadingInTheLanguageChosen) {
    CalcFixture f;
    // The language is switched by its menu key before anything is loaded or printed, so the
    // headers and the sign word come out in English.
    f.press({Key::menu_english});
    load_movements(f.st, unsorted);
    const Listing& listing = print(f, {.heading = "Account 7"});
    const auto top = lines_of(listing, ListingPart::top);
    // The top part is six empty lines, the product name at index 6, one line at 7, the heading at
    // 8 and two more lines.
    ASSERT_EQ(top.size(), 6u + 1 + 1 + 1 + 2);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(top[i].texts.empty());
    EXPECT_EQ(top[6].texts.at(0).column, 15);
    EXPECT_EQ(top[6].texts.at(0).text, "Zelto");
    EXPECT_TRUE(top[6].texts.at(0).bold);
    const ColumnText& heading = top[8].texts.at(0);
    EXPECT_EQ(heading.column, 36);
    EXPECT_EQ(heading.text, "Account 7");
    EXPECT_TRUE(heading.bold && heading.underline);
    // The heading typed in the dialog is kept in the print state after printing.
    EXPECT_EQ(f.st.print.print_heading, "Account 7");
    const auto header = lines_of(listing, ListingPart::column_header);
    EXPECT_EQ(text_at(header.at(0), 49), "DATE");
    EXPECT_EQ(text_at(header.at(0), 67), "PAYMENT");
    // The second column-header line is empty and separates the header from the movements.
    EXPECT_TRUE(header.at(1).texts.empty());
    EXPECT_EQ(text_at(lines_of(listing, ListingPart::movement).at(0), 83), "pay-in");
}

TEST(PrintListing, TheRateLineOnlyWhenARateIsSet) {
    struct Case {
        double percent;
        std::string line; // empty: no rate line
    };
    // The rate goes through the daily rate and back: rounded to two decimals,
    // 4 % comes back as 4, not 3.99.
    const Case cases[] = {{0, ""},
                          {5, "interesse:  5  %"},
                          {7.25, "interesse:  7,25  %"},
                          {1, "interesse:  1  %"},
                          {2, "interesse:  2  %"},
                          {4, "interesse:  4  %"},
                          {6, "interesse:  6  %"},
                          {12.5, "interesse:  12,5  %"},
                          {-3, "interesse: -3  %"}};
    // A rate of 0 sets none, so the bottom has only its empty line. A positive rate leaves a space
    // before the number where a negative one puts its minus, as in "-3  %". Decimals use the comma
    // of the default settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        CalcFixture f;
        load_movements(f.st, unsorted);
        f.st.calc.stack.reg_x = c.percent;
        f.press({Key::rate});
        const auto bottom = lines_of(print(f), ListingPart::bottom);
        ASSERT_EQ(bottom.size(), c.line.empty() ? 1u : 2u);
        EXPECT_TRUE(bottom[0].texts.empty());
        if (!c.line.empty()) {
            EXPECT_EQ(text_at(bottom[1], 40), c.line);
        }
    }
}

// The daily rate is turned back into an annual percent rounded to two decimals: 0.004 gives 0,
// 0.006 gives 0.01, and whole percents come back exactly.
TEST(PrintListing, TheListedRateIsRoundedToTwoDecimals) {
    struct Case {
        double percent, listed;
    } const cases[] = {{1, 1}, {2, 2}, {4, 4}, {6, 6}, {12.5, 12.5}, {0.004, 0}, {0.006, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_DOUBLE_EQ(listed_annual_rate(daily_rate_of(c.percent)), c.listed);
    }
}

// With no movements, the header takes the day-count layout, with GIORNI, the default Italian word,
// at column 47.
TEST(PrintListing, AnEmptyRegisterPrintsTheHeadingAndTheDayCountHeader) {
    CalcFixture f;
    const Listing& listing = print(f);
    EXPECT_TRUE(lines_of(listing, ListingPart::movement).empty());
    EXPECT_EQ(text_at(lines_of(listing, ListingPart::column_header).at(0), 47), "GIORNI");
}

// In plain text, column c starts at character c - 1 of its line: 39 spaces put the number at
// column 40, and 39 + 3 + 5 + 10 + 14 = 71 characters put "-1,234" at column 72.
TEST(PrintListing, PlainTextPutsEachColumnAtItsCharacter) {
    CalcFixture f;
    load_movements(f.st, {{1.012000, -1234}});
    const std::string text = listing_text(printed_listing(f.st, english_separators()));
    const std::string row = std::string(39, ' ') + " 1 " + std::string(5, ' ') + "01/01/2000" +
                            std::string(14, ' ') + "-1,234" + std::string(5, ' ') + "uscita\n";
    EXPECT_NE(text.find("\n" + row), std::string::npos) << text;
    // The six empty top lines come out as six newlines. The product name at column 15 then follows
    // 14 spaces.
    EXPECT_EQ(text.substr(0, 6 + 14 + 5), std::string(6, '\n') + std::string(14, ' ') + "Zelto");
}

// Closing the dialog with its cancel button or by its frame both print nothing. The order, the
// heading "lost" and the printed list all stay untouched. Only the cancel button adds a second key
// sound after the dialog's events. A later print with the default script then prints exactly once.
TEST(PrintCommand, CancelOrTheFramePrintsNothingAndTheNextPrintWorks) {
    for (auto button : {PrintDialogScript::Button::cancel, PrintDialogScript::Button::frame}) {
        CalcFixture f;
        f.st.settings.sound_mode = SoundMode::own;
        load_movements(f.st, unsorted);
        f.fx.print_dialog = {.click_by_date = true, .heading = "lost", .button = button};
        f.press({Key::print});
        EXPECT_TRUE(f.fx.printed.empty());
        EXPECT_EQ(f.st.calc.reg.flow_date[1], 15.032000);
        EXPECT_EQ(f.st.print.print_heading, "");
        const bool by_key = button == PrintDialogScript::Button::cancel;
        std::vector<std::string> expected = {"sound key", "print_dialog", "sound yes"};
        if (by_key) expected.push_back("sound key");
        EXPECT_EQ(event_lines(f.fx), expected);
        print(f);
        EXPECT_EQ(f.fx.printed.size(), 1u);
    }
}

TEST(PrintCommand, VideoShowsTheFirstTwentyMovementsInThePreview) {
    CalcFixture f;
    std::vector<Movement> movements;
    // k + 1.012000 puts movement k on day k + 1 of January 2000, so the first is 02/01/2000.
    for (int k = 1; k <= 25; ++k)
        movements.push_back({k + 1.012000, 100.0 * k});
    load_movements(f.st, movements);
    f.fx.print_dialog = {.heading = std::nullopt, .button = PrintDialogScript::Button::screen};
    f.press({Key::print});
    EXPECT_TRUE(f.fx.printed.empty());
    EXPECT_EQ(event_lines(f.fx).back(), "preview");
    // The screen button only records a "preview" event and prints nothing. The preview's rows are
    // built by preview_listing and show movements 1 to 20 of the 25.
    auto rows = lines_of(preview_listing(f.st, italian_separators()), ListingPart::movement);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(text_at(rows.front(), preview_columns.number), " 1 ");
    EXPECT_EQ(text_at(rows.back(), preview_columns.number), " 20 ");
    EXPECT_EQ(text_at(rows.front(), preview_columns.date), "02/01/2000");
}

// The preview has its own columns: Nr. at 4, GIORNI at 18, days at 22, amounts ending at 46 and
// the sign word at 50.
TEST(PreviewListing, ADayCountRegisterListsItsDaysAtThePreviewsColumns) {
    CalcFixture f;
    load_movements(f.st, {{0, -1000}, {30, 400}, {45, 700}});
    f.fx.print_dialog = {.heading = "Loan", .button = PrintDialogScript::Button::screen};
    f.press({Key::print});
    const Listing listing = preview_listing(f.st, italian_separators());
    const auto top = lines_of(listing, ListingPart::top);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(text_at(top[0], 5), "Zelto");
    EXPECT_EQ(text_at(top[1], 16), "Loan");
    const auto header = lines_of(listing, ListingPart::column_header);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(text_at(header[0], 4), "Nr.");
    EXPECT_EQ(text_at(header[0], 18), "GIORNI");
    EXPECT_EQ(text_at(header[0], 34), "MOVIMENTO");
    const auto rows = lines_of(listing, ListingPart::movement);
    ASSERT_EQ(rows.size(), 3u);
    const char* days[] = {"0", "30", "45"};
    const char* amounts[] = {"-1.000", "400", "700"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text_at(rows[i], 22), days[i]);
        // Amounts end at column 46, so "-1.000" starts at 40 and "400" at 43.
        EXPECT_EQ(text_at(rows[i], 46 - static_cast<int>(std::string(amounts[i]).size())),
                  amounts[i]);
    }
    // Without a rate set, the preview's bottom is its empty line alone.
    EXPECT_EQ(text_at(rows[0], 50), "uscita");
    // No rate set: the empty line and nothing after it.
    EXPECT_EQ(lines_of(listing, ListingPart::bottom).size(), 1u);
}

TEST(PreviewListing, TheRateIsWrittenAsPlainText) {
    CalcFixture f;
    load_movements(f.st, unsorted);
    f.st.calc.stack.reg_x = 7.25;
    f.press({Key::rate});
    set_preview_range(f.st, preview_scroll::minimum);
    const auto bottom = lines_of(preview_listing(f.st, italian_separators()), ListingPart::bottom);
    ASSERT_EQ(bottom.size(), 2u);
    // The preview writes the rate with a point and one space before %, "7.25 %", where the printed
    // list writes "7,25  %".
    EXPECT_EQ(text_at(bottom[1], 4), "interesse:  7.25 %");

    f.st.calc.stack.reg_x = 4;
    f.press({Key::rate});
    const auto four = lines_of(preview_listing(f.st, italian_separators()), ListingPart::bottom);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(text_at(four[1], 4), "interesse:  4 %");
}

TEST(PreviewScroll, SmallStepsMoveOneMovementAndTheRangeReachesTheLast) {
    struct Case {
        int value, first, last;
    };
    // Every position shows 21 movements, first to last inclusive. A page step moves the window 20
    // movements and a small step one. Values past the maximum stay at 580 to 600.
    const Case cases[] = {
        {preview_scroll::minimum, 1, 21},
        {preview_scroll::minimum + preview_scroll::small_step, 2, 22},
        {150, 2, 22}, // halves round to even
        {250, 4, 24},
        {preview_scroll::minimum + preview_scroll::page_step, 21, 41},
        {preview_scroll::maximum, 580, 600},
        {preview_scroll::maximum + 5000, 580, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CalcState s;
        set_preview_range(s, c.value);
        EXPECT_EQ(s.print.preview_first, c.first);
        EXPECT_EQ(s.print.preview_last, c.last);
    }
}

TEST(PreviewScroll, TheEndOfTheRangeShowsTheLastMovementOfAFullRegister) {
    CalcFixture f;
    // 600 movements on the same day. At the end of the range the last preview row must be number
    // 600.
    std::vector<Movement> movements(600, Movement{1.012000, 10});
    load_movements(f.st, movements);
    set_preview_range(f.st, preview_scroll::maximum);
    const auto rows = lines_of(preview_listing(f.st, italian_separators()), ListingPart::movement);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(text_at(rows.back(), preview_columns.number), " 600 ");
}

} // namespace
} // namespace zelto
