#pragma once
// State of the complex-number calculator: eight stack levels of polar numbers
// (signed modulus, angle in degrees, never reduced) and the four number texts
// of level 0 through which every value passes, rounded to 15 digits.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace zelto {

// The prefix of the memory keys; it stays chosen until the other one is pressed.
enum class CplxMemMode : std::int16_t { none = 0, store = 1, recall = 2 };

// The refusals of the computing keys; overflow of e^x and y^x is reported but
// not recorded.
enum class CplxError : std::int16_t {
    none = 0,
    zero_divisor = 1,
    log_of_zero = 2,
    zero_base = 3,
    function_failure = 15,
    overflow = -1,
};

// Magnitudes below this count as 0: results, commits and the display snap them.
inline constexpr double cplx_snap_threshold = 1e-10;

struct ComplexCalc {
    static constexpr int levels = 8;
    static constexpr int last = 8; // index of the last value

    std::array<double, 9> cplx_modulus{};
    std::array<double, 9> cplx_angle{};
    double deg_to_rad = 0;
    std::string text_modulus;
    std::string text_angle;
    std::string text_real;
    std::string text_imag;
    bool lift_armed = false;   // the next keyed number lifts the stack
    bool entry_edited = false; // an operand field was edited and not yet taken over
    CplxMemMode mem_mode = CplxMemMode::none;
    CplxError error_kind = CplxError::none; // the last refusal
    std::array<std::pair<double, double>, 4> cplx_memories{};
    bool compact_layout = false;
    bool minimized_size = false;
    bool more_functions = false; // the reciprocal keys are shown

    bool operator==(const ComplexCalc&) const = default;
};

// The entry form the operand is keyed in.
enum class EntryForm { polar, cartesian };

// pi / 180, computed the way every converting handler sets deg_to_rad.
double degrees_to_radians();

// A value beyond the range of doubles, met while writing or reading a number
// text: the key that met it stops, and the window restores its state.
class CplxOverflow : public std::overflow_error {
public:
    CplxOverflow() : std::overflow_error("Overflow") {}
};

// Texts as the four text registers hold them: untrimmed keeps the leading blank
// of a non-negative value, trimmed drops it. The value of an empty text is 0.
// Each throws CplxOverflow rather than write or read an infinity.
std::string cplx_text(double v);
std::string cplx_trimmed(double v);
double cplx_value(const std::string& text);

// sqrt(re^2 + im^2), also where the squares alone would overflow.
double cplx_magnitude(double re, double im);

// Levels 1..7 take 0..6; level 7 is lost; clears lift_armed.
void cplx_lift(ComplexCalc& c);
// Levels 1..6 take 2..7; level 7 keeps its value.
void cplx_drop(ComplexCalc& c);
// Levels 0..6 take 1..7, level 7 takes the old level 0.
void cplx_roll_down(ComplexCalc& c);

// Level 0 takes the values of text_modulus and text_angle.
void cplx_publish(ComplexCalc& c);

// A signed modulus and an angle in degrees.
struct PolarPair {
    double modulus;
    double angle;
};

// The cartesian conversion of a commit: the modulus takes the sign of re
// (0 counting as +), the angle lies within -90..90 or is 180 on the negative
// real axis; magnitudes below cplx_snap_threshold become 0. r is deg_to_rad.
PolarPair cplx_polar_of(double re, double im, double r);

// Makes level 0 the number in the texts of the given entry form and rewrites
// the texts of the other form.
void cplx_commit_entry(ComplexCalc& c, EntryForm form);

// The pieces of the common ending of the operations.
void cplx_axis_rule(ComplexCalc& c);
void cplx_sign_rule(ComplexCalc& c);
void cplx_zero_snap(std::string& text, double eps);

// Which texts the result normalisation from polar snaps to 0: the angle, or
// after 1/x every text.
enum class PolarSnap { angle, every_text };

// Result normalisation from level 0's (m, a).
void cplx_normalise_from_polar(ComplexCalc& c, PolarSnap snap);
// Result normalisation from text_real and text_imag.
void cplx_normalise_from_cartesian(ComplexCalc& c, double eps);

// Keys that move the stack without computing.
void cplx_enter(ComplexCalc& c, EntryForm form);
void cplx_exchange(ComplexCalc& c);
void cplx_roll_key(ComplexCalc& c);
void cplx_last_value(ComplexCalc& c);

} // namespace zelto
