#include "core/cashflow/loan.h"

#include <cmath>
#include <optional>

#include "core/cashflow/amortization.h"
#include "core/cashflow/rate_search.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

constexpr int most_payments = flow_cells - 2; // the loan takes the first cell

double cents(double v) {
    return std::round(v * 100) / 100;
}

double day_of(CalendarDay d) {
    return register_day_number(d.day, d.month, d.year);
}

// Payment k (from 0) falls k periods after the first payment keyed, or k + 1
// periods after the loan: on the loan's day of the month, not on a day a
// shorter month cut.
CalendarDay due_date(const LoanTerms& t, int k) {
    return t.first_payment ? payment_date(*t.first_payment, t.every, k)
                           : payment_date(t.lent_on, t.every, k + 1);
}

std::optional<LoanError> check(const LoanTerms& t) {
    if (!(t.amount > 0) || !std::isfinite(t.amount)) return LoanError::amount;
    if (!(t.percent > -100) || !std::isfinite(t.percent)) return LoanError::rate;
    if (t.percent > highest_loan_percent) return LoanError::rate_too_high;
    if (t.payments < 1 || t.payments > most_payments) return LoanError::payments;
    if (!is_register_date(t.lent_on)) return LoanError::date;
    if (t.first_payment && !is_register_date(*t.first_payment)) return LoanError::date;
    const CalendarDay first = due_date(t, 0);
    const CalendarDay last = due_date(t, t.payments - 1);
    if (!is_register_date(first) || !is_register_date(last)) return LoanError::date;
    if (day_of(first) <= day_of(t.lent_on)) return LoanError::first_payment;
    if (!(t.balloon >= 0) || !std::isfinite(t.balloon)) return LoanError::balloon;
    return std::nullopt;
}

} // namespace

int register_days_in_month(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && year % 4 == 0 ? 29 : days[month - 1];
}

bool is_register_date(CalendarDay d) {
    return d.year >= 1 && d.year <= 9999 && d.day >= 1 &&
           d.day <= register_days_in_month(d.month, d.year);
}

double packed_date(CalendarDay d) {
    return d.day + d.month / 100.0 + d.year / 1000000.0;
}

CalendarDay payment_date(CalendarDay first, LoanPeriod every, int k) {
    const long months =
        static_cast<long>(first.month - 1) + static_cast<long>(k) * static_cast<int>(every);
    CalendarDay d;
    d.year = first.year + static_cast<int>(months / 12);
    d.month = static_cast<int>(months % 12) + 1;
    d.day = std::min(first.day, register_days_in_month(d.month, d.year));
    return d;
}

double exact_loan_payment(const LoanTerms& t) {
    const double log_base = std::log1p(daily_rate_of(t.percent));
    const double start = day_of(t.lent_on);
    double values = 0;
    double last_value = 1;
    for (int k = 0; k < t.payments; ++k) {
        last_value = std::exp(-(day_of(due_date(t, k)) - start) * log_base);
        values += last_value;
    }
    return (t.amount - t.balloon * last_value) / values;
}

namespace {

// The payments at a constant payment rounded to cents, the last taking what
// is left (with the balloon), the balance carried as the run key carries it;
// nothing when the last is not positive.
std::optional<std::vector<Movement>> constant_payments(const LoanTerms& t, double payment) {
    const double base = 1 + daily_rate_of(t.percent);
    std::vector<Movement> movements;
    movements.reserve(static_cast<std::size_t>(t.payments) + 1);
    movements.push_back({packed_date(t.lent_on), t.amount});
    double balance = t.amount;
    double previous = day_of(t.lent_on);
    for (int k = 0; k < t.payments; ++k) {
        const CalendarDay due = due_date(t, k);
        const double day = day_of(due);
        balance *= std::pow(base, day - previous);
        previous = day;
        const double paid = k + 1 < t.payments ? payment : cents(balance);
        if (!(paid > 0) || !std::isfinite(paid)) return std::nullopt;
        balance -= paid;
        movements.push_back({packed_date(due), -paid});
    }
    return movements;
}

// Where the cents of a constant payment, compounded to the end, would move
// the last payment by more than a cent a payment: every payment is the
// exact payment's schedule rounded to the cent, so the balance never strays
// from the exact one by more than half a cent and no payment from the exact
// payment by much more than a cent.
std::optional<std::vector<Movement>> tracking_payments(const LoanTerms& t, double exact) {
    const double base = 1 + daily_rate_of(t.percent);
    std::vector<Movement> movements;
    movements.reserve(static_cast<std::size_t>(t.payments) + 1);
    movements.push_back({packed_date(t.lent_on), t.amount});
    double balance = t.amount, exact_balance = t.amount;
    double previous = day_of(t.lent_on);
    for (int k = 0; k < t.payments; ++k) {
        const CalendarDay due = due_date(t, k);
        const double day = day_of(due);
        const double growth = std::pow(base, day - previous);
        balance *= growth;
        exact_balance = exact_balance * growth - exact;
        previous = day;
        const double paid = k + 1 < t.payments ? cents(balance - exact_balance) : cents(balance);
        if (!(paid > 0) || !std::isfinite(paid)) return std::nullopt;
        balance -= paid;
        movements.push_back({packed_date(due), -paid});
    }
    return movements;
}

} // namespace

std::variant<std::vector<Movement>, LoanError> build_loan(const LoanTerms& t) {
    if (const auto error = check(t)) return *error;
    const double exact = exact_loan_payment(t);
    if (!std::isfinite(exact)) return LoanError::rate_too_high;
    // A balloon worth more than the loan leaves nothing to pay.
    if (!(exact > 0)) return LoanError::balloon;
    if (cents(exact) < 0.01) return LoanError::payment_below_cent;
    // The payment nearest the exact one keeps the last payment nearest the
    // others; rounded up it can overpay the loan before its end, then the
    // cent below is taken.
    const double allowed = 0.01 * t.payments;
    for (const double payment : {cents(exact), std::floor(exact * 100) / 100}) {
        if (!(payment > 0)) continue;
        const auto built = constant_payments(t, payment);
        if (!built) continue;
        const double last = -built->back().amount - t.balloon;
        if (std::fabs(last - payment) <= allowed) return *built;
        break;
    }
    if (auto built = tracking_payments(t, exact)) return *built;
    return LoanError::payment_below_cent;
}

std::string describe(LoanError error, Language language) {
    int id = text_id::loan_bad_amount;
    switch (error) {
    case LoanError::amount: id = text_id::loan_bad_amount; break;
    case LoanError::rate: id = text_id::loan_bad_rate; break;
    case LoanError::payments: id = text_id::loan_bad_payments; break;
    case LoanError::date: id = text_id::loan_bad_date; break;
    case LoanError::first_payment: id = text_id::loan_bad_first_payment; break;
    case LoanError::balloon: id = text_id::loan_bad_balloon; break;
    case LoanError::rate_too_high: id = text_id::loan_rate_too_high; break;
    case LoanError::payment_below_cent: id = text_id::loan_payment_below_cent; break;
    }
    return std::string(zelto::text(id, language));
}

} // namespace zelto
