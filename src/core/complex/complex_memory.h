#pragma once
// Memories A to D of the complex calculator and the copy and paste keys that
// move the parts of level 0 through the clipboard as plain text. The key sound
// is the caller's.

#include "core/complex/complex_calc.h"
#include "core/complex/operand_entry.h"
#include "core/platform.h"

namespace zelto {

void cplx_mem_prefix(ComplexCalc& c, ComplexView& v, CplxMemMode mode);

// Memory key 0..3 (A..D): store or recall by the prefix; both push the stack.
void cplx_memory_key(ComplexCalc& c, ComplexView& v, int memory);

// The parts of level 0 the copy and paste keys move.
enum class CplxPart { modulus, angle, real, imag };

void cplx_copy(const ComplexCalc& c, ComplexView& v, CplxPart part, Clipboard& clipboard);

// A paste counts as an edit of the field but never lifts; it arms the lift
// even when the clipboard holds no text.
void cplx_paste(ComplexCalc& c, ComplexView& v, CplxPart part, Clipboard& clipboard);

} // namespace zelto
