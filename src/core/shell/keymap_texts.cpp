/*
 * Holds the key-map texts that the map window shows in English, Italian and French, and picks
 * which one a language code gets. A code becomes a keymap name through language_of_code and
 * language_info, and an unknown code gives an empty name. keymap_texts_shown turns that name into
 * a KeymapLanguage choice. keymap_text_shown turns it into one text, falling back to English. The
 * About box's version line is built here as well, apart from the maps.
 */
#include "core/shell/keymap_texts.h"

#include "core/text/languages.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {

// One line per literal, as the map window shows them.
constexpr std::string_view english_map = "MINIMIZE\r\n"
                                         "q.........calculator\r\n"
                                         "Q.........keyboard\r\n"
                                         "\r\n"
                                         "m...........Mem\r\n"
                                         "r............Rcl\r\n"
                                         "Del........Can\r\n"
                                         "s............CaS\r\n"
                                         "Invio......Ent\r\n"
                                         "Alt+t.......TRI\r\n"
                                         "Alt+f.......FIN\r\n"
                                         "Alt+c......CAL\r\n"
                                         "Alt+V......Complex n.\r\n"
                                         "Alt+d.....dec\r\n"
                                         "Alt+m.....mem\r\n"
                                         "Alt+r.......reg\r\n"
                                         "Alt+o......note\r\n"
                                         "l.............Last\r\n"
                                         "w...........Down\r\n"
                                         "x............x-y\r\n"
                                         "Alt+y......y^x\r\n"
                                         "Alt+e......e^x\r\n"
                                         "Alt+x....../¯x\r\n"
                                         "Alt+n......Ln\r\n"
                                         "Alt+g......Log\r\n"
                                         "Alt+/......1/x\r\n"
                                         "%...........%\r\n"
                                         "D...........D%\r\n"
                                         "T...........%T\r\n"
                                         "F1.........Help\r\n"
                                         "F2.........Save\r\n"
                                         "F3.........Load\r\n"
                                         "F4.........Copy\r\n"
                                         "F5.........Paste\r\n"
                                         "\r\n"
                                         "FINANZIARIA\r\n"
                                         "d..........Date/days.\r\n"
                                         "p..........Pay out/in \r\n"
                                         "(Ein/Auszahl)\r\n"
                                         "Alt+w....Forward\r\n"
                                         "Alt+bi....Backward\r\n"
                                         "i............i\r\n"
                                         "Alt+u....run\r\n"
                                         "Alt+p....P\r\n"
                                         "F7.........Plan\r\n"
                                         "F11.......Time value\r\n"
                                         "\r\n"
                                         "COMPLEX\r\n"
                                         "Alt+q....minimize\r\n"
                                         "\r\n"
                                         "TAPE\r\n"
                                         "F9.........Tape\r\n"
                                         "Ctrl+Z....Undo\r\n"
                                         "Ctrl+Y....Redo\r\n";

// The Italian map has letters of its own for several keys (U, G, v, Alt+a, Alt+i, Alt+s) and an
// extra line for the decimal point key. Two of its entries wrap onto a second line, so it does not
// line up line for line with the other maps.
constexpr std::string_view italian_map = "RIDIMENSIONARE\r\n"
                                         "q........calcolatrice\r\n"
                                         "Q........tastiera\r\n"
                                         "\r\n"
                                         "Punto....Virgola\r\n"
                                         "m...........Mem\r\n"
                                         "r............Ric\r\n"
                                         "Del........Can\r\n"
                                         "s............CaS\r\n"
                                         "Invio......Ent\r\n"
                                         "Alt+t......TRI\r\n"
                                         "Alt+f......FIN\r\n"
                                         "Alt+c.....CAL\r\n"
                                         "Alt+V.....N.ri \r\n"
                                         "complessi.\r\n"
                                         "Alt+d......dec\r\n"
                                         "Alt+m.....mem\r\n"
                                         "Alt+r.......reg\r\n"
                                         "Alt+o......note\r\n"
                                         "U...........ULT\r\n"
                                         "G...........GIU\r\n"
                                         "x............x-y\r\n"
                                         "Alt+y......x^y\r\n"
                                         "Alt+e.....e^x\r\n"
                                         "Alt+x...../¯x\r\n"
                                         "Alt+n.....Ln\r\n"
                                         "Alt+g.....Log\r\n"
                                         "Alt+/......1/x\r\n"
                                         "%...........%\r\n"
                                         "D...........D%\r\n"
                                         "T...........%T\r\n"
                                         "F1.........Guida\r\n"
                                         "F2.........Salva\r\n"
                                         "F3.........Apri\r\n"
                                         "F4.........Copia\r\n"
                                         "F5.........Incolla\r\n"
                                         "\r\n"
                                         "FINANZIARIA\r\n"
                                         "d..........D/gg.\r\n"
                                         "v..........Vers/prel\r\n"
                                         "Alt+a....avanti\r\n"
                                         "Alt+i.....indietro\r\n"
                                         "i...........i\r\n"
                                         "Alt+u....run\r\n"
                                         "Alt+s....S\r\n"
                                         "F7.........Piano\r\n"
                                         "F11.......Valore/tempo\r\n"
                                         "\r\n"
                                         "N.COMPLESSI\r\n"
                                         "Alt+q....minimizza\r\n"
                                         "\r\n"
                                         "NASTRO\r\n"
                                         "F9.........Nastro\r\n"
                                         "Ctrl+Z....Annulla\r\n"
                                         "Ctrl+Y....Ripristina\r\n";

// The French map uses the French captions (MS, MR, Suppr, Entrée) and its own Alt letters for the
// financial keys. Its section headings differ from the other two maps as well.
constexpr std::string_view french_map = "RÉDUIRE\r\n"
                                        "q.........calculatrice\r\n"
                                        "Q.........clavier\r\n"
                                        "\r\n"
                                        "m...........MS\r\n"
                                        "r............MR\r\n"
                                        "Suppr......Can\r\n"
                                        "s............CaS\r\n"
                                        "Entrée.....Ent\r\n"
                                        "Alt+t.......TRI\r\n"
                                        "Alt+f.......FIN\r\n"
                                        "Alt+c......CAL\r\n"
                                        "Alt+V......Complexes\r\n"
                                        "Alt+d.....déc\r\n"
                                        "Alt+m.....mem\r\n"
                                        "Alt+r.......reg\r\n"
                                        "Alt+o......note\r\n"
                                        "l.............Dern\r\n"
                                        "w...........Bas\r\n"
                                        "x............x-y\r\n"
                                        "Alt+y......y^x\r\n"
                                        "Alt+e......e^x\r\n"
                                        "Alt+x....../¯x\r\n"
                                        "Alt+n......Ln\r\n"
                                        "Alt+g......Log\r\n"
                                        "Alt+/......1/x\r\n"
                                        "%...........%\r\n"
                                        "D...........D%\r\n"
                                        "T...........%T\r\n"
                                        "F1.........Aide\r\n"
                                        "F2.........Enreg.\r\n"
                                        "F3.........Ouvrir\r\n"
                                        "F4.........Copier\r\n"
                                        "F5.........Coller\r\n"
                                        "\r\n"
                                        "FINANCIER\r\n"
                                        "d..........Date/jours\r\n"
                                        "v..........Vers./Retr.\r\n"
                                        "Alt+s....Suivant\r\n"
                                        "Alt+p....Précédent\r\n"
                                        "i............i\r\n"
                                        "Alt+u....run\r\n"
                                        "Alt+i....I\r\n"
                                        "F7.........Plan\r\n"
                                        "F11.......Valeur temps\r\n"
                                        "\r\n"
                                        "N. COMPLEXES\r\n"
                                        "Alt+q....réduire\r\n"
                                        "\r\n"
                                        "BANDE\r\n"
                                        "F9.........Bande\r\n"
                                        "Ctrl+Z....Annuler\r\n"
                                        "Ctrl+Y....Rétablir\r\n";

} // namespace

// Each accessor returns a view of a constexpr string literal with static storage. The view stays
// valid for the whole run, and a caller may keep it.
std::string_view keymap_text_english() {
    return english_map;
}

std::string_view keymap_text_italian() {
    return italian_map;
}

std::string_view keymap_text_french() {
    return french_map;
}

namespace {

// The maps there are, by the keymap name of the language list.
struct Keymap {
    // The keymap name, compared as it stands with the keymap field that language_info gives for a
    // language.
    std::string_view name;
    // The map's whole text, lines ended by CR LF, ready for the map window as it is.
    std::string_view text;
};
// The lookup table for keymap_text_shown. The names are distinct, so the order does not matter. A
// name missing from the table falls through that function's loop to the English map.
constexpr Keymap keymaps[] = {{"it", italian_map}, {"en", english_map}, {"fr", french_map}};

// Resolves a language code to its keymap name in two steps. language_of_code finds the language,
// then language_info gives that language's keymap field.
std::string_view keymap_name(std::string_view lang_code) {
    const auto language = language_of_code(lang_code);
    // An unknown code yields an empty view, which both callers below treat as their fallback case.
    // A known language may still carry a keymap name that is not in the table, and that name then
    // reads as English.
    return language ? language_info(*language).keymap : std::string_view{};
}

} // namespace

// Chooses which texts the map window shows for the code. The result is both for an empty name,
// italian for "it", and english for every other name, "fr" included.
KeymapLanguage keymap_texts_shown(std::string_view lang_code) {
    const std::string_view name = keymap_name(lang_code);
    // An empty name means language_of_code did not know the code, so neither single map is chosen.
    if (name.empty()) return KeymapLanguage::both;
    // Only "it" gets italian. A French keymap name reports english here, even though
    // keymap_text_shown returns the French text for it.
    return name == "it" ? KeymapLanguage::italian : KeymapLanguage::english;
}

// Returns the one text for the code: the table entry whose name matches the keymap name. Keymap
// name "fr" gives french_map, and "en" gives english_map from the table. "it", an empty name and
// any unlisted name all give english_map after the loop.
std::string_view keymap_text_shown(std::string_view lang_code) {
    const std::string_view name = keymap_name(lang_code);
    for (const Keymap& map : keymaps)
        if (map.name == name && name != "it") return map.text;
    return english_map;
}

// Builds the About box's version line from three numbers. Each number is written by
// plain_number_text and the three are joined with dots. They sit between the fixed prefix
// "Versione " and the fixed suffix " (32 Bit)". The line is the same whatever the language, since
// no language is taken.
std::string about_version_line(int major, int minor, int revision) {
    return "Versione " + plain_number_text(major) + "." + plain_number_text(minor) + "." +
           plain_number_text(revision) + " (32 Bit)";
}

} // namespace zelto
