#pragma once
// The computing keys of the complex calculator. Each key commits the entry in
// the given form, computes through the four number texts of level 0 and ends
// with the result normalisation; a refusal is returned, never a NaN or an
// infinity, and leaves the stack as the key's rules say. A value beyond the
// range of doubles that no rule foresees (1e300 squared) throws CplxOverflow
// from the middle of the key: the caller restores the state it had before.

#include <cstdint>

#include "core/complex/complex_calc.h"

namespace zelto {

// The 24 function keys, in the order of their key indexes.
enum class CplxFunction {
    sin,
    cos,
    tan,
    cot,
    asin,
    acos,
    atan,
    acot,
    sinh,
    cosh,
    tanh,
    coth,
    asinh,
    acosh,
    atanh,
    acoth,
    sec,
    csc,
    asec,
    acsc,
    sech,
    csch,
    asech,
    acsch,
};

// Two-operand keys: level 1 with level 0, then the stack drops.
CplxError cplx_add(ComplexCalc& c, EntryForm form);
CplxError cplx_subtract(ComplexCalc& c, EntryForm form);
CplxError cplx_multiply(ComplexCalc& c, EntryForm form);
CplxError cplx_divide(ComplexCalc& c, EntryForm form);
CplxError cplx_power(ComplexCalc& c, EntryForm form); // level 1 ^ level 0

// One-operand keys on level 0.
CplxError cplx_reciprocal(ComplexCalc& c, EntryForm form);
CplxError cplx_square(ComplexCalc& c, EntryForm form);
CplxError cplx_square_root(ComplexCalc& c, EntryForm form);
CplxError cplx_exp(ComplexCalc& c, EntryForm form);
CplxError cplx_ln(ComplexCalc& c, EntryForm form);
CplxError cplx_log10(ComplexCalc& c, EntryForm form);

// A function key. The hyperbolic cotangent works through Enter and ÷ in
// cartesian form and leaves form set to cartesian.
CplxError cplx_function(ComplexCalc& c, EntryForm& form, CplxFunction f);

} // namespace zelto
