#include "core/shell/keymap_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commands/keyboard_map.h"
#include "core/history/history_keys.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

using testing_support::whole_utf8;

// The lines of a map; fails the test unless every line ends with CR LF and no
// lone CR or LF is inside.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << text;
            break;
        }
        const std::string line(text.substr(0, end));
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        text.remove_prefix(end + 2);
    }
    return lines;
}

// Each map is CR LF lines of whole UTF-8 (the root sign's "¯" included).
TEST(KeymapTexts, AreLinesOfWholeUtf8) {
    for (const std::string_view map :
         {keymap_text_english(), keymap_text_italian(), keymap_text_french()}) {
        const auto lines = lines_of(map);
        EXPECT_FALSE(lines.empty());
        EXPECT_TRUE(whole_utf8(map));
    }
}

// The keyboard event a map's line names before its dots ("m.....Mem",
// "F2.........Save"); nothing for headings, for the access keys (Alt+…), which
// the windows' captions give, and for the tape's and undo's keys, which the
// main window's menu items take.
std::optional<KeyEvent> event_named(const std::string& line) {
    const auto dots = line.find("..");
    if (dots == std::string::npos || dots == 0) return std::nullopt;
    const std::string name = line.substr(0, dots);
    if (history_command_of(name)) return std::nullopt;
    if (name.size() == 1) return KeyEvent{KeyCode::other, static_cast<char32_t>(name[0])};
    const std::pair<const char*, KeyEvent> named[] = {
        {"F1", {KeyCode::f1}},       {"F2", {KeyCode::f2}},
        {"F3", {KeyCode::f3}},       {"F4", {KeyCode::f4}},
        {"F5", {KeyCode::f5}},       {"F7", {KeyCode::f7}},
        {"F11", {KeyCode::f11}},     {"Del", {KeyCode::del}},
        {"Invio", {KeyCode::enter}}, {"Punto", {KeyCode::other, U'.'}},
        {"Suppr", {KeyCode::del}},   {"Entrée", {KeyCode::enter}},
    };
    for (const auto& [text, event] : named)
        if (name == text) return event;
    EXPECT_TRUE(name.starts_with("Alt+")) << "a line names no key: " << line;
    return std::nullopt;
}

// Every key a map tells of presses a command in the language that map is
// shown for, with the calculator waiting for a number and the map open.
TEST(KeymapTexts, EveryKeyAMapTellsOfPressesACommand) {
    const struct {
        std::string_view map;
        const char* lang;
    } maps[] = {
        {keymap_text_english(), "en"}, {keymap_text_italian(), "it"}, {keymap_text_french(), "fr"}};
    for (const auto& m : maps) {
        CalcState s;
        s.settings.lang_code = m.lang;
        s.windows.keymap_shown = true;
        int told = 0;
        for (const std::string& line : lines_of(m.map)) {
            const auto event = event_named(line);
            if (!event) continue;
            ++told;
            EXPECT_TRUE(key_for_event(*event, s, italian_separators()).has_value())
                << m.lang << ": " << line;
        }
        EXPECT_GT(told, 20) << m.lang;
    }
}

// Both maps tell of the tape's key, undo and redo.
TEST(KeymapTexts, TellOfTheTapeAndUndoKeys) {
    for (const std::string_view map :
         {keymap_text_english(), keymap_text_italian(), keymap_text_french()}) {
        std::vector<HistoryCommand> told;
        for (const std::string& line : lines_of(map))
            if (const auto dots = line.find(".."); dots != std::string::npos)
                if (const auto command = history_command_of(line.substr(0, dots)))
                    told.push_back(*command);
        EXPECT_EQ(told, (std::vector{HistoryCommand::show_tape, HistoryCommand::undo,
                                     HistoryCommand::redo}))
            << map;
    }
}

TEST(KeymapTexts, LanguageChoosesTheBoxes) {
    const struct {
        std::string_view code;
        KeymapLanguage shown;
    } cases[] = {
        {"it", KeymapLanguage::italian}, {"en", KeymapLanguage::english},
        {"de", KeymapLanguage::english}, {"es", KeymapLanguage::both},
        {"fr", KeymapLanguage::english}, {"", KeymapLanguage::both},
        {"IT", KeymapLanguage::both},    {"pt", KeymapLanguage::both},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymap_texts_shown(c.code), c.shown) << c.code;
}

// The box beside the Italian one shows the language's own map, else the English one.
TEST(KeymapTexts, LanguageChoosesTheMapOfTheOtherBox) {
    const struct {
        std::string_view code;
        std::string_view map;
    } cases[] = {
        {"en", keymap_text_english()}, {"de", keymap_text_english()}, {"fr", keymap_text_french()},
        {"es", keymap_text_english()}, {"", keymap_text_english()},   {"it", keymap_text_english()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymap_text_shown(c.code), c.map) << c.code;
    EXPECT_TRUE(keymap_text_french().starts_with("R\u00c9DUIRE\r\n"));
}

TEST(AboutWindow, VersionLineHasABlankBeforeEachNumber) {
    const struct {
        int major, minor, revision;
        std::string_view line;
    } cases[] = {
        {1, 2, 3, "Versione  1. 2. 3 (32 Bit)"},
        {0, 0, 0, "Versione  0. 0. 0 (32 Bit)"},
        {10, 0, 127, "Versione  10. 0. 127 (32 Bit)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(about_version_line(c.major, c.minor, c.revision), c.line);
}

} // namespace
} // namespace zelto
