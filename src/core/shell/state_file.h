#pragma once
// The state file ".95d": the whole calculator in records of 25 bytes, record n
// (from 1) at byte (n - 1) * 25, each value at the start of its record,
// little-endian: 2-byte signed integers, 8-byte IEEE doubles, texts as a 2-byte
// length and at most 23 bytes of Windows-1252, and 8-byte values carried
// unread. Which field each record holds is the record map, state_file_map.h.
//
// Records 1890 and 1891 hold the lengths of display texts 1 and 2 and, written
// over them, tvm_ca and us_date_format. Files written by earlier versions share
// the records that way, so texts 1 and 2 come back with tvm_ca and
// us_date_format as their lengths; a tvm_ca above 23, more than a text
// holds, gives text 1 empty.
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
