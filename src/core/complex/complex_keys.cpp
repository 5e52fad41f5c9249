/*
 * Binds each command of the complex window to one table row and answers lookups on that table. The
 * templates turn commands that take a memory, part or function argument into plain CplxHandler
 * functions, one instantiation per row. The constexpr table lists the rows in CplxKey order, a
 * compile-time check proves that order, and the lookups either index the table by key or scan it
 * for a token or a widget name.
 */
#include "core/complex/complex_keys.h"

#include <array>

#include "core/complex/complex_commands.h"

namespace zelto {

namespace {

// Fixes the memory index at compile time so that the row can hold a pointer of type CplxHandler;
// memory<2> is the row of key C.
template <int M> void memory(CplxSession& s) {
    cplx_key_memory(s, M);
}

// The same wrapping for the part argument: copy and paste each get four instantiations, one per
// CplxPart.
template <CplxPart P> void copy(CplxSession& s) {
    cplx_key_copy(s, P);
}

template <CplxPart P> void paste(CplxSession& s) {
    cplx_key_paste(s, P);
}

// One instantiation per CplxFunction, bound to function_key(0) through function_key(23).
template <CplxFunction F> void function(CplxSession& s) {
    cplx_key_function(s, F);
}

// Row i must describe the CplxKey whose value is i, because cplx_key_info indexes by key. Captions
// may repeat, as the four copy rows share one, and three rows have an empty caption; only tokens
// and object names are searched.
constexpr CplxKeyInfo table[] = {
    {CplxKey::enter, "entra", "entra", "entra", cplx_key_enter},
    {CplxKey::add, "somma", "+", "+", cplx_key_add},
    {CplxKey::subtract, "differenza", "-", "-", cplx_key_subtract},
    {CplxKey::multiply, "moltiplicazione", "x", "x", cplx_key_multiply},
    {CplxKey::divide, "divisione", "/", "/", cplx_key_divide},
    {CplxKey::reciprocal, "inverso", "1/x", "1/x", cplx_key_reciprocal},
    {CplxKey::square, "quadrato", "x^2", "x^2", cplx_key_square},
    {CplxKey::square_root, "radice", "/\u00afx", "sqrt", cplx_key_square_root},
    {CplxKey::power, "potenza", "y^x", "y^x", cplx_key_power},
    {CplxKey::exp, "epot", "e^x", "e^x", cplx_key_exp},
    {CplxKey::ln, "logNat", "Ln", "Ln", cplx_key_ln},
    {CplxKey::log10, "log10", "Log", "Log", cplx_key_log10},
    {CplxKey::swap, "x_y", "x-y", "x-y", cplx_key_swap},
    {CplxKey::roll_down, "giu", "giu", "giu", cplx_key_roll_down},
    {CplxKey::last_value, "ultimo", "ult", "ult", cplx_key_last_value},

    {CplxKey::clear_entry, "display", "can.display", "display", cplx_key_clear_entry},
    {CplxKey::polar, "Option1", "", "polar", cplx_key_polar},
    {CplxKey::cartesian, "Option2", "", "cart", cplx_key_cartesian},
    {CplxKey::dms, "Check1", "", "dms", cplx_key_dms},

    {CplxKey::store_prefix, "mem", "Mem", "mem", cplx_key_store_prefix},
    {CplxKey::recall_prefix, "ric", "Ric", "ric", cplx_key_recall_prefix},
    {CplxKey::memory_a, "mem_a", "A", "A", memory<0>},
    {CplxKey::memory_b, "mem_b", "B", "B", memory<1>},
    {CplxKey::memory_c, "mem_c", "C", "C", memory<2>},
    {CplxKey::memory_d, "mem_d", "D", "D", memory<3>},
    {CplxKey::copy_modulus, "copia1", "copia", "copia1", copy<CplxPart::modulus>},
    {CplxKey::copy_angle, "copia2", "copia", "copia2", copy<CplxPart::angle>},
    {CplxKey::copy_real, "copia3", "copia", "copia3", copy<CplxPart::real>},
    {CplxKey::copy_imag, "copia4", "copia", "copia4", copy<CplxPart::imag>},
    {CplxKey::paste_modulus, "incolla1", "incolla", "incolla1", paste<CplxPart::modulus>},
    {CplxKey::paste_angle, "incolla2", "incolla", "incolla2", paste<CplxPart::angle>},
    {CplxKey::paste_real, "incolla3", "incolla", "incolla3", paste<CplxPart::real>},
    {CplxKey::paste_imag, "incolla4", "incolla", "incolla4", paste<CplxPart::imag>},

    {function_key(0), "Command1_0", "sen", "sen", function<CplxFunction::sin>},
    {function_key(1), "Command1_1", "cos", "cos", function<CplxFunction::cos>},
    {function_key(2), "Command1_2", "tan", "tan", function<CplxFunction::tan>},
    {function_key(3), "Command1_3", "cot", "cot", function<CplxFunction::cot>},
    {function_key(4), "Command1_4", "aSen", "aSen", function<CplxFunction::asin>},
    {function_key(5), "Command1_5", "aCos", "aCos", function<CplxFunction::acos>},
    {function_key(6), "Command1_6", "aTan", "aTan", function<CplxFunction::atan>},
    {function_key(7), "Command1_7", "aCot", "aCot", function<CplxFunction::acot>},
    {function_key(8), "Command1_8", "hSen", "hSen", function<CplxFunction::sinh>},
    {function_key(9), "Command1_9", "hCos", "hCos", function<CplxFunction::cosh>},
    {function_key(10), "Command1_10", "hTan", "hTan", function<CplxFunction::tanh>},
    {function_key(11), "Command1_11", "hCot", "hCot", function<CplxFunction::coth>},
    {function_key(12), "Command1_12", "ahSe", "ahSe", function<CplxFunction::asinh>},
    {function_key(13), "Command1_13", "ahCo", "ahCo", function<CplxFunction::acosh>},
    {function_key(14), "Command1_14", "ahtg", "ahtg", function<CplxFunction::atanh>},
    {function_key(15), "Command1_15", "ahCt", "ahCt", function<CplxFunction::acoth>},
    {function_key(16), "Command1_16", "sec", "sec", function<CplxFunction::sec>},
    {function_key(17), "Command1_17", "csc", "csc", function<CplxFunction::csc>},
    {function_key(18), "Command1_18", "aSec", "aSec", function<CplxFunction::asec>},
    {function_key(19), "Command1_19", "aCsc", "aCsc", function<CplxFunction::acsc>},
    {function_key(20), "Command1_20", "hSec", "hSec", function<CplxFunction::sech>},
    {function_key(21), "Command1_21", "hCsc", "hCsc", function<CplxFunction::csch>},
    {function_key(22), "Command1_22", "ahSc", "ahSc", function<CplxFunction::asech>},
    {function_key(23), "Command1_23", "ahCs", "ahCs", function<CplxFunction::acsch>},
    {CplxKey::more_functions, "altro", "altre...", "altro", cplx_key_more_functions},

    {CplxKey::compact, "piccolo", "&q", "piccolo", cplx_key_compact},
    {CplxKey::minimize, "ingombro", "In&gombro", "ingombro", cplx_menu_minimize},
    {CplxKey::always_on_top, "primo", "&Sempre in primo piano", "primo", cplx_menu_always_on_top},
    {CplxKey::sound_system, "suo", "Suono predefinito di &Windows", "suo", cplx_menu_sound_system},
    {CplxKey::sound_own, "suo1", "Suono &proprio", "suo1", cplx_menu_sound_own},
    {CplxKey::sound_off, "suo2", "&Nessun suono", "suo2", cplx_menu_sound_off},
    {CplxKey::exit, "esci", "esci", "esci", cplx_key_exit},
};

// Fails the build unless each row's key equals its index, no handler is null, and the row count is
// exit + 1, which is 65 here. Inserting a row before memory_a would move it to index 22 against
// its value 21 and stop compilation.
constexpr bool table_in_order() {
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].key) != i || table[i].handler == nullptr)
            return false;
    return std::size(table) == static_cast<std::size_t>(CplxKey::exit) + 1;
}
static_assert(table_in_order(),
              "one row per command, in the order of CplxKey, each with its function");

} // namespace

// The span covers the whole namespace-scope array, which has static storage, so it stays valid for
// the life of the program.
std::span<const CplxKeyInfo> cplx_key_table() {
    return table;
}

// Indexes directly with no bounds check: key must be one of the CplxKey values, and the
// static_assert guarantees that the row found belongs to that key.
const CplxKeyInfo& cplx_key_info(CplxKey key) {
    return table[static_cast<std::size_t>(key)];
}

// Linear scan with an exact, case-sensitive comparison; the first matching row wins, and an
// unknown token gives nullopt.
std::optional<CplxKey> cplx_key_by_token(std::string_view token) {
    for (const auto& row : table)
        if (row.token == token) return row.key;
    return std::nullopt;
}

// The same scan over object names, so a widget name such as Command1_5 maps back to
// function_key(5).
std::optional<CplxKey> cplx_key_by_object_name(std::string_view name) {
    for (const auto& row : table)
        if (row.object_name == name) return row.key;
    return std::nullopt;
}

} // namespace zelto
