/*
 * Drives the save, load and notes keys through CalcFixture, whose shell records each action as an
 * event line, keeps the bytes of the last save in saved_state and hands state_to_load to the next
 * load, which is cancelled when none is set. Tests read the file directly as 25-byte records,
 * record n starting at byte (n-1)*25, with a text record holding a two-byte length and then its
 * bytes. Together they check that a load restores the calculator and its windows, that a faulty
 * file or an oversized text changes nothing, and how the notes pad is placed, toggled and
 * converted to and from file bytes.
 */
#include "core/commands/state_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/shell/notes_text.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;
using Bytes = std::vector<std::uint8_t>;

// The expected text of the failure message box, in Italian.
const std::string cannot_open(text(text_id::cannot_open_file, Language::italian));

TEST(StateCommands, SaveThenLoadBringsTheCalculatorBack) {
    CalcFixture a;
    // 12,5 uses a comma as the decimal separator; times 4 it gives 50, which is stored in memory 3
    // before the registers window opens.
    a.type("12,5");
    a.press({Key::enter});
    a.type("4");
    a.press({Key::multiply, Key::store, Key::digit_3, Key::registers_window});
    a.press({Key::save});
    ASSERT_FALSE(a.fx.saved_state.empty());

    CalcFixture b;
    b.fx.state_to_load = a.fx.saved_state;
    b.fx.events.clear();
    b.press({Key::load});
    EXPECT_EQ(b.levels(), a.levels());
    EXPECT_EQ(b.memory(3), 50);
    EXPECT_EQ(b.display(), a.display());
    EXPECT_TRUE(b.st.windows.reg_window_open);
    // The load shows the registers window, closes the notes pad that was not saved open and hides
    // the memories, in that order.
    EXPECT_EQ(event_lines(b.fx),
              (std::vector<std::string>{"load_state taken", "show registers 4305,15", "close notes",
                                        "hide memories 4305,2120"}));
}

TEST(StateCommands, UsDatesAreStoredDayFirstAndShownMonthFirstAgain) {
    CalcFixture a;
    a.st.settings.us_date_format = true;
    a.st.calc.readout.fin_data.text = "08/31/1999";
    a.press({Key::save});
    const Bytes& file = a.fx.saved_state;
    // Record 1893 starts at (1893-1)*25, and its first two bytes are the length, so the text
    // begins two bytes in.
    const auto record_1893 = file.begin() + (1893 - 1) * 25;
    EXPECT_EQ(std::string(record_1893 + 2, record_1893 + 12), "31/08/1999");

    CalcFixture b;
    b.fx.state_to_load = file;
    b.press({Key::load});
    EXPECT_EQ(b.st.calc.readout.fin_data.text, "08/31/1999");
    EXPECT_EQ(b.st.display.indica.text, "U");
}

TEST(StateCommands, SaveDropsAPendingPrefixAndStoresTheCaptions) {
    CalcFixture a;
    a.type("7");
    a.press({Key::recall});
    a.press({Key::save});
    // Recall left a prefix pending, and the save drops it back to the start state.
    EXPECT_EQ(a.st.calc.entry.entry_state, EntryState::start);
    EXPECT_EQ(a.st.calc.entry.prefix_origin, PrefixOrigin::none);
    // Caption slot 6 keeps what the display showed at save time.
    EXPECT_EQ(a.st.extras.display_texts[6], a.display());
}

TEST(StateCommands, AnAlwaysOnTopWindowStepsDownAroundTheDialogs) {
    CalcFixture f;
    f.st.windows.always_on_top = true;
    f.fx.events.clear();
    f.press({Key::save});
    f.press({Key::load});
    const auto lines = event_lines(f.fx);
    // The window leaves topmost for the save dialog and returns afterwards; 47875 bytes is 1915
    // records of 25.
    const std::vector<std::string> around_save(lines.begin(), lines.begin() + 3);
    EXPECT_EQ(around_save, (std::vector<std::string>{"not_topmost main", "save_state 47875 bytes",
                                                     "topmost main"}));
    EXPECT_EQ(lines[3], "not_topmost main");
    EXPECT_EQ(lines[4], "load_state cancelled");
    EXPECT_EQ(lines[5], "topmost main");
}

TEST(StateCommands, AFaultyFileShowsTheMessageAndKeepsTheState) {
    CalcFixture a;
    a.press({Key::save});
    Bytes bad = a.fx.saved_state;
    // The first byte of record 6 is the low byte of its length, and 40 exceeds the 23 text bytes a
    // record holds.
    bad[(6 - 1) * 25] = 40; // entry_text with a length of 40
    Bytes cut = a.fx.saved_state;
    // Only three bytes of record 1895 remain: the two length bytes and one text byte.
    cut.resize((1895 - 1) * 25 + 3);
    cut[(1895 - 1) * 25] = 9; // the display text says 9 bytes, 1 is there

    for (const Bytes& file : {bad, cut}) {
        CalcFixture b;
        b.type("42");
        b.press({Key::enter, Key::store, Key::digit_1});
        const auto levels = b.levels();
        const auto before = write_state_file(b.st).bytes;
        b.fx.state_to_load = file;
        b.press({Key::load});
        EXPECT_EQ(b.fx.message_boxes(), std::vector<std::string>{cannot_open});
        EXPECT_EQ(b.levels(), levels);
        // Comparing the state as file bytes checks every saved field at once, not only the stack.
        EXPECT_TRUE(write_state_file(b.st).bytes == before);
    }
}

TEST(StateCommands, ATextTooLongForItsRecordRefusesTheSave) {
    CalcFixture f;
    // Thirty characters cannot fit the 23 text bytes; an entry text is refused rather than cut, so
    // nothing is written.
    f.st.calc.entry.entry_text = std::string(30, '1');
    f.press({Key::save});
    EXPECT_EQ(f.fx.message_boxes(), std::vector<std::string>{cannot_open});
    EXPECT_TRUE(f.fx.saved_state.empty());
}

// The display always shows X: a cancelled load does not bring back the texts
// of the last file (nor, right after start, empty ones).
TEST(StateCommands, ACancelledLoadLeavesEverythingAsItWas) {
    // Running both from start-up and after a save shows that neither empty start-up texts nor the
    // last file's texts come back.
    for (const bool after_a_save : {false, true}) {
        CalcFixture f;
        if (after_a_save) {
            f.type("5");
            f.press({Key::enter, Key::save});
        }
        f.type("123");
        f.press({Key::enter});
        const std::string shown = f.display();
        const auto levels = f.levels();
        const auto labels = f.st.display;
        const auto readout = f.st.calc.readout;
        f.fx.events.clear();
        f.press({Key::load});
        auto lines = event_lines(f.fx);
        // Sound events are ignored here; only window and load events count.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("sound"); });
        // No companion window or notes pad shown, hidden or closed.
        EXPECT_EQ(lines, std::vector<std::string>{"load_state cancelled"});
        EXPECT_EQ(f.display(), shown);
        EXPECT_EQ(f.levels(), levels);
        EXPECT_EQ(f.st.calc.readout, readout);
        EXPECT_EQ(f.st.display.captions, labels.captions);
    }
}

TEST(StateCommands, ALoadShowsOrClosesTheNotesPad) {
    struct Case {
        bool saved_open, was_open, pad_closes;
        std::string event;
        bool open_after;
    };
    // Saved open while closed now, the pad is shown; saved closed while open now, it closes,
    // unless the pad refuses to close, and then it stays open.
    for (const auto& c : {Case{true, false, true, "show notes 2630,4335", true},
                          Case{false, true, true, "close notes", false},
                          Case{false, true, false, "keep notes", true}}) {
        CalcFixture a;
        a.st.windows.notes_window_open = c.saved_open;
        a.press({Key::save});
        CalcFixture b;
        b.st.windows.notes_window_open = c.was_open;
        b.fx.notes_close = c.pad_closes;
        b.fx.state_to_load = a.fx.saved_state;
        b.press({Key::load});
        const auto lines = event_lines(b.fx);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.event), lines.end()) << c.event;
        EXPECT_EQ(b.st.windows.notes_window_open, c.open_after) << c.event;
    }
}

TEST(NotesPad, NoteTogglesThePadAndExitClosesIt) {
    CalcFixture f;
    f.fx.place = {1000, 1000, 12000, 9000};
    f.fx.events.clear();
    // Three presses show, hide and show again; notes_exit then closes the pad, and one more press
    // shows it anew.
    f.press({Key::notes, Key::notes, Key::notes});
    notes_exit(f.calc);
    f.press({Key::notes});
    std::vector<std::string> pad;
    for (const auto& line : event_lines(f.fx))
        if (line.find("notes") != std::string::npos) pad.push_back(line);
    EXPECT_EQ(
        pad, (std::vector<std::string>{"show notes 5460,4400", "hide notes", "show notes 5460,4400",
                                       "close notes", "show notes 5460,4400"}));
    EXPECT_TRUE(f.st.windows.notes_window_open);
}

TEST(NotesPad, IsPlacedBesideTheCalculatorAsTheScreenAllows) {
    struct Case {
        int main_left, main_top, left, top;
    };
    // A screen of 12000 x 9000 twips.
    for (const auto& c : {Case{1000, 1000, 5460, 4400}, Case{3000, 2000, 3000, 5400},
                          Case{6000, 6000, 960, 5120}}) {
        // From 1000,1000 the pad goes to 5460,4400; from 3000,2000 it keeps the left edge at 3000
        // and moves down to 5400; from 6000,6000 it moves to 960,5120.
        const NotesPlace p = notes_place(c.main_left, c.main_top, 12000, 9000);
        EXPECT_EQ(p.left, c.left) << c.main_left;
        EXPECT_EQ(p.top, c.top) << c.main_top;
    }
}

TEST(NotesPad, FileTextComesBackAsWritten) {
    struct Case {
        std::string bytes, text;
    };
    // CRLF becomes LF, bytes are read as Windows-1252 (E8 is è, 80 is €), a UTF-8 byte-order mark
    // is dropped, a lone CR ends a line, the last line gains a newline, and an empty file stays
    // empty.
    for (const auto& c : {Case{"uno, \"due\"\r\ntre\r\n", "uno, \"due\"\ntre\n"},
                          Case{"caff\xE8 \x80 5", "caff\u00e8 \u20ac 5\n"},
                          Case{"\xEF\xBB\xBFriga\rdue", "riga\ndue\n"}, Case{"", ""}})
        EXPECT_EQ(notes_text_from_file(c.bytes), c.text);

    const std::string note = "Rata: 1.250,00 \"fissa\", scade il 31/08";
    // Writing and reading back returns the note with one newline added at the end.
    EXPECT_EQ(notes_text_from_file(notes_file_bytes(note)), note + "\n");
    // Writing turns each LF into CRLF and ends the last line with CRLF too.
    EXPECT_EQ(notes_file_bytes("a\nb"), "a\r\nb\r\n");
}

} // namespace
} // namespace zelto
