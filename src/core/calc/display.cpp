/*
 * Chooses and applies the number pattern for the main display and the companion windows, and
 * builds the captions the display strip shows. display_pattern picks either a fixed pattern with
 * 0..9 decimals or the two-decimal scientific pattern, and format_for_display passes that pattern
 * to format_number. redraw_display shows X through it with main_threshold, while format_companion
 * uses companion_threshold. key_sci flips sci_mode and the eex caption before redrawing, so the
 * display and the recorded step both follow the new mode. shown_caption, plain_caption and
 * pending_mark only read the state.
 */
#include "core/calc/display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/calc/handlers.h"
#include "core/calc/key_entry.h"
#include "core/text/number_format.h"

namespace zelto {

namespace {

// Indexed by the clamped decimal count: entry d has d zeros after the point in each of its
// positive, negative and zero sections.
constexpr std::array<std::string_view, 10> fixed_patterns = {
    "#,##0.;-#,##0.;#,##0.",
    "#,##0.0;-#,##0.0;#,##0.0",
    "#,##0.00;-#,##0.00;#,##0.00",
    "#,##0.000;-#,##0.000;#,##0.000",
    "#,##0.0000;-#,##0.0000;#,##0.0000",
    "#,##0.00000;-#,##0.00000;#,##0.00000",
    "#,##0.000000;-#,##0.000000;#,##0.000000",
    "#,##0.0000000;-#,##0.0000000;#,##0.0000000",
    "#,##0.00000000;-#,##0.00000000;#,##0.00000000",
    "#,##0.000000000;-#,##0.000000000;#,##0.000000000",
};

// Exact decimal literals, so that 0.01 compares with the 0.01 a user keys.
constexpr std::array<double, 10> one_unit = {1,    1e-1, 1e-2, 1e-3, 1e-4,
                                             1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

// Exact table values cover 0..17, which holds threshold - d for both thresholds (17 - 9 = 8 up to
// 17, and 12 - 9 = 3 up to 12); any other exponent falls back to pow.
double power_of_ten(int k) {
    constexpr std::array<double, 18> table = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                              1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    return k >= 0 && k < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(k)]
                                                        : std::pow(10.0, k);
}

// Decimals outside 0..9 are pinned to the nearer end, so every index into fixed_patterns and
// one_unit stays in range.
int clamp_decimals(int d) {
    return std::clamp(d, 0, 9);
}

} // namespace

std::string_view fixed_pattern(int decimals) {
    return fixed_patterns[static_cast<std::size_t>(clamp_decimals(decimals))];
}

// Example with main_threshold 17 and d = 2: the divisor is 1e15, so 123456789012345678 gives q =
// 123 and is shown fixed, while 1e18 gives q = 1000 and is shown scientific.
std::string_view display_pattern(double v, int decimals, bool sci_mode, int threshold) {
    if (sci_mode) return scientific_pattern;
    const int d = clamp_decimals(decimals);
    // The quotient's plain text is shorter than five characters exactly when it
    // lies within -999..999.
    const double q = std::floor(v / power_of_ten(threshold - d));
    // A value at or below one unit of the last decimal place fails the second test, for example
    // 0.005 or 0.01 with d = 2. Among such values, only zero still gets the fixed pattern on the
    // next line.
    if (q >= -999 && q <= 999 && std::fabs(v) > one_unit[static_cast<std::size_t>(d)])
        return fixed_pattern(d);
    if (v == 0) return fixed_pattern(d);
    return scientific_pattern;
}

std::string format_for_display(double v, int decimals, bool sci_mode, int threshold,
                               const Regional& regional) {
    return format_number(v, display_pattern(v, decimals, sci_mode, threshold), regional);
}

std::string format_companion(double v, const CalcState& s, const Regional& regional) {
    return format_for_display(v, s.calc.decimals, s.calc.sci_mode, companion_threshold, regional);
}

// Clearing entry_sci_shown lets the next number keyed start in fixed form, even if the last one
// had switched to scientific.
void redraw_display(Calc& c) {
    auto& s = c.st;
    s.calc.entry.entry_sci_shown = false;
    s.calc.readout.visualizzatore.text = format_for_display(
        s.calc.stack.reg_x, s.calc.decimals, s.calc.sci_mode, main_threshold, c.regional);
}

// The eex caption names the mode the key switches to next: "NOR" while scientific mode is on.
// prefix_cancel first drops a recall prefix that was taken from the start state.
void key_sci(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    prefix_cancel(s);
    if (s.calc.sci_mode) {
        s.calc.sci_mode = false;
        s.calc.readout.eex_caption = "SCI";
    } else {
        s.calc.sci_mode = true;
        s.calc.readout.eex_caption = "NOR";
    }
    redraw_display(c);
    record_step(c, Step{.kind = StepKind::display_mode, .text = s.calc.sci_mode ? "SCI" : "NOR"});
}

std::string_view decimal_key_caption(const CalcState& s) {
    return s.settings.us_date_format ? "." : ",";
}

// The esp and eex captions live in the entry's readout because exponent entry and key_sci rewrite
// them. Every other name is looked up in the language table.
std::string_view shown_caption(const CalcState& s, std::string_view object_name) {
    if (object_name == "esp") return s.calc.readout.esp_caption;
    if (object_name == "eex") return s.calc.readout.eex_caption;
    const auto it = s.display.captions.find(object_name);
    return it == s.display.captions.end() ? std::string_view() : std::string_view(it->second);
}

namespace {

// A key's caption in the current language, without its access-key mark.
std::string plain_caption(const CalcState& s, const char* object_name, const char* built_in) {
    // An empty language caption falls back to the built-in text; then every '&' is removed, not
    // only the first.
    const std::string_view shown = shown_caption(s, object_name);
    std::string text(shown.empty() ? std::string_view(built_in) : shown);
    std::erase(text, '&');
    return text;
}

} // namespace

// Exponent entry takes precedence over any pending prefix. Each memory operation appends its sign
// to the store caption, so store_add shows that caption followed by " +".
std::string pending_mark(const CalcState& s) {
    if (s.calc.entry.exp_entry) return "esp";
    const std::string store = plain_caption(s, "Sto", "Mem");
    switch (s.calc.entry.entry_state) {
    case EntryState::store: return store;
    case EntryState::store_add: return store + " +";
    case EntryState::store_subtract: return store + " -";
    case EntryState::store_multiply: return store + " X";
    case EntryState::store_divide: return store + " /";
    case EntryState::recall: return plain_caption(s, "Rcl", "Ric");
    case EntryState::decimals: return plain_caption(s, "decimali", "dec");
    default: return {};
    }
}

} // namespace zelto
