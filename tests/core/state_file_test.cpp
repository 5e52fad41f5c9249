#include "core/shell/state_file.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelto {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Fields = std::map<std::string, std::string>;

std::string bits(double v) {
    return std::to_string(std::bit_cast<std::uint64_t>(v));
}

// Every field of the record map by name, doubles by their bits, so that a
// difference names the field.
Fields map_fields(const CalcState& s) {
    Fields f;
    auto add = [&](const std::string& name, auto v) { f[name] = std::to_string(v); };
    add("new_entry", s.calc.entry.new_entry);
    add("exp_entry_used", s.calc.entry.exp_entry_used);
    add("lift_disabled", s.calc.entry.lift_disabled);
    add("sci_mode", s.calc.sci_mode);
    add("entry_state", static_cast<int>(s.calc.entry.entry_state));
    f["entry_text"] = s.calc.entry.entry_text;
    f["mantissa_value"] = bits(s.calc.entry.mantissa_value);
    f["exponent"] = bits(s.calc.entry.exponent);
    f["key_text"] = s.calc.entry.key_text;
    f["swap_temp"] = bits(s.calc.stack.swap_temp);
    f["reg_x"] = bits(s.calc.stack.reg_x);
    f["reg_y"] = bits(s.calc.stack.reg_y);
    f["reg_t"] = bits(s.calc.stack.reg_t);
    f["reg_z"] = bits(s.calc.stack.reg_z);
    f["last_x"] = bits(s.calc.last_x);
    for (const auto& [name, v] : {std::pair{"tvm_residual", s.calc.tvm.tvm_residual},
                                  {"tvm_n", s.calc.tvm.tvm_n},
                                  {"tvm_i", s.calc.tvm.tvm_i},
                                  {"tvm_pv", s.calc.tvm.tvm_pv},
                                  {"tvm_pmt", s.calc.tvm.tvm_pmt},
                                  {"tvm_fv", s.calc.tvm.tvm_fv},
                                  {"entry_value", s.calc.entry.entry_value},
                                  {"daily_rate", s.calc.reg.daily_rate},
                                  {"record_18", s.extras.record_18},
                                  {"record_19", s.extras.record_19},
                                  {"record_76", s.extras.record_76}})
        f[name] = bits(v);
    for (std::size_t k = 0; k < s.calc.memories.size(); ++k)
        f["memories " + std::to_string(k)] = bits(s.calc.memories[k]);
    for (const auto& [name, v] : {std::pair{"decimals", s.calc.decimals},
                                  {"start_flag_a", s.extras.start_flag_a},
                                  {"tvm_begin", s.calc.tvm.tvm_begin},
                                  {"record_46", s.extras.record_46},
                                  {"date_slot", s.calc.dates.date_slot},
                                  {"record_74", s.extras.record_74},
                                  {"start_flag_b", s.extras.start_flag_b},
                                  {"flow_index", s.calc.reg.flow_index},
                                  {"flow_half", s.calc.reg.flow_half},
                                  {"error_code", s.extras.error_code},
                                  {"flow_capacity", s.calc.reg.flow_capacity},
                                  {"tvm_ca_row", s.calc.tvm.tvm_ca_row},
                                  {"tvm_ca", s.calc.tvm.tvm_ca}})
        add(name, v);
    f["reg_text"] = s.extras.reg_text;
    for (const auto& [name, v] : {std::pair{"reg_window_open", s.windows.reg_window_open},
                                  {"notes_window_open", s.windows.notes_window_open},
                                  {"exp_entry", s.calc.entry.exp_entry},
                                  {"cashflow_keys", s.calc.reg.cashflow_keys},
                                  {"mem_exit_10", s.calc.entry.mem_exit_10},
                                  {"date_keyed", s.calc.dates.date_keyed},
                                  {"date_invalid", s.calc.dates.date_invalid},
                                  {"mem_exit_11", s.calc.entry.mem_exit_11},
                                  {"mem_window_open", s.windows.mem_window_open},
                                  {"us_date_format", s.settings.us_date_format},
                                  {"always_on_top", s.windows.always_on_top}})
        add(name, v);
    add("prefix_origin", static_cast<int>(s.calc.entry.prefix_origin));
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string slot = " " + std::to_string(k);
        add("date_day" + slot, s.calc.dates.date_day[k]);
        f["date_month" + slot] = bits(s.calc.dates.date_month[k]);
        f["date_year" + slot] = bits(s.calc.dates.date_year[k]);
        f["day_count_adjust" + slot] = bits(s.calc.dates.day_count_adjust[k]);
        f["day_count_year" + slot] = bits(s.calc.dates.day_count_year[k]);
        f["day_number" + slot] = bits(s.calc.dates.day_number[k]);
    }
    for (std::size_t k = 0; k < flow_cells; ++k) {
        const std::string cell = " " + std::to_string(k);
        f["flow_amount" + cell] = bits(s.calc.reg.flow_amount[k]);
        f["flow_date" + cell] = bits(s.calc.reg.flow_date[k]);
        f["flow_days" + cell] = bits(s.calc.reg.flow_days[k]);
    }
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 8; ++i)
            add("record_" + std::to_string(1886 + k) + " " + std::to_string(i),
                s.extras.records_1886_1888[k][i]);
    for (std::size_t k = 0; k < s.extras.display_texts.size(); ++k)
        f["display_texts " + std::to_string(k)] = s.extras.display_texts[k];
    return f;
}

// A state whose every field of the map holds a value of its own and every flag
// is set, the opposite of the start-up state.
CalcState distinct_state() {
    CalcState s;
    double next = 0.5;
    Int16 n = 100;
    auto d = [&] { return next += 1.25; };
    auto i = [&] { return ++n; };
    s.calc.entry.new_entry = s.calc.entry.exp_entry_used = s.calc.entry.lift_disabled =
        s.calc.sci_mode = true;
    s.calc.entry.entry_state = EntryState::rate_recall;
    s.calc.entry.entry_text = "-1234.5E-12";
    s.calc.entry.mantissa_value = d(), s.calc.entry.exponent = d();
    s.calc.entry.key_text = "7";
    s.calc.stack = {d(), d(), d(), d(), 0, 0, 0, 0, d()};
    s.calc.last_x = d(), s.calc.tvm.tvm_residual = d(), s.calc.tvm.tvm_n = d(),
    s.calc.tvm.tvm_i = d(), s.calc.tvm.tvm_pv = d();
    s.calc.tvm.tvm_pmt = d(), s.calc.tvm.tvm_fv = d(), s.calc.entry.entry_value = d(),
    s.calc.reg.daily_rate = d();
    s.extras.record_18 = d(), s.extras.record_19 = d(), s.extras.record_76 = d();
    s.extras.record_46 = i(), s.extras.record_74 = i();
    for (auto& m : s.calc.memories)
        m = d();
    s.calc.decimals = i(), s.extras.start_flag_a = i(), s.calc.tvm.tvm_begin = i(),
    s.calc.dates.date_slot = i();
    s.extras.start_flag_b = i(), s.calc.reg.flow_index = i(), s.calc.reg.flow_half = i(),
    s.extras.error_code = i();
    s.calc.reg.flow_capacity = i(), s.calc.tvm.tvm_ca_row = i();
    s.calc.tvm.tvm_ca = 3;
    s.extras.reg_text = "\u20ac 1.234,50"; // the euro sign is one byte of the code page
    s.windows.reg_window_open = s.windows.notes_window_open = s.calc.entry.exp_entry =
        s.calc.reg.cashflow_keys = true;
    s.calc.entry.mem_exit_10 = s.calc.dates.date_keyed = s.calc.dates.date_invalid =
        s.calc.entry.mem_exit_11 = true;
    s.windows.mem_window_open = s.settings.us_date_format = s.windows.always_on_top = true;
    s.calc.entry.prefix_origin = PrefixOrigin::start;
    for (std::size_t k = 0; k < 4; ++k) {
        s.calc.dates.date_day[k] = i();
        s.calc.dates.date_month[k] = d(), s.calc.dates.date_year[k] = d(),
        s.calc.dates.day_count_adjust[k] = d();
        s.calc.dates.day_count_year[k] = d(), s.calc.dates.day_number[k] = d();
    }
    for (std::size_t k = 0; k < flow_cells; ++k)
        s.calc.reg.flow_amount[k] = d(), s.calc.reg.flow_date[k] = d(),
        s.calc.reg.flow_days[k] = -d();
    std::uint8_t byte = 1;
    for (auto& record : s.extras.records_1886_1888)
        for (auto& b : record)
            b = byte++;
    for (std::size_t k = 0; k < s.extras.display_texts.size(); ++k)
        s.extras.display_texts[k] = "caption " + std::to_string(k) + " \u00e8";
    return s;
}

Fields loaded_fields(const Bytes& file) {
    CalcState loaded;
    EXPECT_EQ(read_state_file(file, loaded), "");
    return map_fields(loaded);
}

// What a load gives back for texts 1 and 2: as many bytes of the saved text as
// tvm_ca and us_date_format say.
Fields expected_after_load(const CalcState& saved) {
    Fields f = map_fields(saved);
    f["display_texts 1"] =
        saved.extras.display_texts[1].substr(0, static_cast<std::size_t>(saved.calc.tvm.tvm_ca));
    f["display_texts 2"] =
        saved.extras.display_texts[2].substr(0, saved.settings.us_date_format ? 1 : 0);
    return f;
}

TEST(StateFile, EveryFieldComesBackBitForBit) {
    for (const CalcState& saved : {distinct_state(), CalcState{}}) {
        const auto file = write_state_file(saved);
        ASSERT_TRUE(file.ok()) << file.error;
        EXPECT_EQ(file.bytes.size(), 1915 * state_record_length);
        EXPECT_EQ(loaded_fields(file.bytes), expected_after_load(saved));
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
          Case{23, true, "1,234567890123456789012", "0"}}) {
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
    EXPECT_EQ(loaded_fields(golden), expected_after_load(golden_state()));
}

TEST(StateFile, AFileCutAfterRecord100ReadsTheRestAsZeros) {
    const CalcState saved = distinct_state();
    Bytes file = write_state_file(saved).bytes;
    file.resize(100 * state_record_length);
    CalcState loaded = distinct_state();
    ASSERT_EQ(read_state_file(file, loaded), "");
    EXPECT_EQ(loaded.calc.stack.reg_x, saved.calc.stack.reg_x);
    EXPECT_EQ(loaded.calc.reg.flow_amount[22], saved.calc.reg.flow_amount[22]); // record 100
    EXPECT_EQ(loaded.calc.reg.flow_amount[23], 0);
    EXPECT_EQ(loaded.calc.reg.flow_index, 0);
    EXPECT_FALSE(loaded.windows.always_on_top);
    EXPECT_EQ(loaded.extras.display_texts[6], "");
}

TEST(StateFile, AFaultyFileChangesNothing) {
    const Bytes good = write_state_file(distinct_state()).bytes;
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
        const Fields before = map_fields(s);
        EXPECT_NE(read_state_file(file, s), "");
        EXPECT_EQ(map_fields(s), before);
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
