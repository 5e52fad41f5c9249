// Reads arbitrary bytes as a settings file, writes every record back and reads
// the result: never a crash, every value comes back as read (a text cut to its
// 32 bytes), and no byte outside the written values changes.
//
// The records start at byte 374, beyond the short inputs the test run uses, so
// the first input byte says how many filler bytes (times 3) come before the
// rest of the input: every record gets reached, and every file length too.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/settings_file.h"
#include "core/text/code_page.h"

namespace {

bool same(const zelto::CalcState& a, const zelto::CalcState& b) {
    return a.settings.us_date_format == b.settings.us_date_format &&
           a.settings.lang_code == b.settings.lang_code &&
           a.settings.settings_spare_int == b.settings.settings_spare_int &&
           a.settings.sound_mode == b.settings.sound_mode &&
           std::bit_cast<std::uint32_t>(a.settings.display_back_colour) ==
               std::bit_cast<std::uint32_t>(b.settings.display_back_colour) &&
           std::bit_cast<std::uint32_t>(a.settings.keypad_back_colour) ==
               std::bit_cast<std::uint32_t>(b.settings.keypad_back_colour) &&
           std::bit_cast<std::uint32_t>(a.settings.display_fore_colour) ==
               std::bit_cast<std::uint32_t>(b.settings.display_fore_colour) &&
           a.settings.settings_spare_long == b.settings.settings_spare_long;
}

// Bytes of the file that the writes may change: the values of records 12 and
// 14 to 20, the text taking its length and text_bytes.
bool written_value(std::size_t i, std::size_t text_bytes) {
    const std::size_t record = i / zelto::settings_record_length + 1;
    const std::size_t in_record = i % zelto::settings_record_length;
    if (record == 14) return in_record < 2 + text_bytes;
    if (record == 12 || record == 15 || record == 16) return in_record < 2;
    return record >= 17 && record <= 20 && in_record < 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file;
    if (size > 0) {
        file.resize(std::size_t{data[0]} * 3);
        for (std::size_t i = 0; i < file.size(); ++i)
            file[i] = static_cast<std::uint8_t>(i % 251 + 1);
        file.insert(file.end(), data + 1, data + size);
    }
    zelto::CalcState read;
    zelto::read_settings(file, read);

    std::vector<std::uint8_t> written = zelto::write_exit_settings(file, read);
    for (const auto record : {zelto::SettingRecord::date_order, zelto::SettingRecord::language,
                              zelto::SettingRecord::sound})
        written = zelto::write_setting(std::move(written), record, read);

    zelto::CalcState reread;
    zelto::read_settings(written, reread);
    const std::string text = zelto::to_windows_1252(read.settings.lang_code).substr(0, 32);
    zelto::CalcState expected = read;
    expected.settings.lang_code = zelto::from_windows_1252(text);
    if (!same(reread, expected)) std::abort();

    if (written.size() < std::max(file.size(), 20 * zelto::settings_record_length)) std::abort();
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!written_value(i, text.size()) && written[i] != (i < file.size() ? file[i] : 0))
            std::abort();
    return 0;
}
