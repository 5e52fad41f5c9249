// Drives the complex-number window with arbitrary keys, field texts and
// clipboard text, and checks that no infinity or NaN ever reaches a level, the
// memories, a number text or a label.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/complex/complex_window.h"
#include "core/text/number_text.h"
#include "scripted/recording_platform.h"

namespace {

using namespace zelto;

// Texts a user might type, the awkward ones first.
constexpr std::array<std::string_view, 16> vocabulary = {
    "1e300", "-1e-300", "1e400", "1e308", "1e-320",           "0",    "-0", "abc", "355",
    "710",   "-4.5",    "1,5",   "90",    "3.14159265358979", "1e-8", "-2"};

bool finite_text(const std::string& text) {
    return std::isfinite(value_of_text(text));
}

bool shown_finite(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

bool finite_state(const ComplexWindow& w) {
    const ComplexCalc& c = w.calc;
    for (std::size_t i = 0; i < c.cplx_modulus.size(); ++i)
        if (!std::isfinite(c.cplx_modulus[i]) || !std::isfinite(c.cplx_angle[i])) return false;
    for (const auto& [m, a] : c.cplx_memories)
        if (!std::isfinite(m) || !std::isfinite(a)) return false;
    for (const auto* t : {&c.text_modulus, &c.text_angle, &c.text_real, &c.text_imag})
        if (!finite_text(*t)) return false;
    // Level 0's labels and the real and imaginary twins may echo a typed or
    // pasted text as it is; the others show numbers.
    for (std::size_t i = 1; i < ComplexCalc::levels; ++i)
        if (!shown_finite(w.view.stack.x[i]) || !shown_finite(w.view.stack.y[i])) return false;
    const auto& f = w.view.fields;
    for (const auto* t : {&f.vet, &f.ang, &f.gradi, &f.primi, &f.secondi})
        if (!shown_finite(*t)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CalcState state;
    ComplexWindow window;
    RecordingPlatform platform;
    CplxSession session{state, window, platform, italian_separators()};
    cplx_load(session, false, false);
    cplx_activate(session);
    const std::size_t keys = cplx_key_table().size();
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0xFF && i + 1 < size) {
            // The rest of the input becomes the clipboard text.
            platform.clipboard =
                std::string(reinterpret_cast<const char*>(data + i + 1), size - i - 1);
            break;
        }
        if (byte >= 0x80) {
            // A field typed over and left: the field from the low bits, the text from the next
            // byte.
            const auto field = static_cast<OperandField>((byte & 0x7F) % 7);
            const std::uint8_t pick = i + 1 < size ? data[++i] : 0;
            cplx_on_field_entered(session, field);
            cplx_on_field_edited(session, field, std::string(vocabulary[pick % vocabulary.size()]));
            cplx_on_field_left(session, field);
        } else {
            const auto key = static_cast<CplxKey>(byte % keys);
            cplx_press(session, key);
            if (!window.loaded) cplx_load(session, false, false);
        }
        if (!finite_state(window)) std::abort();
    }
    for (const CplxKey paste : {CplxKey::paste_modulus, CplxKey::paste_real})
        cplx_press(session, paste);
    if (!finite_state(window)) std::abort();
    return 0;
}
