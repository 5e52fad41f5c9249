#pragma once
// Every command of the complex-number window: its keys, option buttons, check
// box and menu items. One table row per command gives its widget name, its
// built-in caption, its scripting token and the function it runs.

#include <optional>
#include <span>
#include <string_view>

namespace zelto {

struct CplxSession;

enum class CplxKey {
    // Stack and arithmetic.
    enter,
    add,
    subtract,
    multiply,
    divide,
    reciprocal,
    square,
    square_root,
    power,
    exp,
    ln,
    log10,
    swap,
    roll_down,
    last_value,
    // Entry.
    clear_entry,
    polar,
    cartesian,
    dms,
    // Memories and clipboard.
    store_prefix,
    recall_prefix,
    memory_a,
    memory_b,
    memory_c,
    memory_d,
    copy_modulus,
    copy_angle,
    copy_real,
    copy_imag,
    paste_modulus,
    paste_angle,
    paste_real,
    paste_imag,
    // The 24 function keys, the control array Command1, in index order.
    function_0,
    function_23 = function_0 + 23,
    more_functions,
    // The window.
    compact,
    minimize,
    always_on_top,
    sound_system,
    sound_own,
    sound_off,
    exit,
};

// Function key k (0..23).
constexpr CplxKey function_key(int k) {
    return static_cast<CplxKey>(static_cast<int>(CplxKey::function_0) + k);
}
constexpr std::optional<int> function_index(CplxKey key) {
    const int k = static_cast<int>(key) - static_cast<int>(CplxKey::function_0);
    if (k < 0 || k > 23) return std::nullopt;
    return k;
}

using CplxHandler = void (*)(CplxSession&);

struct CplxKeyInfo {
    CplxKey key;
    std::string_view object_name; // widget or menu item name
    std::string_view caption;     // built-in caption, "&" marking the access key
    std::string_view token;       // name in zelto-cli scripts
    CplxHandler handler;          // runs the command; cplx_press guards it
};

// The whole table, in the order of CplxKey.
std::span<const CplxKeyInfo> cplx_key_table();
const CplxKeyInfo& cplx_key_info(CplxKey key);
std::optional<CplxKey> cplx_key_by_token(std::string_view token);
std::optional<CplxKey> cplx_key_by_object_name(std::string_view name);

} // namespace zelto
