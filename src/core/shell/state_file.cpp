#include "core/shell/state_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/shell/state_file_map.h"
#include "core/text/code_page.h"

namespace zelto {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Raw8 = std::array<std::uint8_t, 8>;

constexpr std::size_t start_of(int record) {
    return static_cast<std::size_t>(record - 1) * state_record_length;
}

using state_map::Fit;
using state_map::set_flag;

// Display text 1, whose length field tvm_ca is written over.
constexpr int shared_with_compoundings = state_map::display_texts_first + 1;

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
        if (length > state_text_limit && record == shared_with_compoundings) {
            // The length is tvm_ca, the compoundings a year, which may be more
            // than a text holds: the caption comes back empty, the file loads.
            v.clear();
        } else if (length > state_text_limit) {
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

} // namespace

StateFileBytes write_state_file(const CalcState& s) {
    Writer writer;
    state_map::visit(writer, s);
    return std::move(writer).result();
}

std::string read_state_file(std::span<const std::uint8_t> file, CalcState& s) {
    CalcState loaded = s;
    Reader reader(file);
    state_map::visit(reader, loaded);
    if (!reader.error().empty()) return reader.error();
    s = std::move(loaded);
    return {};
}

} // namespace zelto
