#pragma once
// A calculator in its start-up state with Italian separators and a recording
// platform, driven key by key.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands/calculator.h"
#include "scripted/recording_platform.h"

namespace zelto::testing_support {

// The eight stack levels in the order X, Y, Z, T, R, S, U, V.
using Levels = std::array<double, 8>;

// The keys that type a number text: digits, and "," or "." for the decimal key.
inline std::vector<Key> number_keys(std::string_view text) {
    std::vector<Key> keys;
    for (char ch : text)
        keys.push_back(ch == ',' || ch == '.' ? Key::decimal_point : digit_key(ch - '0'));
    return keys;
}

// Recorded events as "kind detail" lines, easy to compare as a whole.
inline std::vector<std::string> event_lines(const RecordingPlatform& fx) {
    std::vector<std::string> lines;
    for (const Event& e : fx.events)
        lines.push_back(e.detail.empty() ? e.kind : e.kind + " " + e.detail);
    return lines;
}

struct CalcFixture {
    CalcState st;
    RecordingPlatform fx;
    Calc calc{st, fx, italian_separators()};

    CalcFixture() { start_up(calc); }

    void press(std::initializer_list<Key> keys) {
        for (Key k : keys)
            zelto::press(calc, k);
    }
    void press(const std::vector<Key>& keys) {
        for (Key k : keys)
            zelto::press(calc, k);
    }
    // Keys a number text digit by digit: "1234,5".
    void type(std::string_view text) { press(number_keys(text)); }
    const std::string& display() const { return st.calc.readout.visualizzatore.text; }

    void set_levels(const Levels& v) {
        st.calc.stack.reg_x = v[0], st.calc.stack.reg_y = v[1], st.calc.stack.reg_z = v[2],
        st.calc.stack.reg_t = v[3];
        st.calc.stack.reg_r = v[4], st.calc.stack.reg_s = v[5], st.calc.stack.reg_u = v[6],
        st.calc.stack.reg_v = v[7];
    }
    Levels levels() const {
        return {st.calc.stack.reg_x, st.calc.stack.reg_y, st.calc.stack.reg_z, st.calc.stack.reg_t,
                st.calc.stack.reg_r, st.calc.stack.reg_s, st.calc.stack.reg_u, st.calc.stack.reg_v};
    }
    double memory(int k) const { return st.calc.memories[k + 1]; }
};

} // namespace zelto::testing_support
