#include "core/complex/complex_memory.h"

#include <cmath>

namespace zelto {

void cplx_mem_prefix(ComplexCalc& c, ComplexView& v, CplxMemMode mode) {
    c.mem_mode = mode;
    cplx_focus_entry(v);
}

void cplx_memory_key(ComplexCalc& c, ComplexView& v, int memory) {
    if (memory < 0 || memory > 3) return;
    auto& slot = c.cplx_memories[static_cast<std::size_t>(memory)];
    const CplxMemMode mode = c.mem_mode;
    if (mode == CplxMemMode::store) {
        // Level 0 as it stands: an edited field is taken over only when left.
        cplx_lift(c);
        cplx_show_stack(c, v.fields.form, v.display, v.stack);
        slot = {c.cplx_modulus[0], c.cplx_angle[0]};
    } else if (mode == CplxMemMode::recall) {
        cplx_lift(c);
        const auto [m, a] = slot;
        c.cplx_modulus[0] = m;
        c.cplx_angle[0] = a;
        // Set here too, so a recall before any conversion keeps the number.
        c.deg_to_rad = degrees_to_radians();
        double re = m * std::cos(a * c.deg_to_rad);
        if (std::fabs(re) < cplx_snap_threshold) re = 0;
        const double im = m * std::sin(a * c.deg_to_rad);
        c.text_real = cplx_text(re);
        c.text_imag = cplx_text(im);
        c.text_modulus = cplx_text(m);
        c.text_angle = cplx_text(a);
        cplx_commit_entry(c, v.fields.form);
        cplx_show_operand(c, v);
        cplx_show_stack(c, v.fields.form, v.display, v.stack);
        c.lift_armed = true;
    } else {
        return;
    }
    cplx_focus_entry(v);
    c.entry_edited = false;
}

void cplx_copy(const ComplexCalc& c, ComplexView& v, CplxPart part, Clipboard& clipboard) {
    switch (part) {
    case CplxPart::modulus: clipboard.set_text(cplx_text(c.cplx_modulus[0])); break;
    case CplxPart::angle: clipboard.set_text(cplx_text(c.cplx_angle[0])); break;
    case CplxPart::real: clipboard.set_text(c.text_real); break;
    case CplxPart::imag: clipboard.set_text(c.text_imag); break;
    }
    cplx_focus_entry(v);
}

void cplx_paste(ComplexCalc& c, ComplexView& v, CplxPart part, Clipboard& clipboard) {
    c.lift_armed = false;
    if (const auto clip = clipboard.text()) {
        auto& f = v.fields;
        OperandField field = OperandField::vettore;
        switch (part) {
        case CplxPart::modulus:
            c.cplx_modulus[0] = cplx_value(*clip);
            c.text_modulus = cplx_text(c.cplx_modulus[0]);
            f.vettore = f.vet = c.text_modulus;
            break;
        case CplxPart::angle:
            c.cplx_angle[0] = cplx_value(*clip);
            c.text_angle = cplx_text(c.cplx_angle[0]);
            f.angolo = f.ang = c.text_angle;
            field = OperandField::angolo;
            break;
        // The cartesian parts keep the pasted text as it is, once it is known
        // to be no number beyond range: such a text is the overflow, as above.
        case CplxPart::real:
            cplx_value(*clip);
            c.text_real = f.reale = f.ics = *clip;
            field = OperandField::reale;
            break;
        case CplxPart::imag:
            cplx_value(*clip);
            c.text_imag = f.immaginario = f.ips = *clip;
            field = OperandField::immaginario;
            break;
        }
        // lift_armed is false here, so the edit cannot lift.
        cplx_field_edited(c, v, field, field_text(f, field));
    }
    c.lift_armed = true;
    cplx_focus_entry(v);
}

} // namespace zelto
