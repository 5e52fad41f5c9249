#pragma once
// The time-value window's commands: its rows are the time-value rows of the
// state (n, i, PV, PMT, FV and C/A, shown by the memories window) with the
// payments a year and BEGIN/END. Each command is a step: solving puts the
// result in its row and in X, a row takes X or gives its value to X, a row
// takes the text typed in its field.

#include <optional>
#include <string>

#include "core/calc/calc.h"
#include "core/cashflow/time_value.h"
#include "core/text/regional.h"

namespace zelto {

// The solver's inputs as the rows hold them.
TimeValue time_value_of(const TimeValueRows& rows);
// The value a row holds; C/Y is the payments a year while the rows hold none.
double time_value_row(const TimeValueRows& rows, TimeValueRow row);
// The row's short name: "n", "i", "PV", "PMT", "FV", "P/Y", "C/Y".
std::string_view time_value_row_name(TimeValueRow row);

// A number as typed in a field: the regional separators, an exponent allowed;
// a grouping character that groups no thousands is taken for the decimal
// point ("6.5" in Italian is 6,5, "1.000" is 1000). Nothing when the text is
// not a finite number.
std::optional<double> typed_number(std::string_view typed, const Regional& regional);

// A number as a field shows it: up to 12 significant digits with the regional
// decimal separator, no grouping, so that typed_number reads it back.
std::string field_text(double v, const Regional& regional);

void key_time_value_window(Calc& c);
// Solves the row from the other four: the row and X take the result, or the
// refusal says why there is none.
void key_tvm_solve(Calc& c, TimeValueField field);
// The row takes X (a C/Y that is not a whole number from 1 to 32767, or a P/Y
// not above 0, is refused). C/Y follows P/Y until it is set apart from it.
void key_tvm_take_x(Calc& c, TimeValueRow row);
// X takes the row's value, lifting the stack as a recalled number does.
void key_tvm_give_x(Calc& c, TimeValueRow row);
// The row takes the text typed in its field, when it is a number.
void key_tvm_typed(Calc& c, TimeValueRow row);
void key_tvm_begin(Calc& c);
void key_tvm_end(Calc& c);

} // namespace zelto
