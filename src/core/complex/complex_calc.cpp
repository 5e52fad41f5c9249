/*
 * Implements the complex calculator's stack and the number texts of its operand fields. Level 0 of
 * the polar stack and the four texts are kept in step. cplx_commit_entry turns the keyed form into
 * the other form and publishes the text values to level 0. The normalise functions rebuild the
 * texts from a result with the axis, zero-snap and sign rules. Numbers pass to and from texts
 * through cplx_text and cplx_value, which throw CplxOverflow on a non-finite value, so any step
 * can stop a key part-way. The stack keys lift, drop or roll levels 0 to 7, and index 8 holds the
 * last value.
 */
#include "core/complex/complex_calc.h"

#include <cmath>

#include "core/text/number_text.h"

namespace zelto {

double degrees_to_radians() {
    // 4·atan(1) is pi, so the result is pi/180, about 0.0174533.
    return 4 * std::atan(1.0) / 180;
}

std::string cplx_text(double v) {
    if (!std::isfinite(v)) throw CplxOverflow();
    return plain_number_text(v);
}

std::string cplx_trimmed(double v) {
    std::string t = cplx_text(v);
    // Only one leading blank is dropped: the sign place of a non-negative value.
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

double cplx_value(const std::string& text) {
    const double v = value_of_text(text);
    if (!std::isfinite(v)) throw CplxOverflow();
    return v;
}

double cplx_magnitude(double re, double im) {
    const double squares = re * re + im * im;
    // For large parts the squares overflow first. For example, re = 1e200 makes re*re infinite,
    // and hypot then gives a finite 1e200. Ordinary values use the plain formula.
    return std::isfinite(squares) ? std::sqrt(squares) : std::hypot(re, im);
}

void cplx_lift(ComplexCalc& c) {
    // The loop runs from the top down, so each level is copied before it is overwritten. Level 0
    // keeps its value, which level 1 now also holds. Index 8 is never touched.
    for (int i = ComplexCalc::levels - 1; i > 0; --i) {
        c.cplx_modulus[i] = c.cplx_modulus[i - 1];
        c.cplx_angle[i] = c.cplx_angle[i - 1];
    }
    c.lift_armed = false;
}

void cplx_drop(ComplexCalc& c) {
    // Level 0 is left as it is. Level 7 is copied into level 6 and also kept, so the top value
    // appears twice.
    for (int i = 1; i < ComplexCalc::levels - 1; ++i) {
        c.cplx_modulus[i] = c.cplx_modulus[i + 1];
        c.cplx_angle[i] = c.cplx_angle[i + 1];
    }
}

void cplx_roll_down(ComplexCalc& c) {
    const double m = c.cplx_modulus[0];
    const double a = c.cplx_angle[0];
    // Only levels 0 to 7 take part in the roll. The last value at index 8 is not included.
    for (int i = 0; i < ComplexCalc::levels - 1; ++i) {
        c.cplx_modulus[i] = c.cplx_modulus[i + 1];
        c.cplx_angle[i] = c.cplx_angle[i + 1];
    }
    c.cplx_modulus[ComplexCalc::levels - 1] = m;
    c.cplx_angle[ComplexCalc::levels - 1] = a;
}

void cplx_publish(ComplexCalc& c) {
    // Level 0 takes the rounded values the texts hold, not the doubles they were written from.
    c.cplx_modulus[0] = cplx_value(c.text_modulus);
    c.cplx_angle[0] = cplx_value(c.text_angle);
}

PolarPair cplx_polar_of(double re, double im, double r) {
    double a = 0;
    // The modulus takes the sign of re, which keeps the atan angle within -90 to 90. For example,
    // re = -3 and im = 4 give m = -5 and an angle of about -53.13.
    double m = (re < 0 ? -1 : 1) * cplx_magnitude(re, im);
    if (!std::isfinite(m)) throw CplxOverflow();
    // Points on an axis get exact angles. With im = 0 and re ≥ 0, including the origin, the angle
    // stays 0. Only the negative real axis gets a positive modulus with angle 180.
    if (re != 0 && im != 0) {
        a = std::atan(im / re) / r;
    } else if (re == 0 && im > 0) {
        a = 90;
    } else if (re == 0 && im < 0) {
        a = -90;
    } else if (im == 0 && re < 0) {
        a = 180;
        m = std::fabs(re);
    }
    if (std::fabs(m) < cplx_snap_threshold) m = 0;
    if (std::fabs(a) < cplx_snap_threshold) a = 0;
    return {m, a};
}

void cplx_commit_entry(ComplexCalc& c, EntryForm form) {
    c.deg_to_rad = degrees_to_radians();
    const double r = c.deg_to_rad;
    double m = 0, a = 0, re = 0, im = 0;
    if (form == EntryForm::polar) {
        m = cplx_value(c.text_modulus);
        a = cplx_value(c.text_angle);
        // A negative keyed modulus becomes positive and its angle is turned by 180. For example,
        // (-2, 30) becomes (2, 210).
        if (m < 0) {
            m = -m;
            a += 180;
        }
        re = m * std::cos(a * r);
        // re is snapped so that values like cos(90°) ≈ 6e-17 times m become 0. im is not snapped
        // here.
        if (std::fabs(re) < cplx_snap_threshold) re = 0;
        im = m * std::sin(a * r);
    } else {
        re = cplx_value(c.text_real);
        im = cplx_value(c.text_imag);
        const PolarPair p = cplx_polar_of(re, im, r);
        m = p.modulus;
        a = p.angle;
    }
    // All four texts are rewritten from the doubles. The publish step then reads modulus and angle
    // back, so level 0 holds their rounded values.
    c.text_modulus = cplx_text(m);
    c.text_angle = cplx_text(a);
    c.text_real = cplx_text(re);
    c.text_imag = cplx_text(im);
    cplx_publish(c);
}

void cplx_axis_rule(ComplexCalc& c) {
    const double re = cplx_value(c.text_real);
    const double im = cplx_value(c.text_imag);
    // With both parts 0, no case applies and the angle text stays as it was. On the negative real
    // axis the modulus text is made positive to match the angle 180.
    if (re == 0 && im > 0) {
        c.text_angle = "90";
    } else if (re == 0 && im < 0) {
        c.text_angle = "-90";
    } else if (re > 0 && im == 0) {
        c.text_angle = "0";
    } else if (re < 0 && im == 0) {
        c.text_angle = "180";
        c.text_modulus = cplx_trimmed(std::fabs(cplx_value(c.text_modulus)));
    }
}

void cplx_sign_rule(ComplexCalc& c) {
    const double m = cplx_value(c.text_modulus);
    // The angle is not reduced into a range. For example, m = -5 with a = -53.13 becomes 5 with
    // 126.87.
    if (m < 0) {
        c.text_modulus = cplx_text(-m);
        c.text_angle = cplx_text(cplx_value(c.text_angle) + 180);
    }
}

void cplx_zero_snap(std::string& text, double eps) {
    // The snapped text is "0" with no leading blank, unlike the text cplx_text gives for 0.
    if (std::fabs(cplx_value(text)) < eps) text = "0";
}

namespace {

// Trimmed text of v, left empty when v is below the snapping threshold.
std::string part_text(double v) {
    std::string t = cplx_trimmed(v);
    // The rounded value read back from the text is tested, not v itself.
    return std::fabs(cplx_value(t)) < cplx_snap_threshold ? std::string() : t;
}

} // namespace

void cplx_normalise_from_polar(ComplexCalc& c, PolarSnap snap) {
    const double r = c.deg_to_rad;
    // The texts are written from level 0 and read back, so the parts are computed from the rounded
    // modulus and angle.
    c.text_modulus = cplx_text(c.cplx_modulus[0]);
    c.text_angle = cplx_text(c.cplx_angle[0]);
    const double m = cplx_value(c.text_modulus);
    const double a = cplx_value(c.text_angle);
    c.text_real = part_text(m * std::cos(a * r));
    c.text_imag = part_text(m * std::sin(a * r));
    // The axis rule sees tiny parts as 0. For example, with m = 1 and a = 90, cos gives about
    // 6e-17, text_real is left empty and reads as 0, and the angle text becomes exactly "90".
    cplx_axis_rule(c);
    cplx_zero_snap(c.text_angle, cplx_snap_threshold);
    if (snap == PolarSnap::every_text) {
        cplx_zero_snap(c.text_modulus, cplx_snap_threshold);
        cplx_zero_snap(c.text_real, cplx_snap_threshold);
        cplx_zero_snap(c.text_imag, cplx_snap_threshold);
    }
    cplx_sign_rule(c);
}

void cplx_normalise_from_cartesian(ComplexCalc& c, double eps) {
    const double re = cplx_value(c.text_real);
    const double im = cplx_value(c.text_imag);
    // The modulus takes the sign of re here. The sign rule at the end makes it positive and adds
    // 180 to the angle, so a negative re gives an angle between 90 and 270.
    c.text_modulus = cplx_trimmed((re < 0 ? -1 : 1) * cplx_magnitude(re, im));
    if (re == 0 || im == 0)
        cplx_axis_rule(c); // both 0: the committed angle text stays
    else
        c.text_angle = cplx_trimmed(std::atan(im / re) / c.deg_to_rad);
    // All four texts are snapped with the caller's eps, not cplx_snap_threshold.
    cplx_zero_snap(c.text_angle, eps);
    cplx_zero_snap(c.text_modulus, eps);
    cplx_zero_snap(c.text_real, eps);
    cplx_zero_snap(c.text_imag, eps);
    cplx_sign_rule(c);
}

void cplx_enter(ComplexCalc& c, EntryForm form) {
    cplx_commit_entry(c, form);
    // The lift copies the committed level 0 into level 1, and level 0 keeps the same number.
    cplx_lift(c);
    c.entry_edited = false;
}

void cplx_exchange(ComplexCalc& c) {
    c.deg_to_rad = degrees_to_radians();
    // deg_to_rad is set before the parts below use it.
    std::swap(c.cplx_modulus[0], c.cplx_modulus[1]);
    std::swap(c.cplx_angle[0], c.cplx_angle[1]);
    const double m = c.cplx_modulus[0];
    const double a = c.cplx_angle[0];
    c.text_modulus = cplx_text(m);
    c.text_angle = cplx_text(a);
    c.text_real = cplx_text(m * std::cos(a * c.deg_to_rad));
    c.text_imag = cplx_text(m * std::sin(a * c.deg_to_rad));
    // The publish step replaces level 0 with its rounded text values. The unrounded values sit in
    // level 1.
    cplx_publish(c);
    c.lift_armed = true;
    c.entry_edited = false;
}

void cplx_roll_key(ComplexCalc& c) {
    c.deg_to_rad = degrees_to_radians();
    cplx_roll_down(c);
    // No publish: level 0 keeps its unrounded value, so eight rolls restore the stack.
    const double m = c.cplx_modulus[0];
    const double a = c.cplx_angle[0];
    c.text_real = cplx_text(m * std::cos(a * c.deg_to_rad));
    c.text_imag = cplx_text(m * std::sin(a * c.deg_to_rad));
    c.text_modulus = cplx_text(m);
    c.text_angle = cplx_text(a);
    c.lift_armed = true;
    c.entry_edited = false;
}

void cplx_last_value(ComplexCalc& c) {
    cplx_lift(c);
    // The lift never reaches index 8, so the last value is still there to be copied onto level 0.
    c.cplx_modulus[0] = c.cplx_modulus[ComplexCalc::last];
    c.cplx_angle[0] = c.cplx_angle[ComplexCalc::last];
    c.deg_to_rad = degrees_to_radians();
    // Only the angle text is snapped. The publish step then stores the rounded texts in level 0.
    cplx_normalise_from_polar(c, PolarSnap::angle);
    cplx_publish(c);
    c.lift_armed = true;
    c.entry_edited = false;
}

} // namespace zelto
