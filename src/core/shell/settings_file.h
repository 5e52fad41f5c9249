#pragma once
// The settings file "vorbex.dmc": records of 34 bytes, record n (from 1) at
// byte (n - 1) * 34, each value at the start of its record, little-endian.
//
//   record 12  us_date_format       2-byte signed integer
//   record 14  lang_code            2-byte length + at most 32 bytes of Windows-1252
//   record 15  settings_spare_int   2-byte signed integer
//   record 16  sound_mode           2-byte signed integer
//   record 17  display_back_colour  4-byte IEEE float
//   record 18  keypad_back_colour   4-byte IEEE float
//   record 19  display_fore_colour  4-byte IEEE float
//   record 20  settings_spare_long  4 bytes, carried unchanged
//
// Pure functions over the file's bytes; the host reads and replaces the file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/calc/calc_state.h"
#include "core/platform.h"

namespace zelto {

constexpr std::size_t settings_record_length = 34;
// The bytes of records 1 to 20, all the layout has: a reader takes no more.
constexpr std::size_t settings_file_length = 20 * settings_record_length;

// The start-up read of records 12 and 14 to 20 into s. Any byte buffer is
// accepted: bytes past the end of the file read as zero, so an absent record
// gives 0 or an empty text and a record cut short keeps the bytes that are
// there. A text whose length runs past its 32 bytes is an unreadable record:
// lang_code keeps its value. A colour that is no colour (not a number, or out
// of the range of colours) reads as black, the colour it is shown as, so that
// the exit writes back what the user saw.
//
// lang_code takes the stored text even when it is empty or no known code: the
// language switch then keeps the current offset and checks no language item,
// which is how a file that never held a language shows the Italian texts.
// When the file cannot be read at all the host skips this call, so that every
// setting keeps its value.
void read_settings(std::span<const std::uint8_t> file, CalcState& s);

// The file with the one record a menu item changed written from s: record 12,
// 14 or 16. Only the value's bytes change; a file that ends before the record's
// end is first extended with zero bytes. lang_code is cut to 32 bytes.
std::vector<std::uint8_t> write_setting(std::vector<std::uint8_t> file, SettingRecord record,
                                        const CalcState& s);

// The file with the exit records 15 to 20 written from s, in that order.
// Records 12 and 14 are left alone: only their menu items write them.
std::vector<std::uint8_t> write_exit_settings(std::vector<std::uint8_t> file, const CalcState& s);

} // namespace zelto
