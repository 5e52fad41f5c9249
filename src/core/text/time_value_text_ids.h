#pragma once
// The texts of the time-value solver and the date arithmetic, by their
// Italian id.

#include <array>

namespace zelto::text_id {

// Why a time-value quantity cannot be solved, one text a refusal.
inline constexpr int tvm_bad_payments_per_year = 31000;
inline constexpr int tvm_bad_compoundings_per_year = 31001;
inline constexpr int tvm_bad_n = 31002;
inline constexpr int tvm_bad_rate = 31003;
inline constexpr int tvm_bad_amount = 31004;
inline constexpr int tvm_no_solution = 31005;
inline constexpr int tvm_no_rate_found = 31006;
inline constexpr int tvm_indeterminate = 31007;
inline constexpr int tvm_out_of_range = 31008;
inline constexpr int tvm_bad_range = 31009;
inline constexpr int tvm_two_rates = 31010; // "%1" the rate given, "%2" the other
// The date arithmetic.
inline constexpr int days_register = 31020;
inline constexpr int days_calendar = 31021;
inline constexpr int date_out_of_years = 31022;
inline constexpr int date_register_only = 31023;
inline constexpr int date_label = 31024;
inline constexpr int week_day_label = 31025;
inline constexpr int monday = 31030; // Tuesday 31031 … Sunday 31036
// The time-value window.
inline constexpr int tvm_window_title = 31040;
inline constexpr int tvm_menu = 31041;
inline constexpr int tvm_row_n = 31042; // the rows' names, in the order of TimeValueRow, to 31048
inline constexpr int tvm_solve = 31049;
inline constexpr int tvm_begin = 31050;
inline constexpr int tvm_end = 31051;
inline constexpr int tvm_tip_solve = 31052; // "%1" the row
inline constexpr int tvm_tip_take = 31053;  // "%1" the row
inline constexpr int tvm_tip_give = 31054;  // "%1" the row
inline constexpr int tvm_bad_whole_compoundings = 31055;
inline constexpr int tvm_tip_menu = 31056;
inline constexpr int tvm_not_a_number = 31057; // after the row's name
inline constexpr int tvm_amortization_from = 31058;
inline constexpr int tvm_amortization_to = 31059;

inline constexpr std::array time_value_all = {
    tvm_bad_payments_per_year,
    tvm_bad_compoundings_per_year,
    tvm_bad_n,
    tvm_bad_rate,
    tvm_bad_amount,
    tvm_no_solution,
    tvm_no_rate_found,
    tvm_indeterminate,
    tvm_out_of_range,
    tvm_bad_range,
    tvm_two_rates,
    days_register,
    days_calendar,
    date_out_of_years,
    date_register_only,
    date_label,
    week_day_label,
    monday,
    monday + 1,
    monday + 2,
    monday + 3,
    monday + 4,
    monday + 5,
    monday + 6,
    tvm_window_title,
    tvm_menu,
    tvm_row_n,
    tvm_row_n + 1,
    tvm_row_n + 2,
    tvm_row_n + 3,
    tvm_row_n + 4,
    tvm_row_n + 5,
    tvm_row_n + 6,
    tvm_solve,
    tvm_begin,
    tvm_end,
    tvm_tip_solve,
    tvm_tip_take,
    tvm_tip_give,
    tvm_bad_whole_compoundings,
    tvm_tip_menu,
    tvm_not_a_number,
    tvm_amortization_from,
    tvm_amortization_to,
};

} // namespace zelto::text_id
