#pragma once
// A loan in one step: the amount lent and its dated payments, a constant
// payment rounded to cents that balances the register at the rate given on the
// real calendar dates, the last payment taking the rounding (and the balloon).

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/cashflow/flows_csv.h"

namespace zelto {

struct CalendarDay {
    int day = 1, month = 1, year = 2000;
};

// Months between two payments.
enum class LoanPeriod { month = 1, quarter = 3, half_year = 6, year = 12 };

struct LoanTerms {
    double amount = 0;  // lent, positive
    double percent = 0; // the annual rate, above -100
    int payments = 0;   // 1 to 599: with the loan itself the register's 600
    LoanPeriod every = LoanPeriod::month;
    CalendarDay lent_on;
    std::optional<CalendarDay> first_payment; // one period after the loan when absent
                                              // (on the day of the loan, or the last of a
                                              // shorter month)
    double balloon = 0;                       // paid with the last payment; 0 for none
};

enum class LoanError {
    amount,             // not a positive amount
    rate,               // not above -100 %
    payments,           // not 1 to 599
    date,               // a date that does not exist, or a payment past the year 9999
    first_payment,      // the first payment is not after the loan
    balloon,            // negative, or so large that no payment is left to make
    rate_too_high,      // above the highest rate the run key searches
    payment_below_cent, // the payment is less than a cent
};

// The run key's search stops past 100,000 % a year: no loan above it could be
// run back.
inline constexpr double highest_loan_percent = 100000;

// Days in the month as the register counts them: every fourth year a leap year.
int register_days_in_month(int month, int year);

// True when the date exists in the register's calendar, years 1 to 9999.
bool is_register_date(CalendarDay d);

// The packed day-first form the register stores.
double packed_date(CalendarDay d);

// The date k periods after first (k = 0 is first itself), on first's day of
// the month or the month's last day when it has fewer days.
CalendarDay payment_date(CalendarDay first, LoanPeriod every, int k);

// The constant payment before rounding: the amount, less the balloon's value at
// the loan date, spread over the payments' values at the loan date.
double exact_loan_payment(const LoanTerms& terms);

// The register of the loan: the amount lent as a deposit on the loan date,
// then the payments as withdrawals. The balance, carried at the rate, is 0 to
// the cent after the last payment. The payment is constant, rounded to the
// cent nearest the exact one (the cent below when that would overpay), and the
// last payment takes the rounding and the balloon while that moves it by no
// more than a cent a payment; past that (long loans at high rates, where a cent
// compounds to much more) each payment is the exact schedule's rounded to the
// cent, within about a cent of the others.
std::variant<std::vector<Movement>, LoanError> build_loan(const LoanTerms& terms);

// Why a loan cannot be built, in the language at language.
std::string describe(LoanError error, Language language);

} // namespace zelto
