/*
 * Keeps the complex window's operand fields and the calculator's level-0 texts in step. An edit of
 * one of the four main fields goes through cplx_field_edited, which stores the text, lifts the
 * stack once if armed, and sets entry_edited. Leaving that field then takes the text over into
 * ComplexCalc, redraws the stack and clears the flag. Degrees, minutes and seconds are derived
 * from the angle text; when left, they rebuild the angle through the same edit path.
 * cplx_show_operand and cplx_refresh_view work the other way, writing fields from the state
 * without counting as edits.
 */
#include "core/complex/operand_entry.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/complex/field_typing.h"

namespace zelto {

const std::string& field_text(const OperandFields& f, OperandField which) {
    switch (which) {
    case OperandField::vettore: return f.vettore;
    case OperandField::angolo: return f.angolo;
    case OperandField::reale: return f.reale;
    case OperandField::immaginario: return f.immaginario;
    case OperandField::gradi: return f.gradi;
    case OperandField::primi: return f.primi;
    case OperandField::secondi: return f.secondi;
    }
    // Reached only for a value outside the enumerators.
    return f.vettore;
}

std::string& field_text(OperandFields& f, OperandField which) {
    // The non-const overload reuses the const lookup; casting the const away is sound because f
    // itself is not const.
    return const_cast<std::string&>(field_text(std::as_const(f), which));
}

TextSelection cplx_enter_field(const OperandFields& f, OperandField which) {
    return {0, field_text(f, which).size()};
}

void cplx_refresh_dms(const std::string& text_angle, OperandFields& f) {
    // Example: 12.5 gives g 12, frac 0.5, p 30 and s 0; -12.5 gives -13 and 30, because floor
    // rounds down.
    const double a = cplx_value(text_angle);
    const double g = std::floor(a);
    const double frac = a - g;
    const double p = std::floor(frac * 60);
    // Seconds are floored, not rounded, so a fraction stored slightly short of its decimal value
    // can show one second less.
    const double s = std::floor((frac * 60 - p) * 60);
    f.gradi = cplx_trimmed(g);
    f.primi = cplx_trimmed(p);
    f.secondi = cplx_trimmed(s);
}

double regional_value(std::string_view text, const Regional& regional) {
    // Rebuilt with "." as the only separator: grouping dropped, decimal mapped.
    std::string t;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        // Grouping is matched before the decimal, so a separator that is both is dropped as
        // grouping; with grouping "." and decimal ",", "2.180,24" becomes "2180.24".
        if (!regional.grouping.empty() && rest.starts_with(regional.grouping)) {
            i += regional.grouping.size();
        } else if (!regional.decimal.empty() && rest.starts_with(regional.decimal)) {
            t += '.';
            i += regional.decimal.size();
        } else {
            if (text[i] != ' ') t += text[i];
            ++i;
        }
    }
    // from_chars takes no leading "+", so it is removed first.
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    double v = 0;
    const char* end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, v);
    // An empty text, any leftover character, or an infinite result reads as 0.
    if (t.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return 0;
    return v;
}

namespace {

bool is_main_field(OperandField which) {
    return which == OperandField::vettore || which == OperandField::angolo ||
           which == OperandField::reale || which == OperandField::immaginario;
}

// What an edit does besides the lift, which paste leaves out: the field waits
// to be taken over and level 0's labels echo its text.
void mark_edited(ComplexCalc& c, ComplexView& v, OperandField which) {
    // The flag makes the next leave of the field take its text over.
    c.entry_edited = true;
    switch (which) {
    case OperandField::vettore:
    // Modulus and real part echo into level 0's x label, the imaginary part into its y label.
    case OperandField::reale: v.stack.x[0] = field_text(v.fields, which); break;
    case OperandField::immaginario: v.stack.y[0] = v.fields.immaginario; break;
    // The dms fields are rebuilt from c.text_angle, the angle last taken over, not from the field
    // just edited.
    case OperandField::angolo: cplx_refresh_dms(c.text_angle, v.fields); break;
    default: break;
    }
}

void take_over_angle(ComplexCalc& c, ComplexView& v) {
    c.text_angle = cplx_field_reading(OperandField::angolo, v.fields.angolo, v.display.regional);
    c.cplx_angle[0] = cplx_value(c.text_angle);
    cplx_show_stack(c, v.fields.form, v.display, v.stack);
    c.entry_edited = false;
}

} // namespace

void cplx_field_edited(ComplexCalc& c, ComplexView& v, OperandField which, std::string text) {
    // Every field stores its text; only the four main ones go on to lift and mark, so editing
    // minutes alone changes nothing else until the field is left.
    field_text(v.fields, which) = std::move(text);
    if (!is_main_field(which)) return;
    if (c.lift_armed) cplx_lift(c);
    mark_edited(c, v, which);
}

void cplx_field_left(ComplexCalc& c, ComplexView& v, OperandField which) {
    auto& f = v.fields;
    switch (which) {
    case OperandField::vettore:
        // An unedited leave returns before the redraw at the end.
        if (!c.entry_edited) return;
        c.text_modulus = cplx_field_reading(which, f.vettore, v.display.regional);
        c.cplx_modulus[0] = cplx_value(c.text_modulus);
        break;
    case OperandField::angolo:
        // The angle refreshes dms even when unedited and returns early, because take_over_angle
        // already redraws and clears the flag.
        if (c.entry_edited) take_over_angle(c, v);
        cplx_refresh_dms(c.text_angle, f);
        return;
    case OperandField::reale:
    case OperandField::immaginario: {
        if (!c.entry_edited) return;
        const std::string text =
            cplx_field_reading(which, field_text(f, which), v.display.regional);
        if (which == OperandField::reale)
            c.text_real = text;
        else
            c.text_imag = text;
        // A cartesian edit updates the level-0 modulus and angle values, but not text_modulus or
        // text_angle.
        c.deg_to_rad = degrees_to_radians();
        const PolarPair p =
            cplx_polar_of(cplx_value(c.text_real), cplx_value(c.text_imag), c.deg_to_rad);
        c.cplx_modulus[0] = p.modulus;
        c.cplx_angle[0] = p.angle;
        break;
    }
    case OperandField::gradi:
    case OperandField::primi:
    case OperandField::secondi: {
        // Degrees are read with cplx_value, minutes and seconds with regional_value; 12, 30 and 0
        // give 12.5.
        const double a = cplx_value(f.gradi) + regional_value(f.primi, v.display.regional) / 60 +
                         regional_value(f.secondi, v.display.regional) / 3600;
        std::string text = cplx_text(a);
        // Only a changed angle counts as an edit (which may lift) and is taken over at once.
        // Either way dms is rewritten, so minutes "75" with degrees 12 give 13.25, shown as 13, 15
        // and 0.
        if (text != f.angolo) {
            cplx_field_edited(c, v, OperandField::angolo, std::move(text));
            take_over_angle(c, v);
        }
        cplx_refresh_dms(c.text_angle, f);
        return;
    }
    }
    // Reached only by an edited modulus, real or imaginary field.
    cplx_show_stack(c, f.form, v.display, v.stack);
    c.entry_edited = false;
}

void cplx_select_form(ComplexCalc& c, ComplexView& v, EntryForm form) {
    v.fields.form = form;
    // The cartesian stack labels convert angles.
    c.deg_to_rad = degrees_to_radians();
    cplx_show_stack(c, form, v.display, v.stack);
    cplx_focus_entry(v);
    // Switching form drops a pending edit without taking it over.
    c.entry_edited = false;
}

void cplx_show_dms(ComplexView& v, bool ticked) {
    v.fields.dms = ticked;
}

void cplx_clear_entry(ComplexCalc& c, ComplexView& v) {
    // A field whose text does not change raises no edit.
    for (const auto which : {OperandField::reale, OperandField::immaginario, OperandField::vettore,
                             OperandField::angolo})
        if (!field_text(v.fields, which).empty()) cplx_field_edited(c, v, which, {});
    v.fields.ics.clear();
    v.fields.ips.clear();
    v.fields.vet.clear();
    v.fields.ang.clear();
    cplx_focus_entry(v);
}

void cplx_show_operand(const ComplexCalc& c, ComplexView& v) {
    auto& f = v.fields;
    // Each main field and its twin get the same text, formatted from the level-0 value.
    f.vettore = f.vet = cplx_format(cplx_value(c.text_modulus), v.display);
    f.angolo = f.ang = cplx_format(cplx_value(c.text_angle), v.display);
    f.reale = f.ics = cplx_format(cplx_value(c.text_real), v.display);
    f.immaginario = f.ips = cplx_format(cplx_value(c.text_imag), v.display);
    cplx_refresh_dms(c.text_angle, f);
}

void cplx_focus_entry(ComplexView& v) {
    // Polar starts at the modulus, cartesian at the real part.
    v.focus = v.fields.form == EntryForm::polar ? OperandField::vettore : OperandField::reale;
}

void cplx_refresh_view(const ComplexCalc& c, ComplexView& v) {
    cplx_show_operand(c, v);
    cplx_show_stack(c, v.fields.form, v.display, v.stack);
    cplx_focus_entry(v);
}

} // namespace zelto
