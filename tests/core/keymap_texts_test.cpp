#include "core/shell/keymap_texts.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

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

TEST(KeymapTexts, HoldEveryLineVerbatim) {
    const auto english = lines_of(keymap_text_english());
    const auto italian = lines_of(keymap_text_italian());
    ASSERT_EQ(english.size(), 47u);
    ASSERT_EQ(italian.size(), 48u);
    const struct {
        const std::vector<std::string>& map;
        std::size_t number; // counted from 1
        std::string_view line;
    } cases[] = {
        {english, 1, "MINIMIZE"},
        {english, 4, ""},
        {english, 13, "Alt+V......Complex n."},
        {english, 23, "Alt+x....../\xC2\xAFx"},
        {english, 35, ""},
        {english, 38, "p..........Pay out/in "},
        {english, 41, "Alt+bi....Backward"},
        {english, 47, "Alt+q....minimize"},
        {italian, 1, "RIDIMENSIONARE"},
        {italian, 5, "Punto....Virgola"},
        {italian, 14, "Alt+V.....N.ri "},
        {italian, 15, "complessi."},
        {italian, 25, "Alt+x...../\xC2\xAFx"},
        {italian, 37, ""},
        {italian, 39, "d..........D/gg."},
        {italian, 48, "Alt+q....minimizza"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.map[c.number - 1], c.line) << "line " << c.number;
}

TEST(KeymapTexts, LanguageChoosesTheBoxes) {
    const struct {
        std::string_view code;
        KeymapLanguage shown;
    } cases[] = {
        {"it", KeymapLanguage::italian}, {"en", KeymapLanguage::english},
        {"de", KeymapLanguage::english}, {"es", KeymapLanguage::both},
        {"", KeymapLanguage::both},      {"IT", KeymapLanguage::both},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymap_texts_shown(c.code), c.shown) << c.code;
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
