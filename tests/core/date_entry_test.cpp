// Dates keyed with the ":" key, pasted, shown for the register and switched
// between European and US order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/date_entry.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

// Checks the calculator's date entry from end to end: dates keyed with the separator key, refused
// mid-entry, edited with delete, pasted from the clipboard, and re-ordered by the European and US
// menu items. Each case builds a fresh DateFixture, presses keys, then reads the display, X, the
// entry text and the day, month and year slots. A keyed date is packed into X as first field, then
// second field and year in six decimals: European "31:08:1889" gives 31.081889, US "08:31:1889"
// gives 8.311889. The two pure helpers, format_date_text and unpack_date, are checked directly on
// packed numbers.
constexpr Int16 eur = 0, usa = 1;
const char* const wrong_day = "Giorno errato";
const char* const wrong_month = "Mese errato";

// Digits, "," for the decimal key, ":" for the date separator, "<" for
// delete-last-character.
std::vector<Key> date_keys(std::string_view text) {
    // Only digits, ':', '<' and ',' are expected; any other character reaches digit_key with an
    // offset outside 0 to 9.
    std::vector<Key> keys;
    for (char ch : text) {
        if (ch == ':')
            keys.push_back(Key::date_separator);
        else if (ch == '<')
            keys.push_back(Key::delete_last);
        else if (ch == ',')
            keys.push_back(Key::decimal_point);
        else
            keys.push_back(digit_key(ch - '0'));
    }
    return keys;
}

struct DateFixture : CalcFixture {
    // The date order is set before the first key press, and Enter is pressed before any date key
    // reaches the fixture.
    explicit DateFixture(Int16 order) {
        st.settings.us_date_format = order;
        press({Key::enter});
    }
    void key(std::string_view text) { press(date_keys(text)); }
};

struct KeyedCase {
    Int16 order;
    const char* keys;
    const char* display;
    double x;
    const char *text1, *text2, *year_text;
    // Slot 2 is always day then month, whatever the order: the US case "08:31:1889" expects day 31
    // and month 8.
    int day, month, year; // date slot 2
};

TEST(DateEntry, KeyedDates) {
    // A two-digit year is packed in four places, so "1:8:89" gives 1.080089 and "31:08:1" gives
    // 31.080001.
    const KeyedCase cases[] = {
        {eur, "31:08:1889", "31/08/1889", 31.081889, "31", "08", "1889", 31, 8, 1889},
        {usa, "08:31:1889", "08/31/1889", 8.311889, "08", "31", "1889", 31, 8, 1889},
        {eur, "1:8:89", "1/8/89", 1.080089, "01", "08", "89", 1, 8, 89},
        {usa, "8:1:89", "8/1/89", 8.010089, "08", "01", "89", 1, 8, 89},
        {eur, "31:08:1", "31/08/1", 31.080001, "31", "08", "1", 31, 8, 1},
        {eur, "29:02:1900", "29/02/1900", 29.021900, "29", "02", "1900", 29, 2, 1900},
        {eur, "31:02:0000", "31/02/0000", 31.02, "31", "02", "0000", 31, 2, 0},
        {eur, "0:5:1999", "0/5/1999", 0.051999, "00", "05", "1999", 0, 5, 1999},
        // An eleventh character is dropped.
        {eur, "31:08:18897", "31/08/1889", 31.081889, "31", "08", "1889", 31, 8, 1889},
        // 29 February waits for the whole year before the leap-year check.
        {eur, "29:02:2", "29/02/2", 29.020002, "29", "02", "2", 29, 2, 2},
        {eur, "29:02:2024", "29/02/2024", 29.022024, "29", "02", "2024", 29, 2, 2024},
        {usa, "02:29:2024", "02/29/2024", 2.292024, "02", "29", "2024", 29, 2, 2024},
        // Until a year digit the day alone is in X: the separator key parses nothing.
        {eur, "31:0", "31/0", 31, "", "", "", 31, 0, 0},
        {eur, "31:08:", "31/08/", 31, "", "", "", 31, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        DateFixture f(c.order);
        f.key(c.keys);
        EXPECT_EQ(f.display(), c.display);
        // X always holds the first field as its whole part, whether that field is the day or the
        // month.
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
        EXPECT_EQ(f.st.calc.dates.date_text1, c.text1);
        EXPECT_EQ(f.st.calc.dates.date_text2, c.text2);
        EXPECT_EQ(f.st.calc.dates.date_text_year, c.year_text);
        EXPECT_EQ(f.st.calc.dates.date_day[2], c.day);
        EXPECT_EQ(f.st.calc.dates.date_month[2], c.month);
        EXPECT_EQ(f.st.calc.dates.date_year[2], c.year);
        // Every case here is accepted, including 29/02/1900 and 31/02/0000, so no keyed case may
        // set the invalid flag.
        EXPECT_EQ(f.st.calc.dates.date_invalid, 0);
        EXPECT_EQ(f.st.calc.dates.date_keyed, 1);
    }
}

struct RefusedCase {
    Int16 order;
    // Each case is pressed in two steps so the display can be checked before and after the key
    // that fails.
    const char* keys;   // the last key brings the error
    const char* before; // the display just before it
    const char* message;
    double x;
    // The flag is 1 only where the whole date fails the calendar check (a 29 February outside a
    // leap year, 31 April, 30 February); the checks on the separator keys and on month numbers
    // leave it 0.
    Int16 invalid;
};

TEST(DateEntry, ANumberKeyedAfterADateIsANumberAgain) {
    DateFixture f(eur);
    f.key("31:08:1889");
    f.press({Key::enter});
    // Eleven digits are all kept in a plain number, unlike a date, where the eleventh character is
    // dropped.
    f.key("12345678901");
    EXPECT_EQ(f.st.calc.dates.date_keyed, 0);
    EXPECT_EQ(f.st.calc.stack.reg_x, 12345678901);
    // The display uses the Italian separators: dots group thousands and the trailing comma is the
    // decimal point.
    EXPECT_EQ(f.display(), "12.345.678.901,");
}

TEST(DateEntry, RefusedDates) {
    const RefusedCase cases[] = {
        {eur, "31:13:", "31/13", wrong_month, 31, 0},
        {eur, "32:12:", "32/12", wrong_day, 32, 0},
        {eur, "00:05:", "00/05", wrong_day, 0, 0},
        {usa, "13:31:", "13/31", wrong_month, 13, 0},
        {usa, "12:32:", "12/32", wrong_day, 12, 0},
        {eur, "29:02:1901", "29/02/190", wrong_day, 29.021901, 1},
        {eur, "29:02:2023", "29/02/202", wrong_day, 29.022023, 1},
        {usa, "02:29:2023", "02/29/202", wrong_day, 2.292023, 1},
        // Not the leap-day case: refused as soon as there is a year.
        {eur, "31:04:2", "31/04/", wrong_day, 31.040002, 1},
        {eur, "30:02:2", "30/02/", wrong_day, 30.020002, 1},
        // Past the separator check, which looks only at "dd/mm".
        {eur, "1:13:2", "1/13/", wrong_month, 1.130002, 0},
        {usa, "13:1:2", "13/1/", wrong_month, 13.010002, 0},
        {eur, "31:0818", "31/081", "Manca /", 31, 0},
        {eur, "1:81890", "1/8189", "Manca /", 1, 0},
        {eur, "1:8:12345", "1/8/1234", "Tasto non valido", 1.081234, 0},
        // A first field of three digits or more is no day (nor month).
        {eur, "123:", "123,", wrong_day, 123, 0},
        {eur, "1234:", "1.234,", wrong_day, 1234, 0},
        {usa, "123:", "123,", wrong_month, 123, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        DateFixture f(c.order);
        const auto keys = date_keys(c.keys);
        // Every key but the last, so the message comes from keys.back() alone.
        f.press(std::vector<Key>(keys.begin(), keys.end() - 1));
        EXPECT_EQ(f.display(), c.before);
        f.press({keys.back()});
        EXPECT_EQ(f.display(), c.message);
        // X keeps what was keyed up to the refusal: "29:02:2023" leaves 29.022023, and "123:"
        // leaves 123.
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
        EXPECT_EQ(f.st.calc.dates.date_invalid, c.invalid);
        // The entry is abandoned: the next digit starts a new number in X.
        f.key("7");
        EXPECT_EQ(f.display(), "7");
        EXPECT_EQ(f.st.calc.stack.reg_x, 7);
    }
}

TEST(DateEntry, SeparatorDuringExponentEntryIsRefused) {
    DateFixture f(eur);
    f.key("12");
    f.press({Key::exponent_entry, Key::date_separator});
    EXPECT_EQ(f.display(), "Tasto non valido");
    // The refused separator also clears the exponent entry text and leaves date_keyed at 0.
    EXPECT_EQ(f.st.calc.entry.entry_text, "");
    EXPECT_EQ(f.st.calc.dates.date_keyed, 0);
}

TEST(DateEntry, DeleteOverAKeyedDate) {
    DateFixture f(eur);
    f.key("31:08:1889<");
    EXPECT_EQ(f.display(), "31/08/188");
    EXPECT_EQ(f.st.calc.entry.entry_text, "31/08/188");
    // X loses the last digit of its own number text.
    EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, 31.08188);
    EXPECT_EQ(f.st.calc.dates.date_day[0], 31);
    EXPECT_EQ(f.st.calc.dates.date_month[0], 8);
    // The shortened year "188" is expected in slot 0 as 1880.
    EXPECT_EQ(f.st.calc.dates.date_year[0], 1880);
    // Keying the digit again restores both the text and the packed value.
    f.key("9");
    EXPECT_EQ(f.display(), "31/08/1889");
    EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, 31.081889);
}

struct PasteCase {
    Int16 order;
    const char* text;
    const char* display;
    double x;
    int day, month, year; // date slot 0: first field, second field, year
};

// X holds 3 and slot 0 an older date before each paste.
TEST(DateEntry, PastedDates) {
    const PasteCase cases[] = {
        {eur, "31/08/1889", "31/08/1889", 31.081889, 31, 8, 1889},
        {usa, "08/31/1889", "08/31/1889", 8.311889, 8, 31, 1889},
        {eur, "1/8/89", "01/08/0089", 1.080089, 1, 8, 89},
        {eur, "29/02/2024", "29/02/2024", 29.022024, 29, 2, 2024},
        {eur, "31/08/1889\r\n", "31/08/1889", 31.081889, 31, 8, 1889}, // a spreadsheet cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateFixture f(c.order);
        // X becomes 3, so after the paste Y must hold 3, which shows the pasted date is pushed
        // onto the stack.
        f.set_levels({3, 2, 1, 0, 0, 0, 0, 0});
        // An older date in slot 0 must move to slot 1 when the paste arrives.
        f.st.calc.dates.date_day[0] = 5, f.st.calc.dates.date_month[0] = 6,
        f.st.calc.dates.date_year[0] = 1999;
        f.fx.clipboard = c.text;
        f.press({Key::paste});
        // A pasted date is shown with padded fields: "1/8/89" is displayed as "01/08/0089".
        EXPECT_EQ(f.display(), c.display);
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
        EXPECT_EQ(f.st.calc.stack.reg_y, 3);
        // Unlike keyed slot 2, slot 0 keeps the fields in keyed order, so the US paste expects 8,
        // 31, 1889.
        EXPECT_EQ(f.st.calc.dates.date_day[0], c.day);
        EXPECT_EQ(f.st.calc.dates.date_month[0], c.month);
        EXPECT_EQ(f.st.calc.dates.date_year[0], c.year);
        EXPECT_EQ(f.st.calc.dates.date_day[1], 5);
        EXPECT_EQ(f.st.calc.dates.date_month[1], 6);
        EXPECT_EQ(f.st.calc.dates.date_year[1], 1999);
    }
}

TEST(DateEntry, PastedDateOutOfRangeKeepsItsMessage) {
    DateFixture f(eur);
    f.fx.clipboard = "29/02/2023";
    f.press({Key::paste});
    // The out-of-range message stays on the display rather than a pasted value, and the invalid
    // flag is set.
    EXPECT_EQ(f.display(), wrong_day);
    EXPECT_EQ(f.st.calc.dates.date_invalid, 1);
}

struct OrderCase {
    Int16 from;
    const char* keys;
    Key menu;
    const char* shown; // display and entry text afterwards
    double x;
};

TEST(DateEntry, SwitchingTheOrderWhileKeying) {
    const OrderCase cases[] = {
        {eur, "31:08:1889", Key::menu_us_dates, "08/31/1889", 8.311889},
        {usa, "08:31:1889", Key::menu_european_dates, "31/08/1889", 31.081889},
        {eur, "31:08:1889", Key::menu_european_dates, "31/08/1889", 31.081889},
        {eur, "1:8:89", Key::menu_us_dates, "1/8/89", 1.080089},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        DateFixture f(c.from);
        f.key(c.keys);
        // The register text is set to the keyed date, so the order switch must rewrite it as well.
        f.st.calc.readout.fin_data.text = f.display(); // as the register shows a stored date
        f.press({c.menu});
        // Only two-digit fields are swapped: "1:8:89" stays "1/8/89" with X unchanged after the US
        // menu item.
        EXPECT_EQ(f.display(), c.shown);
        EXPECT_EQ(f.st.calc.entry.entry_text, c.shown);
        EXPECT_EQ(f.st.calc.readout.fin_data.text, c.shown);
        EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, c.x);
    }
}

TEST(DateEntry, SwitchingTheOrderOutsideTheStartStateLeavesTheDate) {
    DateFixture f(eur);
    f.key("31:08:1889");
    // Forcing number entry leaves the start state, so the order switch must leave both the text
    // and X alone.
    f.st.calc.entry.entry_state = EntryState::number_entry;
    f.press({Key::menu_us_dates});
    EXPECT_EQ(f.display(), "31/08/1889");
    EXPECT_DOUBLE_EQ(f.st.calc.stack.reg_x, 31.081889);
}

TEST(DateEntry, FormatDateText) {
    const struct {
        double stored;
        Int16 order;
        const char* text;
    } cases[] = {
        {30, eur, " 30"},
        {-5, usa, "-5"},
        {31.081889, eur, "31/08/1889"},
        {31.081889, usa, "08/31/1889"},
        {1.120089, eur, "01/12/89"},
        {1.120089, usa, "12/01/89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CalcState s;
        s.settings.us_date_format = c.order;
        EXPECT_EQ(format_date_text(c.stored, s, italian_separators()), c.text);
    }
}

TEST(DateEntry, UnpackDate) {
    const struct {
        double packed;
        double first, second, year;
    } cases[] = {
        {31.081889, 31, 8, 1889},
        {8.311889, 8, 31, 1889},
        {1.080089, 1, 8, 89},
        {29.022024, 29, 2, 2024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        const UnpackedDate d = unpack_date(c.packed);
        // The fields come back in stored order, so 8.311889 unpacks to 8, then 31, then 1889.
        EXPECT_EQ(d.first, c.first);
        EXPECT_EQ(d.second, c.second);
        EXPECT_EQ(d.year, c.year);
    }
}

} // namespace
} // namespace zelto
