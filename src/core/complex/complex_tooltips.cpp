/*
 * Builds the tooltip of each key of the complex window and the labels of its option buttons.
 * description() looks up a key's sentence in a fixed order: function keys by their offset from
 * tip::function_first, then memory keys with their caption filled into one pattern, then copy and
 * paste keys with a part name filled into one of two patterns, then the plain table.
 * cplx_key_tooltip adds the keyboard keys that press the key: the named Enter key for enter, the
 * characters cplx_typed_characters gives, and the Alt letter of the window's current caption. It
 * passes them to tooltip_text.
 */
#include "core/complex/complex_tooltips.h"

#include <utility>
#include <vector>

#include "core/complex/field_typing.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "core/text/tooltip_text.h"

namespace zelto {

namespace {

namespace tip = text_id::tip;

// A key whose tooltip is one whole text, given by its text id.
struct KeyText {
    CplxKey key;
    int id;
};

// What each key does; the function keys follow in index order from
// tip::function_first, and the memory, copy and paste keys name their part.
constexpr KeyText key_texts[] = {
    {CplxKey::enter, tip::enter},
    {CplxKey::add, tip::add},
    {CplxKey::subtract, tip::subtract},
    {CplxKey::multiply, tip::multiply},
    {CplxKey::divide, tip::divide},
    {CplxKey::reciprocal, tip::reciprocal},
    {CplxKey::square, tip::square},
    {CplxKey::square_root, tip::square_root},
    {CplxKey::power, tip::power},
    {CplxKey::exp, tip::exponential},
    {CplxKey::ln, tip::natural_log},
    {CplxKey::log10, tip::common_log},
    {CplxKey::swap, tip::swap},
    {CplxKey::roll_down, tip::complex_roll_down},
    {CplxKey::last_value, tip::last_x},
    {CplxKey::clear_entry, tip::clear_entry},
    {CplxKey::polar, tip::polar_entry},
    {CplxKey::cartesian, tip::cartesian_entry},
    {CplxKey::dms, tip::dms_entry},
    {CplxKey::store_prefix, tip::complex_store},
    {CplxKey::recall_prefix, tip::complex_recall},
    {CplxKey::more_functions, tip::more_functions},
    {CplxKey::compact, tip::complex_compact},
    {CplxKey::exit, tip::complex_exit},
};

// A copy or paste key whose tooltip is a pattern text with the name of a part filled in, so four
// parts share each of the two patterns.
struct PartText {
    CplxKey key;
    int pattern;
    int part;
};

constexpr PartText part_texts[] = {
    {CplxKey::copy_modulus, tip::copy_part, tip::modulus_part},
    {CplxKey::copy_angle, tip::copy_part, tip::angle_part},
    {CplxKey::copy_real, tip::copy_part, tip::real_part},
    {CplxKey::copy_imag, tip::copy_part, tip::imag_part},
    {CplxKey::paste_modulus, tip::paste_part, tip::modulus_part},
    {CplxKey::paste_angle, tip::paste_part, tip::angle_part},
    {CplxKey::paste_real, tip::paste_part, tip::real_part},
    {CplxKey::paste_imag, tip::paste_part, tip::imag_part},
};

std::string description(CplxKey key, Language language) {
    // Function keys are checked first, so they never reach the tables; function index 3, for
    // example, reads the text tip::function_first + 3.
    if (const auto k = function_index(key))
        return std::string(text(tip::function_first + *k, language));
    // This range test needs memory_a to memory_d to be contiguous in CplxKey.
    if (key >= CplxKey::memory_a && key <= CplxKey::memory_d)
        return text_with(tip::complex_memory, language, cplx_key_info(key).caption);
    for (const auto& t : part_texts)
        if (t.key == key) return text_with(t.pattern, language, text(t.part, language));
    for (const auto& t : key_texts)
        if (t.key == key) return std::string(text(t.id, language));
    // Keys found nowhere get an empty description, which cplx_key_tooltip returns unchanged.
    return {};
}

} // namespace

std::string cplx_key_tooltip(const ComplexWindow& w, CplxKey key, Language language) {
    std::string text = description(key, language);
    // Without a description there is no tooltip, so no keyboard keys are gathered.
    if (text.empty()) return text;
    std::vector<std::string> keys;
    // Enter in an operand field presses entra.
    if (key == CplxKey::enter) keys.push_back(named_key(NamedKey::enter, language));
    for (const char32_t ch : cplx_typed_characters(key))
        keys.emplace_back(1, static_cast<char>(ch));
    const auto name = cplx_key_info(key).object_name;
    // The Alt letter comes from the caption the window currently holds, so it follows the language
    // last applied; a name missing from captions adds no entry.
    if (const auto it = w.captions.find(name); it != w.captions.end())
        if (std::string alt = access_key_name(it->second); !alt.empty())
            keys.push_back(std::move(alt));
    return tooltip_text(std::move(text), keys, language);
}

std::string cplx_option_label(CplxKey key, Language language) {
    switch (key) {
    case CplxKey::polar: return std::string(text(tip::polar_label, language));
    case CplxKey::cartesian: return std::string(text(tip::cartesian_label, language));
    case CplxKey::dms: return std::string(text(tip::dms_label, language));
    // Any key other than the two option buttons and the check box has no visible label.
    default: return {};
    }
}

} // namespace zelto
