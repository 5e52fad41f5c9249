#pragma once
// The register to and from a spreadsheet through the clipboard: tab-separated
// rows in the regional form a spreadsheet of the same locale reads, and rows
// copied from a spreadsheet read back with the checks of the CSV import.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc/calc_state.h"
#include "core/cashflow/flows_csv.h"
#include "core/text/regional.h"

namespace zelto {

// A header row in the register's language, then one row per movement: the
// date in the register's date order (or the day count), a tab, the amount
// with the regional decimal character and no grouping.
std::string register_tsv(const CalcState& s, const Regional& regional);

// Rows from a spreadsheet: fields separated by tabs or by ";" (empty fields
// after the second ignored); dates in the date order given or ISO 8601
// (yyyy-mm-dd), or whole day counts; amounts plain ("1234.5") or regional
// ("1.234,5" in Italian form); a first row that is no movement (its first
// cell no date) and holds a letter is a header, skipped and handed back in
// skipped_header. At most 600 movements; otherwise the first fault, by its
// line.
std::variant<std::vector<Movement>, CsvError>
parse_spreadsheet_rows(std::string_view text, bool us_order, const Regional& regional,
                       std::string* skipped_header = nullptr);

struct Calc;

// The paste command: the rows into the register (with a message box showing
// a header row skipped), or a message box naming the fault and the register
// exactly as it was.
bool paste_rows(Calc& c, std::string_view text);

} // namespace zelto
