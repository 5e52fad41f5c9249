/*
 * Maps keyboard input of the main window to commands in two stages. key_for_key_down handles named
 * key codes through a switch. key_for_char handles digits and the comma directly and every other
 * character through the ordered char_bindings table, whose conditions read the entry state, the
 * interface language and whether the keymap window is shown. keyboard_bindings runs every possible
 * event through key_for_event over a fixed set of states, listing for each command the events that
 * can press it.
 */
#include "core/commands/keyboard_map.h"

#include <algorithm>
#include <string>

namespace zelto {

namespace {

bool in_start_state(const CalcState& s) {
    return s.calc.entry.entry_state == EntryState::start;
}
// Uses the declaration order of EntryState: every state declared from number_entry through recall
// counts, so a state inserted between them changes which bindings act in it.
bool in_prefix_states(const CalcState& s) {
    return s.calc.entry.entry_state >= EntryState::number_entry &&
           s.calc.entry.entry_state <= EntryState::recall;
}
bool italian(const CalcState& s) {
    return s.settings.lang_code == "it";
}

using Condition = bool (*)(const CalcState&);

// Capture-free lambdas in the table convert to Condition function pointers, which keeps
// char_bindings constexpr. No character appears twice, so the table's order mainly sets the order
// in which keyboard_bindings lists typed characters.
struct CharBinding {
    char32_t ch;
    Condition when; // nullptr: always
    Key key;
};

// Tested in this order; the first binding whose character and condition match acts.
constexpr CharBinding char_bindings[] = {
    {U'%', nullptr, Key::percent},
    {U'D', nullptr, Key::percent_difference},
    {U't', nullptr, Key::percent_total},
    {U'T', nullptr, Key::percent_total},
    {U'.', nullptr, Key::decimal_point},
    {U'*', nullptr, Key::multiply},
    {U'+', nullptr, Key::add},
    {U'-', nullptr, Key::subtract},
    {U'/', nullptr, Key::divide},
    {U'\b', nullptr, Key::delete_last},
    {U'R', nullptr, Key::recall},
    {U'r', nullptr, Key::recall},
    {U'M', nullptr, Key::store},
    {U'm', nullptr, Key::store},
    {U':',
     [](const CalcState& s) {
         // ':' and 'd' act only in the start state or after a recalled date; in the prefix states
         // 'n' presses date_days instead.
         return s.calc.entry.entry_state == EntryState::recalled_date ||
                s.calc.entry.entry_state == EntryState::start;
     },
     Key::date_separator},
    {U'd',
     [](const CalcState& s) {
         return s.calc.entry.entry_state == EntryState::recalled_date ||
                s.calc.entry.entry_state == EntryState::start;
     },
     Key::date_days},
    {U'v', in_start_state, Key::payment},
    {U'n', in_prefix_states, Key::date_days},
    {U'i', nullptr, Key::rate},
    {U'I', nullptr, Key::rate},
    {U'a', in_prefix_states, Key::payment},
    {U'p', [](const CalcState& s) { return in_start_state(s) && s.settings.lang_code == "en"; },
     Key::payment},
    {U'f', in_prefix_states, Key::rate},
    {U'A', [](const CalcState& s) { return s.calc.entry.entry_state == EntryState::number_entry; },
     Key::run},
    {U'P', [](const CalcState& s) { return s.calc.entry.entry_state == EntryState::number_entry; },
     Key::run},
    {U'S', nullptr, Key::change_sign},
    {U's', nullptr, Key::change_sign},
    {U'U', nullptr, Key::last_x},
    {U'G', nullptr, Key::roll_down},
    {U'x', nullptr, Key::swap_xy},
    {U'b', [](const CalcState& s) { return !italian(s); }, Key::square_root},
    {U'w', [](const CalcState& s) { return !italian(s); }, Key::roll_down},
    {U'l', [](const CalcState& s) { return !italian(s); }, Key::last_x},
    {U'e', [](const CalcState& s) { return s.settings.lang_code == "de"; }, Key::payment},
    {U'k', [](const CalcState& s) { return in_start_state(s) && s.settings.lang_code == "de"; },
     Key::square_root},
    {U'q', nullptr, Key::fold_main},
    {U'Q', [](const CalcState& s) { return s.windows.keymap_shown; }, Key::fold_keymap},
};

} // namespace

// A code with no case here, such as f9, and a conditional case whose condition fails both give
// nullopt. key_for_event then tries the event's character.
std::optional<Key> key_for_key_down(KeyCode code, const CalcState& s) {
    switch (code) {
    case KeyCode::del: return Key::clear_x;
    case KeyCode::enter:
    case KeyCode::space: return Key::enter;
    case KeyCode::escape: return Key::roll_down;
    case KeyCode::f1: return Key::help;
    case KeyCode::f2: return Key::save;
    case KeyCode::f3: return Key::load;
    case KeyCode::f4: return Key::registers_window;
    case KeyCode::f5: return Key::memories_window;
    case KeyCode::f6:
        if (in_start_state(s)) return Key::common_log;
        break;
    case KeyCode::f7: return Key::plan_window;
    case KeyCode::f8:
        // F8 prints in the start state, or during number entry only while tvm.tvm_ca_row is 0; in
        // every other state it presses nothing.
        if (in_start_state(s) ||
            (s.calc.entry.entry_state == EntryState::number_entry && s.calc.tvm.tvm_ca_row == 0))
            return Key::print;
        break;
    case KeyCode::f11: return Key::time_value_window;
    case KeyCode::home:
        if (in_start_state(s)) return Key::browse_first;
        break;
    case KeyCode::end:
        if (in_start_state(s)) return Key::browse_last;
        break;
    case KeyCode::page_up:
        if (in_start_state(s)) return Key::browse_forward_page;
        break;
    case KeyCode::page_down:
        if (in_start_state(s)) return Key::browse_back_page;
        break;
    default: break;
    }
    return std::nullopt;
}

// Digits map by arithmetic: '7' gives digit_key(7), which is Key::digit_7. ',' is tested before
// the table and is the decimal key in every state. The regional parameter is unnamed, so the
// result depends only on ch and s.
std::optional<Key> key_for_char(char32_t ch, const CalcState& s, const Regional& /*regional*/) {
    if (ch >= U'0' && ch <= U'9') return digit_key(static_cast<int>(ch - U'0'));
    if (ch == U',') return Key::decimal_point;
    for (const auto& binding : char_bindings)
        if (binding.ch == ch && (binding.when == nullptr || binding.when(s))) return binding.key;
    return std::nullopt;
}

std::optional<Key> key_for_event(const KeyEvent& event, const CalcState& s,
                                 const Regional& regional) {
    if (auto key = key_for_key_down(event.code, s)) return key;
    if (event.ch != 0) return key_for_char(event.ch, s, regional);
    return std::nullopt;
}

KeyBindings keyboard_bindings(std::string_view lang_code, const Regional& regional) {
    constexpr EntryState states[] = {EntryState::number_entry,   EntryState::store,
                                     EntryState::store_add,      EntryState::store_subtract,
                                     EntryState::store_multiply, EntryState::store_divide,
                                     EntryState::recall,         EntryState::decimals,
                                     EntryState::recalled_date,  EntryState::stored_number_entry,
                                     EntryState::start,          EntryState::rate_recall};
    // Only entry_state, keymap_shown and lang_code are varied. A condition that reads any other
    // field, such as tvm.tvm_ca_row for F8, is seen only as it behaves with the default value a
    // fresh CalcState gives that field.
    CalcState probe;
    probe.settings.lang_code = std::string(lang_code);
    KeyBindings bindings;
    // Each event once under every key it presses in some state.
    const auto bind = [&](const KeyEvent& event) {
        for (const EntryState state : states)
            for (const bool keymap_shown : {false, true}) {
                probe.calc.entry.entry_state = state;
                probe.windows.keymap_shown = keymap_shown;
                const auto key = key_for_event(event, probe, regional);
                if (!key) continue;
                auto& events = bindings[*key];
                // A key's vector grows only while one event is being bound. Comparing with its
                // last element is therefore enough to stop an event that presses the key in
                // several states from being listed twice.
                if (events.empty() || events.back() != event) events.push_back(event);
            }
    };
    // Every KeyCode before other, with no character, so the key-down events come first in each
    // key's list.
    for (int c = 0; c < static_cast<int>(KeyCode::other); ++c)
        bind(KeyEvent{static_cast<KeyCode>(c), 0});
    // Digits and the comma come first, then each table character in table order, skipping any
    // already listed; this is the order the tooltips list typed characters in.
    std::vector<char32_t> typed = {U'0', U'1', U'2', U'3', U'4', U'5',
                                   U'6', U'7', U'8', U'9', U','};
    for (const auto& binding : char_bindings)
        if (std::find(typed.begin(), typed.end(), binding.ch) == typed.end())
            typed.push_back(binding.ch);
    for (const char32_t ch : typed)
        bind(KeyEvent{KeyCode::other, ch});
    return bindings;
}

std::vector<KeyEvent> keyboard_events_for(Key key, std::string_view lang_code,
                                          const Regional& regional) {
    // Builds the bindings of every key and moves out the one asked for; a caller that needs many
    // keys does less work by calling keyboard_bindings once.
    auto bindings = keyboard_bindings(lang_code, regional);
    const auto found = bindings.find(key);
    return found == bindings.end() ? std::vector<KeyEvent>{} : std::move(found->second);
}

} // namespace zelto
