#pragma once
// A calculator in its start-up state with Italian separators and a recording
// platform, driven key by key.

#include <initializer_list>
#include <string>

#include "cli/recording_platform.h"
#include "core/calc/calculator.h"

namespace zelto::testing_support {

struct CalcFixture {
    CalcState st;
    RecordingPlatform fx;
    Calc calc{st, fx, italian_separators()};

    CalcFixture() { start_up(calc); }

    void press(std::initializer_list<Key> keys) {
        for (Key k : keys) zelto::press(calc, k);
    }
    // Keys a number text digit by digit: "1234,5".
    void type(std::string_view text) {
        for (char ch : text)
            zelto::press(calc, ch == ',' || ch == '.' ? Key::decimal_point : digit_key(ch - '0'));
    }
    const std::string& display() const { return st.display.visualizzatore.text; }
};

} // namespace zelto::testing_support
