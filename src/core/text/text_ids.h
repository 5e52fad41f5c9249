#pragma once
// The texts of the string table that the code names, by their Italian id; the
// other languages follow at the language offset (load_text). Captions that a
// table of controls binds to their ids stay in those tables.

#include <array>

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
inline constexpr int file_exists = 4046;       // the overwrite question, with would_overwrite
inline constexpr int would_overwrite = 4047;
inline constexpr int load_button = 8500; // the captions of the load and save dialogs
inline constexpr int cancel_button = 8501;
inline constexpr int load_caption = 8502;
inline constexpr int save_button = 8503;
inline constexpr int save_caption = 8504;
inline constexpr int number_too_large = 11500;
inline constexpr int error_word = 11501;
inline constexpr int unexpected_error = 11502;

// Every id above, so that a test can check the table holds each of them.
inline constexpr std::array all = {
    load_error,       zero_divisor,  out_of_range,     cannot_open_file,  refused_key,
    import_menu,      export_menu,   not_imported,     zero_base,         log_of_zero,
    number_too_large, error_word,    unexpected_error, csv_line,          csv_field_count,
    csv_date,         csv_days,      csv_amount,       csv_mixed_dates,   csv_too_many,
    csv_empty,        list_date,     list_payment,     list_pay_out,      list_pay_in,
    list_interest,    list_days,     list_payment_gg,  heading_label,     print_cancel,
    print_by_date,    preview_title, preview_close,    notes_changed,     notes_save,
    notes_discard,    notes_cancel,  resume_menu,      resume_unreadable, file_exists,
    would_overwrite,  load_button,   cancel_button,    load_caption,      save_button,
    save_caption,
};

} // namespace zelto::text_id
