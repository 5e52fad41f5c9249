#pragma once
// The state file ".95d": the whole calculator in records of 25 bytes, record n
// (from 1) at byte (n - 1) * 25, each value at the start of its record,
// little-endian: 2-byte signed integers, 8-byte IEEE doubles, texts as a 2-byte
// length and at most 23 bytes of Windows-1252, and 8-byte values carried
// unread. The map, in the order of writing and reading:
//
//   1-5 entry flags and entry_state   6 entry_text   7-8 mantissa, exponent
//   9 key_text   10-15 swap_temp, X, Y, T, Z, last_x   16-23 time-value rows
//   (18, 19 reserved)   24-34 memories 0..10   35-47 decimals .. date_invalid
//   (46 reserved)   48-71 date slots   72 date_slot   73 entry_value
//   74 reserved   75 mem_exit_11   76 reserved   77 start_flag_b
//   78-678 flow_amount, 679-1279 flow_date, 1280-1880 flow_days (cells 0..600)
//   1881-1885 register counters and daily_rate   1886-1888 reserved
//   1889-1897 display_texts 0..8   1898 mem_window_open   1899 tvm_ca_row
//   1890 tvm_ca and 1891 us_date_format over the length of texts 1 and 2
//   1915 always_on_top
//
// Files written by earlier versions share records 1890 and 1891 that way, so
// texts 1 and 2 come back with tvm_ca and us_date_format as their lengths.
// Flags are written as 1 when set (always_on_top as -1) and read as set when
// not 0. Pure functions over bytes; the host reads and replaces the file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/calc/calc_state.h"

namespace zelto {

constexpr std::size_t state_record_length = 25;
constexpr int state_record_count = 1915;
// The longest text a record holds after its length.
constexpr std::size_t state_text_limit = state_record_length - 2;

struct StateFileBytes {
    std::vector<std::uint8_t> bytes;
    std::string error; // what did not fit; empty when bytes is the whole file
    bool ok() const { return error.empty(); }
};

// The file for s, every record of the map. Display texts longer than a record
// are cut to its 23 bytes (they only restore captions); any other text that
// long refuses the save and names itself in error.
StateFileBytes write_state_file(const CalcState& s);

// Reads the map into s. The file is read whole into a copy first: s changes
// only when every record was read, and the return is then empty; otherwise it
// says what is wrong and s is as it was. A record past the end of the file,
// or the part of a number past it, reads as zero bytes; a text longer than 23
// bytes or cut short by the end of the file, and a number that is an infinity
// or a NaN, are failures.
std::string read_state_file(std::span<const std::uint8_t> file, CalcState& s);

} // namespace zelto
