/*
 * Builds the main window's tooltips from three sources: a description chosen by key, the keyboard
 * events bound to that key, and the access key of its current caption. description() picks the
 * text, either one shared digit text or a row of key_texts. An empty description makes key_tooltip
 * return at once, before any binding is looked at. Otherwise each bound event is named by
 * event_name, in the order the bindings list them, and tooltip_text joins them. Cash-flow labels
 * are looked up on their own, by widget name.
 */
#include "core/commands/key_tooltips.h"

#include <utility>
#include <vector>

#include "core/commands/keyboard_map.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "core/text/tooltip_text.h"

namespace zelto {

namespace {

namespace tip = text_id::tip;

struct KeyText {
    Key key;
    int id;
};

// What each key of the window does. The digit keys, the decimal key, "00" and
// "000" share one text naming the key's caption.
constexpr KeyText key_texts[] = {
    {Key::enter, tip::enter},
    {Key::add, tip::add},
    {Key::subtract, tip::subtract},
    {Key::multiply, tip::multiply},
    {Key::divide, tip::divide},
    {Key::percent, tip::percent},
    {Key::percent_total, tip::percent_total},
    {Key::percent_difference, tip::percent_difference},
    {Key::inverse, tip::reciprocal},
    {Key::square_root, tip::square_root},
    {Key::power, tip::power},
    {Key::exponential, tip::exponential},
    {Key::natural_log, tip::natural_log},
    {Key::common_log, tip::common_log},
    {Key::integer_part, tip::integer_part},
    {Key::fractional_part, tip::fractional_part},
    {Key::last_x, tip::last_x},
    {Key::roll_down, tip::roll_down},
    {Key::swap_xy, tip::swap},
    {Key::store, tip::store},
    {Key::recall, tip::recall},
    {Key::clear_x, tip::clear_x},
    {Key::change_sign, tip::change_sign},
    {Key::delete_last, tip::delete_last},
    {Key::decimals, tip::decimals},
    {Key::sci, tip::sci},
    {Key::exponent_entry, tip::exponent_entry},
    {Key::memories_window, tip::memories_window},
    {Key::registers_window, tip::registers_window},
    {Key::copy, tip::copy},
    {Key::paste, tip::paste},
    {Key::date_separator, tip::date_separator},
    {Key::clear_register, tip::clear_register},
    {Key::date_days, tip::date_days},
    {Key::payment, tip::payment},
    {Key::rate, tip::rate},
    {Key::run, tip::run},
    {Key::forward, tip::forward},
    {Key::backward, tip::backward},
    {Key::off, tip::off},
    {Key::print, tip::print},
    {Key::complex, tip::complex},
    {Key::notes, tip::notes},
    {Key::load, tip::load},
    {Key::save, tip::save},
    {Key::compact, tip::fold_main},
};

constexpr std::pair<std::string_view, int> label_texts[] = {
    {"movimento", tip::movement_amount},
    {"fin_data", tip::movement_date},
    {"fin_n", tip::movement_number},
    {"controll", tip::movement_half},
};

// Relies on the declaration order of Key: digit_0 through triple_zero are its first thirteen
// values, so every key up to triple_zero is one typed into the number.
bool is_typed_into_number(Key key) {
    return key <= Key::triple_zero;
}

// Prefers the caption stored under the key's widget name in display.captions, so a caption set for
// the current language wins; when none is stored, the built-in caption of the key table is used.
std::string_view caption_of(const CalcState& s, Key key) {
    const auto& info = key_info(key);
    const auto it = s.display.captions.find(info.object_name);
    return it != s.display.captions.end() ? std::string_view(it->second) : info.caption;
}

// Del, Enter and Space get names in the interface language and Escape is "Esc". Every other
// key-down code is named by its offset from f1: f3 gives 3 - 1 + 1, that is "F3". Only
// KeyCode::other falls through to the typed character.
std::string event_name(const KeyEvent& e, Language language) {
    switch (e.code) {
    case KeyCode::del: return named_key(NamedKey::del, language);
    case KeyCode::enter: return named_key(NamedKey::enter, language);
    case KeyCode::space: return named_key(NamedKey::space, language);
    case KeyCode::escape: return "Esc";
    case KeyCode::other: break;
    default:
        return "F" + std::to_string(static_cast<int>(e.code) - static_cast<int>(KeyCode::f1) + 1);
    }
    // Backspace arrives as character 8 and gets a named label rather than a control character.
    if (e.ch == U'\b') return named_key(NamedKey::backspace, language);
    // Every bound character is ASCII.
    return std::string(1, static_cast<char>(e.ch));
}

// A linear search of key_texts. A key that is not listed there gets the empty string, which
// key_tooltip reads as "no tooltip".
std::string description(const CalcState& s, Key key) {
    if (is_typed_into_number(key))
        return text_with(tip::digit, s.settings.language, caption_of(s, key));
    for (const auto& t : key_texts)
        if (t.key == key) return std::string(text(t.id, s.settings.language));
    return {};
}

} // namespace

std::string key_tooltip(const CalcState& s, Key key, const Regional& regional) {
    return key_tooltip(s, key, keyboard_bindings(s.settings.lang_code, regional));
}

// Bound events come first, in the order the bindings hold them, and the access-key name comes
// last; an empty name from access_key_name adds nothing.
std::string key_tooltip(const CalcState& s, Key key, const KeyBindings& bindings) {
    std::string text = description(s, key);
    if (text.empty()) return text;
    std::vector<std::string> keys;
    if (const auto found = bindings.find(key); found != bindings.end())
        for (const KeyEvent& e : found->second)
            keys.push_back(event_name(e, s.settings.language));
    if (std::string alt = access_key_name(caption_of(s, key)); !alt.empty())
        keys.push_back(std::move(alt));
    return tooltip_text(std::move(text), keys, s.settings.language);
}

// An exact match against the four names of label_texts; any other string, including a difference
// of case, gives the empty string.
std::string cashflow_label_tooltip(std::string_view object_name, Language language) {
    for (const auto& [name, id] : label_texts)
        if (name == object_name) return std::string(text(id, language));
    return {};
}

} // namespace zelto
