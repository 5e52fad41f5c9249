// The tooltips of the keys of both calculators and of the cash-flow labels:
// what each key does and the keyboard keys that press it, in each language.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/commands/key_tooltips.h"
#include "core/commands/keyboard_map.h"
#include "core/complex/complex_tooltips.h"
#include "core/shell/language.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

// The codes of the interface languages.
const std::vector<std::string> languages = [] {
    // Collects the language codes in the order of interface_languages, so every test loops over
    // the same list.
    std::vector<std::string> codes;
    for (const LanguageInfo& info : interface_languages)
        codes.emplace_back(info.code);
    return codes;
}();

// Builds a fresh state in the given language, then applies the language and the cash-flow captions
// that the tooltips draw on.
CalcState in_language(std::string_view code) {
    CalcState s;
    s.settings.lang_code = std::string(code);
    apply_language(s);
    apply_cashflow_captions(s);
    return s;
}

// The line that names the keyboard keys, or "" when the tooltip has none.
std::string keyboard_line(const std::string& tooltip) {
    // Everything after the first newline. For example "Somma: Y + X\nTastiera: Canc" gives
    // "Tastiera: Canc", and a one-line tooltip gives "".
    const auto nl = tooltip.find('\n');
    return nl == std::string::npos ? std::string() : tooltip.substr(nl + 1);
}

// The keys of the main window: every command with a widget, up to the menus.
bool is_window_key(const KeyInfo& info) {
    // Relies on the order of Key: every key with a widget listed before Key::help counts as a
    // window key.
    return !info.object_name.empty() && info.key < Key::help;
}

// For every language and window key, the first line must be more than three characters. The
// keyboard line must appear exactly when the key has keyboard events or an Alt+ shortcut in its
// text.
TEST(KeyTooltips, EveryMainKeyHasATextAndEveryKeyboardKeyInEachLanguage) {
    for (const std::string& code : languages) {
        const CalcState s = in_language(code);
        for (const auto& info : key_table()) {
            if (!is_window_key(info)) continue;
            SCOPED_TRACE(std::string(code) + " " + std::string(info.object_name));
            const std::string tip = key_tooltip(s, info.key, italian_separators());
            const std::string description = tip.substr(0, tip.find('\n'));
            EXPECT_GT(description.size(), 3u);
            const auto events = keyboard_events_for(info.key, code, italian_separators());
            // An Alt+ shortcut alone is enough for a keyboard line even when keyboard_events_for
            // lists nothing.
            EXPECT_EQ(keyboard_line(tip).empty(), events.empty() && tip.find("Alt+") == tip.npos);
        }
        // Menu items and keyboard-only commands are no keys of the window.
        EXPECT_EQ(key_tooltip(s, Key::menu_about, italian_separators()), "");
        EXPECT_EQ(key_tooltip(s, Key::browse_first, italian_separators()), "");
    }
}

// "·" separates the keys that press the same command, and the letters change with the language. An
// empty expected line means the tooltip has no keyboard line at all.
TEST(KeyTooltips, TheKeyboardLineNamesTheKeysOfTheLanguage) {
    struct Case {
        Key key;
        const char* lang;
        const char* line;
    } const cases[] = {
        {Key::clear_x, "it", "Tastiera: Canc"},
        {Key::clear_x, "de", "Tastatur: Entf"},
        {Key::enter, "es", "Teclado: Intro \u00b7 Espacio"},
        {Key::roll_down, "en", "Keyboard: Esc \u00b7 G \u00b7 w"},
        {Key::roll_down, "it", "Tastiera: Esc \u00b7 G"},
        {Key::square_root, "it", "Tastiera: Alt+X"},
        {Key::square_root, "en", "Keyboard: b \u00b7 Alt+X"},
        {Key::square_root, "de", "Tastatur: b \u00b7 k \u00b7 Alt+X"},
        {Key::delete_last, "de", "Tastatur: R\u00fccktaste"},
        {Key::payment, "en", "Keyboard: v \u00b7 a \u00b7 p"},
        {Key::payment, "de", "Tastatur: v \u00b7 a \u00b7 e"},
        {Key::print, "en", "Keyboard: F8 \u00b7 Alt+P"},
        {Key::print, "de", "Tastatur: F8 \u00b7 Alt+D"},
        {Key::forward, "en", "Keyboard: Alt+W"},
        {Key::backward, "de", "Tastatur: Alt+K"},
        {Key::decimal_point, "it", "Tastiera: , \u00b7 ."},
        {Key::digit_7, "es", "Teclado: 7"},
        {Key::store, "es", "Teclado: M \u00b7 m"},
        {Key::run, "en", "Keyboard: A \u00b7 P \u00b7 Alt+U"},
        {Key::rate, "it", "Tastiera: i \u00b7 I \u00b7 f"},
        {Key::date_days, "it", "Tastiera: d \u00b7 n"},
        {Key::common_log, "en", "Keyboard: F6 \u00b7 Alt+G"},
        {Key::registers_window, "it", "Tastiera: F4 \u00b7 Alt+R"},
        {Key::decimals, "de", "Tastatur: Alt+Z"},
        {Key::save, "it", "Tastiera: F2"},
        {Key::complex, "it", ""},
        {Key::double_zero, "en", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::string(key_info(c.key).object_name));
        // A fresh state per case, so the language of one case cannot leak into the next.
        const CalcState s = in_language(c.lang);
        EXPECT_EQ(keyboard_line(key_tooltip(s, c.key, italian_separators())), c.line);
    }
}

// "," and "." both press the decimal key, whatever the regional separators.
TEST(KeyTooltips, TheDecimalKeyTakesACommaAndAPointEverywhere) {
    // Both sets of regional separators must give the same comma-and-point line.
    const CalcState s = in_language("en");
    for (const Regional& regional : {english_separators(), italian_separators()})
        EXPECT_EQ(keyboard_line(key_tooltip(s, Key::decimal_point, regional)),
                  "Keyboard: , \u00b7 .");
}

// Only the start is compared, since the tooltip may go on with a keyboard line.
TEST(KeyTooltips, TextsSayWhatTheKeyDoesInTheLanguage) {
    struct Case {
        Key key;
        const char* lang;
        const char* starts;
    } const cases[] = {
        {Key::add, "it", "Somma: Y + X"},
        {Key::subtract, "en", "Subtract: Y \u2212 X"},
        {Key::percent_total, "de", "Prozentanteil"},
        {Key::digit_7, "it", "Scrive 7 nel numero"},
        {Key::triple_zero, "en", "Types 000 into the number"},
        {Key::store, "en", "Store: then a digit 0\u20139"},
        {Key::recall, "es", "Recuperar"},
        {Key::run, "es", "Calcula lo que falta"},
    };
    for (const auto& c : cases) {
        const CalcState s = in_language(c.lang);
        EXPECT_TRUE(key_tooltip(s, c.key, italian_separators()).starts_with(c.starts))
            << c.lang << " " << key_info(c.key).object_name;
    }
}

TEST(KeyTooltips, CashFlowLabelsSayWhatTheyShow) {
    // Each of the four labels must have a tooltip in every interface language, while
    // visualizzatore has none.
    for (const LanguageInfo& info : interface_languages)
        for (const char* name : {"movimento", "fin_data", "fin_n", "controll"})
            EXPECT_FALSE(cashflow_label_tooltip(name, info.language).empty()) << name << info.code;
    EXPECT_EQ(cashflow_label_tooltip("fin_n", Language::english), "Number of the movement shown");
    EXPECT_EQ(cashflow_label_tooltip("visualizzatore", Language::italian), "");
}

// A loaded complex window in one language, its captions applied.
struct ComplexIn {
    // These three are declared before s so they already exist when s is built from them.
    CalcState st;
    ComplexWindow w;
    RecordingPlatform fx;
    CplxSession s{st, w, fx, italian_separators()};

    explicit ComplexIn(std::string_view code) {
        // The language is applied before the window loads.
        st = in_language(code);
        cplx_load(s, false, false);
    }
    // Uses the language field that apply_language filled in from the code.
    std::string tip(CplxKey key) const { return cplx_key_tooltip(w, key, st.settings.language); }
};

// The keys of the complex window: every command but the menu items.
bool is_complex_key(CplxKey key) {
    // Keys ordered before compact, compact itself and exit count as window keys; any other key
    // must have an empty tooltip.
    return key < CplxKey::compact || key == CplxKey::compact || key == CplxKey::exit;
}

TEST(ComplexTooltips, EveryKeyHasATextInEachLanguage) {
    for (const std::string& code : languages) {
        const ComplexIn c(code);
        for (const auto& info : cplx_key_table()) {
            SCOPED_TRACE(std::string(code) + " " + std::string(info.object_name));
            if (!is_complex_key(info.key)) {
                // A key that is no window key must have no tooltip in any language.
                EXPECT_EQ(c.tip(info.key), "");
                continue;
            }
            const std::string tip = c.tip(info.key);
            // As for the main keys, the description line must be longer than three characters.
            EXPECT_GT(tip.substr(0, tip.find('\n')).size(), 3u);
        }
        // The three form options each need a label in every language.
        for (const CplxKey k : {CplxKey::polar, CplxKey::cartesian, CplxKey::dms})
            EXPECT_FALSE(cplx_option_label(k, c.st.settings.language).empty());
    }
}

// Same format as for the main keys: the letters vary by language, and "" means no keyboard line.
TEST(ComplexTooltips, TheKeyboardLineNamesTheKeysOfTheLanguage) {
    using K = CplxKey;
    struct Case {
        K key;
        const char* lang;
        const char* line;
    } const cases[] = {
        {K::enter, "it", "Tastiera: Invio"},
        {K::enter, "en", "Keyboard: Enter \u00b7 Alt+E"},
        {K::enter, "de", "Tastatur: Eingabe \u00b7 Alt+E"},
        {K::add, "es", "Teclado: +"},
        {K::subtract, "it", "Tastiera: -"},
        {K::multiply, "en", "Keyboard: *"},
        {K::divide, "de", "Tastatur: /"},
        {K::exit, "en", "Keyboard: Alt+X"},
        {K::exit, "es", "Teclado: Alt+S"},
        {K::compact, "it", "Tastiera: Alt+Q"},
        {K::power, "it", ""},
        {function_key(4), "en", ""},
    };
    for (const auto& c : cases) {
        // A new loaded window per case, in that case's language.
        const ComplexIn w(c.lang);
        EXPECT_EQ(keyboard_line(w.tip(c.key)), c.line)
            << c.lang << " " << cplx_key_info(c.key).object_name;
    }
}

TEST(ComplexTooltips, TextsNameTheirFunctionOrPart) {
    // Exact texts for copy, paste, memory and function keys. Function keys 12 and 23 name inverse
    // hyperbolic functions.
    EXPECT_EQ(ComplexIn("it").tip(CplxKey::copy_modulus), "Copia il modulo negli appunti");
    EXPECT_EQ(ComplexIn("de").tip(CplxKey::paste_imag),
              "F\u00fcgt den Imagin\u00e4rteil aus der Zwischenablage ein");
    EXPECT_EQ(ComplexIn("es").tip(CplxKey::memory_b),
              "Memoria B: guarda o recupera, seg\u00fan Mem o MR");
    EXPECT_EQ(ComplexIn("en").tip(function_key(12)), "Inverse hyperbolic sine of X");
    EXPECT_EQ(ComplexIn("it").tip(function_key(23)), "Settore cosecante iperbolica di X");
    EXPECT_EQ(cplx_option_label(CplxKey::cartesian, Language::german), "kart.");
    // The complex stack rolls all eight levels, the main one only X to T.
    EXPECT_TRUE(ComplexIn("en").tip(CplxKey::roll_down).starts_with("Rolls the stack down"));
    EXPECT_TRUE(key_tooltip(in_language("en"), Key::roll_down, italian_separators())
                    .starts_with("Rolls X, Y, Z and T down"));
}

} // namespace
} // namespace zelto
