#pragma once
// A calculator in its start-up state whose keys are recorded on the tape and
// in the undo levels, as the windows press them.

#include <string>
#include <string_view>
#include <vector>

#include "calc_fixture.h"
#include "core/commands/history_commands.h"

namespace zelto::testing_support {

struct HistoryFixture : CalcFixture {
    CalcHistory history;

    Step key(Key k) { return press_recorded(calc, history, k); }
    void keys(const std::vector<Key>& keys) {
        for (Key k : keys)
            key(k);
    }
    void type(std::string_view text) { keys(number_keys(text)); }
    std::vector<std::string> tape() const {
        std::vector<std::string> out;
        for (const auto& line : history.tape.lines())
            out.push_back(line.text);
        return out;
    }
};

} // namespace zelto::testing_support
