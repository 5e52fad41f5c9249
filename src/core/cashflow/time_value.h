#pragma once
// The time value of money: five quantities, the number of payments n, the
// nominal annual rate i, the present value PV, the payment PMT and the future
// value FV, tied by one equation; given four, the fifth is solved. Money
// received is positive, money paid negative, as on financial calculators:
//
//   PV (1 + r)^n + PMT (1 + r S) ((1 + r)^n - 1) / r + FV = 0
//
// with r the rate per payment period and S 1 when payments fall at the start
// of each period (BEGIN), 0 at its end (END). Everything here is a pure
// function of its arguments.

#include <optional>
#include <variant>
#include <vector>

namespace zelto {

// The inputs of a solve. Laid out as the time-value rows keep them: n, i, PV,
// PMT and FV as numbers, C/Y only when the row says it differs from P/Y.
struct TimeValue {
    double n = 0;   // number of payments; need not be whole
    double i = 0;   // nominal annual rate in percent, compounded C/Y times a year
    double pv = 0;  // present value
    double pmt = 0; // each payment
    double fv = 0;  // future value, after the last payment
    double payments_per_year = 12;
    std::optional<double> compoundings_per_year; // absent: as many as the payments
    bool begin = false; // payments at the start of each period instead of its end

    bool operator==(const TimeValue&) const = default;
};

enum class TimeValueField { n, i, pv, pmt, fv };

// The field's value in tv, and tv with it changed.
double field_value(const TimeValue& tv, TimeValueField field);
void set_field(TimeValue& tv, TimeValueField field, double value);

// Why a quantity cannot be solved. The first four name a field that makes no
// sense whatever is solved; the rest come from the solve itself.
enum class TimeValueError {
    bad_payments_per_year,     // P/Y not a number above 0
    bad_compoundings_per_year, // C/Y not a number above 0
    bad_n,                     // n given, but not a number above 0
    bad_rate,                  // i given, but at or below -100 % a period (or beyond any number)
    bad_amount,                // PV, PMT or FV given, but not a finite number
    no_solution,               // with these amounts and signs no value exists
    no_rate_found,             // the amounts change sign, yet no rate searched balances them
    indeterminate,             // every value balances: nothing fixes the one asked for
    out_of_range,              // the value exists but is beyond the largest number
    bad_range,                 // amortization: the payments asked for are not 1 <= first <= last
};

struct TimeValueSolution {
    double value = 0; // the quantity solved; for i the nominal annual percent
    // For i: how many rates balance the flows. With two (flows that change sign
    // twice can have two), value is the one nearer to 0 % and other_rate the other.
    int rates = 1;
    double other_rate = 0;
};

using TimeValueResult = std::variant<TimeValueSolution, TimeValueError>;

// Solves unknown from the other four fields of tv (unknown's own value is
// not read). The rate search needs no guess and stops in bounded time.
TimeValueResult solve_time_value(const TimeValue& tv, TimeValueField unknown);

// The rate of one payment period for a nominal annual percent compounded
// compoundings_per_year times: (1 + i / 100 / C/Y)^(C/Y / P/Y) - 1, through
// logarithms so that tiny rates keep their digits. Nothing when the
// inputs make no rate (a P/Y or C/Y not above 0, i at or below -100 % a
// compounding period).
std::optional<double> periodic_rate(const TimeValue& tv);

// The highest periodic rate the rate search looks at, and how close to -100 %
// it goes: 10^6 (10^8 %) a period and -100 % + 10^-12.
inline constexpr double highest_searched_periodic_rate = 1e6;
inline constexpr double lowest_searched_growth = 1e-12; // 1 + the lowest rate

struct AmortizationRow {
    long payment = 0;     // its number, from 1
    double interest = 0;  // the part of the payment that is interest (the payment's sign)
    double principal = 0; // the part that changes the balance: payment - interest
    double balance = 0;   // the balance after the payment (PV's sign)
};

// The most rows one amortization gives.
inline constexpr long largest_amortization = 100000;

// Payments first..last of the loan of tv (PV, PMT, i, P/Y, C/Y, BEGIN/END;
// n and FV are not read): the balance starts at PV and grows by the periodic
// rate each period; each payment pays that period's interest first. Balances
// are computed in closed form for each payment, so no error accumulates.
std::variant<std::vector<AmortizationRow>, TimeValueError>
amortize_time_value(const TimeValue& tv, long first, long last);

} // namespace zelto
