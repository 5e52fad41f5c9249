#include "core/complex/complex_keys.h"

#include <array>

namespace zelto {

namespace {

constexpr CplxKeyInfo table[] = {
    {CplxKey::enter, "entra", "entra", "entra"},
    {CplxKey::add, "somma", "+", "+"},
    {CplxKey::subtract, "differenza", "-", "-"},
    {CplxKey::multiply, "moltiplicazione", "x", "x"},
    {CplxKey::divide, "divisione", "/", "/"},
    {CplxKey::reciprocal, "inverso", "1/x", "1/x"},
    {CplxKey::square, "quadrato", "x^2", "x^2"},
    {CplxKey::square_root, "radice", "/\u00afx", "sqrt"},
    {CplxKey::power, "potenza", "y^x", "y^x"},
    {CplxKey::exp, "epot", "e^x", "e^x"},
    {CplxKey::ln, "logNat", "Ln", "Ln"},
    {CplxKey::log10, "log10", "Log", "Log"},
    {CplxKey::swap, "x_y", "x-y", "x-y"},
    {CplxKey::roll_down, "giu", "giu", "giu"},
    {CplxKey::last_value, "ultimo", "ult", "ult"},

    {CplxKey::clear_entry, "display", "can.display", "display"},
    {CplxKey::polar, "Option1", "", "polar"},
    {CplxKey::cartesian, "Option2", "", "cart"},
    {CplxKey::dms, "Check1", "", "dms"},

    {CplxKey::store_prefix, "mem", "Mem", "mem"},
    {CplxKey::recall_prefix, "ric", "Ric", "ric"},
    {CplxKey::memory_a, "mem_a", "A", "A"},
    {CplxKey::memory_b, "mem_b", "B", "B"},
    {CplxKey::memory_c, "mem_c", "C", "C"},
    {CplxKey::memory_d, "mem_d", "D", "D"},
    {CplxKey::copy_modulus, "copia1", "copia", "copia1"},
    {CplxKey::copy_angle, "copia2", "copia", "copia2"},
    {CplxKey::copy_real, "copia3", "copia", "copia3"},
    {CplxKey::copy_imag, "copia4", "copia", "copia4"},
    {CplxKey::paste_modulus, "incolla1", "incolla", "incolla1"},
    {CplxKey::paste_angle, "incolla2", "incolla", "incolla2"},
    {CplxKey::paste_real, "incolla3", "incolla", "incolla3"},
    {CplxKey::paste_imag, "incolla4", "incolla", "incolla4"},

    {function_key(0), "Command1_0", "sen", "sen"},
    {function_key(1), "Command1_1", "cos", "cos"},
    {function_key(2), "Command1_2", "tan", "tan"},
    {function_key(3), "Command1_3", "cot", "cot"},
    {function_key(4), "Command1_4", "aSen", "aSen"},
    {function_key(5), "Command1_5", "aCos", "aCos"},
    {function_key(6), "Command1_6", "aTan", "aTan"},
    {function_key(7), "Command1_7", "aCot", "aCot"},
    {function_key(8), "Command1_8", "hSen", "hSen"},
    {function_key(9), "Command1_9", "hCos", "hCos"},
    {function_key(10), "Command1_10", "hTan", "hTan"},
    {function_key(11), "Command1_11", "hCot", "hCot"},
    {function_key(12), "Command1_12", "ahSe", "ahSe"},
    {function_key(13), "Command1_13", "ahCo", "ahCo"},
    {function_key(14), "Command1_14", "ahtg", "ahtg"},
    {function_key(15), "Command1_15", "ahCt", "ahCt"},
    {function_key(16), "Command1_16", "sec", "sec"},
    {function_key(17), "Command1_17", "csc", "csc"},
    {function_key(18), "Command1_18", "aSec", "aSec"},
    {function_key(19), "Command1_19", "aCsc", "aCsc"},
    {function_key(20), "Command1_20", "hSec", "hSec"},
    {function_key(21), "Command1_21", "hCsc", "hCsc"},
    {function_key(22), "Command1_22", "ahSc", "ahSc"},
    {function_key(23), "Command1_23", "ahCs", "ahCs"},
    {CplxKey::more_functions, "altro", "altre...", "altro"},

    {CplxKey::compact, "piccolo", "&q", "piccolo"},
    {CplxKey::minimize, "ingombro", "In&gombro", "ingombro"},
    {CplxKey::always_on_top, "primo", "&Sempre in primo piano", "primo"},
    {CplxKey::sound_system, "suo", "Suono predefinito di &Windows", "suo"},
    {CplxKey::sound_own, "suo1", "Suono &proprio", "suo1"},
    {CplxKey::sound_off, "suo2", "&Nessun suono", "suo2"},
    {CplxKey::exit, "esci", "esci", "esci"},
};

constexpr bool table_in_order() {
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].key) != i) return false;
    return std::size(table) == static_cast<std::size_t>(CplxKey::exit) + 1;
}
static_assert(table_in_order(), "one row per command, in the order of CplxKey");

} // namespace

std::span<const CplxKeyInfo> cplx_key_table() {
    return table;
}

const CplxKeyInfo& cplx_key_info(CplxKey key) {
    return table[static_cast<std::size_t>(key)];
}

std::optional<CplxKey> cplx_key_by_token(std::string_view token) {
    for (const auto& row : table)
        if (row.token == token) return row.key;
    return std::nullopt;
}

std::optional<CplxKey> cplx_key_by_object_name(std::string_view name) {
    for (const auto& row : table)
        if (row.object_name == name) return row.key;
    return std::nullopt;
}

} // namespace zelto
