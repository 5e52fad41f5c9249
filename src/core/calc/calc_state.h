#pragma once
// The shared record of the main calculator: the stack, key entry, display
// settings, memories, dates, the cash-flow register and the user settings.
// Plain data; every change goes through the core's key functions.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zelto {

using Int16 = std::int16_t;

constexpr int flow_cells = 601; // cells 0..600; cell 0 holds no movement

struct Label {
    std::string text;
    bool visible = true;
};

// Captions and visibility of the main window's labels and the key captions that
// behaviour changes. The view copies them to its widgets after every event.
struct MainDisplay {
    Label visualizzatore;      // the display
    Label mantissa{"", false}; // exponent-entry view
    Label indicatore{"E", false};
    Label esponente{"", false};
    Label finestra1{"", false};
    Label nom_giorno{"", false};
    Label movimento, fin_data, fin_n, controll; // cash-flow register
    Label indica{"E", true};                    // date-order indicator
    Label an{"", false};
    // Captions of keys and menu items by object name: the language captions and
    // the keys whose caption follows the state (esp, eex, Command1_10).
    std::map<std::string, std::string, std::less<>> captions;
    std::string checked_language; // "ita", "eng", "deu", "spa" or empty
    int main_height_twips = 0;    // 0 until a fold or unfold sets it
    int keymap_height_twips = 0;  // likewise for the keyboard-map window
};

struct CalcState {
    // Main calculator, in the order of the record.
    std::string window_title = "Zelto";
    Int16 new_entry = 0;
    Int16 exp_entry_used = 0;
    Int16 lift_disabled = 0;
    Int16 sci_mode = 0;
    Int16 entry_state = 12;
    std::string entry_text;
    double mantissa_value = 0;
    double exponent = 0;
    std::string key_text;
    double swap_temp = 0;
    double reg_x = 0, reg_y = 0, reg_t = 0, reg_z = 0;
    double last_x = 0;
    double reg_r = 0, reg_s = 0, reg_u = 0, reg_v = 0;
    Int16 upper_view_toggle = 0, upper_view = 0;
    std::array<double, 11> memories{}; // memory k is cell k + 1
    double mem_value = 0;
    Int16 mem_window_open = 0;
    Int16 decimals = 2;
    Int16 start_flag_a = 1;
    std::string reg_text;
    Int16 reg_window_open = 0;
    Int16 exp_entry = 0;
    Int16 prefix_origin = 0;
    Int16 mem_exit_10 = 0;
    Int16 mem_exit_11 = 0;
    double entry_value = 0;
    Int16 start_flag_b = 1;
    Int16 error_code = 0;
    Int16 flow_capacity = 600;
    Int16 entry_sci_shown = 0;

    // Settings and windows.
    Int16 always_on_top = 0; // -1 set, 0 clear
    std::string lang_code = "it";
    std::int32_t lang_offset = 0;
    std::string help_file = "Zelto.hlp";
    Int16 sound_mode = 0;
    Int16 us_date_format = 0;
    Int16 main_compact = 0; // -1 folded
    float display_back_colour = 0, display_fore_colour = 0, keypad_back_colour = 0;
    float chosen_colour = 0;
    Int16 settings_spare_int = 0;
    std::array<std::uint8_t, 4> settings_spare_long{};
    Int16 keymap_shown = 0, keymap_compact = 0;
    Int16 notes_window_open = 0;

    // Dates: the four slots and the day-number work cells.
    Int16 date_keyed = 0;
    Int16 date_invalid = 0;
    std::array<Int16, 4> date_day{};
    std::array<double, 4> date_month{}, date_year{};
    std::array<double, 4> day_count_adjust{}, day_count_year{}, day_number{};
    Int16 date_slot = 0;
    std::string date_text1, date_text2, date_text_year;

    // Cash-flow register and interest.
    Int16 cashflow_keys = 1;
    std::array<double, flow_cells> flow_amount{}, flow_date{}, flow_days{};
    Int16 flow_index = 0;
    Int16 flow_half = 0;
    double daily_rate = 0;

    // Time-value rows of the memories window.
    double tvm_n = 0, tvm_i = 0, tvm_pv = 0, tvm_pmt = 0, tvm_fv = 0;
    Int16 tvm_ca_row = 0;
    Int16 tvm_ca = 0;
    double tvm_residual = 0;
    Int16 tvm_begin = 0;

    // Printing and its preview.
    std::string print_heading;
    Int16 print_by_date = 0, print_cancelled = 0, print_to_screen = 0;
    Int16 preview_first = 0, preview_last = 0;

    // Carried only by the state file.
    std::array<std::string, 9> display_texts;

    MainDisplay display;
};

} // namespace zelto
