// Keys captioned with symbols are spoken by name, in the interface language;
// a caption that reads well is left to be spoken as shown.
#include <gtest/gtest.h>

#include "core/text/spoken_captions.h"

namespace zelto {
namespace {

// One key reaches the function under several spellings, with or without '&' and in ASCII or
// Unicode symbols, and each spelling must map to the same spoken name in a given language.
TEST(SpokenCaptions, SymbolCaptionsHaveNamesInEachLanguage) {
    const struct Case {
        std::string_view caption;
        Language language;
        std::string_view spoken;
    } cases[] = {
        {"&y^x", Language::italian, "y elevato alla x"},
        {"&y^x", Language::english, "y to the power x"},
        {"y^x", Language::german, "y hoch x"},
        {"y^x", Language::spanish, "y elevado a x"},
        {"1&/x", Language::italian, "reciproco"},
        {"1/x", Language::english, "reciprocal"},
        {"/\u00af&x", Language::italian, "radice quadrata"},
        {"/\u00afx", Language::english, "square root"},
        {"\u221ax", Language::german, "Quadratwurzel"},
        {"x-y", Language::english, "swap x and y"},
        {"x-y", Language::spanish, "intercambiar x e y"},
        {"\u2190", Language::english, "delete last character"},
        {"<-", Language::italian, "cancella l'ultimo carattere"},
        {"C/T", Language::english, "clear the movements"},
        {"%T", Language::english, "percent of total"},
        {"%T", Language::italian, "percentuale sul totale"},
        {"D%", Language::english, "percent change"},
        {"D%", Language::german, "prozentuale Änderung"},
        {"e^x", Language::english, "e to the power x"},
        {"x^2", Language::italian, "x al quadrato"},
    };
    // The language is printed as its number, so a failing case names both the caption and the
    // language.
    for (const Case& c : cases)
        EXPECT_EQ(spoken_caption(c.caption, c.language), c.spoken)
            << c.caption << " in " << static_cast<int>(c.language);
}

TEST(SpokenCaptions, ReadableCaptionsAreSpokenAsShown) {
    // An empty result means the caption is spoken as shown; this covers plain words and digits,
    // the empty caption, and near-misses such as y^, x-y- and && that only resemble a symbol
    // caption.
    for (std::string_view caption : {"ENT", "7", "Ric", "&Ln", "sen", "", "y^", "x-y-", "&&"})
        EXPECT_TRUE(spoken_caption(caption, Language::english).empty()) << caption;
}

} // namespace
} // namespace zelto
