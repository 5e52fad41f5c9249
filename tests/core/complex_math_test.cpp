// The complex calculator's keys: the commit of an entry, the stack movements,
// the arithmetic and the functions, each result read as its 15-digit texts.

#include <algorithm>
#include <complex>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "core/complex/complex_math.h"

namespace zelto {
namespace {

using Key = CplxError (*)(ComplexCalc&, EntryForm&);

// Adapts a key that takes its form by value to the Key type, which takes EntryForm&, so arithmetic
// keys and function keys share one case table.
template <CplxError (*Op)(ComplexCalc&, EntryForm)> CplxError op(ComplexCalc& c, EntryForm& form) {
    return Op(c, form);
}

// Binds a CplxFunction into the Key type; cplx_function takes the form by reference and can change
// it, as the coth test shows it turning to cartesian.
template <CplxFunction F> CplxError fn(ComplexCalc& c, EntryForm& form) {
    return cplx_function(c, form, F);
}

// An operand as keyed: modulus and angle in polar form, real and imaginary
// part in cartesian form.
struct Entry {
    EntryForm form;
    const char* first;
    const char* second;
};

constexpr EntryForm polar = EntryForm::polar;
constexpr EntryForm cart = EntryForm::cartesian;

// Writes the keyed texts into the pair that matches the form; the other pair keeps whatever the
// ComplexCalc already held.
void key_in(ComplexCalc& c, const Entry& e) {
    if (e.form == polar) {
        c.text_modulus = e.first;
        c.text_angle = e.second;
    } else {
        c.text_real = e.first;
        c.text_imag = e.second;
    }
}

// Results are compared as cplx_trimmed texts such as "5", ".5" or "2.8284271247462": no leading
// zero and a point for decimals.
std::string text(double v) {
    return cplx_trimmed(v);
}

// Levels 100 to 107, all at angle 0, so drops and lifts show.
ComplexCalc numbered_stack() {
    ComplexCalc c;
    for (int i = 0; i < ComplexCalc::levels; ++i)
        c.cplx_modulus[i] = 100 + i;
    return c;
}

TEST(ComplexCommit, EnterStoresTheEntryInPolarForm) {
    struct Case {
        Entry entry;
        const char* modulus;
        const char* angle;
    };
    // Enter turns the keyed pair into modulus and angle. 3,4 gives 5 at 53.13. -1,1 gives -1.4142
    // at -45 and -3,4 gives -5 at -53.13: a negative modulus with the angle of the opposite point.
    // -3,0 gives 3 at 180 and 0,-2 gives 2 at -90. Polar -2 at 30 becomes 2 at 210, and -400 is
    // kept unreduced.
    const Case cases[] = {
        {{cart, "3", "4"}, "5", "53.130102354156"},
        {{cart, "-1", "1"}, "-1.4142135623731", "-45"},
        {{cart, "-3", "0"}, "3", "180"},
        {{cart, "-3", "4"}, "-5", "-53.130102354156"},
        {{cart, "0", "-2"}, "2", "-90"},
        {{cart, "0", "0"}, "0", "0"},
        {{cart, "1,5", ""}, "1", "0"}, // a comma ends a number, empty reads 0
        {{polar, "-2", "30"}, "2", "210"},
        {{polar, "2", "-400"}, "2", "-400"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.entry.first) + ", " + k.entry.second);
        ComplexCalc c = numbered_stack();
        key_in(c, k.entry);
        cplx_enter(c, k.entry.form);
        // The value lands in levels 0 and 1, the old levels move up one with 107 lost, and
        // lift_armed is cleared.
        for (int level : {0, 1}) {
            EXPECT_EQ(text(c.cplx_modulus[level]), k.modulus);
            EXPECT_EQ(text(c.cplx_angle[level]), k.angle);
        }
        EXPECT_EQ(c.cplx_modulus[2], 101);
        EXPECT_EQ(c.cplx_modulus[7], 106);
        EXPECT_FALSE(c.lift_armed);
    }
}

TEST(ComplexStack, Movements) {
    struct Case {
        const char* name;
        void (*keys)(ComplexCalc&);
        double want[8];
        double want_last;
    };
    // lift copies level 0 up one. drop removes level 1, keeping level 0 and leaving 107 in level 7
    // as well as in level 6. roll down moves level 0 to level 7 and the others down one. exchange
    // swaps levels 0 and 1. last value lifts and puts the last register's 9 at level 0. None of
    // these movements changes the last register.
    const Case cases[] = {
        {"lift loses level 7",
         [](ComplexCalc& c) { cplx_lift(c); },
         {100, 100, 101, 102, 103, 104, 105, 106},
         9},
        {"drop keeps level 7 and level 0",
         [](ComplexCalc& c) { cplx_drop(c); },
         {100, 102, 103, 104, 105, 106, 107, 107},
         9},
        {"roll down",
         [](ComplexCalc& c) { cplx_roll_key(c); },
         {101, 102, 103, 104, 105, 106, 107, 100},
         9},
        {"eight rolls restore",
         [](ComplexCalc& c) {
             for (int i = 0; i < 8; ++i)
                 cplx_roll_key(c);
         },
         {100, 101, 102, 103, 104, 105, 106, 107},
         9},
        {"exchange",
         [](ComplexCalc& c) { cplx_exchange(c); },
         {101, 100, 102, 103, 104, 105, 106, 107},
         9},
        {"last value pushes and keeps",
         [](ComplexCalc& c) { cplx_last_value(c); },
         {9, 100, 101, 102, 103, 104, 105, 106},
         9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ComplexCalc c = numbered_stack();
        // A last value of 9 differs from every level, so both the last-value push and any change
        // to that register show.
        c.cplx_modulus[ComplexCalc::last] = 9;
        k.keys(c);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c.cplx_modulus[i], k.want[i]) << "level " << i;
        EXPECT_EQ(c.cplx_modulus[ComplexCalc::last], k.want_last);
    }
}

// Eight rolls bring level 1 back bit for bit, so rolling moves the stored doubles without rounding
// them to texts.
TEST(ComplexStack, RollKeepsUnroundedLevels) {
    ComplexCalc c;
    c.cplx_modulus[1] = 1.0 / 3;
    c.cplx_angle[1] = 2.0 / 3;
    for (int i = 0; i < 8; ++i)
        cplx_roll_key(c);
    EXPECT_EQ(c.cplx_modulus[1], 1.0 / 3);
    EXPECT_EQ(c.cplx_angle[1], 2.0 / 3);
}

// -1+i is entered as -1.4142 at -45; times 2 it gives -2.8284 at -45, stored as 2.8284 at 135. The
// last value is the x operand 2, and each press pushes it, so two presses leave 2, 2 and the
// product in levels 0 to 2.
TEST(ComplexStack, LastValueBringsBackTheOperand) {
    ComplexCalc c = numbered_stack();
    key_in(c, {cart, "-1", "1"});
    cplx_enter(c, cart);
    key_in(c, {polar, "2", "0"});
    ASSERT_EQ(cplx_multiply(c, polar), CplxError::none);
    cplx_last_value(c);
    cplx_last_value(c);
    EXPECT_EQ(text(c.cplx_modulus[0]), "2");
    EXPECT_EQ(text(c.cplx_modulus[1]), "2");
    EXPECT_EQ(text(c.cplx_modulus[2]), "2.8284271247462");
    EXPECT_EQ(text(c.cplx_angle[2]), "135");
    EXPECT_TRUE(c.lift_armed);
}

// Expected texts; nullptr where the case does not care.
struct Want {
    const char* modulus;
    const char* angle;
    const char* real;
    const char* imag;
};

// Modulus and angle are compared through their trimmed texts; the real and imaginary parts are the
// text_real and text_imag the key wrote back, compared as they stand.
void expect_level0(const ComplexCalc& c, const Want& w) {
    if (w.modulus) {
        EXPECT_EQ(text(c.cplx_modulus[0]), w.modulus);
    }
    if (w.angle) {
        EXPECT_EQ(text(c.cplx_angle[0]), w.angle);
    }
    if (w.real) {
        EXPECT_EQ(c.text_real, w.real);
    }
    if (w.imag) {
        EXPECT_EQ(c.text_imag, w.imag);
    }
}

TEST(ComplexArithmetic, TwoOperandKeys) {
    struct Case {
        const char* name;
        Entry y;
        Entry x;
        Key key;
        CplxError error;
        Want want;
        // Checked only on a refusal: a zero divisor leaves the 9 set up front, while y^x sets the
        // last value to x before refusing a zero base.
        double last = 0; // last value after a refusal
    };
    // Each op instantiation is a plain function, so the keys fit the Key field of a constant
    // table.
    const auto add = op<cplx_add>, sub = op<cplx_subtract>, mul = op<cplx_multiply>,
               dvd = op<cplx_divide>, pow = op<cplx_power>;
    // Examples: 2 at 30 times 3 at 60 is 6 at 90, with real text "0". 3 - 4 is -1, shown as 1 at
    // 180. 1 at 90 plus 1 at -90 is 0 at angle 0, but an exact zero from 1 at 45 minus itself
    // keeps 45. 1 at 0 over 1 at 90 is 1 at -90, with texts "0" and "-1". 2^3 reads
    // 7.99999999999995.
    const Case cases[] = {
        {"product on the axis",
         {polar, "2", "30"},
         {polar, "3", "60"},
         mul,
         CplxError::none,
         {"6", "90", "0", nullptr}},
        {"signed moduli multiply",
         {cart, "-1", "1"},
         {polar, "2", "0"},
         mul,
         CplxError::none,
         {"2.8284271247462", "135", nullptr, nullptr}},
        {"y - x",
         {polar, "3", "0"},
         {polar, "4", "0"},
         sub,
         CplxError::none,
         {"1", "180", nullptr, nullptr}},
        {"sum to zero",
         {polar, "1", "90"},
         {polar, "1", "-90"},
         add,
         CplxError::none,
         {"0", "0", "0", "0"}},
        {"exact zero keeps the angle",
         {polar, "1", "45"},
         {polar, "1", "45"},
         sub,
         CplxError::none,
         {"0", "45", nullptr, nullptr}},
        {"sum in the second quadrant",
         {cart, "-3", "1"},
         {cart, "0", "3"},
         add,
         CplxError::none,
         {"5", "126.869897645844", nullptr, nullptr}},
        {"quotient",
         {polar, "6", "90"},
         {polar, "3", "90"},
         dvd,
         CplxError::none,
         {"2", "0", "2", "0"}},
        {"quotient on the imaginary axis",
         {polar, "1", "0"},
         {polar, "1", "90"},
         dvd,
         CplxError::none,
         {"1", "-90", "0", "-1"}},
        {"zero divisor",
         {polar, "5", "0"},
         {polar, "0", "0"},
         dvd,
         CplxError::zero_divisor,
         {"0", "0", nullptr, nullptr},
         9},
        {"power through 15-digit texts",
         {polar, "2", "0"},
         {polar, "3", "0"},
         pow,
         CplxError::none,
         {"7.99999999999995", "0", nullptr, nullptr}},
        {"power of i",
         {polar, "1", "90"},
         {polar, "2", "0"},
         pow,
         CplxError::none,
         {"1", "180", nullptr, "0"}},
        // ln y = 1e-11 lies below the threshold yet gives the angle of the product.
        {"base next to 1",
         {polar, "1.00000000001", "0"},
         {polar, "-.5", "0"},
         pow,
         CplxError::none,
         {".999999999995", "0", ".999999999995", "0"}},
        // The real part of the exponential is a negative residue, so the sign rule
        // turns the axis angle 90 into 270: the same number 2i.
        {"negative base",
         {cart, "-4", "0"},
         {polar, ".5", "0"},
         pow,
         CplxError::none,
         {"2", "270", "0", "2"}},
        {"zero base",
         {polar, "0", "0"},
         {polar, "3", "0"},
         pow,
         CplxError::zero_base,
         {"3", "0", nullptr, nullptr},
         3}, // y^x sets the last value first
    };
    // The lift followed by Enter leaves y in levels 0 and 1 over 100 to 105; x is then keyed into
    // the texts and the key combines the two.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ComplexCalc c = numbered_stack();
        c.cplx_modulus[ComplexCalc::last] = 9;
        cplx_lift(c); // the first keystroke of y
        key_in(c, k.y);
        cplx_enter(c, k.y.form);
        // Kept to check that a refused key leaves y in level 1.
        const double y_modulus = c.cplx_modulus[0];
        key_in(c, k.x);
        // A copy, because a key may change the form it is given.
        EntryForm form = k.x.form;
        EXPECT_EQ(k.key(c, form), k.error);
        expect_level0(c, k.want);
        if (k.error == CplxError::none) {
            // A successful key drops: y's copy in level 1 is gone, 100 moves down, and level 7
            // stays 105 while also filling level 6.
            EXPECT_EQ(c.cplx_modulus[1], 100);
            EXPECT_EQ(c.cplx_modulus[6], 105);
            EXPECT_EQ(c.cplx_modulus[7], 105);
            EXPECT_TRUE(c.lift_armed);
        } else {
            // A refusal leaves the stack below as it was, with x committed in level 0, the lift
            // disarmed and error_kind recording the refusal.
            EXPECT_EQ(c.cplx_modulus[1], y_modulus);
            EXPECT_EQ(c.cplx_modulus[2], 100);
            EXPECT_EQ(c.cplx_modulus[ComplexCalc::last], k.last);
            EXPECT_FALSE(c.lift_armed);
            EXPECT_EQ(c.error_kind, k.error);
        }
    }
}

// One-operand keys replace level 0 only, so level 1 keeps 101 whatever the result; the lift is
// armed on success and not on a refusal.
TEST(ComplexArithmetic, OneOperandKeys) {
    struct Case {
        const char* name;
        Entry x;
        Key key;
        CplxError error;
        Want want;
        bool lift;
    };
    const auto inv = op<cplx_reciprocal>, sq = op<cplx_square>, sqr = op<cplx_square_root>,
               ex = op<cplx_exp>, ln = op<cplx_ln>, lg = op<cplx_log10>;
    const CplxError ok = CplxError::none;
    // i squared is 1 at 180, with real text "-1" and an empty imaginary text. -1+i, entered as
    // -1.4142 at -45, squares to 2.00000000000001 at -90. The root of 4 halves the keyed angle:
    // 180 becomes 90 and -180 becomes -90. e^1000 overflows and leaves 1000 in level 0. Ln of 1 at
    // 360 gives 2πi, because the angle is not reduced to 0.
    const Case cases[] = {
        {"i squared", {polar, "1", "90"}, sq, ok, {"1", "180", "-1", ""}, true},
        {"-i squared", {polar, "1", "-90"}, sq, ok, {"1", "180", nullptr, nullptr}, true},
        {"square moves the sign first",
         {cart, "-1", "1"},
         sq,
         ok,
         {"2.00000000000001", "-90", nullptr, nullptr},
         true},
        {"root of -4 at 180", {polar, "4", "180"}, sqr, ok, {"2", "90", nullptr, nullptr}, true},
        {"root of -4 at -180", {polar, "4", "-180"}, sqr, ok, {"2", "-90", nullptr, nullptr}, true},
        {"reciprocal of -1", {polar, "1", "180"}, inv, ok, {"1", "180", nullptr, nullptr}, true},
        {"reciprocal of 2i", {cart, "0", "2"}, inv, ok, {".5", "-90", "0", "-.5"}, true},
        {"reciprocal of 0",
         {polar, "0", "30"},
         inv,
         CplxError::zero_divisor,
         {"0", "30", nullptr, nullptr},
         false},
        {"e^(pi i)", {cart, "0", "3.14159265358979"}, ex, ok, {"1", "180", nullptr, nullptr}, true},
        {"e^x overflow",
         {polar, "1000", "0"},
         ex,
         CplxError::overflow,
         {"1000", "0", nullptr, nullptr},
         false},
        {"Ln of -1", {polar, "1", "180"}, ln, ok, {"3.14159265358979", "90", "0", nullptr}, true},
        {"Ln keeps the angle unreduced",
         {polar, "1", "360"},
         ln,
         ok,
         {"6.28318530717959", "90", "0", "6.28318530717959"},
         true},
        {"Ln of 0",
         {polar, "0", "0"},
         ln,
         CplxError::log_of_zero,
         {"0", "0", nullptr, nullptr},
         false},
        {"Log of 10", {polar, "10", "0"}, lg, ok, {"1", "0", nullptr, nullptr}, true},
        {"Log makes the modulus positive",
         {cart, "-1", "1"},
         lg,
         ok,
         {nullptr, nullptr, ".150514997831992", "1.02328226538138"},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ComplexCalc c = numbered_stack();
        key_in(c, k.x);
        EntryForm form = k.x.form;
        EXPECT_EQ(k.key(c, form), k.error);
        expect_level0(c, k.want);
        EXPECT_EQ(c.cplx_modulus[1], 101);
        EXPECT_EQ(c.lift_armed, k.lift);
        // Overflow is left out here, so the test does not require error_kind to record it.
        if (k.error != CplxError::none && k.error != CplxError::overflow) {
            EXPECT_EQ(c.error_kind, k.error);
        }
    }
}

// Function keys also replace level 0 alone, but they leave lift_armed cleared after success and
// refusal alike.
TEST(ComplexFunctions, PointsOnTheAxes) {
    struct Case {
        const char* name;
        Entry x;
        Key key;
        CplxError error;
        Want want;
    };
    const CplxError ok = CplxError::none;
    // sin i is 1.1752i, on the imaginary axis. acos 2 gives 0 - 1.317i and acos -2 gives π -
    // 1.317i. tan at π/2, atan at i and asec 0 are refused. sec 0 gives 1 from either form.
    const Case cases[] = {
        {"sin i",
         {cart, "0", "1"},
         fn<CplxFunction::sin>,
         ok,
         {"1.1752011936438", "90", "0", "1.1752011936438"}},
        {"cos pi",
         {cart, "3.14159265358979", "0"},
         fn<CplxFunction::cos>,
         ok,
         {"1", "180", nullptr, nullptr}},
        {"asin 2",
         {cart, "2", "0"},
         fn<CplxFunction::asin>,
         ok,
         {nullptr, nullptr, "1.5707963267949", "1.31695789692482"}},
        {"acos -2",
         {cart, "-2", "0"},
         fn<CplxFunction::acos>,
         ok,
         {nullptr, nullptr, "3.14159265358979", "-1.31695789692482"}},
        {"acos 2",
         {polar, "2", "0"},
         fn<CplxFunction::acos>,
         ok,
         {nullptr, nullptr, "0", "-1.31695789692482"}},
        {"atan 2i",
         {cart, "0", "2"},
         fn<CplxFunction::atan>,
         ok,
         {".549306144334055", "90", "0", ".549306144334055"}},
        {"atanh 2",
         {cart, "2", "0"},
         fn<CplxFunction::atanh>,
         ok,
         {".549306144334055", "0", ".549306144334055", "0"}},
        {"acoth .5 on the real axis",
         {cart, ".5", "0"},
         fn<CplxFunction::acoth>,
         ok,
         {nullptr, "0", ".549306144334055", "0"}},
        {"acot on the imaginary axis",
         {cart, "0", ".5"},
         fn<CplxFunction::acot>,
         ok,
         {nullptr, nullptr, "1.5707963267949", "-.549306144334055"}},
        {"tan at pi/2",
         {cart, "1.5707963267949", "0"},
         fn<CplxFunction::tan>,
         CplxError::function_failure,
         {"1.5707963267949", "0", nullptr, nullptr}},
        {"atan at i",
         {cart, "0", "1"},
         fn<CplxFunction::atan>,
         CplxError::function_failure,
         {"1", "90", nullptr, nullptr}},
        {"sec 0 polar", {polar, "0", "0"}, fn<CplxFunction::sec>, ok, {"1", "0", nullptr, nullptr}},
        {"sec 0 cartesian",
         {cart, "0", "0"},
         fn<CplxFunction::sec>,
         ok,
         {"1", "0", nullptr, nullptr}},
        {"asec 0 fails",
         {cart, "0", "0"},
         fn<CplxFunction::asec>,
         CplxError::function_failure,
         {"0", "0", nullptr, nullptr}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ComplexCalc c = numbered_stack();
        key_in(c, k.x);
        EntryForm form = k.x.form;
        EXPECT_EQ(k.key(c, form), k.error);
        expect_level0(c, k.want);
        EXPECT_EQ(c.cplx_modulus[1], 101);
        EXPECT_FALSE(c.lift_armed);
        if (k.error != ok) {
            EXPECT_EQ(c.error_kind, CplxError::function_failure);
        }
    }
}

// coth 1 is 1.313. The function turns the form to cartesian and keeps the keyed 1 as the last
// value. Levels 1 to 6 hold 101 to 106, and level 7 ends at 106 with 107 gone.
TEST(ComplexFunctions, HyperbolicCotangentWorksOnTheStack) {
    ComplexCalc c = numbered_stack();
    key_in(c, {polar, "1", "0"});
    EntryForm form = polar;
    EXPECT_EQ(cplx_function(c, form, CplxFunction::coth), CplxError::none);
    EXPECT_EQ(form, cart);
    EXPECT_EQ(text(c.cplx_modulus[0]), "1.31303528549933");
    EXPECT_EQ(text(c.cplx_angle[0]), "0");
    EXPECT_EQ(c.cplx_modulus[ComplexCalc::last], 1);
    const double want[] = {101, 102, 103, 104, 105, 106, 106};
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(c.cplx_modulus[i], want[i - 1]) << "level " << i;
    EXPECT_FALSE(c.lift_armed);
}

TEST(ComplexFunctions, FailingReciprocalLeavesThePointInLevel0) {
    // sec at pi/2: cos is a rounding residue that the commit snaps to 0.
    ComplexCalc c = numbered_stack();
    key_in(c, {cart, "1.5707963267949", "0"});
    EntryForm form = cart;
    EXPECT_EQ(cplx_function(c, form, CplxFunction::sec), CplxError::function_failure);
    // The refusal leaves the snapped 0 in level 0, while the last value keeps the keyed argument.
    EXPECT_EQ(c.cplx_modulus[0], 0);
    EXPECT_EQ(text(c.cplx_modulus[ComplexCalc::last]), "1.5707963267949");
}

// Away from the branch cuts every member agrees with the principal value,
// except where its branch rule says otherwise.
// On the real axis the inverse functions are defined everywhere but at the
// poles of the reciprocal ones: no real argument from -4 to 4 is refused
// because a square root met a rounding residue below 0.
TEST(ComplexFunctions, InverseFunctionsTakeEveryRealArgument) {
    // Six inverse functions are tried at the 81 arguments from -4.0 to 4.0 in steps of 0.1, each
    // keyed as its trimmed text with imaginary part 0.
    for (const CplxFunction f : {CplxFunction::asin, CplxFunction::acos, CplxFunction::acosh,
                                 CplxFunction::asec, CplxFunction::acsc, CplxFunction::asech}) {
        for (int tenth = -40; tenth <= 40; ++tenth) {
            // 0 is skipped for asec, acsc and asech, since it is a pole of the reciprocal
            // functions they invert.
            const bool pole = tenth == 0 && (f == CplxFunction::asec || f == CplxFunction::acsc ||
                                             f == CplxFunction::asech);
            if (pole) continue;
            SCOPED_TRACE(testing::Message() << static_cast<int>(f) << " of " << tenth / 10.0);
            ComplexCalc c;
            c.text_real = text(tenth / 10.0);
            c.text_imag = "0";
            EntryForm form = cart;
            EXPECT_EQ(cplx_function(c, form, f), CplxError::none);
        }
    }
}

TEST(ComplexFunctions, AgreeWithThePrincipalValues) {
    using C = std::complex<double>;
    struct Case {
        CplxFunction f;
        C z;
        C want;
    };
    // z1 lies in the first quadrant, z2 in the third and z3 in the fourth.
    const C z1{.5, .3};
    const C z2{-1.2, -.7};
    const C z3{.5, -.3};
    const C pi_i{0, 3.14159265358979323846};
    // Where a key departs from std::complex's principal value, the expected value says how: acot
    // adds π at z3, acosh is negated at z2 and asech at z1, and atanh subtracts πi at z1.
    const Case cases[] = {
        {CplxFunction::sin, z2, std::sin(z2)},
        {CplxFunction::cos, z2, std::cos(z2)},
        {CplxFunction::tan, z2, std::tan(z2)},
        {CplxFunction::cot, z2, 1. / std::tan(z2)},
        {CplxFunction::asin, z2, std::asin(z2)},
        {CplxFunction::acos, z2, std::acos(z2)},
        {CplxFunction::atan, z2, std::atan(z2)},
        {CplxFunction::acot, z1, std::atan(1. / z1)},
        {CplxFunction::acot, z3, std::atan(1. / z3) + C{3.14159265358979323846, 0}},
        {CplxFunction::sinh, z2, std::sinh(z2)},
        {CplxFunction::cosh, z2, std::cosh(z2)},
        {CplxFunction::tanh, z2, std::tanh(z2)},
        {CplxFunction::coth, z2, 1. / std::tanh(z2)},
        {CplxFunction::asinh, z2, std::asinh(z2)},
        {CplxFunction::acosh, z1, std::acosh(z1)},
        {CplxFunction::acosh, z2, -std::acosh(z2)},
        {CplxFunction::atanh, z2, std::atanh(z2)},
        {CplxFunction::atanh, z1, std::atanh(z1) - pi_i},
        {CplxFunction::acoth, z2, std::atanh(1. / z2)},
        {CplxFunction::sec, z2, 1. / std::cos(z2)},
        {CplxFunction::csc, z2, 1. / std::sin(z2)},
        {CplxFunction::asec, z1, std::acos(1. / z1)},
        {CplxFunction::acsc, z2, std::asin(1. / z2)},
        {CplxFunction::sech, z2, 1. / std::cosh(z2)},
        {CplxFunction::csch, z2, 1. / std::sinh(z2)},
        {CplxFunction::asech, z3, std::acosh(1. / z3)},
        {CplxFunction::asech, z1, -std::acosh(1. / z1)},
        {CplxFunction::acsch, z2, std::asinh(1. / z2)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.f));
        ComplexCalc c;
        c.text_real = text(k.z.real());
        c.text_imag = text(k.z.imag());
        EntryForm form = cart;
        // Asserted so that the texts are not read after a refusal.
        ASSERT_EQ(cplx_function(c, form, k.f), CplxError::none);
        // Results are read back from the texts, so they must agree to 1e-12 after rounding to
        // text.
        EXPECT_NEAR(cplx_value(c.text_real), k.want.real(), 1e-12);
        EXPECT_NEAR(cplx_value(c.text_imag), k.want.imag(), 1e-12);
    }
}

// Each inverse key, whatever branch it picks, gives a number that the forward
// function takes back to the one keyed.
TEST(ComplexFunctions, InverseKeysGiveTheNumberBack) {
    using C = std::complex<double>;
    // Each inverse key is paired with a captureless lambda for its forward function, converted to
    // a plain function pointer.
    const struct {
        CplxFunction inverse;
        C (*forward)(C);
    } inverses[] = {
        {CplxFunction::asin, [](C w) { return std::sin(w); }},
        {CplxFunction::acos, [](C w) { return std::cos(w); }},
        {CplxFunction::atan, [](C w) { return std::tan(w); }},
        {CplxFunction::acot, [](C w) { return 1. / std::tan(w); }},
        {CplxFunction::asinh, [](C w) { return std::sinh(w); }},
        {CplxFunction::acosh, [](C w) { return std::cosh(w); }},
        {CplxFunction::atanh, [](C w) { return std::tanh(w); }},
        {CplxFunction::acoth, [](C w) { return 1. / std::tanh(w); }},
        {CplxFunction::asec, [](C w) { return 1. / std::cos(w); }},
        {CplxFunction::acsc, [](C w) { return 1. / std::sin(w); }},
        {CplxFunction::asech, [](C w) { return 1. / std::cosh(w); }},
        {CplxFunction::acsch, [](C w) { return 1. / std::sinh(w); }},
    };
    for (const auto& k : inverses) {
        // Points in three quadrants and two on the imaginary axis.
        for (const C z : {C(.3, .7), C(-1.5, 2.5), C(1.2, -.8), C(0, .5), C(0, -.5)}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(k.inverse) << " of " << z);
            ComplexCalc c = numbered_stack();
            c.text_real = text(z.real());
            c.text_imag = text(z.imag());
            EntryForm form = cart;
            ASSERT_EQ(cplx_function(c, form, k.inverse), CplxError::none);
            // Level 0 as the window shows it: signed modulus, angle in degrees.
            const double modulus = c.cplx_modulus[0];
            // Degrees to radians, so back is the forward function applied to level 0's value.
            const double angle = c.cplx_angle[0] * std::numbers::pi / 180;
            const C back = k.forward({modulus * std::cos(angle), modulus * std::sin(angle)});
            // The tolerance is 1e-11, made relative to |z| once |z| passes 1.
            EXPECT_LE(std::abs(back - z), 1e-11 * std::max(1.0, std::abs(z)))
                << "gives back " << back;
            // The inverse key leaves level 1 as it was.
            EXPECT_EQ(c.cplx_modulus[1], 101);
        }
    }
}

} // namespace
} // namespace zelto

namespace zelto {
namespace {

// Far from the real axis tan and cot tend to -i or +i, tanh and coth to -1 or
// +1, and the reciprocal functions to 0: the keys give those values instead
// of stopping on an overflowing intermediate.
TEST(ComplexFunctions, LargeArgumentsGiveTheirLimits) {
    using C = std::complex<double>;
    struct Case {
        CplxFunction f;
        C z;
        C want;
    };
    // Each limit is met exactly: the real and imaginary texts read the limit, and level 0's
    // modulus is 1 for the ±i and ±1 limits and 0 for the reciprocal ones.
    const Case cases[] = {
        {CplxFunction::tan, {1, 400}, {0, 1}},  {CplxFunction::tan, {-2, -400}, {0, -1}},
        {CplxFunction::cot, {1, 400}, {0, -1}}, {CplxFunction::cot, {.5, -1000}, {0, 1}},
        {CplxFunction::tanh, {400, 1}, {1, 0}}, {CplxFunction::tanh, {-800, 0}, {-1, 0}},
        {CplxFunction::coth, {400, 1}, {1, 0}}, {CplxFunction::coth, {-1000, 2}, {-1, 0}},
        {CplxFunction::sec, {1, 800}, {0, 0}},  {CplxFunction::csc, {0, -750}, {0, 0}},
        {CplxFunction::sech, {800, 1}, {0, 0}}, {CplxFunction::csch, {-720, 3}, {0, 0}},
        {CplxFunction::tan, {.3, 354}, {0, 1}}, {CplxFunction::tanh, {360, .2}, {1, 0}},
        {CplxFunction::sec, {.3, 705}, {0, 0}}, {CplxFunction::csch, {699, .1}, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(k.f) << " of " << k.z);
        ComplexCalc c = numbered_stack();
        c.text_real = text(k.z.real());
        c.text_imag = text(k.z.imag());
        EntryForm form = cart;
        ASSERT_EQ(cplx_function(c, form, k.f), CplxError::none);
        EXPECT_EQ(cplx_value(c.text_real), k.want.real());
        EXPECT_EQ(cplx_value(c.text_imag), k.want.imag());
        EXPECT_EQ(c.cplx_modulus[0], std::abs(k.want));
        // Level 1 keeps 101, so the limits come without a refusal that would disturb the stack.
        EXPECT_EQ(c.cplx_modulus[1], 101);
    }
}

// Near 0 the denominators of cot and coth are differences of nearly equal
// numbers; the keys keep all their digits there.
TEST(ComplexFunctions, CotangentsNearZeroKeepTheirDigits) {
    using C = std::complex<double>;
    struct Case {
        CplxFunction f;
        C z;
    };
    // Arguments of size 1e-8 to 4e-6 on and off the axes, where cot and coth are close to 1/z and
    // therefore large.
    const Case cases[] = {
        {CplxFunction::cot, {0, 1e-8}},     {CplxFunction::cot, {1e-8, 0}},
        {CplxFunction::cot, {3e-7, -2e-7}}, {CplxFunction::coth, {1e-8, 0}},
        {CplxFunction::coth, {0, -1e-8}},   {CplxFunction::coth, {-4e-6, 1e-6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(k.f) << " of " << k.z);
        ComplexCalc c;
        c.text_real = text(k.z.real());
        c.text_imag = text(k.z.imag());
        EntryForm form = cart;
        ASSERT_EQ(cplx_function(c, form, k.f), CplxError::none);
        const C want = k.f == CplxFunction::cot ? 1. / std::tan(k.z) : 1. / std::tanh(k.z);
        const C got{cplx_value(c.text_real), cplx_value(c.text_imag)};
        // A relative bound of 1e-13, so the result must keep about 13 digits of the reference.
        EXPECT_LE(std::abs(got - want), 1e-13 * std::abs(want)) << got << " for " << want;
    }
}

} // namespace
} // namespace zelto
