#pragma once
// The cash-flow register as CSV, for spreadsheets: one movement a line,
// "date;amount", the date as dd/mm/yyyy (mm/dd/yyyy in US order) or a whole
// number of days since the previous movement, "." as the decimal point, UTF-8,
// an optional header line. "," or a tab may stand for ";".

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc/calc_state.h"
#include "core/platform.h"

namespace zelto {

struct CsvError {
    enum class Kind { field_count, date, days, amount, mixed_dates, too_many, empty };
    int line; // counted from 1; for too_many the first line past the register's end;
              // 0 for empty, a text without any movement
    Kind kind;
};

// The movements of a CSV text (at least one), or the first fault found.
std::variant<std::vector<Movement>, CsvError> parse_flows_csv(std::string_view text, bool us_order);

// A description of a fault in the language at language (English unless
// told), naming its line.
std::string describe(const CsvError& error, Language language = Language::english);

// The register's movements as CSV text, with a header line.
std::string write_flows_csv(const CalcState& s);

struct Calc;

// The import command: reads a CSV text into the register, or shows why not in
// a message box and leaves the register exactly as it was.
bool import_flows(Calc& c, std::string_view text);

// Puts parsed movements into the register with the labels of a fresh register;
// or, for an error, shows the refusal (text id `refusal`) and its reason in a
// message box and leaves the register as it was. Returns whether they were taken.
bool take_movements(Calc& c, const std::variant<std::vector<Movement>, CsvError>& parsed,
                    int refusal);

// Replaces the register's movements by these, positioned after the last one.
// The caller has checked there are at most 600.
void load_movements(CalcState& s, const std::vector<Movement>& movements);

} // namespace zelto
