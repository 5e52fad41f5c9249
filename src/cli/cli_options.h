#pragma once
// Pieces the zelto-cli commands share: the separators of the system locale and
// the two-character value of --separators.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <vector>

#include "core/cashflow/flows_csv.h"
#include "core/cashflow/loan.h"
#include "core/text/regional.h"
#include "fileio/file_fault.h"

namespace zelto::cli {

// The one code point of a UTF-8 text, if it holds exactly one.
std::optional<char32_t> single_code_point(std::string_view text);

// Splits a text of two code points into its two UTF-8 pieces.
std::optional<std::pair<std::string, std::string>> two_characters(std::string_view text);

// The grouping and decimal separators of the system locale.
Regional system_separators();

// The options keys and complex share: --separators GD and --clipboard TEXT.
enum class SharedOption { not_shared, taken, bad };

// Reads args[i] when it is a shared option, moving i past its value; a bad
// value is reported on err. Any other text is left alone.
SharedOption read_shared_option(std::span<const std::string_view> args, std::size_t& i,
                                Regional& regional, std::optional<std::string>& clipboard,
                                std::ostream& err);

// Reads a whole input file, or standard input for "-", of at most 1 MiB (the
// window's import limit). A file must be a regular one; standard input is read
// only that far. On failure, why.
fileio::FileError read_input(std::string_view name, std::string& text);

// The whole text as a finite number, or nothing.
std::optional<double> finite_number(std::string_view text);

// The value of --decimals: one digit, 0 to 9, or nothing.
std::optional<int> decimals_value(std::string_view text);

// Whether text is one of the interface languages --lang takes: the codes of
// the language list (it, en, ...).
bool is_language_code(std::string_view text);

// The codes --lang takes, joined by separator ("it|en|de|es").
std::string language_codes(std::string_view separator);

// The message for a --lang it does not take.
std::string language_refusal();

// The movements of a CSV register read from input ("-" for standard input),
// or nothing after a message on err naming what is wrong.
std::optional<std::vector<Movement>> read_register(std::string_view input, bool us_order,
                                                   std::ostream& err);

// A date as dd/mm/yyyy (mm/dd/yyyy in US order) or yyyy-mm-dd that exists in
// the register's calendar, or nothing.
std::optional<CalendarDay> read_day(std::string_view text, bool us_order);

} // namespace zelto::cli
