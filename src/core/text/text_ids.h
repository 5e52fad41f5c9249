#pragma once
// The texts of the string table that the code names, by their Italian id; text()
// finds the other languages from it. Captions that a table of controls binds to
// their ids stay in those tables; the main window's language captions are named
// in `caption`.

#include <array>
#include <utility>

namespace zelto::text_id {

// Error c of the error reporter shows the text error_base + c.
inline constexpr int error_base = 3999;
inline constexpr int load_error = 4000; // "Errore", followed by the window that failed to load
inline constexpr int zero_divisor = 4001;
inline constexpr int log_of_zero = 4002;
inline constexpr int out_of_range = 4014;
inline constexpr int cannot_open_file = 4025;
inline constexpr int refused_key = 9000; // the display text of a refusal without a text of its own
inline constexpr int import_menu = 9002;
inline constexpr int export_menu = 9003;
inline constexpr int not_imported = 9004;
inline constexpr int zero_base = 9005;
// Why a CSV file was not imported: "line", then the fault.
inline constexpr int csv_line = 9030;
inline constexpr int csv_field_count = 9031;
inline constexpr int csv_date = 9032;
inline constexpr int csv_days = 9033;
inline constexpr int csv_amount = 9034;
inline constexpr int csv_mixed_dates = 9035;
inline constexpr int csv_too_many = 9036;
inline constexpr int csv_empty = 9037;
// The print dialog, the printed list and its preview.
inline constexpr int list_date = 130;
inline constexpr int list_payment = 131;
inline constexpr int list_pay_out = 132;
inline constexpr int list_pay_in = 133;
inline constexpr int list_interest = 134;
inline constexpr int list_days = 135;
inline constexpr int list_payment_gg = 136;
inline constexpr int heading_label = 1125;
inline constexpr int print_cancel = 1126;
inline constexpr int print_by_date = 1127;
inline constexpr int preview_title = 14000;
inline constexpr int preview_close = 14001;
inline constexpr int notes_changed = 9010; // the question before changed notes are dropped
inline constexpr int notes_save = 9011;    // its three answers
inline constexpr int notes_discard = 9012;
inline constexpr int notes_cancel = 9013;
inline constexpr int resume_menu = 9014;       // the menu item that keeps the state between runs
inline constexpr int resume_unreadable = 9015; // followed by where the unreadable file went
inline constexpr int resume_unreadable_kept = 9016; // followed by where it stays: it could not move
inline constexpr int lock_in_the_way = 9017; // followed by what keeps the program from starting
inline constexpr int file_exists = 4046;     // the overwrite question, with would_overwrite
inline constexpr int would_overwrite = 4047;
inline constexpr int load_button = 8500; // the captions of the load and save dialogs
inline constexpr int cancel_button = 8501;
inline constexpr int load_caption = 8502;
inline constexpr int save_button = 8503;
inline constexpr int save_caption = 8504;
// Why a file could not be read or written: the second line under 4025, or
// under the name of a file not written at exit.
inline constexpr int file_reason_missing = 15000;
inline constexpr int file_reason_denied = 15001;
inline constexpr int file_reason_folder = 15002;
inline constexpr int file_reason_not_regular = 15003;
inline constexpr int file_reason_too_large = 15004;
inline constexpr int file_reason_link_loop = 15005;
inline constexpr int file_reason_disk_full = 15006;
inline constexpr int file_reason_name_too_long = 15007;
inline constexpr int file_reason_read_only = 15008;
inline constexpr int file_reason_other = 15009;
inline constexpr int exit_write_failed = 15010;   // followed by each file and its reason
inline constexpr int settings_unreadable = 15011; // followed by where the file went
inline constexpr int number_too_large = 11500;
inline constexpr int error_word = 11501;
inline constexpr int unexpected_error = 11502;

// Captions of the main window's keys and menu items that follow the language.
namespace caption {
inline constexpr int save = 10;
inline constexpr int print_key = 11; // the register's print key
inline constexpr int load = 12;
inline constexpr int recall = 13;
inline constexpr int roll_down = 14;
inline constexpr int last_x = 15;
inline constexpr int store = 16;
inline constexpr int help_menu = 21;
inline constexpr int keyboard_menu = 35;
inline constexpr int keyboard_map = 36;
inline constexpr int sound_menu = 37;
inline constexpr int system_sound = 38;
inline constexpr int own_sound = 39;
inline constexpr int no_sound = 40;
inline constexpr int colour_menu = 41;
inline constexpr int date_format_menu = 42;
inline constexpr int decimals_menu = 49;
inline constexpr int day_first_dates = 50;
inline constexpr int always_on_top = 56;
inline constexpr int copy = 57;
inline constexpr int paste = 58;
inline constexpr int calendar = 59;
inline constexpr int calculator_menu = 61;
inline constexpr int display_menu = 62;
inline constexpr int display_back_colour = 63;
inline constexpr int display_fore_colour = 64;
inline constexpr int keypad_back_colour = 65;
inline constexpr int forward = 68;
inline constexpr int backward = 69;
inline constexpr int payment = 70;   // "Vers/prel": the register's amount key
inline constexpr int date_days = 71; // "Data/gg": the register's date key
} // namespace caption

// Tooltips of the keys: what each does, and the names of keyboard keys.
namespace tip {
inline constexpr int digit = 9105;
inline constexpr int enter = 9106;
inline constexpr int add = 9107;
inline constexpr int subtract = 9108;
inline constexpr int multiply = 9109;
inline constexpr int divide = 9110;
inline constexpr int percent = 9111;
inline constexpr int percent_total = 9112;
inline constexpr int percent_difference = 9113;
inline constexpr int reciprocal = 9114;
inline constexpr int square_root = 9115;
inline constexpr int power = 9116;
inline constexpr int exponential = 9117;
inline constexpr int natural_log = 9118;
inline constexpr int common_log = 9119;
inline constexpr int integer_part = 9120;
inline constexpr int fractional_part = 9121;
inline constexpr int last_x = 9122;
inline constexpr int roll_down = 9123;
inline constexpr int swap = 9124;
inline constexpr int store = 9125;
inline constexpr int recall = 9126;
inline constexpr int clear_x = 9127;
inline constexpr int change_sign = 9128;
inline constexpr int delete_last = 9129;
inline constexpr int decimals = 9130;
inline constexpr int sci = 9131;
inline constexpr int exponent_entry = 9132;
inline constexpr int memories_window = 9133;
inline constexpr int registers_window = 9134;
inline constexpr int copy = 9135;
inline constexpr int paste = 9136;
inline constexpr int date_separator = 9137;
inline constexpr int clear_register = 9138;
inline constexpr int date_days = 9139;
inline constexpr int payment = 9140;
inline constexpr int rate = 9141;
inline constexpr int run = 9142;
inline constexpr int forward = 9143;
inline constexpr int backward = 9144;
inline constexpr int off = 9145;
inline constexpr int print = 9146;
inline constexpr int complex = 9147;
inline constexpr int notes = 9148;
inline constexpr int load = 9149;
inline constexpr int save = 9150;
inline constexpr int fold_main = 9151;
inline constexpr int movement_amount = 9152;
inline constexpr int movement_date = 9153;
inline constexpr int movement_number = 9154;
inline constexpr int movement_half = 9155;
inline constexpr int square = 9156;
inline constexpr int clear_entry = 9157;
inline constexpr int polar_entry = 9158;
inline constexpr int cartesian_entry = 9159;
inline constexpr int dms_entry = 9160;
inline constexpr int polar_label = 9161;
inline constexpr int cartesian_label = 9162;
inline constexpr int dms_label = 9163;
inline constexpr int complex_store = 9164;
inline constexpr int complex_recall = 9165;
inline constexpr int complex_memory = 9166;
inline constexpr int copy_part = 9167;
inline constexpr int paste_part = 9168;
inline constexpr int modulus_part = 9169;
inline constexpr int angle_part = 9170;
inline constexpr int real_part = 9171;
inline constexpr int imag_part = 9172;
inline constexpr int more_functions = 9173;
inline constexpr int complex_compact = 9174;
inline constexpr int complex_exit = 9175;
inline constexpr int function_first = 9176; // function key k shows function_first + k
inline constexpr int enter_key = 9260;
inline constexpr int space_key = 9261;
inline constexpr int backspace_key = 9262;
inline constexpr int delete_key = 9263;
inline constexpr int complex_roll_down = 9264;
// Bases 9100 to 9104 hold the Spanish texts of 8500 to 8504 and 9200 to 9259
// the English texts of 9000 to 9059, so the tooltips take the bases around them.
inline constexpr std::array<std::pair<int, int>, 2> ranges = {{{9105, 9199}, {9260, 9264}}};
} // namespace tip

// Spoken names of keys whose captions are symbols, and the names that
// assistive technology gives the display and the complex stack's levels.
namespace spoken {
inline constexpr int power = 9280;
inline constexpr int exponential = 9281;
inline constexpr int square = 9282;
inline constexpr int reciprocal = 9283;
inline constexpr int square_root = 9284;
inline constexpr int swap = 9285;
inline constexpr int delete_last = 9286;
inline constexpr int clear_register = 9287;
inline constexpr int percent_total = 9288;
inline constexpr int percent_difference = 9289;
inline constexpr int display = 9290;
inline constexpr int level = 9291; // "Level %1"
inline constexpr std::array all = {
    power,       exponential,    square,        reciprocal,         square_root, swap,
    delete_last, clear_register, percent_total, percent_difference, display,     level};
} // namespace spoken

// Every id above, so that a test can check the table holds each of them.
inline constexpr std::array all = {
    load_error,
    zero_divisor,
    out_of_range,
    cannot_open_file,
    refused_key,
    import_menu,
    export_menu,
    not_imported,
    zero_base,
    log_of_zero,
    number_too_large,
    error_word,
    unexpected_error,
    csv_line,
    csv_field_count,
    csv_date,
    csv_days,
    csv_amount,
    csv_mixed_dates,
    csv_too_many,
    csv_empty,
    list_date,
    list_payment,
    list_pay_out,
    list_pay_in,
    list_interest,
    list_days,
    list_payment_gg,
    heading_label,
    print_cancel,
    print_by_date,
    preview_title,
    preview_close,
    notes_changed,
    notes_save,
    notes_discard,
    notes_cancel,
    resume_menu,
    resume_unreadable,
    resume_unreadable_kept,
    lock_in_the_way,
    file_exists,
    would_overwrite,
    load_button,
    cancel_button,
    load_caption,
    save_button,
    save_caption,
    file_reason_missing,
    file_reason_denied,
    file_reason_folder,
    file_reason_not_regular,
    file_reason_too_large,
    file_reason_link_loop,
    file_reason_disk_full,
    file_reason_name_too_long,
    file_reason_read_only,
    file_reason_other,
    exit_write_failed,
    settings_unreadable,
};

} // namespace zelto::text_id
