#include "core/complex/complex_math.h"

#include <cmath>
#include <string>

namespace zelto {

namespace {

constexpr double function_snap = 1e-7;

// A run-time failure inside a computation (a pole, a branch point, a square
// root of a negative residue): the key stops where it happened.
struct RunFailure {};

double checked(double v) {
    if (std::isnan(v)) throw RunFailure{};
    if (std::isinf(v)) throw CplxOverflow();
    return v;
}

double div(double x, double y) {
    if (y == 0) throw RunFailure{};
    return checked(x / y);
}

double ln(double x) {
    if (x <= 0) throw RunFailure{};
    return std::log(x);
}

double root(double x) {
    if (x < 0) throw RunFailure{};
    return std::sqrt(x);
}

double checked_exp(double x) {
    return checked(std::exp(x));
}

// ch t and sh t of a real t, from the two exponentials.
double cosh_by_exp(double t) {
    return checked((checked_exp(t) + checked_exp(-t)) / 2);
}

double sinh_by_exp(double t) {
    return checked((checked_exp(t) - checked_exp(-t)) / 2);
}

// -1 or 1, 0 counting as positive.
double sign_of(double t) {
    return t < 0 ? -1 : 1;
}

double pi() {
    return 4 * std::atan(1.0);
}

std::string trimmed(double v) {
    return cplx_trimmed(checked(v));
}

std::string part_text(double v) {
    std::string t = trimmed(v);
    return std::fabs(cplx_value(t)) < cplx_snap_threshold ? std::string() : t;
}

void begin(ComplexCalc& c, EntryForm form) {
    c.lift_armed = false;
    cplx_commit_entry(c, form);
}

void set_last_value(ComplexCalc& c) {
    c.cplx_modulus[ComplexCalc::last] = c.cplx_modulus[0];
    c.cplx_angle[ComplexCalc::last] = c.cplx_angle[0];
}

CplxError refuse(ComplexCalc& c, CplxError e) {
    c.error_kind = e;
    return e;
}

// e^x and y^x report an overflow of the exponential without recording it.
CplxError overflow(ComplexCalc& c) {
    c.entry_edited = false;
    return CplxError::overflow;
}

// Whether the result takes the place of two operands.
enum class Stack { stays, drops };
// Whether the next keyed number lifts the result or replaces it.
enum class Lift { armed, not_armed };

void finish(ComplexCalc& c, Stack stack, Lift lift) {
    if (stack == Stack::drops) cplx_drop(c);
    cplx_publish(c);
    c.lift_armed = lift == Lift::armed;
    c.entry_edited = false;
}

void snap_all(ComplexCalc& c, double eps) {
    cplx_zero_snap(c.text_angle, eps);
    cplx_zero_snap(c.text_modulus, eps);
    cplx_zero_snap(c.text_real, eps);
    cplx_zero_snap(c.text_imag, eps);
}

// Whether a part below the threshold is cleared before the angle is taken.
enum class TinyParts { kept, cleared };

// Level 0's polar texts from its cartesian texts: the modulus signed like the
// real part, the angle from the parts or the axis rule, then the sign rule.
void polar_texts_from_cartesian(ComplexCalc& c, TinyParts tiny) {
    const double re = cplx_value(c.text_real), im = cplx_value(c.text_imag);
    c.text_modulus = cplx_trimmed(sign_of(re) * cplx_magnitude(re, im));
    if (tiny == TinyParts::cleared) {
        if (std::fabs(re) < cplx_snap_threshold) c.text_real.clear();
        if (std::fabs(im) < cplx_snap_threshold) c.text_imag.clear();
    }
    const double x = cplx_value(c.text_real), y = cplx_value(c.text_imag);
    if (x == 0 || y == 0)
        cplx_axis_rule(c);
    else
        c.text_angle = cplx_trimmed(std::atan(y / x) / c.deg_to_rad);
    cplx_zero_snap(c.text_angle, cplx_snap_threshold);
    cplx_sign_rule(c);
}

// Level 0's cartesian texts x + iy become e^(x + iy); false, and the texts
// untouched, when e^x is beyond the range of doubles.
bool exponentiate_texts(ComplexCalc& c) {
    const double x = cplx_value(c.text_real), y = cplx_value(c.text_imag);
    const double e = std::exp(x);
    if (!std::isfinite(e)) return false;
    c.text_real = cplx_trimmed(e * std::cos(y));
    c.text_imag = cplx_trimmed(e * std::sin(y));
    return true;
}

CplxError add_or_subtract(ComplexCalc& c, EntryForm form, double sign) {
    begin(c, form);
    set_last_value(c);
    const double r = c.deg_to_rad;
    const double m0 = c.cplx_modulus[0], a0 = c.cplx_angle[0];
    const double m1 = c.cplx_modulus[1], a1 = c.cplx_angle[1];
    c.text_real = cplx_trimmed(m1 * std::cos(a1 * r) + sign * m0 * std::cos(a0 * r));
    c.text_imag = cplx_trimmed(m1 * std::sin(a1 * r) + sign * m0 * std::sin(a0 * r));
    cplx_normalise_from_cartesian(c, cplx_snap_threshold);
    finish(c, Stack::drops, Lift::armed);
    return CplxError::none;
}

// The modulus and angle of level 0 with the sign of the modulus moved into the angle.
void positive_modulus(double& m, double& a) {
    if (m < 0) {
        m = -m;
        a += 180;
    }
}

enum class Base { e, ten };

// ln z = ln |z| + i arg z; log z = ln z / ln 10.
CplxError logarithm(ComplexCalc& c, EntryForm form, Base base) {
    begin(c, form);
    // Log sets the last value's angle only after the zero check.
    c.cplx_modulus[ComplexCalc::last] = c.cplx_modulus[0];
    if (base == Base::e) c.cplx_angle[ComplexCalc::last] = c.cplx_angle[0];
    double m = c.cplx_modulus[0], a = c.cplx_angle[0];
    if (m == 0) return refuse(c, CplxError::log_of_zero);
    if (base == Base::ten) c.cplx_angle[ComplexCalc::last] = c.cplx_angle[0];
    positive_modulus(m, a);
    const double scale = base == Base::ten ? std::log(10.0) : 1;
    c.text_real = cplx_trimmed(std::log(m) / scale);
    c.text_imag = cplx_trimmed(a * c.deg_to_rad / scale);
    cplx_normalise_from_cartesian(c, cplx_snap_threshold);
    finish(c, Stack::stays, Lift::armed);
    return CplxError::none;
}

// --- Function keys -------------------------------------------------------

struct Point {
    double re;
    double im;
};

// For z = p + iq, half the sum and half the difference of |z + 1| and |z - 1|:
// s >= 1 and -1 <= d <= 1 give the parts of the inverse sine and cosine.
struct HalfDistances {
    double sum;
    double difference;
};

HalfDistances half_distances(double p, double q) {
    const double r1 = std::sqrt((p + 1) * (p + 1) + q * q);
    const double r2 = std::sqrt((p - 1) * (p - 1) + q * q);
    return {checked(r1 / 2 + r2 / 2), checked(r1 / 2 - r2 / 2)};
}

// s >= 1 and |d| <= 1 always hold; rounding can still leave 1 - d^2 or
// s^2 - 1 a hair below 0, which is 0, not a square root of a negative number.
double root_of_residue(double x) {
    constexpr double rounding = 1e-12;
    return root(x < 0 && x > -rounding ? 0.0 : x);
}

// asin z = asin d + i sgn(q) ln(s + sqrt(s^2 - 1))
Point arcsine(double p, double q) {
    const auto [s, d] = half_distances(p, q);
    const double c = root_of_residue(1 - d * d);
    const double u = c != 0 ? std::atan(d / c) : sign_of(p) * pi() / 2;
    return {u, sign_of(q) * ln(s + root_of_residue(s * s - 1))};
}

// acos z = acos d - i sgn(q) ln(s + sqrt(s^2 - 1))
Point arccosine(double p, double q) {
    const auto [s, d] = half_distances(p, q);
    const double w = root_of_residue(1 - d * d);
    double u = 0;
    if (w == 0)
        u = d > 0 ? 0 : pi();
    else
        u = std::atan(div(-d, w)) + pi() / 2;
    return {u, -sign_of(q) * ln(s + root_of_residue(s * s - 1))};
}

// atan z = (i/2) ln((i + z) / (i - z)): the real part is
// (s pi - atan((1 + q)/p) - atan((1 - q)/p)) / 2, where s = sgn(p) gives the
// principal branch, the imaginary part ln(|z + i|^2 / |z - i|^2) / 4.
Point arctangent(double p, double q, double s) {
    const double u =
        p == 0 ? 0 : (pi() * s - std::atan(div(1 + q, p)) - std::atan(div(1 - q, p))) / 2;
    const double v = ln(div((1 + q) * (1 + q) + p * p, (1 - q) * (1 - q) + p * p)) / 4;
    return {u, v};
}

// Beyond this magnitude of t, ch t and sh t come too close to the largest
// double for the direct formulas; the quotients that hold them are then
// computed from E = e^-|t| instead, which is exact algebra and cannot overflow.
constexpr double large_argument = 700;

bool is_large(double t) {
    return std::fabs(t) > large_argument;
}

// (sin w + i sh t) / (cos w + ch t), for a large t: tends to sgn(t) i.
Point large_plus_quotient(double w, double t) {
    const double e = std::exp(-std::fabs(t));
    const double d = 1 + 2 * e * std::cos(w) + e * e;
    return {2 * e * std::sin(w) / d, sign_of(t) * (1 - e * e) / d};
}

// (sin w - i sh t) / (ch t - cos w), for a large t: tends to -sgn(t) i.
Point large_minus_quotient(double w, double t) {
    const double e = std::exp(-std::fabs(t));
    const double d = 1 - 2 * e * std::cos(w) + e * e;
    return {2 * e * std::sin(w) / d, -sign_of(t) * (1 - e * e) / d};
}

// sh t with all its digits also near 0, where e^t - e^-t cancels; the
// cotangents, whose poles sit at 0, take it.
double sinh_near_zero(double t) {
    return checked(std::sinh(t));
}

// ch t - cos w without cancellation near 0: 2 (sh^2 (t/2) + sin^2 (w/2)).
double cosh_minus_cos(double t, double w) {
    const double s = sinh_near_zero(t / 2);
    const double n = std::sin(w / 2);
    return checked(2 * (s * s + n * n));
}

// 1 / (level 0): level 0 takes the reciprocal and the texts its parts; the
// parts are returned as their texts read back. scale multiplies the
// reciprocal, for a level 0 that holds a point scaled down (see below).
Point reciprocal_of_level0(ComplexCalc& c, double scale = 1) {
    const double m = c.cplx_modulus[0];
    const double t = c.cplx_angle[0];
    if (m == 0) throw RunFailure{};
    const double mr = checked(scale / m);
    const double tr = std::fabs(t) < cplx_snap_threshold ? 0 : -t;
    c.cplx_modulus[0] = mr;
    c.cplx_angle[0] = tr;
    c.text_modulus = cplx_text(mr);
    c.text_angle = cplx_text(tr);
    c.text_real = part_text(mr * std::cos(tr * c.deg_to_rad));
    c.text_imag = part_text(mr * std::sin(tr * c.deg_to_rad));
    return {cplx_value(c.text_real), cplx_value(c.text_imag)};
}

// The reciprocal of a computed point, which first becomes level 0 as a
// cartesian commit would store it.
Point reciprocal_of(ComplexCalc& c, Point z, double scale = 1) {
    c.text_real = trimmed(z.re);
    c.text_imag = trimmed(z.im);
    cplx_commit_entry(c, EntryForm::cartesian);
    return reciprocal_of_level0(c, scale);
}

// The point (x ch t + i y sh t), or for a large t that point times
// k = 2 e^-|t|, with k for the reciprocal: the angle is the same, and the
// reciprocal k / m of the scaled modulus is the true one.
struct ScaledPoint {
    Point z;
    double k;
};
ScaledPoint cosh_sinh_point(double x, double y, double t) {
    // The commit squares the parts: half the quotients' limit.
    if (!is_large(2 * t)) return {{x * cosh_by_exp(t), y * sinh_by_exp(t)}, 1};
    const double e = std::exp(-2 * std::fabs(t));
    return {{x * (1 + e), y * sign_of(t) * (1 - e)}, 2 * std::exp(-std::fabs(t))};
}

Point reciprocal_of(ComplexCalc& c, const ScaledPoint& p) {
    return reciprocal_of(c, p.z, p.k);
}

// The function keys, of z = a + ib. Those that take a reciprocal leave it in
// level 0.

// sin z = sin a cosh b + i cos a sinh b
Point sine(double a, double b) {
    return {std::sin(a) * cosh_by_exp(b), std::cos(a) * sinh_by_exp(b)};
}

// cos z = cos a cosh b - i sin a sinh b
Point cosine(double a, double b) {
    return {std::cos(a) * cosh_by_exp(b), -std::sin(a) * sinh_by_exp(b)};
}

// tan z = (sin 2a + i sinh 2b) / (cos 2a + cosh 2b)
Point tangent(double a, double b) {
    if (is_large(2 * b)) return large_plus_quotient(2 * a, 2 * b);
    const double d = std::cos(2 * a) + cosh_by_exp(2 * b);
    return {div(std::sin(2 * a), d), div(sinh_by_exp(2 * b), d)};
}

// cot z = (sin 2a - i sinh 2b) / (cosh 2b - cos 2a)
Point cotangent(double a, double b) {
    if (is_large(2 * b)) return large_minus_quotient(2 * a, 2 * b);
    const double d = cosh_minus_cos(2 * b, 2 * a);
    return {div(std::sin(2 * a), d), div(-sinh_near_zero(2 * b), d)};
}

// acot z = pi/2 - atan z; in the fourth quadrant the arctangent's real part
// is taken pi lower.
Point arccotangent(double a, double b) {
    const Point t = arctangent(a, b, b < 0 && a > 0 ? -1 : 1);
    return {pi() / 2 - t.re, -t.im};
}

// sinh z = cos b sinh a + i sin b cosh a
Point hyperbolic_sine(double a, double b) {
    return {std::cos(b) * sinh_by_exp(a), std::sin(b) * cosh_by_exp(a)};
}

// cosh z = cos b cosh a + i sin b sinh a
Point hyperbolic_cosine(double a, double b) {
    return {std::cos(b) * cosh_by_exp(a), std::sin(b) * sinh_by_exp(a)};
}

// tanh z = (sinh 2a + i sin 2b) / (cosh 2a + cos 2b)
Point hyperbolic_tangent(double a, double b) {
    if (is_large(2 * a)) {
        const Point q = large_plus_quotient(2 * b, 2 * a);
        return {q.im, q.re};
    }
    const double d = cosh_by_exp(2 * a) + std::cos(2 * b);
    return {div(sinh_by_exp(2 * a), d), div(std::sin(2 * b), d)};
}

// asinh z = -i asin(iz)
Point area_sine(double a, double b) {
    const Point t = arcsine(-b, a);
    return {t.im, -t.re};
}

// acosh z = i acos z
Point area_cosine(double a, double b) {
    const Point t = arccosine(a, b);
    return {-t.im, t.re};
}

// atanh z = -i atan(iz)
Point area_tangent(double a, double b) {
    const Point t = arctangent(-b, a, 1);
    return {t.im, -t.re};
}

// acoth z = i acot(iz) = i (pi/2 - atan(iz)); on the real axis the real part
// of atan(iz) counts as pi/2.
Point area_cotangent(double a, double b) {
    Point t = arctangent(-b, a, 1);
    if (b == 0) t.re = pi() / 2;
    return {t.im, pi() / 2 - t.re};
}

// sec z = 1 / cos z
Point secant(ComplexCalc& c, double a, double b) {
    return reciprocal_of(c, cosh_sinh_point(std::cos(a), -std::sin(a), b));
}

// csc z = 1 / sin z
Point cosecant(ComplexCalc& c, double a, double b) {
    return reciprocal_of(c, cosh_sinh_point(std::sin(a), std::cos(a), b));
}

// asec z = acos(1/z)
Point arcsecant(ComplexCalc& c) {
    const Point p = reciprocal_of_level0(c);
    return arccosine(p.re, p.im);
}

// acsc z = asin(1/z)
Point arccosecant(ComplexCalc& c) {
    const Point p = reciprocal_of_level0(c);
    return arcsine(p.re, p.im);
}

// sech z = 1 / cosh z
Point hyperbolic_secant(ComplexCalc& c, double a, double b) {
    return reciprocal_of(c, cosh_sinh_point(std::cos(b), std::sin(b), a));
}

// csch z = i / (i sinh z)
Point hyperbolic_cosecant(ComplexCalc& c, double a, double b) {
    const Point p = reciprocal_of(c, cosh_sinh_point(-std::sin(b), std::cos(b), a));
    return {-p.im, p.re};
}

// asech z = i acos(1/z)
Point area_secant(ComplexCalc& c) {
    const Point p = reciprocal_of_level0(c);
    const Point t = arccosine(p.re, p.im);
    return {-t.im, t.re};
}

// acsch z = i asin(1/(iz))
Point area_cosecant(ComplexCalc& c, double a, double b) {
    const Point p = reciprocal_of(c, Point{-b, a});
    const Point t = arcsine(p.re, p.im);
    return {-t.im, t.re};
}

Point compute(ComplexCalc& c, CplxFunction f, double a, double b) {
    switch (f) {
    case CplxFunction::sin: return sine(a, b);
    case CplxFunction::cos: return cosine(a, b);
    case CplxFunction::tan: return tangent(a, b);
    case CplxFunction::cot: return cotangent(a, b);
    case CplxFunction::asin: return arcsine(a, b);
    case CplxFunction::acos: return arccosine(a, b);
    case CplxFunction::atan: return arctangent(a, b, sign_of(a));
    case CplxFunction::acot: return arccotangent(a, b);
    case CplxFunction::sinh: return hyperbolic_sine(a, b);
    case CplxFunction::cosh: return hyperbolic_cosine(a, b);
    case CplxFunction::tanh: return hyperbolic_tangent(a, b);
    case CplxFunction::coth: break; // through the stack, see cplx_function
    case CplxFunction::asinh: return area_sine(a, b);
    case CplxFunction::acosh: return area_cosine(a, b);
    case CplxFunction::atanh: return area_tangent(a, b);
    case CplxFunction::acoth: return area_cotangent(a, b);
    case CplxFunction::sec: return secant(c, a, b);
    case CplxFunction::csc: return cosecant(c, a, b);
    case CplxFunction::asec: return arcsecant(c);
    case CplxFunction::acsc: return arccosecant(c);
    case CplxFunction::sech: return hyperbolic_secant(c, a, b);
    case CplxFunction::csch: return hyperbolic_cosecant(c, a, b);
    case CplxFunction::asech: return area_secant(c);
    case CplxFunction::acsch: return area_cosecant(c, a, b);
    }
    throw RunFailure{};
}

// coth z = sh 2a - i sin 2b over ch 2a - cos 2b, divided on the stack. For a
// large a both are taken times 2 e^-|2a|, which leaves the quotient as it is.
CplxError hyperbolic_cotangent(ComplexCalc& c, EntryForm& form, double a, double b) {
    form = EntryForm::cartesian;
    Point numerator{0, -std::sin(2 * b)};
    double denominator = 0;
    if (is_large(2 * a)) {
        const double e = std::exp(-std::fabs(2 * a));
        numerator = {sign_of(a) * (1 - e * e), -2 * e * std::sin(2 * b)};
        denominator = 1 - 2 * e * std::cos(2 * b) + e * e;
    } else {
        numerator.re = sinh_near_zero(2 * a);
        denominator = cosh_minus_cos(2 * a, 2 * b);
    }
    // Near 0 the commit would take a tiny denominator for 0: divide both by it.
    if (denominator > 0 && denominator < 1e-9) {
        numerator = {div(numerator.re, denominator), div(numerator.im, denominator)};
        denominator = 1;
    }
    c.text_imag = trimmed(numerator.im);
    c.text_real = trimmed(numerator.re);
    cplx_enter(c, form);
    c.text_real = trimmed(denominator);
    c.text_imag.assign(1, '0');
    return cplx_divide(c, form);
}

enum class Exponent { two, half };

CplxError square_or_root(ComplexCalc& c, EntryForm form, Exponent exponent) {
    begin(c, form);
    set_last_value(c);
    double m = c.cplx_modulus[0], a = c.cplx_angle[0];
    positive_modulus(m, a);
    if (exponent == Exponent::half) {
        m = std::pow(m, 0.5);
        a *= 0.5;
    } else {
        m *= m;
        a *= 2;
    }
    if (std::fabs(m) < cplx_snap_threshold) m = 0;
    c.cplx_modulus[0] = m;
    c.cplx_angle[0] = a;
    cplx_normalise_from_polar(c, PolarSnap::angle);
    finish(c, Stack::stays, Lift::armed);
    return CplxError::none;
}

// A member stops where it failed; a level it had already made infinite goes
// back to the committed entry.
CplxError function_refused(ComplexCalc& c, const ComplexCalc& committed) {
    for (std::size_t i = 0; i < c.cplx_modulus.size(); ++i)
        if (!std::isfinite(c.cplx_modulus[i]) || !std::isfinite(c.cplx_angle[i])) c = committed;
    c.entry_edited = false;
    return refuse(c, CplxError::function_failure);
}

} // namespace

CplxError cplx_add(ComplexCalc& c, EntryForm form) {
    return add_or_subtract(c, form, 1);
}

CplxError cplx_subtract(ComplexCalc& c, EntryForm form) {
    return add_or_subtract(c, form, -1);
}

CplxError cplx_multiply(ComplexCalc& c, EntryForm form) {
    begin(c, form);
    set_last_value(c);
    const double r = c.deg_to_rad;
    const double m = c.cplx_modulus[1] * c.cplx_modulus[0];
    const double a = c.cplx_angle[1] + c.cplx_angle[0];
    c.cplx_modulus[0] = m;
    c.cplx_angle[0] = a;
    c.text_real = cplx_trimmed(m * std::cos(a * r));
    c.text_imag = cplx_trimmed(m * std::sin(a * r));
    c.text_modulus = cplx_trimmed(m);
    c.text_angle = cplx_trimmed(a);
    cplx_axis_rule(c);
    snap_all(c, cplx_snap_threshold);
    cplx_sign_rule(c);
    finish(c, Stack::drops, Lift::armed);
    return CplxError::none;
}

CplxError cplx_divide(ComplexCalc& c, EntryForm form) {
    begin(c, form);
    if (c.cplx_modulus[0] == 0) return refuse(c, CplxError::zero_divisor);
    set_last_value(c);
    const double r = c.deg_to_rad;
    const double m = c.cplx_modulus[1] / c.cplx_modulus[0];
    const double a = c.cplx_angle[1] - c.cplx_angle[0];
    c.cplx_modulus[0] = m;
    c.cplx_angle[0] = a;
    c.text_real = part_text(m * std::cos(a * r));
    c.text_imag = part_text(m * std::sin(a * r));
    c.text_modulus = cplx_text(m);
    c.text_angle = cplx_text(a);
    cplx_axis_rule(c);
    snap_all(c, cplx_snap_threshold);
    cplx_sign_rule(c);
    finish(c, Stack::drops, Lift::armed);
    return CplxError::none;
}

CplxError cplx_reciprocal(ComplexCalc& c, EntryForm form) {
    begin(c, form);
    const double m0 = c.cplx_modulus[0];
    const double a0 = c.cplx_angle[0];
    if (m0 == 0) return refuse(c, CplxError::zero_divisor);
    set_last_value(c);
    c.cplx_modulus[0] = 1 / m0;
    c.cplx_angle[0] = std::fabs(a0) < cplx_snap_threshold ? 0 : -a0;
    cplx_normalise_from_polar(c, PolarSnap::every_text);
    finish(c, Stack::stays, Lift::armed);
    return CplxError::none;
}

CplxError cplx_square(ComplexCalc& c, EntryForm form) {
    return square_or_root(c, form, Exponent::two);
}

CplxError cplx_square_root(ComplexCalc& c, EntryForm form) {
    return square_or_root(c, form, Exponent::half);
}

CplxError cplx_ln(ComplexCalc& c, EntryForm form) {
    return logarithm(c, form, Base::e);
}

CplxError cplx_log10(ComplexCalc& c, EntryForm form) {
    return logarithm(c, form, Base::ten);
}

CplxError cplx_exp(ComplexCalc& c, EntryForm form) {
    begin(c, form);
    set_last_value(c);
    if (!exponentiate_texts(c)) return overflow(c);
    cplx_normalise_from_cartesian(c, cplx_snap_threshold);
    finish(c, Stack::stays, Lift::armed);
    return CplxError::none;
}

// y^x = e^(x ln y), each step through level 0's texts.
CplxError cplx_power(ComplexCalc& c, EntryForm form) {
    begin(c, form);
    set_last_value(c);
    if (c.cplx_modulus[1] == 0) return refuse(c, CplxError::zero_base);
    positive_modulus(c.cplx_modulus[1], c.cplx_angle[1]);
    // The base angle is used as stored, as Ln uses it: only the branch differs.
    const double m1 = c.cplx_modulus[1], a1 = c.cplx_angle[1];
    const double r = c.deg_to_rad;

    // Logarithm of the base, to polar.
    c.text_real = cplx_trimmed(std::log(m1));
    c.text_imag = cplx_trimmed(a1 * r);
    polar_texts_from_cartesian(c, TinyParts::kept);
    const double ml = cplx_value(c.text_modulus), al = cplx_value(c.text_angle);

    // Product with the exponent.
    const double m = c.cplx_modulus[0] * ml;
    double a = c.cplx_angle[0] + al;
    c.cplx_modulus[0] = m;
    c.cplx_angle[0] = a;
    c.text_real = cplx_trimmed(m * std::cos(a * r));
    c.text_imag = cplx_trimmed(m * std::sin(a * r));
    if (std::fabs(a) < cplx_snap_threshold) c.cplx_angle[0] = a = 0;
    c.text_modulus = cplx_trimmed(m);
    c.text_angle = cplx_trimmed(a);
    cplx_axis_rule(c);
    cplx_zero_snap(c.text_angle, cplx_snap_threshold);
    cplx_sign_rule(c);

    // Exponential; an overflow leaves the product in level 0 and nothing dropped.
    if (!exponentiate_texts(c)) return overflow(c);

    // Result to polar.
    polar_texts_from_cartesian(c, TinyParts::cleared);
    cplx_zero_snap(c.text_modulus, cplx_snap_threshold);
    cplx_zero_snap(c.text_real, cplx_snap_threshold);
    cplx_zero_snap(c.text_imag, cplx_snap_threshold);
    finish(c, Stack::drops, Lift::armed);
    return CplxError::none;
}

CplxError cplx_function(ComplexCalc& c, EntryForm& form, CplxFunction f) {
    begin(c, form);
    set_last_value(c);
    const ComplexCalc committed = c;
    const double m0 = c.cplx_modulus[0], a0 = c.cplx_angle[0];
    const double a = cplx_value(c.text_real);
    const double b = cplx_value(c.text_imag);
    CplxError result = CplxError::none;
    try {
        if (f == CplxFunction::coth) {
            result = hyperbolic_cotangent(c, form, a, b);
            c.cplx_modulus[ComplexCalc::last] = m0;
            c.cplx_angle[ComplexCalc::last] = a0;
        } else {
            const Point z = compute(c, f, a, b);
            c.text_real = trimmed(z.re);
            c.text_imag = trimmed(z.im);
        }
        cplx_normalise_from_cartesian(c, function_snap);
    } catch (const RunFailure&) {
        return function_refused(c, committed);
    } catch (const CplxOverflow&) {
        return function_refused(c, committed);
    }
    finish(c, Stack::stays, Lift::not_armed);
    return result;
}

} // namespace zelto
