/*
 * These tests drive apply_language, which reads settings.lang_code and sets settings.language,
 * display.checked_language and the control captions in display.captions. Most cases first build a
 * state already in one language through state_in, then switch the code and apply again, so any
 * caption left over from the earlier language fails the test. The help file comes from pressing
 * Key::help on a Calc built over the same state and reading the last event the RecordingPlatform
 * recorded. Separate tests cover start_up with an empty or unknown stored code,
 * apply_cashflow_captions on its own, and language_code for the language that ends up shown.
 */
#include "core/shell/language.h"

#include "core/commands/calculator.h"
#include "scripted/recording_platform.h"

#include <string>

#include <gtest/gtest.h>

namespace zelto {
namespace {

std::string caption(const CalcState& state, const std::string& name) {
    const auto it = state.display.captions.find(name);
    return it == state.display.captions.end() ? "<none>" : it->second;
}

// lang_code must be set before apply_language, which reads it; the returned state already shows
// that language.
CalcState state_in(std::string code) {
    CalcState state;
    state.settings.lang_code = std::move(code);
    apply_language(state);
    return state;
}

TEST(ApplyLanguage, SwitchesEverythingFromThePreviousLanguage) {
    const struct {
        std::string_view from, code;
        Language language;
        std::string_view checked, help, giu, rcl, sto, eur;
    } cases[] = {
        {"it", "en", Language::english, "eng", "Zelto_en.hlp", "Down", "Rcl", "Sto",
         "&Europe (31/09/1869)"},
        {"en", "it", Language::italian, "ita", "Zelto.hlp", "GIU", "Ric", "Mem",
         "&Europa (31/08/1869)"},
        {"es", "de", Language::german, "deu", "Zelto_en.hlp", "Down", "Rcl", "Sto",
         "&Europa (31/08/1869)"},
        {"de", "es", Language::spanish, "spa", "Zelto_en.hlp", "Ret", "MR", "Sto",
         "&Europa (31/09/1869)"},
        {"es", "fr", Language::french, "fra", "Zelto_fr.hlp", "Bas", "MR", "MS",
         "&Europe (31/08/1869)"},
        {"fr", "it", Language::italian, "ita", "Zelto.hlp", "GIU", "Ric", "Mem",
         "&Europa (31/08/1869)"},
    };
    // Each pair starts in a different language, e.g. "it" -> "en" must turn "giu" from "GIU" into
    // "Down" and switch the help file from "Zelto.hlp" to "Zelto_en.hlp"; German and Spanish get
    // the English help file.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + std::string(c.code));
        CalcState state = state_in(std::string(c.from));
        state.settings.lang_code = c.code;
        apply_language(state);
        EXPECT_EQ(state.settings.language, c.language);
        EXPECT_EQ(state.display.checked_language, c.checked);
        EXPECT_EQ(caption(state, "giu"), c.giu);
        EXPECT_EQ(caption(state, "Rcl"), c.rcl);
        EXPECT_EQ(caption(state, "Sto"), c.sto);
        EXPECT_EQ(caption(state, "eur"), c.eur);
        // Italian and French have help pages of their own.
        RecordingPlatform fx;
        // The Calc works on the state just switched, so the help key sees the new language; back()
        // assumes the help press is the last recorded event.
        Calc calc{state, fx, italian_separators()};
        press(calc, Key::help);
        EXPECT_EQ(fx.events.back().kind, "help");
        EXPECT_EQ(fx.events.back().detail, c.help);
    }
}

// Spanish gives every one of these controls a distinct text, so a control
// wired to the wrong id shows up here.
TEST(ApplyLanguage, CaptionsEveryControlAndNothingElse) {
    const struct {
        std::string_view name, text;
    } cases[] = {
        {"salva", "Guardar"},
        {"stampa", "&P"},
        {"carica", "Abrir"},
        {"Rcl", "MR"},
        {"giu", "Ret"},
        {"last", "Ult"},
        {"Sto", "Sto"},
        {"valore_attuale", "Sacar/Depos."},
        {"gui", "Ay&uda"},
        {"tastiera", "Teclado"},
        {"tasti", "Atajo"},
        {"suono", "Sonido"},
        {"suo", "Sonido predefinido de Windows"},
        {"suo1", "Sonido especial"},
        {"suo2", "Apagar sonido"},
        {"M_colore", "Colores"},
        {"formato", "Formato de &fecha"},
        {"decimali", "&dec"},
        {"eur", "&Europa (31/09/1869)"},
        {"piano", "Siempre en primer plano"},
        {"copia", "Copiar"},
        {"incolla", "Pegar"},
        {"cal", "Calen&dario"},
        {"calc", "&Calculadora"},
        {"disp", "&Display"},
        {"sfo", "Color de base"},
        {"pri", "Color de fr&ente"},
        {"sfo_c", "Color de f&ondo"},
        {"avanti", "&Siguiente"},
        {"indietro", "&Anterior"},
        {"numero_periodi", "Fecha/días"},
        {"importa", "Importar &movimientos…"},
        {"esporta", "&Exportar movimientos…"},
        {"riprendi", "Reanudar al inicio"},
    };
    // With each name matching its text and the size equal to the table's 34 rows, the map holds
    // exactly these controls.
    const CalcState state = state_in("es");
    for (const auto& c : cases)
        EXPECT_EQ(caption(state, std::string(c.name)), c.text) << c.name;
    // Designed captions such as the date-order item and the language menu are never touched.
    EXPECT_EQ(state.display.captions.size(), std::size(cases));
    EXPECT_EQ(state.display.captions.count("usa"), 0u);
    EXPECT_EQ(state.display.captions.count("ling"), 0u);
}

TEST(ApplyLanguage, UnknownCodeKeepsTheCurrentLanguage) {
    // Codes that differ from a known one only by case, length or a trailing blank count as
    // unknown. Even the empty code keeps the English applied before, unlike the empty code at
    // start, which gives Italian.
    for (const std::string code : {"xx", "", "EN", "e", "en "}) {
        SCOPED_TRACE("'" + code + "'");
        CalcState state = state_in("en");
        state.settings.lang_code = code;
        apply_language(state);
        EXPECT_EQ(state.settings.language, Language::english);
        EXPECT_EQ(state.display.checked_language, "eng");
        EXPECT_EQ(caption(state, "giu"), "Down");
    }
}

// No earlier language exists here, so the empty code falls back to Italian texts with nothing
// checked. Every one of the 34 captions is still written, "salva" with its own name.
TEST(ApplyLanguage, EmptyCodeAtStartShowsItalianWithNothingChecked) {
    const CalcState state = state_in("");
    EXPECT_EQ(state.settings.language, Language::italian);
    EXPECT_EQ(state.display.checked_language, "");
    EXPECT_EQ(caption(state, "giu"), "GIU");
    EXPECT_EQ(caption(state, "salva"), "salva");
    EXPECT_EQ(state.display.captions.size(), 34u);
}

TEST(ApplyLanguage, ReapplyingChangesNothing) {
    // interface_languages lists the selectable languages, so a second apply is checked for each
    // one; the display is copied first to compare against.
    for (const LanguageInfo& info : interface_languages) {
        const std::string code(info.code);
        SCOPED_TRACE(code);
        CalcState state = state_in(code);
        const MainDisplay before = state.display;
        const Language language = state.settings.language;
        apply_language(state);
        EXPECT_EQ(state.display.captions, before.captions);
        EXPECT_EQ(state.display.checked_language, before.checked_language);
        EXPECT_EQ(state.settings.language, language);
    }
}

TEST(ApplyCashflowCaptions, FollowsTheLanguageAndTouchesOnlyItsKeys) {
    // The language is set directly and apply_language is not called, so only
    // apply_cashflow_captions writes captions.
    CalcState state; // lang_code stays "it": only the language counts here
    state.settings.language = Language::german;
    // A caption outside the cashflow set; it must survive unchanged, making the expected size the
    // five cashflow captions plus this one.
    state.display.captions["esp"] = "EEX";
    apply_cashflow_captions(state);
    const struct {
        std::string_view name, text;
    } cases[] = {
        {"avanti", "For&wärts"},
        {"indietro", "Rüc&kwärts"},
        {"valore_attuale", "Ein/Auszahl."},
        {"numero_periodi", "Datum/Tages"},
        {"stampa", "&D"},
        {"esp", "EEX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(caption(state, std::string(c.name)), c.text) << c.name;
    EXPECT_EQ(state.display.captions.size(), std::size(cases));
    EXPECT_EQ(state.settings.language, Language::german);
}

// A settings file whose language is empty or unknown: Italian texts with no
// language checked, and the English help, which F1 opens.
TEST(ApplyLanguage, EmptyOrUnknownStoredLanguageAtStartUp) {
    for (const std::string code : {"", "pt"}) {
        SCOPED_TRACE("'" + code + "'");
        CalcState state;
        state.settings.lang_code = code;
        RecordingPlatform fx;
        Calc calc{state, fx, italian_separators()};
        // start_up must keep the stored code as it was rather than rewriting it, while showing
        // Italian texts and opening the English help.
        start_up(calc);
        EXPECT_EQ(state.settings.lang_code, code);
        EXPECT_EQ(state.display.checked_language, "");
        EXPECT_EQ(caption(state, "giu"), "GIU");
        press(calc, Key::help);
        EXPECT_EQ(fx.events.back().kind, "help");
        EXPECT_EQ(fx.events.back().detail, "Zelto_en.hlp");
    }
}

// The language of the texts shown names the translations of the toolkit's own
// dialogs: it follows the language shown, so an unknown stored code keeps Italian.
TEST(TextsLanguage, FollowsTheLanguageOfTheTextsShown) {
    const struct {
        std::string from, code;
        std::string_view shown;
    } cases[] = {
        {"it", "de", "de"}, {"de", "en", "en"}, {"en", "es", "es"}, {"es", "it", "it"},
        {"", "", "it"},     {"de", "pt", "de"}, {"en", "fr", "fr"}, {"fr", "es", "es"},
    };
    // An unknown code keeps what was shown: "de" -> "pt" still names "de", and "" from the start
    // names "it".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.code);
        CalcState state = state_in(c.from);
        state.settings.lang_code = c.code;
        apply_language(state);
        EXPECT_EQ(language_code(state.settings.language), c.shown);
    }
}

} // namespace
} // namespace zelto
