#pragma once
// The complex-number window as the core sees it: the calculator, what its
// fields and labels show, its size, its check marks and captions. The Qt window
// forwards every event here and shows the state afterwards; zelto-cli drives
// the same functions.

#include <map>
#include <string>
#include <string_view>

#include "core/calc/calc_state.h"
#include "core/calc/step.h"
#include "core/complex/complex_calc.h"
#include "core/complex/complex_keys.h"
#include "core/complex/complex_math.h"
#include "core/complex/operand_entry.h"
#include "core/platform.h"
#include "core/text/regional.h"

namespace zelto {

// Window heights and the key frame's top, in twips.
namespace cplx_size {
constexpr int designed_height = 6645;
constexpr int full_by_compact_key = 7330;
constexpr int full_by_minimize = 7365;
constexpr int compact_height = 3960;
constexpr int menu_bar_height = 630;
constexpr int designed_frame_top = 3345;
constexpr int full_frame_top = 3360;
constexpr int width = 4965;
} // namespace cplx_size

struct ComplexWindow {
    // Created zeroed with the window's first load; the stack, the last value
    // and the memories outlive closing the window for the rest of the session.
    ComplexCalc calc;
    ComplexView view;
    int height_twips = cplx_size::designed_height;
    int frame_top_twips = cplx_size::designed_frame_top;
    bool on_top_checked = false; // the mark of the menu item primo
    bool loaded = false;         // false again once esci or the close box unloaded it
    // Captions of keys, labels and menu items by object name.
    std::map<std::string, std::string, std::less<>> captions;
};

// The context every command works in: the shared settings of the main
// calculator (display, sound, language, always on top) and the effects.
struct CplxSession {
    CalcState& st;
    ComplexWindow& w;
    Platform fx;
    Regional regional;
    // What the key being pressed did; cplx_press() clears it before each key.
    Step step{};
};

// Load: fields empty, polar form, the sine and cosine columns, the stored size
// flags. Reopening keeps the stack, the last value and the memories.
void cplx_load(CplxSession& s, bool compact_layout, bool minimized_size);

// Each activation: the always-on-top pair, the captions, the focus.
void cplx_activate(CplxSession& s);

// The sound marks and the captions of the current language.
void cplx_apply_language(CplxSession& s);

// Unload: the window is closed; its size flags are what the host stores.
void cplx_unload(CplxSession& s);

// Runs the function the key table gives the command. Refusals and failures
// are reported through the platform; nothing escapes.
// Returns what the key did: a refusal, or a key that ran.
Step cplx_press(CplxSession& s, CplxKey key);

// The field events as the user causes them: entering selects the whole text,
// a user's edit (never a program's change) may lift, leaving takes it over.
TextSelection cplx_on_field_entered(CplxSession& s, OperandField field);
void cplx_on_field_edited(CplxSession& s, OperandField field, std::string text);
void cplx_on_field_left(CplxSession& s, OperandField field);

// A refused key: the error sound whatever the sound mode, then one message
// box with the text of the refusal's kind.
void cplx_report_error(CplxSession& s, CplxError error);

// A value beyond the range of doubles: the error sound, then the overflow
// message box.
void cplx_report_overflow(CplxSession& s);

// Whether a control of the operand area, a copy or paste key or a function
// key is shown in the current form and layout. Every other control is always
// shown.
bool cplx_control_visible(const ComplexWindow& w, std::string_view object_name);

// The shared display settings the window formats with.
CplxDisplaySettings cplx_display_settings(const CalcState& st, const Regional& regional);

} // namespace zelto
