#pragma once
// The keys of the tape and undo. They act on the main window as a whole, not
// through the keyboard map's tables (which never see a key with Ctrl held, nor
// F9), so they can never press a calculator command as well.

#include <optional>
#include <string_view>

namespace zelto {

enum class HistoryCommand { show_tape, undo, redo };

struct HistoryShortcut {
    std::string_view keys; // in the portable form of a key sequence: "Ctrl+Z"
    HistoryCommand command;
};

inline constexpr HistoryShortcut history_shortcuts[] = {
    {"F9", HistoryCommand::show_tape},
    {"Ctrl+Z", HistoryCommand::undo},
    {"Ctrl+Y", HistoryCommand::redo},
    {"Ctrl+Shift+Z", HistoryCommand::redo},
};

// The command of keys, if they are one of the shortcuts above.
constexpr std::optional<HistoryCommand> history_command_of(std::string_view keys) {
    for (const auto& shortcut : history_shortcuts)
        if (shortcut.keys == keys) return shortcut.command;
    return std::nullopt;
}

} // namespace zelto
