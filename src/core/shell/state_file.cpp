#include "core/shell/state_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/text/code_page.h"

namespace zelto {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Raw8 = std::array<std::uint8_t, 8>;

constexpr std::size_t start_of(int record) {
    return static_cast<std::size_t>(record - 1) * state_record_length;
}

// How a text that does not fit its record is treated when saved.
enum class Fit { refuse, cut };

constexpr Int16 set_flag = 1;
constexpr Int16 set_boolean = -1; // always_on_top keeps the true of the platform's booleans

constexpr int flow_amount_first = 78;
constexpr int flow_date_first = 679;
constexpr int flow_days_first = 1280;
constexpr int display_texts_first = 1889;

// Writes each value at the start of its record in a file of every record.
class Writer {
public:
    Writer() : file_(start_of(state_record_count + 1), 0) {}

    void int16(int record, Int16 v) { put_u16(start_of(record), static_cast<std::uint16_t>(v)); }
    void flag(int record, bool v, Int16 set = set_flag) { int16(record, v ? set : Int16{0}); }
    void number(int record, double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (std::size_t i = 0; i < 8; ++i)
            file_[start_of(record) + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    void raw(int record, const Raw8& v) {
        std::copy(v.begin(), v.end(),
                  file_.begin() + static_cast<std::ptrdiff_t>(start_of(record)));
    }
    void text(int record, const std::string& utf8, Fit fit, std::string_view name) {
        std::string bytes = to_windows_1252(utf8);
        if (bytes.size() > state_text_limit) {
            if (fit == Fit::refuse) {
                if (error_.empty()) error_ = std::string(name) + " is longer than a record";
                return;
            }
            bytes.resize(state_text_limit);
        }
        put_u16(start_of(record), static_cast<std::uint16_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(),
                  file_.begin() + static_cast<std::ptrdiff_t>(start_of(record) + 2));
    }
    template <typename Enum> void named(int record, Enum v) {
        int16(record, static_cast<Int16>(v));
    }

    StateFileBytes result() && { return {std::move(file_), std::move(error_)}; }

private:
    void put_u16(std::size_t at, std::uint16_t v) {
        file_[at] = static_cast<std::uint8_t>(v);
        file_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }

    Bytes file_;
    std::string error_;
};

// Reads each value from the start of its record; bytes past the end are zero.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> file) : file_(file) {}

    void int16(int record, Int16& v) { v = static_cast<Int16>(u16_at(start_of(record))); }
    void flag(int record, bool& v, Int16 = set_flag) { v = u16_at(start_of(record)) != 0; }
    void number(int record, double& v) {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < 8; ++i)
            bits |= std::uint64_t{byte_at(start_of(record) + i)} << (8 * i);
        const double read = std::bit_cast<double>(bits);
        // No calculation ever stores an infinity or a NaN: such a file is damaged.
        if (!std::isfinite(read)) {
            if (error_.empty()) error_ = "record " + std::to_string(record) + " is no number";
            return;
        }
        v = read;
    }
    void raw(int record, Raw8& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = byte_at(start_of(record) + i);
    }
    void text(int record, std::string& v, Fit, std::string_view name) {
        if (!error_.empty()) return;
        const std::size_t length = u16_at(start_of(record));
        const std::size_t first = start_of(record) + 2;
        if (length > state_text_limit) {
            error_ = std::string(name) + " has a length of " + std::to_string(length);
        } else if (length > 0 && first + length > file_.size()) {
            error_ = std::string(name) + " is cut short by the end of the file";
        } else {
            v = from_windows_1252(
                {reinterpret_cast<const char*>(file_.data()) + std::min(first, file_.size()),
                 length});
        }
    }
    template <typename Enum> void named(int record, Enum& v) {
        // Values the program never sets (entry state 8 or 9, say) are kept as
        // they are: every use of these states has a way for unnamed ones.
        v = static_cast<Enum>(static_cast<Int16>(u16_at(start_of(record))));
    }

    const std::string& error() const { return error_; }

private:
    std::uint8_t byte_at(std::size_t at) const { return at < file_.size() ? file_[at] : 0; }
    std::uint16_t u16_at(std::size_t at) const {
        return static_cast<std::uint16_t>(byte_at(at) | byte_at(at + 1) << 8);
    }

    std::span<const std::uint8_t> file_;
    std::string error_;
};

// An array of numbers in consecutive records from first.
template <typename Io, typename Array> void numbers(Io& io, int first, Array& values) {
    for (std::size_t k = 0; k < values.size(); ++k)
        io.number(first + static_cast<int>(k), values[k]);
}

// The record map, in the order the file is written and read. State is
// CalcState for reading and const CalcState for writing.
template <typename Io, typename State> void visit_map(Io& io, State& s) {
    auto& r = s.extras;
    io.flag(1, s.calc.entry.new_entry);
    io.flag(2, s.calc.entry.exp_entry_used);
    io.flag(3, s.calc.entry.lift_disabled);
    io.flag(4, s.calc.sci_mode);
    io.named(5, s.calc.entry.entry_state);
    io.text(6, s.calc.entry.entry_text, Fit::refuse, "entry_text");
    io.number(7, s.calc.entry.mantissa_value);
    io.number(8, s.calc.entry.exponent);
    io.text(9, s.calc.entry.key_text, Fit::refuse, "key_text");
    io.number(10, s.calc.stack.swap_temp);
    io.number(11, s.calc.stack.reg_x);
    io.number(12, s.calc.stack.reg_y);
    io.number(13, s.calc.stack.reg_t);
    io.number(14, s.calc.stack.reg_z);
    io.number(15, s.calc.last_x);
    io.number(16, s.calc.tvm.tvm_residual);
    io.number(17, s.calc.tvm.tvm_n);
    io.number(18, r.record_18);
    io.number(19, r.record_19);
    io.number(20, s.calc.tvm.tvm_i);
    io.number(21, s.calc.tvm.tvm_pv);
    io.number(22, s.calc.tvm.tvm_pmt);
    io.number(23, s.calc.tvm.tvm_fv);
    for (int k = 0; k < static_cast<int>(s.calc.memories.size()); ++k)
        io.number(24 + k, s.calc.memories[static_cast<std::size_t>(k)]);
    io.int16(35, s.calc.decimals);
    io.int16(36, s.extras.start_flag_a);
    io.text(37, s.extras.reg_text, Fit::refuse, "reg_text");
    io.flag(38, s.windows.reg_window_open);
    io.flag(39, s.windows.notes_window_open);
    io.int16(40, s.calc.tvm.tvm_begin);
    io.flag(41, s.calc.entry.exp_entry);
    io.named(42, s.calc.entry.prefix_origin);
    io.flag(43, s.calc.reg.cashflow_keys);
    io.flag(44, s.calc.entry.mem_exit_10);
    io.flag(45, s.calc.dates.date_keyed);
    io.int16(46, r.record_46);
    io.flag(47, s.calc.dates.date_invalid);
    for (std::size_t k = 0; k < 4; ++k)
        io.int16(48 + static_cast<int>(k), s.calc.dates.date_day[k]);
    numbers(io, 52, s.calc.dates.date_month);
    numbers(io, 56, s.calc.dates.date_year);
    numbers(io, 60, s.calc.dates.day_count_adjust);
    numbers(io, 64, s.calc.dates.day_count_year);
    numbers(io, 68, s.calc.dates.day_number);
    io.int16(72, s.calc.dates.date_slot);
    io.number(73, s.calc.entry.entry_value);
    io.int16(74, r.record_74);
    io.flag(75, s.calc.entry.mem_exit_11);
    io.number(76, r.record_76);
    io.int16(77, s.extras.start_flag_b);
    numbers(io, flow_amount_first, s.calc.reg.flow_amount);
    numbers(io, flow_date_first, s.calc.reg.flow_date);
    numbers(io, flow_days_first, s.calc.reg.flow_days);
    io.int16(1881, s.calc.reg.flow_index);
    io.int16(1882, s.calc.reg.flow_half);
    io.int16(1883, s.extras.error_code);
    io.int16(1884, s.calc.reg.flow_capacity);
    io.number(1885, s.calc.reg.daily_rate);
    for (std::size_t k = 0; k < 3; ++k)
        io.raw(1886 + static_cast<int>(k), r.records_1886_1888[k]);
    for (std::size_t k = 0; k < s.extras.display_texts.size(); ++k)
        io.text(display_texts_first + static_cast<int>(k), s.extras.display_texts[k], Fit::cut,
                "display text");
    io.flag(1898, s.windows.mem_window_open);
    io.int16(1899, s.calc.tvm.tvm_ca_row);
    // Over the lengths of display texts 1 and 2, as files have always had them.
    io.int16(1890, s.calc.tvm.tvm_ca);
    io.flag(1891, s.settings.us_date_format);
    io.flag(1915, s.windows.always_on_top, set_boolean);
}

} // namespace

StateFileBytes write_state_file(const CalcState& s) {
    Writer writer;
    visit_map(writer, s);
    return std::move(writer).result();
}

std::string read_state_file(std::span<const std::uint8_t> file, CalcState& s) {
    CalcState loaded = s;
    Reader reader(file);
    visit_map(reader, loaded);
    if (!reader.error().empty()) return reader.error();
    s = std::move(loaded);
    return {};
}

} // namespace zelto
