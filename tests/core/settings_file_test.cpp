/*
 * Exercises the settings file as a byte vector of fixed-length records. read_settings fills
 * CalcState.settings from records 12 and 14 to 20, write_setting rewrites the date order, language
 * or sound record, and write_exit_settings rewrites records 15 to 20. Records sit at fixed
 * offsets: record 12 starts at 374 and ends at 408, and record 14 starts at 442. Integers are
 * little-endian, colours are raw float bits, and the language is a two-byte length followed by
 * Windows-1252 text. The tests compare either the decoded Settings snapshot or the bytes, so a
 * write must leave every byte outside its record as it was, and a short file must read as if
 * padded with zeros.
 */
#include "core/shell/settings_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/language.h"
#include "core/text/code_page.h"

namespace zelto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The size the exit write pads a shorter file to, ending with record 20.
constexpr std::size_t full_size = 20 * settings_record_length; // through record 20

// A file whose every byte differs from its neighbours and from zero, so a value
// written at the wrong place or a byte disturbed beside it shows.
Bytes patterned(std::size_t size) {
    Bytes file(size);
    for (std::size_t i = 0; i < size; ++i)
        file[i] = static_cast<std::uint8_t>(i % 251 + 1);
    return file;
}

void set(Bytes& file, std::size_t at, const Bytes& value) {
    // Overwrites in place from at. std::copy does not grow the vector, so at plus the value's size
    // must lie within the file.
    std::copy(value.begin(), value.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

// Records 12 and 14 to 20 written by hand over a zero file, as a file that
// never held the other records looks.
Bytes sample_file() {
    // Everything outside the records set below stays zero.
    Bytes file(full_size, 0);
    set(file, 374, {0x01, 0x00});             // 12: month/day/year
    set(file, 442, {0x02, 0x00, 'e', 'n'});   // 14: English
    set(file, 476, {0x34, 0x12});             // 15: 0x1234
    set(file, 510, {0x02, 0x00});             // 16: the Windows beep
    set(file, 544, {0xFF, 0xFF, 0x7F, 0x4B}); // 17: 16777215, white
    set(file, 578, {0x00, 0x00, 0x7F, 0x43}); // 18: 255, red
    set(file, 612, {0xC0, 0xC0, 0x40, 0x4B}); // 19: 12632256, silver
    set(file, 646, {0xDE, 0xAD, 0xBE, 0xEF}); // 20
    return file;
}

// A comparable snapshot of what read_settings decodes. Colours are kept as raw float bits, so NaN
// or -0 compare by exact bits where float == would not.
struct Settings {
    Int16 date, spare_int, sound;
    std::string lang;
    std::uint32_t back, keypad, fore; // float bits
    std::array<std::uint8_t, 4> spare_long;
    bool operator==(const Settings&) const = default;
};

Settings settings_of(const CalcState& s) {
    return {s.settings.us_date_format ? Int16{1} : Int16{0},
            s.settings.settings_spare_int,
            static_cast<Int16>(s.settings.sound_mode),
            s.settings.lang_code,
            std::bit_cast<std::uint32_t>(s.settings.display_back_colour),
            std::bit_cast<std::uint32_t>(s.settings.keypad_back_colour),
            std::bit_cast<std::uint32_t>(s.settings.display_fore_colour),
            s.settings.settings_spare_long};
}

// Found by gtest for a failing comparison, so the fields are printed with the colour bits in hex.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{" << s.date << ", " << s.spare_int << ", " << s.sound << ", \"" << s.lang << "\""
        << std::hex << ", " << s.back << ", " << s.keypad << ", " << s.fore;
    for (const int b : s.spare_long)
        *os << " " << b;
    *os << std::dec << "}";
}

Settings read(const Bytes& file) {
    CalcState s;
    // Seeding "de" tells a text that was not read apart from one read as empty: a refused text
    // leaves "de".
    s.settings.lang_code = "de"; // so that an empty text read is seen
    read_settings(file, s);
    return settings_of(s);
}

TEST(SettingsFile, ReadsRecordsTwelveAndFourteenToTwenty) {
    const Settings expected{1,          0x1234,     2,          "en",
                            0x4B7FFFFF, 0x437F0000, 0x4B40C0C0, {0xDE, 0xAD, 0xBE, 0xEF}};
    EXPECT_EQ(read(sample_file()), expected);

    CalcState s;
    read_settings(sample_file(), s);
    // The same bits read as floats equal the whole-number colour values.
    EXPECT_EQ(s.settings.display_back_colour, 16777215.0f);
    EXPECT_EQ(s.settings.keypad_back_colour, 255.0f);
    EXPECT_EQ(s.settings.display_fore_colour, 12632256.0f);
}

TEST(SettingsFile, ReadsWhatAShortFileHoldsAndZeroForTheRest) {
    const struct {
        std::size_t size;
        Settings expected;
    } cases[] = {
        {0, {0, 0, 0, "", 0, 0, 0, {}}},
        {375, {1, 0, 0, "", 0, 0, 0, {}}}, // the value's high byte is missing
        {380, {1, 0, 0, "", 0, 0, 0, {}}},
        {445, {1, 0, 0, "e", 0, 0, 0, {}}}, // the text is cut by the end
        {477, {1, 0x34, 0, "en", 0, 0, 0, {}}},
        {546, {1, 0x1234, 2, "en", 0x0000FFFF, 0, 0, {}}},
        {649, {1, 0x1234, 2, "en", 0x4B7FFFFF, 0x437F0000, 0x4B40C0C0, {0xDE, 0xAD, 0xBE, 0}}},
    };
    // A field cut partway keeps the low bytes that remain, with zeros above them. At 546 only FF
    // FF of record 17 remain, giving 0x0000FFFF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Bytes file = sample_file();
        file.resize(c.size);
        EXPECT_EQ(read(file), c.expected);
    }
}

TEST(SettingsFile, EveryCutReadsLikeTheFileWithZerosAfterTheCut) {
    Bytes whole = patterned(full_size + 10);
    set(whole, 442, {20, 0}); // a text of 20 bytes, cut by many of the cuts
    // Every length from empty to whole is tried, so each field boundary is cut at least once.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        Bytes padded = file;
        padded.resize(whole.size(), 0);
        // The text, though, stops at the end of the file instead of taking zeros.
        const auto text_end = static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(cut, 444, 464));
        Settings want = read(padded);
        want.lang = from_windows_1252(std::string(whole.begin() + 444, whole.begin() + text_end));
        ASSERT_EQ(read(file), want) << "cut at " << cut;
    }
}

TEST(SettingsFile, TextTakesItsLengthWithinItsRecord) {
    const struct {
        Bytes record14;
        std::string lang;
    } cases[] = {
        {{0x00, 0x00, 'i', 't'}, ""},
        {{0x01, 0x00, 'i', 't'}, "i"},
        {{0x02, 0x00, 'x', 'y'}, "xy"},                                // unknown codes are kept
        {{0x03, 0x00, 0xFC, 0x80, 0xAF}, "\u00FC\u20AC\u00AF"},        // Windows-1252 into UTF-8
        {{0x20, 0x00, 'a'}, std::string("a") + std::string(31, '\0')}, // the whole record
        {{0x21, 0x00, 'a'}, "de"}, // longer than its record: unreadable, kept
    };
    // 0x20 is 32 text bytes, which fill the record after its two-byte length, so the text is 'a'
    // and 31 zeros. 0x21 would reach past the record, so the text is not read and the seed "de"
    // stays.
    for (const auto& c : cases) {
        Bytes file = sample_file();
        set(file, 442, Bytes(34, 0));
        set(file, 442, c.record14);
        EXPECT_EQ(read(file).lang, c.lang);
    }
}

// A file that never held a language comes up in Italian with no item checked.
TEST(SettingsFile, EmptyFileGivesEmptyLanguage) {
    CalcState s;
    read_settings({}, s);
    EXPECT_EQ(s.settings.lang_code, "");
    // An empty code selects Italian without checking any language menu item.
    apply_language(s);
    EXPECT_EQ(s.settings.language, Language::italian);
    EXPECT_EQ(s.display.checked_language, "");
}

TEST(SettingsFile, WritesOneSettingAndNothingElse) {
    const struct {
        const char* name;
        std::size_t size_before;
        SettingRecord record;
        Int16 date, sound;
        std::string lang;
        std::size_t at;
        Bytes value;
        std::size_t size_after;
    } cases[] = {
        {"usa", full_size, SettingRecord::date_order, 1, 0, "it", 374, {0x01, 0x00}, full_size},
        {"eur", full_size, SettingRecord::date_order, 0, 0, "it", 374, {0x00, 0x00}, full_size},
        {"usa, new file", 0, SettingRecord::date_order, 1, 0, "it", 374, {0x01, 0x00}, 408},
        {"usa, cut record", 380, SettingRecord::date_order, 1, 0, "it", 374, {0x01, 0x00}, 408},
        {"English",
         full_size,
         SettingRecord::language,
         0,
         0,
         "en",
         442,
         {2, 0, 'e', 'n'},
         full_size},
        {"English, new file", 0, SettingRecord::language, 0, 0, "en", 442, {2, 0, 'e', 'n'}, 476},
        {"empty", full_size, SettingRecord::language, 0, 0, "", 442, {0, 0}, full_size},
        {"in 1252",
         full_size,
         SettingRecord::language,
         0,
         0,
         "\u00FC\u20AC\u2713",
         442,
         {3, 0, 0xFC, 0x80, '?'},
         full_size},
        {"sound", full_size, SettingRecord::sound, 0, 2, "it", 510, {0x02, 0x00}, full_size},
    };
    // A new file grows to the end of the written record (408 for record 12, 476 for record 14),
    // and the 380-byte file, which holds part of record 12, grows to 408. In "in 1252", ü and €
    // have code-page bytes, and ✓ has none and goes out as '?'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s;
        s.settings.us_date_format = c.date != 0;
        s.settings.sound_mode = static_cast<SoundMode>(c.sound);
        s.settings.lang_code = c.lang;
        // Exit settings that must not leak into a single-setting write.
        s.settings.settings_spare_int = 7;
        s.settings.display_back_colour = 99;
        const Bytes before = patterned(c.size_before);
        const Bytes after = write_setting(before, c.record, s);
        ASSERT_EQ(after.size(), c.size_after);
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Every byte is checked: inside the value it must be the written bytes, otherwise the
            // old byte, or 0 where the file grew.
            const bool in_value = i >= c.at && i < c.at + c.value.size();
            const std::uint8_t expected = in_value            ? c.value[i - c.at]
                                          : i < before.size() ? before[i]
                                                              : 0;
            ASSERT_EQ(after[i], expected) << "byte " << i;
        }
    }
}

TEST(SettingsFile, CutsALanguageToThirtyTwoBytesOfTheCodePage) {
    std::string u_umlauts;
    // 33 ü, each two bytes in UTF-8 but one in the code page.
    for (int i = 0; i < 33; ++i)
        u_umlauts += "\u00FC";
    const struct {
        std::string lang;
        std::uint8_t length;
        std::string stored;
    } cases[] = {
        {std::string(31, 'x'), 31, std::string(31, 'x')},
        {std::string(32, 'x'), 32, std::string(32, 'x')},
        {std::string(33, 'x'), 32, std::string(32, 'x')},
        {std::string(40, 'x'), 32, std::string(32, 'x')},
        {u_umlauts, 32, u_umlauts.substr(0, 64)}, // two UTF-8 bytes, one byte in the file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        CalcState s;
        s.settings.lang_code = c.lang;
        const Bytes file = write_setting(patterned(full_size), SettingRecord::language, s);
        // The length is capped at 32 and written as two little-endian bytes, the high one 0.
        EXPECT_EQ(file[442], c.length);
        EXPECT_EQ(file[443], 0);
        EXPECT_EQ(read(file).lang, c.stored);
        // Record 15, right after the text, keeps its patterned value, so a long text does not
        // spill past its record.
        EXPECT_EQ(read(file).spare_int, read(patterned(full_size)).spare_int);
    }
}

TEST(SettingsFile, ExitWritesRecordsFifteenToTwentyOnly) {
    CalcState s;
    s.settings.us_date_format = true;
    s.settings.lang_code = "en";
    // -2 goes out as FE FF, its little-endian two's complement; SoundMode::own goes out as 1.
    s.settings.settings_spare_int = -2;
    s.settings.sound_mode = SoundMode::own;
    s.settings.display_back_colour = 16777215;
    s.settings.keypad_back_colour = 255;
    s.settings.display_fore_colour = 12632256;
    s.settings.settings_spare_long = {0x01, 0x02, 0x03, 0x04};
    const struct {
        std::size_t at;
        Bytes value;
    } values[] = {
        {476, {0xFE, 0xFF}},
        {510, {0x01, 0x00}},
        {544, {0xFF, 0xFF, 0x7F, 0x4B}},
        {578, {0x00, 0x00, 0x7F, 0x43}},
        {612, {0xC0, 0xC0, 0x40, 0x4B}},
        {646, {0x01, 0x02, 0x03, 0x04}},
    };
    // The sizes are an empty file, one ending inside record 15, and one with 40 bytes past record
    // 20. Shorter files are padded with zeros to full_size and the longer one keeps its tail.
    // Records 12 and 14 keep their old bytes, though the state holds US dates and "en".
    for (const std::size_t size_before : {std::size_t{0}, std::size_t{500}, full_size + 40}) {
        SCOPED_TRACE(size_before);
        Bytes expected = patterned(size_before);
        expected.resize(std::max(size_before, full_size), 0);
        for (const auto& v : values)
            set(expected, v.at, v.value);
        EXPECT_EQ(write_exit_settings(patterned(size_before), s), expected);
    }
}

TEST(SettingsFile, ExitWriteGivesBackTheFileItRead) {
    Bytes file = sample_file();
    set(file, 476, {0x80, 0xFF});             // spare int -128
    set(file, 646, {0xFF, 0x00, 0x7F, 0x80}); // spare bytes of no meaning
    CalcState s;
    read_settings(file, s);
    // The round trip must return every byte, spare fields included, whatever they hold.
    EXPECT_EQ(write_exit_settings(file, s), file);
}

// A damaged colour is shown black, and black is what the exit writes back.
TEST(SettingsFile, AColourThatIsNoColourReadsAndGoesBackAsBlack) {
    const struct {
        const char* name;
        std::array<std::uint8_t, 4> bits;
        float shown;
    } cases[] = {
        {"NaN", {0x00, 0x00, 0xC0, 0x7F}, 0.0f},
        {"infinity", {0x00, 0x00, 0x80, 0x7F}, 0.0f},
        {"negative", {0x00, 0x00, 0x80, 0xBF}, 0.0f},
        {"beyond white", {0x00, 0x00, 0x80, 0x4B}, 0.0f}, // 16777216
        {"white", {0xFF, 0xFF, 0x7F, 0x4B}, 16777215.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = sample_file();
        set(file, 578, {c.bits[0], c.bits[1], c.bits[2], c.bits[3]}); // 18: the keypad
        CalcState s;
        read_settings(file, s);
        EXPECT_EQ(s.settings.keypad_back_colour, c.shown);
        const Bytes written = write_exit_settings(file, s);
        // The written bytes are checked as a float, so the check is on the value written back.
        EXPECT_EQ(std::bit_cast<float>(
                      std::array{written[578], written[579], written[580], written[581]}),
                  c.shown);
    }
}

TEST(SettingsFile, RandomFilesSurviveWritingBack) {
    // A fixed seed makes the 300 rounds the same on every run, so a failing round can be replayed.
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 0 to full_size + 59, so cuts fall in every record and some files have
        // trailing bytes.
        Bytes file(rng() % (full_size + 60));
        for (auto& b : file)
            b = static_cast<std::uint8_t>(rng());
        CalcState s;
        read_settings(file, s);
        Bytes written = write_exit_settings(file, s);
        // The single-setting writes add records 12 and 14 and rewrite 16, so every record
        // read_settings decodes is written back.
        for (const auto record :
             {SettingRecord::date_order, SettingRecord::language, SettingRecord::sound})
            written = write_setting(std::move(written), record, s);
        Settings expected = settings_of(s);
        // Only the first 32 bytes of the text go back.
        expected.lang = from_windows_1252(to_windows_1252(s.settings.lang_code).substr(0, 32));
        ASSERT_EQ(read(written), expected) << "round " << round;
    }
}

} // namespace
} // namespace zelto
