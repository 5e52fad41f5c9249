#include "core/shell/state_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/state_file_map.h"
#include "core/text/code_page.h"

namespace zelto {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Raw8 = std::array<std::uint8_t, 8>;

// Walks the record map and gives every field it names a value of its own, a
// set flag and a short text with a character beyond ASCII, noting each record.
// The small whole numbers keep tvm_ca, which the map writes over the length of
// display text 1, within the 23 bytes of a text.
class Filler {
public:
    std::vector<int> records;

    void int16(int record, Int16& v) {
        records.push_back(record);
        v = next_int();
    }
    void flag(int record, bool& v, Int16 = 0) {
        records.push_back(record);
        v = true;
    }
    void number(int record, double& v) {
        records.push_back(record);
        v = next_number_ += 1.25;
    }
    void raw(int record, Raw8& v) {
        records.push_back(record);
        for (auto& b : v)
            b = ++next_byte_;
    }
    void text(int record, std::string& v, state_map::Fit, std::string_view) {
        records.push_back(record);
        v = "r" + std::to_string(record) + " \u00e8";
    }
    template <typename Enum> void named(int record, Enum& v) {
        records.push_back(record);
        v = static_cast<Enum>(next_int());
    }

private:
    Int16 next_int() { return static_cast<Int16>(next_int_++ % 20 + 1); }

    int next_int_ = 0;
    double next_number_ = -1000.5;
    std::uint8_t next_byte_ = 0;
};

// Notes each value the map reads from a state, by record, so that two states
// can be compared record by record.
class Recorder {
public:
    std::map<int, std::string> values;

    void int16(int record, Int16 v) { add(record, std::to_string(v)); }
    void flag(int record, bool v, Int16 = 0) { add(record, v ? "set" : "clear"); }
    void number(int record, double v) {
        add(record, std::to_string(std::bit_cast<std::uint64_t>(v)));
    }
    void raw(int record, const Raw8& v) { add(record, std::string(v.begin(), v.end())); }
    void text(int record, const std::string& v, state_map::Fit, std::string_view) {
        add(record, v);
    }
    template <typename Enum> void named(int record, Enum v) {
        add(record, std::to_string(static_cast<int>(v)));
    }

private:
    void add(int record, const std::string& value) { values[record] += value + ";"; }
};

// The records whose fields differ between two states, as the map names them.
std::vector<int> differing_records(const CalcState& a, const CalcState& b) {
    Recorder ra, rb;
    state_map::visit(ra, a);
    state_map::visit(rb, b);
    std::vector<int> differing;
    for (const auto& [record, value] : ra.values)
        if (rb.values[record] != value) differing.push_back(record);
    return differing;
}

// A state whose every field of the map holds a value of its own and every flag
// is set, the opposite of the start-up state.
CalcState filled_state() {
    CalcState s;
    Filler filler;
    state_map::visit(filler, s);
    return s;
}

// What a load gives back: the saved state, but for texts 1 and 2, which keep as
// many bytes of the saved text as tvm_ca and us_date_format say.
CalcState expected_after_load(const CalcState& saved) {
    CalcState expected = saved;
    // The record holds the text's bytes and then zeros.
    auto first_bytes = [](const std::string& text, std::size_t n) {
        std::string bytes = to_windows_1252(text);
        bytes.resize(std::max(bytes.size(), n), '\0');
        return from_windows_1252(bytes.substr(0, n));
    };
    auto& texts = expected.extras.display_texts;
    texts[1] = first_bytes(texts[1], static_cast<std::size_t>(saved.calc.tvm.tvm_ca));
    texts[2] = first_bytes(texts[2], saved.settings.us_date_format ? 1 : 0);
    return expected;
}

// Loads file into a start-up state and checks it gives back expected, first by
// the records of the map (naming the ones that differ), then field by field.
void expect_loads_as(const Bytes& file, const CalcState& expected) {
    CalcState loaded;
    ASSERT_EQ(read_state_file(file, loaded), "");
    EXPECT_EQ(differing_records(loaded, expected), std::vector<int>{});
    EXPECT_TRUE(loaded == expected);
}

// Each record of the file is named once, within the 1915 records; only 1890 and
// 1891 are named twice, as display texts 1 and 2 and as tvm_ca and the date order.
TEST(StateFileMap, NamesEveryRecordOnceWithinTheFile) {
    Filler filler;
    CalcState s;
    state_map::visit(filler, s);
    std::map<int, int> uses;
    for (const int record : filler.records) {
        EXPECT_GE(record, 1);
        EXPECT_LE(record, state_record_count);
        ++uses[record];
    }
    for (const auto& [record, count] : uses)
        EXPECT_EQ(count, record == 1890 || record == 1891 ? 2 : 1) << "record " << record;
    EXPECT_EQ(uses.rbegin()->first, state_record_count);
}

TEST(StateFile, EveryFieldOfTheMapComesBackBitForBit) {
    for (const CalcState& saved : {filled_state(), CalcState{}}) {
        const auto file = write_state_file(saved);
        ASSERT_TRUE(file.ok()) << file.error;
        EXPECT_EQ(file.bytes.size(), state_record_count * state_record_length);
        expect_loads_as(file.bytes, expected_after_load(saved));
    }
}

TEST(StateFile, Texts1And2TakeTheirLengthsFromTheValuesWrittenOverThem) {
    struct Case {
        Int16 tvm_ca;
        bool us;
        std::string text1, text2;
    };
    for (const auto& c :
         {Case{0, false, "", ""}, Case{0, true, "", "0"}, Case{4, false, "1,23", ""},
          Case{23, true, "1,234567890123456789012", "0"},
          // Daily compounding: more than a text holds, so text 1 comes back empty.
          Case{365, false, "", ""}}) {
        CalcState saved;
        saved.extras.display_texts[1] = "1,234567890123456789012";
        saved.extras.display_texts[2] = "012";
        saved.calc.tvm.tvm_ca = c.tvm_ca;
        saved.settings.us_date_format = c.us;
        CalcState loaded;
        ASSERT_EQ(read_state_file(write_state_file(saved).bytes, loaded), "");
        EXPECT_EQ(loaded.extras.display_texts[1], c.text1) << c.tvm_ca;
        EXPECT_EQ(loaded.extras.display_texts[2], c.text2) << c.us;
        EXPECT_EQ(loaded.calc.tvm.tvm_ca, c.tvm_ca);
        EXPECT_EQ(loaded.settings.us_date_format, c.us);
    }
}

// Values at the places the layout gives them, independently of the golden file.
TEST(StateFile, ValuesSitAtTheStartOfTheirRecords) {
    CalcState s;
    s.calc.stack.reg_x = 2.5;                 // record 11: 0x4004000000000000
    s.calc.entry.entry_text = "12";           // record 6
    s.windows.always_on_top = true;           // record 1915, -1
    s.calc.reg.flow_days[600] = -1;           // record 1880: 0xBFF0000000000000
    s.settings.us_date_format = true;         // record 1891
    s.extras.display_texts[4] = "31/08/1999"; // record 1893
    const Bytes f = write_state_file(s).bytes;
    auto at = [&](int record, std::size_t n) {
        const auto first = f.begin() + (record - 1) * 25;
        return Bytes(first, first + static_cast<std::ptrdiff_t>(n));
    };
    EXPECT_EQ(at(11, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x04, 0x40}));
    EXPECT_EQ(at(6, 5), (Bytes{2, 0, '1', '2', 0}));
    EXPECT_EQ(at(1915, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(at(1880, 8), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0xBF}));
    EXPECT_EQ(at(1891, 2), (Bytes{1, 0}));
    EXPECT_EQ(at(1893, 12), (Bytes{10, 0, '3', '1', '/', '0', '8', '/', '1', '9', '9', '9'}));
}

// A small register, a few memories and captions, the month-first date order.
CalcState golden_state() {
    CalcState s;
    s.calc.stack.reg_x = 1234.5, s.calc.stack.reg_y = -2, s.calc.last_x = 0.1;
    s.calc.memories[1] = 3.25, s.calc.memories[10] = -7e-20;
    s.calc.decimals = 4;
    s.calc.entry.entry_state = EntryState::store;
    s.calc.entry.prefix_origin = PrefixOrigin::start;
    s.calc.entry.entry_text = "12.5";
    s.calc.reg.flow_amount[1] = 1000, s.calc.reg.flow_date[1] = 1.012000,
    s.calc.reg.flow_amount[2] = -1050.75;
    s.calc.reg.flow_days[2] = 365, s.calc.reg.flow_index = 2, s.calc.reg.daily_rate = 0.000130;
    s.settings.us_date_format = s.windows.always_on_top = s.windows.reg_window_open = true;
    s.extras.display_texts = {"",  "", "000", "luned\u00ec", "31/08/1999", "2", " 1.234,5000",
                              "1", "0"};
    s.extras.record_18 = 42;
    return s;
}

Bytes read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The checked-in file pins the layout: any change to it fails here. Set
// ZELTO_WRITE_GOLDEN=1 to write it again after a deliberate change.
TEST(StateFile, GoldenFileMatchesAFreshSave) {
    const std::string path = std::string(ZELTO_TEST_DATA) + "/golden.95d";
    const auto fresh = write_state_file(golden_state());
    ASSERT_TRUE(fresh.ok());
    if (std::getenv("ZELTO_WRITE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(fresh.bytes.data()),
                  static_cast<std::streamsize>(fresh.bytes.size()));
    }
    const Bytes golden = read_bytes(path);
    ASSERT_EQ(golden.size(), fresh.bytes.size());
    EXPECT_TRUE(golden == fresh.bytes);
    expect_loads_as(golden, expected_after_load(golden_state()));
}

// The time-value rows, BEGIN and C/A at daily compounding, come back into a
// fresh program as they were saved; P/Y, which the file has no record for,
// stays the one in force.
TEST(StateFile, TimeValueRowsComeBackIntoAFreshProgram) {
    CalcState saved;
    saved.calc.tvm = TimeValueRows{.tvm_n = 360,
                                   .tvm_i = 6.125,
                                   .tvm_pv = 200000,
                                   .tvm_pmt = -1215.2213749,
                                   .tvm_fv = -0.5,
                                   .tvm_ca_row = 1,
                                   .tvm_ca = 365,
                                   .tvm_begin = 1,
                                   .payments_per_year = 4};
    const auto file = write_state_file(saved);
    ASSERT_TRUE(file.ok()) << file.error;
    CalcState loaded;
    ASSERT_EQ(read_state_file(file.bytes, loaded), "");
    TimeValueRows expected = saved.calc.tvm;
    expected.payments_per_year = 12;
    EXPECT_EQ(loaded.calc.tvm, expected);
    EXPECT_EQ(write_state_file(loaded).bytes, file.bytes);
}

// A file saved before the rows had keys loads as it did and is saved back byte
// for byte, but for the bytes of texts 1 and 2 beyond the lengths written over
// them, which a load never reads; saved again, it stays as it is.
TEST(StateFile, AFileFromBeforeComesBackByteForByte) {
    const Bytes golden = read_bytes(std::string(ZELTO_TEST_DATA) + "/golden.95d");
    CalcState loaded;
    ASSERT_EQ(read_state_file(golden, loaded), "");
    EXPECT_EQ(loaded.calc.tvm, golden_state().calc.tvm);
    EXPECT_EQ(loaded.calc.tvm.payments_per_year, 12);
    const Bytes again = write_state_file(loaded).bytes;
    ASSERT_EQ(again.size(), golden.size());
    const auto unread = [&](std::size_t i) {
        const int record = static_cast<int>(i / state_record_length) + 1;
        const std::size_t length = golden[(static_cast<std::size_t>(record) - 1) * 25];
        return (record == 1890 || record == 1891) && i % state_record_length >= 2 + length;
    };
    for (std::size_t i = 0; i < golden.size(); ++i)
        if (!unread(i)) EXPECT_EQ(again[i], golden[i]) << "record " << i / 25 + 1;
    CalcState reloaded;
    ASSERT_EQ(read_state_file(again, reloaded), "");
    EXPECT_TRUE(write_state_file(reloaded).bytes == again);
}

TEST(StateFile, AFileCutAfterRecord100ReadsTheRestAsZeros) {
    const CalcState saved = filled_state();
    Bytes file = write_state_file(saved).bytes;
    file.resize(100 * state_record_length);
    CalcState loaded = filled_state();
    ASSERT_EQ(read_state_file(file, loaded), "");
    EXPECT_EQ(loaded.calc.stack.reg_x, saved.calc.stack.reg_x);
    EXPECT_EQ(loaded.calc.reg.flow_amount[22], saved.calc.reg.flow_amount[22]); // record 100
    EXPECT_EQ(loaded.calc.reg.flow_amount[23], 0);
    EXPECT_EQ(loaded.calc.reg.flow_index, 0);
    EXPECT_FALSE(loaded.windows.always_on_top);
    EXPECT_EQ(loaded.extras.display_texts[6], "");
}

TEST(StateFile, AFaultyFileChangesNothing) {
    const Bytes good = write_state_file(filled_state()).bytes;
    Bytes long_length = good;
    long_length[(37 - 1) * 25] = 40; // reg_text says 40 bytes
    Bytes cut_text = good;
    cut_text.resize((1895 - 1) * 25 + 6); // text 6 ends after 4 of its bytes
    Bytes long_caption = good;
    long_caption[(1889 - 1) * 25] = 24;
    // X (record 11) as a NaN and as an infinity: no calculation stores either.
    Bytes not_a_number = good;
    Bytes infinite = good;
    for (std::size_t i = 0; i < 8; ++i) {
        not_a_number[(11 - 1) * 25 + i] = i < 6 ? 0x00 : i == 6 ? 0xF8 : 0x7F;
        infinite[(11 - 1) * 25 + i] = i < 6 ? 0x00 : i == 6 ? 0xF0 : 0x7F;
    }
    for (const Bytes& file : {long_length, cut_text, long_caption, not_a_number, infinite}) {
        CalcState s;
        s.calc.stack.reg_x = 77;
        const CalcState before = s;
        EXPECT_NE(read_state_file(file, s), "");
        EXPECT_EQ(differing_records(s, before), std::vector<int>{});
        EXPECT_TRUE(s == before);
    }
}

TEST(StateFile, LongTextsAreCutOnlyWhenTheyAreCaptions) {
    CalcState s;
    s.extras.display_texts[0] = "Fehler: Zahl zu gro\u00df f\u00fcr die Anzeige";
    const auto cut = write_state_file(s);
    ASSERT_TRUE(cut.ok());
    CalcState loaded;
    ASSERT_EQ(read_state_file(cut.bytes, loaded), "");
    EXPECT_EQ(loaded.extras.display_texts[0], "Fehler: Zahl zu gro\u00df f\u00fc"); // 23 bytes

    using Text = std::string& (*)(CalcState&);
    for (Text text : {+[](CalcState& s) -> std::string& { return s.calc.entry.entry_text; },
                      +[](CalcState& s) -> std::string& { return s.calc.entry.key_text; },
                      +[](CalcState& s) -> std::string& { return s.extras.reg_text; }}) {
        CalcState refused;
        text(refused) = std::string(24, '9');
        EXPECT_FALSE(write_state_file(refused).ok());
        text(refused) = std::string(23, '9');
        EXPECT_TRUE(write_state_file(refused).ok());
    }
}

} // namespace
} // namespace zelto
