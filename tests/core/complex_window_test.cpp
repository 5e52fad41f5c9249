// The complex-number window's commands: sounds, refusal messages, sizes, the
// always-on-top mark, the sound items, captions, what is shown, closing and
// reopening.

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/complex/complex_window.h"
#include "core/shell/language.h"
#include "scripted/recording_platform.h"

namespace zelto {
namespace {

using enum SoundMode;

using F = OperandField;
using K = CplxKey;

// A freshly loaded and activated window; the events of opening are dropped.
struct Window {
    // The session s is initialised from st, w and fx, so these three must stay declared above it;
    // members are built in declaration order.
    CalcState st;
    ComplexWindow w;
    RecordingPlatform fx;
    CplxSession s{st, w, fx, italian_separators()};

    explicit Window(SoundMode sound_mode = SoundMode::none, bool always_on_top = false) {
        // Both settings are written before cplx_load and cplx_activate, so that loading and
        // activation already see the chosen sound mode and on-top setting.
        st.settings.sound_mode = sound_mode;
        st.windows.always_on_top = always_on_top;
        cplx_load(s, false, false);
        cplx_activate(s);
        // Clearing here leaves each test with only the events its own keys produce, not those of
        // opening.
        fx.events.clear();
    }

    // Tab in, type over the selection, tab out.
    void type(F field, const std::string& text) {
        // The three calls run in this order to act like a user entering, editing and leaving a
        // field; OverflowLeavesTheStackAsItWas shows that a refused text is reported on leaving
        // the field.
        cplx_on_field_entered(s, field);
        cplx_on_field_edited(s, field, text);
        cplx_on_field_left(s, field);
    }

    // Each key goes to cplx_press on its own and in list order, so a list acts like a sequence of
    // separate presses.
    void press(std::initializer_list<K> keys) {
        for (const K key : keys)
            cplx_press(s, key);
    }

    // Looks a control up by the window's own control name, such as "Command1_0" or "vettore".
    bool shown(const char* name) const { return cplx_control_visible(w, name); }
};

// Events as "kind detail", so that a failure prints them.
using Events = std::vector<std::string>;

// Joins kind and detail with a space, or keeps only the kind when the detail is empty, so that a
// failed EXPECT_EQ prints readable strings; kind "sound" with detail "key" gives key_sound.
Events events(const RecordingPlatform& fx) {
    Events list;
    for (const auto& e : fx.events)
        list.push_back(e.detail.empty() ? e.kind : e.kind + " " + e.detail);
    return list;
}

// Expected events in that joined form; sound_record is the settings write that every sound item
// makes, as SoundItemsSetTheModeAndStoreIt shows.
const std::string key_sound = "sound key";
const std::string beep = "beep";
const std::string error_sound = "sound error";
const std::string sound_record = "setting 16";

// Each mode is paired with the events one press must give: none gives nothing, own gives the key
// sound and system gives a beep.
TEST(ComplexWindow, KeysSoundAsTheSoundModeSays) {
    struct Case {
        SoundMode mode;
        Events one_key;
    } const cases[] = {{none, {}}, {own, {key_sound}}, {system, {beep}}};
    for (const auto& k : cases) {
        // A fresh window for each key keeps the events of one key from mixing with those of the
        // next.
        for (const K key : {K::enter, K::swap, function_key(0), K::more_functions, K::cartesian}) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(k.mode) << " key "
                                            << static_cast<int>(key));
            Window win(k.mode);
            win.press({key});
            EXPECT_EQ(events(win.fx), k.one_key);
        }
        // The check box makes no sound.
        Window win(k.mode);
        // The dms key, which shows the gradi, primi and secondi fields, must record no event in
        // any mode.
        win.press({K::dms});
        EXPECT_EQ(events(win.fx), Events{});
    }
}

TEST(ComplexWindow, EveryCommandButTheSilentOnesStartsWithTheKeySound) {
    struct Case {
        K key;
        std::optional<std::string> first; // nullopt: no event at all
    } const exceptions[] = {
        {K::dms, std::nullopt},
        {K::always_on_top, "topmost complex"},
        {K::sound_own, key_sound}, // heard in the mode it chooses
        {K::sound_off, sound_record},
    };
    // Every key in the table is pressed under the system mode, where the key sound is a beep; a
    // key listed in exceptions has its expected first event replaced, and nullopt means the press
    // recorded nothing.
    for (const auto& row : cplx_key_table()) {
        SCOPED_TRACE(row.token);
        Window win(system);
        win.press({row.key});
        const Events all = events(win.fx);
        std::optional<std::string> want = beep;
        for (const auto& k : exceptions)
            if (k.key == row.key) want = k.first;
        // An empty list becomes nullopt, so a silent press matches only a nullopt row, which here
        // is only dms.
        EXPECT_EQ(all.empty() ? std::nullopt : std::optional(all.front()), want);
    }
}

// function_key(11) is pressed with an operand keyed in the given form; from polar it also switches
// to cartesian, which adds one sound, so polar expects four events and cartesian three.
TEST(ComplexWindow, HyperbolicCotangentSoundsTheKeysItPressesOnTheWay) {
    struct Case {
        SoundMode mode;
        K form;
        Events events;
    } const cases[] = {
        // Its own key, then the cartesian option button when it switches, Enter and ÷.
        {own, K::polar, {key_sound, key_sound, key_sound, key_sound}},
        {system, K::polar, {beep, beep, beep, beep}},
        {own, K::cartesian, {key_sound, key_sound, key_sound}},
        {none, K::polar, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(k.mode));
        Window win(k.mode);
        win.press({k.form});
        // The operand goes into the field of the chosen form, vettore for polar and reale for
        // cartesian; events are cleared afterwards so only the function key's chain is counted.
        win.type(k.form == K::polar ? F::vettore : F::reale, "1");
        win.fx.events.clear();
        win.press({function_key(11)});
        EXPECT_EQ(events(win.fx), k.events);
        // Whichever form it started in, the window ends in the cartesian form.
        EXPECT_EQ(win.w.view.fields.form, EntryForm::cartesian);
    }
}

// Each case drives the window into a refusal; in all three modes, none included, the last two
// events must be the error sound and then the message box.
TEST(ComplexWindow, RefusalsSoundTheErrorAndNameTheFault) {
    struct Case {
        const char* name;
        void (*keys)(Window&);
        const char* message;
    } const cases[] = {
        {"division by zero",
         [](Window& w) {
             // 5 is pushed with Enter and 0 typed as the next operand, so ÷ meets a zero divisor.
             w.type(F::vettore, "5");
             w.press({K::enter});
             w.type(F::vettore, "0");
             w.press({K::divide});
         },
         "Divisione per zero"},
        {"reciprocal of zero", [](Window& w) { w.press({K::reciprocal}); }, "Divisione per zero"},
        {"Ln of zero", [](Window& w) { w.press({K::ln}); }, "Logaritmo numero nullo o negativo"},
        {"Log of zero", [](Window& w) { w.press({K::log10}); },
         "Logaritmo numero nullo o negativo"},
        {"zero base",
         [](Window& w) {
             // 0 is pushed and 3 typed, so the power has a zero base.
             w.type(F::vettore, "0");
             w.press({K::enter});
             w.type(F::vettore, "3");
             w.press({K::power});
         },
         "Potenza di base zero"},
        {"tan at pi/2",
         [](Window& w) {
             // 1.5707963267949 is π/2 rounded to thirteen decimals, keyed as the real part;
             // function_key(2) is the tan key named by the case.
             w.press({K::cartesian});
             w.type(F::reale, "1.5707963267949");
             w.press({function_key(2)});
         },
         "Fuori dei valori consentiti"},
        {"overflow of e^x",
         [](Window& w) {
             // e^1000 is about 2e434, far beyond the largest double of about 1.8e308.
             w.type(F::vettore, "1000");
             w.press({K::exp});
         },
         "Numero troppo grande.\r\nErrore  Nr.:  6: Overflow"},
    };
    for (const auto& k : cases) {
        for (const SoundMode mode : {none, own, system}) {
            SCOPED_TRACE(testing::Message() << k.name << ", mode " << static_cast<int>(mode));
            Window win(mode);
            k.keys(win);
            const Events all = events(win.fx);
            // Stops this case before slicing the last two events when fewer than two were
            // recorded.
            ASSERT_GE(all.size(), 2u);
            EXPECT_EQ(Events(all.end() - 2, all.end()),
                      (Events{error_sound, std::string("message_box ") + k.message}));
            // Exactly one message box may appear, with the case's text.
            EXPECT_EQ(win.fx.message_boxes(), std::vector<std::string>{k.message});
        }
    }
}

// Setting lang_code and calling apply_language changes the refusal text; with nothing typed, Enter
// then ÷ gives the division refusal, here in the English table.
TEST(ComplexWindow, RefusalMessagesFollowTheLanguage) {
    Window win;
    win.st.settings.lang_code = "en";
    apply_language(win.st);
    win.press({K::enter, K::divide});
    EXPECT_EQ(win.fx.message_boxes(), std::vector<std::string>{"Division per zero"});
}

// Each case reloads with its compact and minimized flags, presses its keys and checks the twips
// and both flags; the table records that two compact presses end at 7330, not the designed 6645.
TEST(ComplexWindow, SizeKeysSetHeightAndFrame) {
    struct Case {
        const char* name;
        bool compact_at_load;
        bool minimized_at_load;
        std::vector<K> keys;
        int height;
        int frame_top;
        bool compact;
        bool minimized;
    } const cases[] = {
        {"as designed", false, false, {}, 6645, 3345, false, false},
        {"piccolo twice", false, false, {K::compact, K::compact}, 7330, 3360, false, false},
        {"piccolo once", false, false, {K::compact}, 3960, 0, true, false},
        {"ingombro once", false, false, {K::minimize}, 630, 3345, false, true},
        {"ingombro twice", false, false, {K::minimize, K::minimize}, 7365, 3345, false, false},
        {"ingombro then piccolo", false, false, {K::minimize, K::compact}, 3960, 0, true, false},
        {"ingombro twice, compact", true, false, {K::minimize, K::minimize}, 3960, 0, true, false},
        {"loaded compact and minimized", true, true, {}, 630, 0, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Window win;
        // The constructor already loaded once with both flags false; this second load applies the
        // case's flags.
        cplx_load(win.s, k.compact_at_load, k.minimized_at_load);
        for (const K key : k.keys)
            win.press({key});
        EXPECT_EQ(win.w.height_twips, k.height);
        EXPECT_EQ(win.w.frame_top_twips, k.frame_top);
        EXPECT_EQ(win.w.calc.compact_layout, k.compact);
        EXPECT_EQ(win.w.calc.minimized_size, k.minimized);
    }
}

// With the main setting off, the mark only makes the complex window topmost or not; with it on,
// unchecking still puts the main window topmost, and checking lists main before complex.
TEST(ComplexWindow, AlwaysOnTopMarkKeepsTheMainWindowAbove) {
    const std::string complex_top = "topmost complex";
    const std::string complex_not_top = "not_topmost complex";
    const std::string main_top = "topmost main";
    const std::string main_not_top = "not_topmost main";
    struct Case {
        bool always_on_top;
        bool mark_at_activation;
        Events first;
        Events second;
    } const cases[] = {
        {false, false, {complex_top}, {complex_not_top}},
        {true, true, {complex_not_top, main_top}, {main_top, complex_top}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.always_on_top);
        Window win(SoundMode::none, k.always_on_top);
        EXPECT_EQ(win.w.on_top_checked, k.mark_at_activation);
        win.press({K::always_on_top});
        EXPECT_EQ(events(win.fx), k.first);
        EXPECT_NE(win.w.on_top_checked, k.mark_at_activation);
        win.fx.events.clear();
        win.press({K::always_on_top});
        EXPECT_EQ(events(win.fx), k.second);
        EXPECT_EQ(win.w.on_top_checked, k.mark_at_activation);

        // Activation puts the mark and both windows back to the main setting.
        win.press({K::always_on_top});
        win.fx.events.clear();
        cplx_activate(win.s);
        EXPECT_EQ(win.w.on_top_checked, k.mark_at_activation);
        EXPECT_EQ(events(win.fx), k.mark_at_activation ? (Events{main_top, complex_top})
                                                       : (Events{main_not_top, complex_not_top}));
    }
}

// Each item records sound_record and sets settings.sound_mode; sound_system sounds in the old
// mode, while sound_own and sound_off sound in the mode they choose, so own to off gives no key
// sound.
TEST(ComplexWindow, SoundItemsSetTheModeAndStoreIt) {
    struct Case {
        SoundMode mode;
        K item;
        Events events;
        SoundMode mode_after;
    } const cases[] = {
        {none, K::sound_system, {sound_record}, system},
        {own, K::sound_system, {key_sound, sound_record}, system},
        {system, K::sound_system, {beep, sound_record}, system},
        {none, K::sound_own, {key_sound, sound_record}, own},
        {system, K::sound_own, {key_sound, sound_record}, own},
        {own, K::sound_off, {sound_record}, none},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(k.mode) << " item "
                                        << static_cast<int>(k.item));
        Window win(k.mode);
        win.press({k.item});
        EXPECT_EQ(events(win.fx), k.events);
        EXPECT_EQ(win.st.settings.sound_mode, k.mode_after);
    }
}

// Captions are keyed by control name; the language set by apply_language shows only after the next
// cplx_activate.
TEST(ComplexWindow, CaptionsFollowTheLanguage) {
    struct Case {
        const char* lang;
        const char* ultimo;
        const char* ahse;
        const char* entra;
        const char* copia1;
    } const cases[] = {
        {"it", "ULT", "haSe", "entra", "copia"},
        {"en", "Last", "haSi", "&enter", "copy"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.lang);
        Window win;
        win.st.settings.lang_code = k.lang;
        apply_language(win.st);
        // A language chosen in the main window shows at the next activation.
        cplx_activate(win.s);
        const auto& captions = win.w.captions;
        // at() throws on a missing caption, so the test fails instead of comparing an empty entry.
        EXPECT_EQ(captions.at("ultimo"), k.ultimo);
        EXPECT_EQ(captions.at("Command1_12"), k.ahse);
        EXPECT_EQ(captions.at("entra"), k.entra);
        EXPECT_EQ(captions.at("copia1"), k.copia1);
    }
}

// Each function key, shown or not, runs its own function on the cartesian
// entry; the values are the principal ones where the key's branch agrees.
TEST(ComplexWindow, EachFunctionKeyComputesItsFunction) {
    using C = std::complex<double>;
    // Most keys are checked at z2 in the third quadrant; aCot, ahCo and aSec use z1 and ahSc uses
    // z3, points where the key's result matches the library expression given.
    const C z1{.5, .3};
    const C z2{-1.2, -.7};
    const C z3{.5, -.3};
    struct Case {
        const char* token;
        C z;
        C want;
    } const cases[] = {
        {"sen", z2, std::sin(z2)},         {"cos", z2, std::cos(z2)},
        {"tan", z2, std::tan(z2)},         {"cot", z2, 1. / std::tan(z2)},
        {"aSen", z2, std::asin(z2)},       {"aCos", z2, std::acos(z2)},
        {"aTan", z2, std::atan(z2)},       {"aCot", z1, std::atan(1. / z1)},
        {"hSen", z2, std::sinh(z2)},       {"hCos", z2, std::cosh(z2)},
        {"hTan", z2, std::tanh(z2)},       {"hCot", z2, 1. / std::tanh(z2)},
        {"ahSe", z2, std::asinh(z2)},      {"ahCo", z1, std::acosh(z1)},
        {"ahtg", z2, std::atanh(z2)},      {"ahCt", z2, std::atanh(1. / z2)},
        {"sec", z2, 1. / std::cos(z2)},    {"csc", z2, 1. / std::sin(z2)},
        {"aSec", z1, std::acos(1. / z1)},  {"aCsc", z2, std::asin(1. / z2)},
        {"hSec", z2, 1. / std::cosh(z2)},  {"hCsc", z2, 1. / std::sinh(z2)},
        {"ahSc", z3, std::acosh(1. / z3)}, {"ahCs", z2, std::asinh(1. / z2)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.token);
        // The key is found by its token and pressed directly, so keys in the hidden column are
        // checked too.
        const auto key = cplx_key_by_token(k.token);
        ASSERT_TRUE(key.has_value());
        Window win;
        win.press({K::cartesian});
        // Both parts are typed as cplx_trimmed text; the result is read back from text_real and
        // text_imag through cplx_value, within 1e-12.
        win.type(F::reale, cplx_trimmed(k.z.real()));
        win.type(F::immaginario, cplx_trimmed(k.z.imag()));
        win.press({*key});
        EXPECT_EQ(win.fx.message_boxes(), std::vector<std::string>{});
        EXPECT_NEAR(cplx_value(win.w.calc.text_real), k.want.real(), 1e-12);
        EXPECT_NEAR(cplx_value(win.w.calc.text_imag), k.want.imag(), 1e-12);
    }
}

// more_functions swaps Command1_0 and Command1_13 for Command1_16 and Command1_23, while
// Command1_2 stays shown; checking false, true, false shows that a second press brings the first
// column back.
TEST(ComplexWindow, AltroSwapsTheFunctionColumns) {
    Window win;
    for (const bool more : {false, true, false}) {
        SCOPED_TRACE(more);
        EXPECT_EQ(win.shown("Command1_0"), !more);
        EXPECT_EQ(win.shown("Command1_13"), !more);
        EXPECT_EQ(win.shown("Command1_16"), more);
        EXPECT_EQ(win.shown("Command1_23"), more);
        EXPECT_TRUE(win.shown("Command1_2"));
        win.press({K::more_functions});
    }
}

// With no keys the form is polar without dms; each row lists some controls that must be shown and
// some that must be hidden after its keys.
TEST(ComplexWindow, TheFormShowsItsOwnFields) {
    struct Case {
        std::vector<K> keys;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } const cases[] = {
        {{},
         {"vettore", "angolo", "ics", "copia1", "copia2", "incolla1"},
         {"reale", "immaginario", "vet", "ang", "copia3", "incolla4", "gradi"}},
        {{K::cartesian},
         {"reale", "immaginario", "vet", "ang", "copia3", "copia4", "incolla3"},
         {"vettore", "angolo", "ics", "copia1", "incolla2", "secondi"}},
        {{K::dms}, {"vettore", "gradi", "primi", "secondi", "Label12"}, {"angolo", "reale"}},
        {{K::cartesian, K::dms}, {"reale", "gradi", "Label14"}, {"ang", "angolo", "vettore"}},
        {{K::dms, K::dms}, {"angolo"}, {"gradi", "primi", "secondi"}},
        {{K::cartesian, K::polar}, {"vettore", "copia1"}, {"reale", "copia3"}},
    };
    for (const auto& k : cases) {
        Window win;
        for (const K key : k.keys)
            win.press({key});
        for (const char* name : k.shown)
            EXPECT_TRUE(win.shown(name)) << name;
        for (const char* name : k.hidden)
            EXPECT_FALSE(win.shown(name)) << name;
    }
}

TEST(ComplexWindow, EsciUnloadsAndReopeningKeepsTheNumbersOnly) {
    Window win;
    win.type(F::vettore, "3");
    win.type(F::angolo, "40");
    win.press({K::enter, K::store_prefix, K::memory_b});
    win.type(F::vettore, "2");
    // Form and column are changed before exit so that the reload can be seen to reset them.
    win.press({K::multiply, K::cartesian, K::more_functions});
    win.type(F::reale, "7");
    const auto moduli = win.w.calc.cplx_modulus;
    const auto angles = win.w.calc.cplx_angle;
    const auto memories = win.w.calc.cplx_memories;
    // A nonzero value stored in memories[1] through memory_b keeps the memory comparison after
    // reload from passing on empty memories.
    ASSERT_NE(memories[1].first, 0);

    win.press({K::exit});
    EXPECT_FALSE(win.w.loaded);

    // Reloading keeps the moduli, angles and memories but empties every field, returns to polar,
    // turns dms off and shows the first column.
    cplx_load(win.s, false, false);
    EXPECT_TRUE(win.w.loaded);
    EXPECT_EQ(win.w.calc.cplx_modulus, moduli);
    EXPECT_EQ(win.w.calc.cplx_angle, angles);
    EXPECT_EQ(win.w.calc.cplx_memories, memories);
    const auto& f = win.w.view.fields;
    for (const auto* text :
         {&f.vettore, &f.angolo, &f.reale, &f.immaginario, &f.gradi, &f.vet, &f.ics})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(f.form, EntryForm::polar);
    EXPECT_FALSE(f.dms);
    EXPECT_TRUE(win.shown("Command1_0"));
    EXPECT_FALSE(win.shown("Command1_16"));
}

} // namespace
} // namespace zelto

namespace zelto {
namespace {

// A result or a keyed text beyond the range of doubles stops the key with the
// overflow message; the stack is as it was before the key, and no infinity
// reaches a level.
TEST(ComplexWindow, OverflowLeavesTheStackAsItWas) {
    // The same text the exp refusal shows.
    const std::vector<std::string> overflow = {
        "Numero troppo grande.\r\nErrore  Nr.:  6: Overflow"};
    struct Case {
        const char* name;
        const char* operand; // level 0, over 1e300 and 1.7e308 in levels 1 and 2
        K key;
    } const cases[] = {
        {"product", "1e300", K::multiply},       {"square", "1e200", K::square},
        {"quotient", "1e-300", K::divide},       {"sum", "1.7e308", K::add},
        {"reciprocal", "1e-309", K::reciprocal},
    };
    // Each result passes the largest double, about 1.8e308: 1.7e308 + 1.7e308 = 3.4e308, (1e200)²
    // = 1e400 and 1/1e-309 = 1e309.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Window win;
        win.type(F::vettore, "1e300");
        win.press({K::enter});
        win.type(F::vettore, "1.7e308");
        win.press({K::enter});
        win.type(F::vettore, k.operand);
        // The whole calc is copied so that the stack and its text can be compared after the
        // refused key.
        const ComplexCalc before = win.w.calc;
        win.fx.events.clear();
        win.press({k.key});
        EXPECT_EQ(win.fx.message_boxes(), overflow);
        EXPECT_EQ(win.w.calc.cplx_modulus, before.cplx_modulus);
        EXPECT_EQ(win.w.calc.cplx_angle, before.cplx_angle);
        EXPECT_EQ(win.w.calc.text_modulus, before.text_modulus);
    }

    // A keyed text is refused when its field is left.
    Window win;
    // Level 0 holds 2; 1e400 is past the double range and is refused on leaving, so the level
    // keeps 2 and Enter pushes that 2 to level 1.
    win.type(F::vettore, "2");
    win.type(F::vettore, "1e400");
    EXPECT_EQ(win.fx.message_boxes(), overflow);
    EXPECT_EQ(win.w.calc.cplx_modulus[0], 2);
    win.press({K::enter});
    EXPECT_EQ(win.w.calc.cplx_modulus[1], 2);

    // So is a pasted text, into any of the four fields.
    for (const K paste : {K::paste_modulus, K::paste_angle, K::paste_real, K::paste_imag}) {
        Window pasted;
        pasted.press({K::cartesian});
        pasted.type(F::reale, "3");
        const ComplexCalc before = pasted.w.calc;
        pasted.fx.clipboard = "8333333333333335E+300";
        pasted.press({paste});
        EXPECT_EQ(pasted.fx.message_boxes(), overflow);
        EXPECT_EQ(pasted.w.calc.text_real, before.text_real);
        EXPECT_EQ(pasted.w.calc.text_imag, before.text_imag);
        EXPECT_EQ(pasted.w.calc.cplx_modulus, before.cplx_modulus);
    }
}

// Where only the squares of the parts overflow, the number is still kept.
TEST(ComplexWindow, LargeButFiniteNumbersCommit) {
    // The squares 9e400 and 1.6e401 overflow, yet the modulus 5E+200 is finite, and the angle
    // atan2(-4, 3) gives -53.130102354156 degrees.
    Window win;
    win.press({K::cartesian});
    win.type(F::reale, "3e200");
    win.type(F::immaginario, "-4e200");
    win.press({K::enter});
    EXPECT_EQ(win.fx.message_boxes(), std::vector<std::string>{});
    EXPECT_EQ(cplx_trimmed(win.w.calc.cplx_modulus[0]), "5E+200");
    EXPECT_EQ(cplx_trimmed(win.w.calc.cplx_angle[0]), "-53.130102354156");
}

} // namespace
} // namespace zelto
