#pragma once
// The shared record of the main calculator: the stack, key entry, display
// settings, memories, dates, the cash-flow register and the user settings.
// Plain data; every change goes through the core's key functions.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "core/effects.h"
#include "core/text/strings.h"

namespace zelto {

using Int16 = std::int16_t;

// What a digit key does next. The numbers are those of the state file.
enum class EntryState : Int16 {
    number_entry = 0,         // the digit is appended to the number being keyed
    store = 1,                // after Mem: the digit names the memory that takes X
    store_add = 2,            // after Mem +: memory k takes memory k + X
    store_subtract = 3,       // after Mem -: memory k takes memory k - X
    store_multiply = 4,       // after Mem X: memory k takes memory k x X
    store_divide = 5,         // after Mem /: memory k takes memory k / X
    recall = 6,               // after Ric: the digit names the memory recalled into X
    decimals = 7,             // after dec: the digit is the number of decimals
    recalled_date = 10,       // a recalled date is shown; digits are ignored
    stored_number_entry = 11, // number entry as 0, kept by the keys that keep the start state
    start = 12,               // digits begin a number or a date
    rate_recall = 13,         // after Ric i: the rate held is being shown; digits are ignored
};

// Where the pending prefix key (Mem, Ric, dec) was pressed. The numbers are
// those of the state file.
enum class PrefixOrigin : Int16 {
    none = 0,
    entry = 1, // during number entry, or after a number was keyed
    start = 2, // in the start state: leaving the prefix returns there
};

constexpr int flow_cells = 601; // cells 0..600; cell 0 holds no movement

struct Label {
    std::string text;
    bool visible = true;

    bool operator==(const Label&) const = default;
};

// What the display shows of the calculation: the number (or date, or message)
// in the display, the exponent being keyed, the week day, the register strip and
// the captions of the two keys that follow the entry. Keys write these texts and
// some read them back (the register's day count, a date being keyed), so they are
// part of the calculation: undo keeps them with it, and the window only shows them.
struct Readout {
    Label visualizzatore;      // the display
    Label mantissa{"", false}; // exponent-entry view
    Label indicatore{"E", false};
    Label esponente{"", false};
    Label finestra1{"", false};
    Label nom_giorno{"", false};
    Label movimento, fin_data, fin_n, controll; // cash-flow register
    std::string esp_caption = "esp";            // "nor" while an exponent is keyed
    std::string eex_caption = "SCI";            // "NOR" in scientific form

    bool operator==(const Readout&) const = default;
};

// The window title, the date-order indicator, and the captions of keys and
// menu items in the language of the interface. The view copies them to its
// widgets after every event.
struct MainDisplay {
    std::string window_title = "Zelto"; // the title of the main window and its message boxes
    Label indica{"E", true};            // date-order indicator
    Label an{"", false};
    // Captions of keys and menu items by object name: the language captions and
    // the decimal key (Command1_10), whose caption follows the date order.
    std::map<std::string, std::string, std::less<>> captions;
    std::string checked_language; // a language's menu item ("ita", "eng", ...) or empty
    int main_height_twips = 0;    // 0 until a fold or unfold sets it
    int keymap_height_twips = 0;  // likewise for the keyboard-map window

    bool operator==(const MainDisplay&) const = default;
};

// The eight levels of the stack: X, Y, Z and T, which the keys move, and R, S,
// U and V above them, which only ENTER fills.
struct Stack {
    double reg_x = 0, reg_y = 0, reg_t = 0, reg_z = 0;
    double reg_r = 0, reg_s = 0, reg_u = 0, reg_v = 0;
    double swap_temp = 0; // scratch cell of the moves; carried by the state file

    // X, Y and Z move up one level; T is lost.
    void lift();
    // Z falls to Y and T to Z; X keeps the result put there.
    void drop();
    // Y, Z and T fall one level and X goes round to T.
    void roll_down();
    void swap_xy();
    // ENTER: all eight levels move up and X stays; V is lost.
    void push();

    bool operator==(const Stack&) const = default;
};

// The number being keyed: how the next digit is taken, its texts and value, the
// exponent being keyed and the prefix key (Mem, Ric, dec) pending.
struct Entry {
    bool new_entry = false; // the next digit starts a new number
    // Exponent entry was switched on once; carried by the state file only.
    bool exp_entry_used = false;
    bool lift_disabled = false; // the next number keyed or recalled replaces X instead of lifting
    EntryState entry_state = EntryState::start;
    std::string entry_text;
    double mantissa_value = 0;
    double exponent = 0;
    std::string key_text;
    bool exp_entry = false; // the exponent of the number is being keyed
    PrefixOrigin prefix_origin = PrefixOrigin::none;
    // Only a loaded state file sets these: after a memory digit, entry goes on in
    // state 10 (mem_exit_10) or 11 (mem_exit_11) instead of number entry.
    bool mem_exit_10 = false;
    bool mem_exit_11 = false;
    double entry_value = 0;
    // The number being keyed no longer fits and shows in scientific form.
    bool entry_sci_shown = false;

    bool operator==(const Entry&) const = default;
};

// The memories 0..10 of Mem and Ric: memory k is cell k + 1, cell 0 is memory 0.
using Memories = std::array<double, 11>;

// The four date slots of the date keys and their day-number work cells (see
// docs/glossary.md for packed dates and day numbers).
struct DateEntry {
    bool date_keyed = false;   // the number being keyed is a date
    bool date_invalid = false; // the date keyed was refused; its day is not checked again
    std::array<Int16, 4> date_day{};
    std::array<double, 4> date_month{}, date_year{};
    std::array<double, 4> day_count_adjust{}, day_count_year{}, day_number{};
    Int16 date_slot = 0;
    // The day, month and year of the last date keyed, as the register's date label shows them.
    std::string date_text1, date_text2, date_text_year;

    bool operator==(const DateEntry&) const = default;
};

// The cash-flow register: movements 1..600 (amount, packed date, days from the
// first), the current movement, and the daily rate found for them.
// A column of the register. Equal columns compare byte for byte, which is
// all it takes in the usual case (undo compares the register at every key);
// columns whose bytes differ still compare value by value (0 and -0 are equal).
struct FlowCells : std::array<double, flow_cells> {
    bool operator==(const FlowCells& other) const {
        return std::memcmp(data(), other.data(), sizeof(double) * size()) == 0 ||
               static_cast<const std::array<double, flow_cells>&>(*this) == other;
    }
};

struct Register {
    bool cashflow_keys = true; // the keys of the register are in place (always, since start-up)
    FlowCells flow_amount{}, flow_date{}, flow_days{};
    Int16 flow_index = 0;
    Int16 flow_half = 0;       // 1 after a movement's date, until its amount is keyed
    Int16 flow_capacity = 600; // the most movements the register takes
    double daily_rate = 0;

    bool operator==(const Register&) const = default;
};

// The time-value rows of the memories window: n, i, PV, PMT, FV and C/A,
// with the payments a year and whether payments fall at the start of a period.
struct TimeValueRows {
    double tvm_n = 0, tvm_i = 0, tvm_pv = 0, tvm_pmt = 0, tvm_fv = 0;
    Int16 tvm_ca_row = 0; // 1: the C/A row is shown
    Int16 tvm_ca = 0;     // compoundings a year; 0: as many as the payments
    Int16 tvm_begin = 0;  // not 0: payments at the start of each period
    // Payments a year (P/Y). Not carried by the state file, whose records are
    // all taken: a load keeps the one in force.
    double payments_per_year = 12;

    bool operator==(const TimeValueRows&) const = default;
};

// What a calculation changes beside the register: small, and changed by
// almost every key.
struct CalcFigures {
    Entry entry;
    Stack stack;
    double last_x = 0;
    Memories memories{};
    DateEntry dates;
    TimeValueRows tvm;
    Readout readout;
    Int16 decimals = 2;    // decimals shown in fixed form
    bool sci_mode = false; // the display shows numbers in scientific form

    bool operator==(const CalcFigures&) const = default;
};

// Everything a calculation changes, as one value: copied whole, it is the
// calculator at that moment, and two copies compare field by field. The
// register, the largest part by far, is apart so that a copy may share it.
struct Calculation : CalcFigures {
    Register reg;

    bool operator==(const Calculation&) const = default;
};

// The register's print and preview choices.
struct PrintChoices {
    std::string print_heading;
    Int16 print_by_date = 0, print_cancelled = 0, print_to_screen = 0;
    Int16 preview_first = 0, preview_last = 0; // the movements the preview shows

    bool operator==(const PrintChoices&) const = default;
};

// What the user sets and the settings file keeps: language, date order, sound, colours.
struct Settings {
    std::string lang_code = "it"; // as the settings file has it; an unknown code keeps `language`
    Language language = Language::italian; // the language texts are shown in
    SoundMode sound_mode = SoundMode::none;
    bool us_date_format = false; // month/day/year instead of day/month/year
    // Colour numbers (red + 256 green + 65536 blue) of the display and keypad.
    float display_back_colour = 0, display_fore_colour = 0, keypad_back_colour = 0;
    float chosen_colour = 0; // the colour the colour chooser opens with
    // Records 15 and 20 of the settings file, which no feature uses: read at
    // start-up and written back at exit unchanged, so that a file keeps them.
    Int16 settings_spare_int = 0;
    std::array<std::uint8_t, 4> settings_spare_long{};

    bool operator==(const Settings&) const = default;
};

// Which windows are open, folded or on top.
struct WindowFlags {
    bool always_on_top = false;
    bool main_compact = false; // the main window is folded to its display strip
    bool keymap_shown = false, keymap_compact = false;
    bool notes_window_open = false;
    bool mem_window_open = false;
    bool reg_window_open = false;
    bool upper_view_toggle = false, upper_view = false; // the registers window shows R..V

    bool operator==(const WindowFlags&) const = default;
};

// Records only the state-file codec reads and writes: a load keeps them and the
// next save writes them back unchanged.
struct StateFileExtras {
    Int16 start_flag_a = 1, start_flag_b = 1; // set at start-up, read by nothing
    // Record 1883: the last error number; an error report clears it.
    Int16 error_code = 0;
    std::string reg_text; // record 37, read by nothing
    // The captions a load shows again (finestra1, mantissa, ... controll).
    std::array<std::string, 9> display_texts;
    double tvm_residual = 0;                            // record 16, read by nothing
    double record_18 = 0, record_19 = 0, record_76 = 0; // read by nothing
    Int16 record_46 = 0, record_74 = 0;                 // read by nothing
    std::array<std::array<std::uint8_t, 8>, 3> records_1886_1888{};

    bool operator==(const StateFileExtras&) const = default;
};

// The main calculator: the calculation, and around it what the user sets and
// what the windows show.
struct CalcState {
    Calculation calc;
    PrintChoices print;
    Settings settings;
    WindowFlags windows;
    MainDisplay display;
    StateFileExtras extras;

    bool operator==(const CalcState&) const = default;
};

} // namespace zelto
