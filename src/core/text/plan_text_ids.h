#pragma once
// The texts of the amortization plan, the loan and the register's rates, the
// spreadsheet copy and paste of the register, by their Italian id.

#include <array>

namespace zelto::text_id {

// The plan's window and listing.
inline constexpr int plan_title = 22000;
inline constexpr int plan_number = 22001;
inline constexpr int plan_date = 22002;
inline constexpr int plan_day_count = 22003;
inline constexpr int plan_days = 22004;
inline constexpr int plan_movement = 22005;
inline constexpr int plan_interest = 22006;
inline constexpr int plan_capital = 22007;
inline constexpr int plan_balance = 22008;
inline constexpr int plan_paid_in = 22009;
inline constexpr int plan_paid_out = 22010;
inline constexpr int plan_total_interest = 22011;
inline constexpr int plan_rate = 22012;
inline constexpr int plan_residual = 22013;
inline constexpr int plan_balanced = 22014;
inline constexpr int plan_totals = 22015;
// Every rate of the register.
inline constexpr int rates_one = 22020;
inline constexpr int rates_several = 22021;
inline constexpr int rates_and = 22022;
inline constexpr int rates_none = 22023;
inline constexpr int rates_one_sign = 22024;
inline constexpr int rates_no_sign_change = 22025;
inline constexpr int rates_beyond_grid = 22026;
inline constexpr int rates_residual = 22027;
inline constexpr int rates_more_beyond = 22028;
// Why a loan cannot be built.
inline constexpr int loan_bad_amount = 22030;
inline constexpr int loan_bad_rate = 22031;
inline constexpr int loan_bad_payments = 22032;
inline constexpr int loan_bad_date = 22033;
inline constexpr int loan_bad_first_payment = 22034;
inline constexpr int loan_bad_balloon = 22035;
// The loan dialog.
inline constexpr int loan_title = 22040;
inline constexpr int loan_amount = 22041;
inline constexpr int loan_rate = 22042;
inline constexpr int loan_payments = 22043;
inline constexpr int loan_every = 22044;
inline constexpr int loan_month = 22045;
inline constexpr int loan_quarter = 22046;
inline constexpr int loan_half_year = 22047;
inline constexpr int loan_year = 22048;
inline constexpr int loan_date = 22049;
inline constexpr int loan_first_payment = 22050;
inline constexpr int loan_balloon = 22051;
inline constexpr int loan_replace = 22052;
inline constexpr int loan_build = 22053;
// Menu items and buttons.
inline constexpr int plan_menu = 22060;
inline constexpr int loan_menu = 22061;
inline constexpr int copy_register_menu = 22062;
inline constexpr int paste_rows_menu = 22063;
inline constexpr int plan_export = 22064;
inline constexpr int plan_print = 22065;
inline constexpr int plan_close = 22066;
inline constexpr int plan_button = 22067;
inline constexpr int rows_not_pasted = 22068;
inline constexpr int plan_key_tip = 22069;
// Where the plan's rate comes from, and the window's choice of the set rate.
inline constexpr int plan_rate_balancing = 22100;
inline constexpr int plan_rate_set = 22101;
inline constexpr int plan_rate_none = 22102;
inline constexpr int plan_cent_out_of_reach = 22103;
inline constexpr int plan_at_set_rate = 22104;
// More reasons a loan cannot be built.
inline constexpr int loan_rate_too_high = 22105;
inline constexpr int loan_payment_below_cent = 22106;
// A first pasted row that is no movement.
inline constexpr int rows_header_skipped = 22107;
// Default names of the files the tape and the plan are exported to.
inline constexpr int tape_file_name = 22108;
inline constexpr int plan_file_name = 22109;
// The registers window's switch between X..T and R..V.
inline constexpr int switch_registers_caption = 22110;
inline constexpr int switch_registers_tip = 22111;
// A loan field that holds no number.
inline constexpr int loan_not_a_number = 22112;

inline constexpr std::array plan_all = {
    plan_title,        plan_number,
    plan_date,         plan_day_count,
    plan_days,         plan_movement,
    plan_interest,     plan_capital,
    plan_balance,      plan_paid_in,
    plan_paid_out,     plan_total_interest,
    plan_rate,         plan_residual,
    plan_balanced,     plan_totals,
    rates_one,         rates_several,
    rates_and,         rates_none,
    rates_one_sign,    rates_no_sign_change,
    rates_beyond_grid, rates_residual,
    rates_more_beyond, loan_bad_amount,
    loan_bad_rate,     loan_bad_payments,
    loan_bad_date,     loan_bad_first_payment,
    loan_bad_balloon,  loan_title,
    loan_amount,       loan_rate,
    loan_payments,     loan_every,
    loan_month,        loan_quarter,
    loan_half_year,    loan_year,
    loan_date,         loan_first_payment,
    loan_balloon,      loan_replace,
    loan_build,        plan_menu,
    loan_menu,         copy_register_menu,
    paste_rows_menu,   plan_export,
    plan_print,        plan_close,
    plan_button,       rows_not_pasted,
    plan_key_tip,
};

// The texts added since, kept apart from plan_all so that each list stays short.
inline constexpr std::array plan_more = {
    plan_rate_balancing, plan_rate_set,      plan_rate_none,           plan_cent_out_of_reach,
    plan_at_set_rate,    loan_rate_too_high, loan_payment_below_cent,  rows_header_skipped,
    tape_file_name,      plan_file_name,     switch_registers_caption, switch_registers_tip,
    loan_not_a_number,
};

} // namespace zelto::text_id
