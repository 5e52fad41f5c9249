/*
 * Reads the start-up settings from the fixed-record file into CalcState and writes them back, one
 * value at the start of each record. Readers go through bytes_at, which reads zeros past the end
 * of the file, so a buffer of any length is accepted. Writers go through put, which grows the file
 * to the record's end and overwrites only the value's bytes. A text is stored as a little-endian
 * length followed by Windows-1252 bytes, converted from and to the UTF-8 lang_code.
 */
#include "core/shell/settings_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "core/text/code_page.h"

namespace zelto {

namespace {

constexpr int date_record = 12;
constexpr int language_record = 14;
constexpr int spare_int_record = 15;
constexpr int sound_record = 16;
constexpr int display_back_record = 17;
constexpr int keypad_back_record = 18;
constexpr int display_fore_record = 19;
constexpr int spare_long_record = 20;

// A record holds the two length bytes plus at most this many text bytes.
constexpr std::size_t max_text_bytes = settings_record_length - 2;

std::size_t start_of(int record) {
    // Records count from 1: record 14 starts at 13 * 34 = 442.
    return static_cast<std::size_t>(record - 1) * settings_record_length;
}

// The n bytes at `at`, zero where the file ends first.
template <std::size_t N>
std::array<std::uint8_t, N> bytes_at(std::span<const std::uint8_t> file, std::size_t at) {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N && at + i < file.size(); ++i)
        out[i] = file[at + i];
    return out;
}

std::uint16_t read_u16(std::span<const std::uint8_t> file, std::size_t at) {
    const auto b = bytes_at<2>(file, at);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

Int16 read_int16(std::span<const std::uint8_t> file, int record) {
    return static_cast<Int16>(read_u16(file, start_of(record)));
}

float read_float(std::span<const std::uint8_t> file, int record) {
    const auto b = bytes_at<4>(file, start_of(record));
    // b[3] is widened to 32 bits before the shift by 24, since shifting a byte of 0x80 or more
    // into the sign bit of an int would overflow.
    return std::bit_cast<float>(
        static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24));
}

// The text of a record, or nothing when its length runs past the record: such
// a record cannot be read.
std::optional<std::string> read_text(std::span<const std::uint8_t> file, int record) {
    const std::size_t length = read_u16(file, start_of(record));
    if (length > max_text_bytes) return std::nullopt;
    const std::size_t first = start_of(record) + 2;
    // present counts the text bytes the file really has, so a record cut short yields only those:
    // with record 14's text at 444 and a 450-byte file, a stored length of 10 gives 6 bytes.
    const std::size_t present = file.size() > first ? file.size() - first : 0;
    const auto text = file.subspan(std::min(first, file.size()), std::min(length, present));
    return from_windows_1252({reinterpret_cast<const char*>(text.data()), text.size()});
}

// Writes value at the start of the record, extending the file to the record's
// end with zero bytes when it is shorter.
void put(std::vector<std::uint8_t>& file, int record, std::span<const std::uint8_t> value) {
    const std::size_t at = start_of(record);
    // The file only grows here. Callers pass 2 or 4 bytes, or a text record of at most 34, so the
    // copy stays inside the record.
    if (file.size() < at + settings_record_length) file.resize(at + settings_record_length, 0);
    std::copy(value.begin(), value.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

std::array<std::uint8_t, 2> le16(std::uint16_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}

void put_int16(std::vector<std::uint8_t>& file, int record, Int16 v) {
    put(file, record, le16(static_cast<std::uint16_t>(v)));
}

void put_float(std::vector<std::uint8_t>& file, int record, float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const std::array<std::uint8_t, 4> bytes = {
        static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    put(file, record, bytes);
}

void put_text(std::vector<std::uint8_t>& file, int record, std::string_view utf8) {
    std::string text = to_windows_1252(utf8);
    // Longer texts would run into the next record.
    if (text.size() > max_text_bytes) text.resize(max_text_bytes);
    std::vector<std::uint8_t> value;
    const auto length = le16(static_cast<std::uint16_t>(text.size()));
    value.insert(value.end(), length.begin(), length.end());
    value.insert(value.end(), text.begin(), text.end());
    put(file, record, value);
}

// A colour number as shown: what is no colour is black.
float shown_colour(float number) {
    // A NaN fails both comparisons and so becomes 0, as do negative values and values of 2^24 or
    // more.
    return number >= 0 && number < 16777216.0f ? number : 0.0f;
}

} // namespace

void read_settings(std::span<const std::uint8_t> file, CalcState& s) {
    s.settings.us_date_format = read_int16(file, date_record) != 0;
    if (auto text = read_text(file, language_record)) s.settings.lang_code = std::move(*text);
    s.settings.settings_spare_int = read_int16(file, spare_int_record);
    // The stored integer is cast to SoundMode as it is.
    s.settings.sound_mode = static_cast<SoundMode>(read_int16(file, sound_record));
    s.settings.display_back_colour = shown_colour(read_float(file, display_back_record));
    s.settings.keypad_back_colour = shown_colour(read_float(file, keypad_back_record));
    s.settings.display_fore_colour = shown_colour(read_float(file, display_fore_record));
    // The four bytes are kept raw, with zeros where the file ends, so write_exit_settings puts
    // back exactly what was read.
    s.settings.settings_spare_long = bytes_at<4>(file, start_of(spare_long_record));
}

std::vector<std::uint8_t> write_setting(std::vector<std::uint8_t> file, SettingRecord record,
                                        const CalcState& s) {
    switch (record) {
    case SettingRecord::date_order:
        put_int16(file, date_record, s.settings.us_date_format ? 1 : 0);
        break;
    case SettingRecord::language: put_text(file, language_record, s.settings.lang_code); break;
    case SettingRecord::sound:
        put_int16(file, sound_record, static_cast<Int16>(s.settings.sound_mode));
        break;
    }
    return file;
}

std::vector<std::uint8_t> write_exit_settings(std::vector<std::uint8_t> file, const CalcState& s) {
    put_int16(file, spare_int_record, s.settings.settings_spare_int);
    put_int16(file, sound_record, static_cast<Int16>(s.settings.sound_mode));
    put_float(file, display_back_record, s.settings.display_back_colour);
    put_float(file, keypad_back_record, s.settings.keypad_back_colour);
    put_float(file, display_fore_record, s.settings.display_fore_colour);
    put(file, spare_long_record, s.settings.settings_spare_long);
    return file;
}

} // namespace zelto
