// Keys captioned with symbols are spoken by name, in the interface language;
// a caption that reads well is left to be spoken as shown.
#include <gtest/gtest.h>

#include "core/text/spoken_captions.h"

namespace zelto {
namespace {

TEST(SpokenCaptions, SymbolCaptionsHaveNamesInEachLanguage) {
    const struct Case {
        std::string_view caption;
        int lang_offset;
        std::string_view spoken;
    } cases[] = {
        {"&y^x", 0, "y elevato alla x"},
        {"&y^x", 200, "y to the power x"},
        {"y^x", 400, "y hoch x"},
        {"y^x", 600, "y elevado a x"},
        {"1&/x", 0, "reciproco"},
        {"1/x", 200, "reciprocal"},
        {"/\u00af&x", 0, "radice quadrata"},
        {"/\u00afx", 200, "square root"},
        {"\u221ax", 400, "Quadratwurzel"},
        {"x-y", 200, "swap x and y"},
        {"x-y", 600, "intercambiar x e y"},
        {"\u2190", 200, "delete last character"},
        {"<-", 0, "cancella l'ultimo carattere"},
        {"C/T", 200, "clear the movements"},
        {"%T", 200, "percent of total"},
        {"%T", 0, "percentuale sul totale"},
        {"D%", 200, "percent change"},
        {"D%", 400, "prozentuale Änderung"},
        {"e^x", 200, "e to the power x"},
        {"x^2", 0, "x al quadrato"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken_caption(c.caption, c.lang_offset), c.spoken)
            << c.caption << " + " << c.lang_offset;
}

TEST(SpokenCaptions, ReadableCaptionsAreSpokenAsShown) {
    for (std::string_view caption : {"ENT", "7", "Ric", "&Ln", "sen", "", "y^", "x-y-", "&&"})
        EXPECT_TRUE(spoken_caption(caption, 200).empty()) << caption;
}

} // namespace
} // namespace zelto
