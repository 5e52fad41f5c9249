#pragma once
// Text ids of the tape, its window and undo.

#include <array>

namespace zelto::text_id::tape {

inline constexpr int movement = 24000;
inline constexpr int rate_found = 24001;
inline constexpr int register_cleared = 24002;
inline constexpr int decimals = 24003;
inline constexpr int undone = 24004;
inline constexpr int redone = 24005;
inline constexpr int tape_menu = 24006;
inline constexpr int undo_menu = 24007;
inline constexpr int redo_menu = 24008;
inline constexpr int search = 24009;
inline constexpr int copy = 24010;
inline constexpr int clear = 24011;
inline constexpr int clear_question = 24012;
inline constexpr int export_text = 24013;
inline constexpr int export_csv = 24014;
inline constexpr int print = 24015;
inline constexpr int unreadable_moved = 24016; // followed by where the unreadable tape went
inline constexpr int cannot_write = 24017;
inline constexpr int csv_step = 24018;
inline constexpr int csv_value = 24019;
inline constexpr int window_title = 24020;
inline constexpr int tip_tape = 24021;
inline constexpr int tip_undo = 24022;
inline constexpr int tip_redo = 24023;
inline constexpr int register_loaded = 24024; // followed by the number of movements
inline constexpr int state_loaded = 24025;
inline constexpr int session = 24026; // followed by the date and time the session began
inline constexpr int csv_time = 24027;
inline constexpr int unreadable_kept = 24028; // followed by the tape that could not be moved

inline constexpr std::array all = {
    movement,
    rate_found,
    register_cleared,
    decimals,
    undone,
    redone,
    tape_menu,
    undo_menu,
    redo_menu,
    search,
    copy,
    clear,
    clear_question,
    export_text,
    export_csv,
    print,
    unreadable_moved,
    cannot_write,
    csv_step,
    csv_value,
    window_title,
    tip_tape,
    tip_undo,
    tip_redo,
    register_loaded,
    state_loaded,
    session,
    csv_time,
    unreadable_kept,
};

} // namespace zelto::text_id::tape
