// The amortization plan against an independent computation over random
// registers, the loans built in one step, every rate of a register, and the
// register to and from spreadsheet rows.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/date_entry.h"
#include "core/cashflow/all_rates.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/interest.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/plan_listing.h"
#include "core/cashflow/rate_search.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using namespace std::chrono;

// Packs a calendar day as day + month/100 + year/1,000,000, the form the register stores dates in:
// 31 January 2024 gives 31 + 0.01 + 0.002024 = 31.012024.
double packed(sys_days day) {
    const year_month_day ymd{day};
    return static_cast<unsigned>(ymd.day()) + static_cast<unsigned>(ymd.month()) / 100.0 +
           static_cast<int>(ymd.year()) / 1000000.0;
}

// Turns a stored date back into a calendar day through unpack_date, reading first as the day and
// second as the month, as packed writes them.
sys_days unpacked(double stored) {
    const UnpackedDate d = unpack_date(stored);
    return sys_days{year{static_cast<int>(d.year)} / month{static_cast<unsigned>(d.second)} /
                    day{static_cast<unsigned>(d.first)}};
}

// A register with calendar dates or day counts whose last amount balances it
// at the annual rate target: the register's rate search has a rate to find.
struct RandomRegister {
    // For a calendar register each date is a packed day; otherwise the first is 0 and each later
    // one is the gap in days from the movement before.
    std::vector<Movement> movements;
    // Running total of the gaps, so row k's days are times[k] - times[k - 1] whichever form the
    // dates take.
    std::vector<double> times; // days from the first movement, by the Gregorian calendar
};

// Builds 2 to 40 movements 1 to 120 days apart, starting in a year from 1950 to 2060, while value
// carries the balance forward at target. For example, target 10, a deposit of 1000 and one gap of
// 365 days give a last amount of -1100.
RandomRegister random_register(std::mt19937& gen, bool calendar, double target) {
    std::uniform_int_distribution<int> count(2, 40), gap(1, 120), year_of(1950, 2060);
    std::uniform_real_distribution<double> deposit(100, 100000), share(-0.2, 0.1);
    RandomRegister r;
    const int n = count(gen);
    sys_days day = sys_days{year{year_of(gen)} / January / 1} + days{gap(gen)};
    // The first deposit and every middle amount are rounded to cents; only the closing amount is
    // left unrounded, so it balances exactly.
    const double first = std::round(deposit(gen) * 100) / 100;
    double t = 0, value = first;
    r.movements.push_back({calendar ? packed(day) : 0.0, first});
    r.times.push_back(0);
    for (int k = 2; k <= n; ++k) {
        const int d = gap(gen);
        day += days{d};
        t += d;
        // Grows the balance by (1 + target/100)^(d/365) over each gap before the movement of that
        // day is applied.
        value *= std::pow(1 + target / 100, d / 365.0);
        const double amount =
            k < n ? std::round(first * share(gen) * 100) / 100 : -value; // balances at target
        // Only the middle amounts enter the balance; the closing amount is what empties it.
        if (k < n) value += amount;
        r.movements.push_back({calendar ? packed(day) : static_cast<double>(d), amount});
        r.times.push_back(t);
    }
    return r;
}

// Checks register_day_number differences against day_count_between on the calculator state and
// against std::chrono's Gregorian count, over 500 random pairs.
TEST(RegisterDays, TheDayNumberAgreesWithTheRunKeysCount) {
    std::mt19937 gen(7);
    // 198 × 365 days from 1 January 1901 stays before the end of 2098, inside the range the last
    // assertion relies on.
    std::uniform_int_distribution<int> day_of(0, 198 * 365);
    CalcState s;
    for (int i = 0; i < 500; ++i) {
        const year_month_day a{sys_days{1901y / January / 1} + days{day_of(gen)}};
        const year_month_day b{sys_days{1901y / January / 1} + days{day_of(gen)}};
        // Slots 2 and 3 of the date registers are set to a and b, the two dates day_count_between
        // reads from the state.
        s.calc.dates.date_day[2] = static_cast<Int16>(static_cast<unsigned>(a.day()));
        s.calc.dates.date_month[2] = static_cast<unsigned>(a.month());
        s.calc.dates.date_year[2] = static_cast<int>(a.year());
        s.calc.dates.date_day[3] = static_cast<Int16>(static_cast<unsigned>(b.day()));
        s.calc.dates.date_month[3] = static_cast<unsigned>(b.month());
        s.calc.dates.date_year[3] = static_cast<int>(b.year());
        const double ours =
            register_day_number(static_cast<unsigned>(b.day()), static_cast<unsigned>(b.month()),
                                static_cast<int>(b.year())) -
            register_day_number(static_cast<unsigned>(a.day()), static_cast<unsigned>(a.month()),
                                static_cast<int>(a.year()));
        // Exact equality: both counts are whole days held in doubles.
        ASSERT_EQ(ours, day_count_between(s));
        ASSERT_EQ(ours, (sys_days{b} - sys_days{a}).count()); // Gregorian within 1901..2099
    }
}

// Hundreds of registers: each row against the previous balance, the days and
// the annual rate; the interest column against what the register pays beyond
// its capital; the last balance at the rate the run key finds.
TEST(AmortizationPlan, AgreesWithAnIndependentComputationOverRandomRegisters) {
    // A fixed seed makes the 400 registers the same on every run, so a failing register number can
    // be reproduced.
    std::mt19937 gen(2026);
    // Target rates run from -50 % to 500 % a year, so the search is tested on negative and very
    // high rates as well.
    std::uniform_real_distribution<double> rate_of(-50, 500);
    int checked = 0;
    for (int i = 0; i < 400; ++i) {
        // Even registers use calendar dates, odd ones day counts.
        const bool calendar = i % 2 == 0;
        const RandomRegister r = random_register(gen, calendar, rate_of(gen));
        // Withdrawals of up to 20 % each, or a negative target, can carry the balance below zero
        // and make the closing amount positive; such registers are skipped.
        if (!(r.movements.back().amount < 0)) continue; // the run key wants a change of sign
        CalcFixture f;
        load_movements(f.st, r.movements);
        f.st.calc.decimals = 6; // the search's last step follows the decimals shown
        // The run key searches the rate: the percent comes back in X and the daily rate is left in
        // the register state for the plan.
        f.press({Key::run});
        // Any message box here would mean the search refused or failed on this register.
        ASSERT_TRUE(f.fx.message_boxes().empty()) << "register " << i;
        const double percent = f.st.calc.stack.reg_x;
        const Plan plan = amortization_plan(register_movements(f.st), f.st.calc.reg.daily_rate);
        ASSERT_EQ(plan.calendar, calendar);
        ASSERT_EQ(plan.rows.size(), r.movements.size());
        // Annual growth factor in long double, so the reference interest is computed more
        // precisely than the plan it checks.
        const long double annual = 1 + static_cast<long double>(percent) / 100;
        long double total_movements = 0;
        for (std::size_t k = 0; k < plan.rows.size(); ++k) {
            const PlanRow& row = plan.rows[k];
            // Days come from the running totals, not from the stored dates, which hold gaps or
            // packed days depending on the register.
            const double days = k == 0 ? 0 : r.times[k] - r.times[k - 1];
            const double before = k == 0 ? 0 : plan.rows[k - 1].balance;
            // Interest of a row is the previous balance times ((1 + p)^(days/365) - 1): 1000 over
            // 365 days at 10 % earns 100.
            const long double interest = before * (std::pow(annual, days / 365.0L) - 1);
            // Tolerances scale with the largest of 1, the previous balance and the movement, so
            // large registers are not held to absolute error.
            const double scale = std::max({1.0, std::fabs(before), std::fabs(row.movement)});
            ASSERT_EQ(row.number, static_cast<int>(k) + 1);
            ASSERT_EQ(row.days, days) << "register " << i << " row " << k;
            ASSERT_NEAR(row.interest, static_cast<double>(interest), 1e-9 * scale)
                << "register " << i << " row " << k;
            ASSERT_NEAR(row.capital, row.movement + row.interest, 1e-12 * scale);
            // Each balance rolls forward as previous balance plus interest plus movement.
            ASSERT_NEAR(row.balance, before + static_cast<double>(interest) + row.movement,
                        1e-9 * scale);
            total_movements += row.movement;
        }
        // The balance starts at zero and adds interest and movement in every row, so total
        // interest equals the residual minus the sum of the movements.
        EXPECT_NEAR(plan.interest, plan.residual - static_cast<double>(total_movements),
                    1e-9 * std::max(1.0, std::fabs(plan.interest)));
        // At the rate the run key found, the last balance stays under half a cent.
        EXPECT_LT(std::fabs(plan.residual), 0.005) << "register " << i << " at " << percent;
        EXPECT_TRUE(plan.balances);
        // Every rate of the register includes the one the run key found.
        const AllRates all = all_rates(r.movements);
        bool found = false;
        for (const auto& rate : all.rates)
            found = found || std::fabs(rate.percent - percent) < 1e-6 * std::max(1.0, percent);
        EXPECT_TRUE(found) << "register " << i << " at " << percent;
        ++checked;
    }
    // At least 300 of the 400 registers must pass the sign filter, so the skips cannot empty the
    // test.
    EXPECT_GT(checked, 300);
}

// Keyed order is 1 January, 1 July and 1 April 2024, then 1 January 2025; by date the April row
// keyed third comes second. At 5 % the balance ends roughly 25 below zero, so the plan does not
// balance.
TEST(AmortizationPlan, CalendarRowsInDateOrderAndTheResidualWhenTheRateIsWrong) {
    // Keyed out of order: the plan lists them by date and keeps their numbers.
    const std::vector<Movement> movements = {
        {1.012024, 1000}, {1.072024, -300}, {1.042024, -200}, {1.012025, -560}};
    const Plan plan = amortization_plan(movements, daily_rate_of(5));
    ASSERT_EQ(plan.rows.size(), 4u);
    EXPECT_EQ(plan.rows[1].number, 3);
    EXPECT_EQ(plan.rows[2].number, 2);
    // 1 January to 1 April 2024 is 31 + 29 + 31 = 91 days; April to July is 30 + 31 + 30 = 91;
    // July to January is 184.
    EXPECT_EQ(plan.rows[1].days, 91); // 2024 is a leap year
    EXPECT_EQ(plan.rows[2].days, 91);
    EXPECT_EQ(plan.rows[3].days, 184);
    EXPECT_DOUBLE_EQ(plan.paid_in, 1000);
    EXPECT_DOUBLE_EQ(plan.paid_out, -1060);
    EXPECT_FALSE(plan.balances);
    EXPECT_GT(std::fabs(plan.residual), 1);
    // The Italian listing shows the residual line and writes dates day first with slashes.
    const std::string text = listing_text(plan_listing(plan, 5, CalcState{}, italian_separators()));
    EXPECT_NE(text.find(std::string(zelto::text(text_id::plan_residual, Language::italian))),
              std::string::npos);
    EXPECT_NE(text.find("01/04/2024"), std::string::npos);
    // The CSV writes ISO dates and keeps the number the row was keyed with, 3 for the April
    // movement.
    const std::string csv = plan_csv(plan);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "number;date;days;movement;interest;capital;balance");
    EXPECT_NE(csv.find("\n3;2024-04-01;91;-200;"), std::string::npos);
}

// The constant payment of a loan, on the Gregorian calendar in long double.
long double annuity(const LoanTerms& t, const std::vector<sys_days>& dates, sys_days lent) {
    // Discounts every payment date back to the loan day at (1 + p)^(-days/365); the payment is
    // (amount - balloon × last discount) / sum of discounts. At 0 % with 12 payments and no
    // balloon, 10000 gives 833.33.
    const long double base = 1 + static_cast<long double>(t.percent) / 100;
    long double values = 0, last = 0;
    for (const sys_days d : dates) {
        last = std::pow(base, -(d - lent).count() / 365.0L);
        values += last;
    }
    return (t.amount - t.balloon * last) / values;
}

struct LoanCase {
    const char* name;
    LoanTerms terms;
    // Expected days of the month of the first payments: a day past a month's end falls on its last
    // day, so 31 January gives 31, 29, 31, 30.
    std::vector<int> some_days; // the days of the month of the first payments
};

TEST(Loan, ThePaymentBalancesTheRegisterAndTheRunKeyGivesBackTheRate) {
    // Terms read amount, percent, payments, period, loan day as {day, month, year}, optional first
    // payment and balloon.
    const std::vector<LoanCase> cases = {
        {"thirty years monthly",
         {200000, 3.5, 360, LoanPeriod::month, {15, 3, 2024}, CalendarDay{15, 4, 2024}, 0},
         {15, 15, 15}},
        {"twelve months with a balloon",
         {10000, 6, 12, LoanPeriod::month, {10, 1, 2025}, std::nullopt, 5000},
         {10, 10, 10}},
        {"first payment on 31 January",
         {5000, 8, 12, LoanPeriod::month, {15, 12, 2023}, CalendarDay{31, 1, 2024}, 0},
         {31, 29, 31, 30}},
        {"quarterly",
         {50000, 4.25, 20, LoanPeriod::quarter, {31, 8, 2024}, std::nullopt, 0},
         {30, 28, 31, 31}},
        {"ten thousand at 6 % over 12 months",
         {10000, 6, 12, LoanPeriod::month, {1, 1, 2025}, std::nullopt, 0},
         {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = build_loan(c.terms);
        ASSERT_TRUE(std::holds_alternative<std::vector<Movement>>(built));
        const auto& movements = std::get<std::vector<Movement>>(built);
        // One movement for the money lent plus one for each payment.
        ASSERT_EQ(movements.size(), static_cast<std::size_t>(c.terms.payments) + 1);
        EXPECT_EQ(movements[0].amount, c.terms.amount);
        std::vector<sys_days> dates;
        for (std::size_t k = 1; k < movements.size(); ++k)
            dates.push_back(unpacked(movements[k].date));
        for (std::size_t k = 0; k < c.some_days.size(); ++k)
            EXPECT_EQ(static_cast<unsigned>(year_month_day{dates[k]}.day()),
                      static_cast<unsigned>(c.some_days[k]));
        const sys_days lent = unpacked(movements[0].date);
        // The reference payment rounded to cents, which every payment but the last must equal
        // exactly.
        const double payment =
            std::round(static_cast<double>(annuity(c.terms, dates, lent)) * 100) / 100;
        for (std::size_t k = 1; k + 1 < movements.size(); ++k)
            ASSERT_EQ(movements[k].amount, -payment) << k;
        // The last payment carries the balloon and the cents lost to rounding, allowed up to one
        // cent per payment.
        EXPECT_NEAR(-movements.back().amount, payment + c.terms.balloon, 0.01 * c.terms.payments);
        // The last amount is itself a whole number of cents.
        EXPECT_EQ(std::round(movements.back().amount * 100) / 100, movements.back().amount);

        CalcFixture f;
        load_movements(f.st, movements);
        // At the keyed rate the rounded payments still close the register.
        EXPECT_TRUE(amortization_plan(movements, daily_rate_of(c.terms.percent)).balances);
        f.press({Key::run});
        ASSERT_TRUE(f.fx.message_boxes().empty());
        const double found = f.st.calc.stack.reg_x;
        std::printf("[ loan ] %s: payment %.2f, last %.2f, run gives %.7f %% for %.7f %% keyed\n",
                    c.name, payment, -movements.back().amount, found, c.terms.percent);
        // The cents moved by rounding shift the rate by far less than a thousandth of a point.
        EXPECT_NEAR(found, c.terms.percent, 1e-3);
        // The rate the run key found also closes the plan built from the same movements.
        EXPECT_TRUE(amortization_plan(movements, f.st.calc.reg.daily_rate).balances);
    }
}

// Each bad case changes a single term of a loan that builds, so the error can only come from that
// term.
TEST(Loan, RefusesWhatCannotBeALoan) {
    const LoanTerms good{10000, 6, 12, LoanPeriod::month, {1, 1, 2025}, std::nullopt, 0};
    struct Bad {
        LoanTerms terms;
        LoanError error;
    };
    std::vector<Bad> cases;
    auto with = [&](auto change, LoanError error) {
        LoanTerms t = good;
        change(t);
        cases.push_back({t, error});
    };
    with([](LoanTerms& t) { t.amount = 0; }, LoanError::amount);
    with([](LoanTerms& t) { t.amount = NAN; }, LoanError::amount);
    with([](LoanTerms& t) { t.percent = -100; }, LoanError::rate);
    with([](LoanTerms& t) { t.payments = 0; }, LoanError::payments);
    // 600 payments plus the loan movement would exceed the 600 movements the register holds, as
    // the 599-payment case below shows.
    with([](LoanTerms& t) { t.payments = 600; }, LoanError::payments);
    // 30 February is not a date.
    with([](LoanTerms& t) { t.lent_on = {30, 2, 2025}; }, LoanError::date);
    with([](LoanTerms& t) { t.lent_on = {1, 1, 9999}; }, LoanError::date);
    // A first payment on the loan day itself is refused.
    with([](LoanTerms& t) { t.first_payment = CalendarDay{1, 1, 2025}; }, LoanError::first_payment);
    with([](LoanTerms& t) { t.balloon = -1; }, LoanError::balloon);
    // A balloon larger than the 10000 lent is refused.
    with([](LoanTerms& t) { t.balloon = 20000; }, LoanError::balloon);
    for (const auto& c : cases) {
        const auto built = build_loan(c.terms);
        ASSERT_TRUE(std::holds_alternative<LoanError>(built));
        EXPECT_EQ(std::get<LoanError>(built), c.error);
        // Every error has an English description to show the user.
        EXPECT_FALSE(describe(c.error, Language::english).empty());
    }
    // 599 payments fill the register with the loan.
    LoanTerms longest = good;
    longest.payments = 599;
    const auto built = build_loan(longest);
    ASSERT_TRUE(std::holds_alternative<std::vector<Movement>>(built));
    EXPECT_EQ(std::get<std::vector<Movement>>(built).size(), 600u);
}

// A day-count register with the first movement at 0 and each later one 365 days after the one
// before.
std::vector<Movement> yearly(std::vector<double> amounts) {
    std::vector<Movement> m;
    for (std::size_t k = 0; k < amounts.size(); ++k)
        m.push_back({k == 0 ? 0.0 : 365.0, amounts[k]});
    return m;
}

TEST(AllRates, SeveralRatesOneSignAndBeyondTheGrid) {
    // -100x² + 230x - 132 = 0 has roots x = 1.1 and 1.2, so rates of 10 % and 20 %, listed in
    // ascending order.
    const AllRates two = all_rates(yearly({-100, 230, -132}));
    ASSERT_EQ(two.reason, NoRate::found);
    ASSERT_EQ(two.rates.size(), 2u);
    EXPECT_NEAR(two.rates[0].percent, 10, 1e-9);
    EXPECT_NEAR(two.rates[1].percent, 20, 1e-9);
    for (const auto& r : two.rates)
        EXPECT_LT(std::fabs(r.residual), 1e-9);
    EXPECT_TRUE(describe_rates(two, Language::english, english_separators())
                    .starts_with("2 rates balance this register: 10.00 % and 20.00 %\n  10.00 %: "
                                 "residual "));
    EXPECT_TRUE(describe_rates(two, Language::italian, italian_separators())
                    .starts_with("2 tassi chiudono questo registro: 10,00 % e 20,00 %\n"));

    // Amounts that are all positive or zero cannot balance at any rate.
    const AllRates one_sign = all_rates(yearly({100, 50, 0, 25}));
    EXPECT_TRUE(one_sign.rates.empty());
    EXPECT_EQ(one_sign.reason, NoRate::one_sign);
    EXPECT_EQ(describe_rates(one_sign, Language::english, english_separators()),
              "No rate balances this register: all movements have the same sign");

    // 100 (1 + r)^2 - 50 (1 + r) + 100 has no root.
    const AllRates never = all_rates(yearly({100, -50, 100}));
    // With a negative discriminant the polynomial has no real root, so its value keeps one sign
    // across the searched rates.
    EXPECT_TRUE(never.rates.empty());
    EXPECT_EQ(never.reason, NoRate::no_sign_change);

    // A rate of 99,999,900 % a year.
    const AllRates beyond = all_rates(yearly({-1, 1000000}));
    EXPECT_TRUE(beyond.rates.empty());
    EXPECT_EQ(beyond.reason, NoRate::beyond_grid);
    // Below -99.99 %.
    const AllRates below = all_rates(yearly({-1000000, 1}));
    EXPECT_EQ(below.reason, NoRate::beyond_grid);

    // Three changes of sign, three rates: (1 + r) = 1.05, 1.5 and 3.
    // -(x - 1.05)(x - 1.5)(x - 3) = -x^3 + 5.55x^2 - 9.225x + 4.725.
    const AllRates three = all_rates(yearly({-1000, 5550, -9225, 4725}));
    // The three rates are listed in ascending order.
    ASSERT_EQ(three.rates.size(), 3u);
    EXPECT_NEAR(three.rates[0].percent, 5, 1e-9);
    EXPECT_NEAR(three.rates[1].percent, 50, 1e-9);
    EXPECT_NEAR(three.rates[2].percent, 200, 1e-9);
}

TEST(AllRates, AFullRegisterOfMonthlyMovements) {
    std::vector<Movement> m = {{1.012000, 50000}};
    sys_days day = 2000y / January / 1;
    // 599 payments of 500 every 30 days after 50,000, filling all 600 rows of the register.
    for (int k = 2; k <= 600; ++k) {
        day += days{30};
        m.push_back({packed(day), -500});
    }
    const AllRates r = all_rates(m);
    ASSERT_EQ(r.rates.size(), 1u);
    EXPECT_LT(std::fabs(r.rates[0].residual), 1e-4); // on 50,000 carried for 49 years
    CalcFixture f;
    load_movements(f.st, m);
    f.st.calc.decimals = 6;
    f.press({Key::run});
    // all_rates and the run key agree to 1e-8 on the only rate.
    EXPECT_NEAR(r.rates[0].percent, f.st.calc.stack.reg_x, 1e-8);
}

// us_order reads dates month first; regional gives the separators for amounts.
struct PasteCase {
    const char* name;
    std::string text;
    bool us_order;
    Regional regional;
    std::vector<Movement> expected;
};

TEST(SpreadsheetRows, ReadsRowsAsSpreadsheetsCopyThem) {
    // Covers tab and semicolon fields, CRLF line ends, header rows, quoted amounts with thousands
    // separators, ISO dates, day counts and empty trailing cells.
    const std::vector<PasteCase> cases = {
        {"Italian",
         "Data\tImporto\r\n31/01/2024\t-1.234,56\r\n29/02/2024\t2500\r\n",
         false,
         italian_separators(),
         {{31.012024, -1234.56}, {29.022024, 2500}}},
        {"English",
         "Date\tAmount\r\n01/31/2024\t\"-1,234.56\"\r\n02/29/2024\t2,500.00\r\n",
         true,
         english_separators(),
         {{31.012024, -1234.56}, {29.022024, 2500}}},
        {"ISO dates and semicolons, plain amounts",
         "2024-01-31;-1234.56\n2024-02-29;2500\n",
         false,
         italian_separators(),
         {{31.012024, -1234.56}, {29.022024, 2500}}},
        {"day counts and empty trailing cells",
         "0\t1000\t\t\n30\t-500,5\t\n",
         false,
         italian_separators(),
         {{0, 1000}, {30, -500.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is the movements or a CsvError describing the first refusal.
        const auto parsed = parse_spreadsheet_rows(c.text, c.us_order, c.regional);
        ASSERT_TRUE(std::holds_alternative<std::vector<Movement>>(parsed))
            << describe(std::get<CsvError>(parsed));
        const auto& rows = std::get<std::vector<Movement>>(parsed);
        ASSERT_EQ(rows.size(), c.expected.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_DOUBLE_EQ(rows[k].date, c.expected[k].date);
            EXPECT_DOUBLE_EQ(rows[k].amount, c.expected[k].amount);
        }
    }
}

TEST(SpreadsheetRows, RefusalsLeaveTheRegisterAsItWas) {
    // A header then 600 rows, the most the register holds; one more row makes it refuse.
    std::string six_hundred = "Data\tImporto\n";
    for (int k = 1; k <= 600; ++k)
        six_hundred +=
            std::to_string(k == 1 ? 0 : 30) + "\t" + std::to_string(k % 2 ? 10 : -10) + "\n";
    struct Case {
        const char* name;
        std::string text;
        int line;
        CsvError::Kind kind;
    };
    const std::vector<Case> refused = {
        {"a bad date", "Data\tImporto\n31/01/2024\t100\n30/02/2024\t-50\n", 3,
         CsvError::Kind::date},
        {"601 rows", six_hundred + "30\t5\n", 602, CsvError::Kind::too_many},
        {"a bad amount", "31/01/2024\t1.23.4\n", 1, CsvError::Kind::amount},
        {"three fields", "31/01/2024\t1\t2\n", 1, CsvError::Kind::field_count},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        // One row is keyed first, so a refusal can be seen to leave it untouched.
        f.st.calc.reg.flow_date[1] = 1.012020;
        f.st.calc.reg.flow_amount[1] = 77;
        const CalcState before = f.st;
        EXPECT_FALSE(paste_rows(f.calc, c.text));
        EXPECT_EQ(f.st.calc.reg.flow_date, before.calc.reg.flow_date);
        EXPECT_EQ(f.st.calc.reg.flow_amount, before.calc.reg.flow_amount);
        const auto boxes = f.fx.message_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(std::string(text(text_id::rows_not_pasted, Language::italian))),
                  std::string::npos);
        // The message names the refused line as a space, the number and a colon.
        EXPECT_NE(boxes[0].find(" " + std::to_string(c.line) + ":"), std::string::npos) << boxes[0];
        // The same text parsed directly gives the kind of error behind the message.
        const auto parsed = parse_spreadsheet_rows(c.text, false, italian_separators());
        ASSERT_TRUE(std::holds_alternative<CsvError>(parsed));
        EXPECT_EQ(std::get<CsvError>(parsed).kind, c.kind);
    }
    CalcFixture f;
    // Exactly 600 rows are accepted.
    EXPECT_TRUE(paste_rows(f.calc, six_hundred));
    EXPECT_EQ(register_movements(f.st).size(), 600u);
}

// A number with a fraction taken as a date by Data/gg need not be a date any
// calendar holds: copied, listed and planned, it is written as the number it is.
TEST(SpreadsheetRows, ADateBeyondEveryCalendarIsWrittenAsItsNumber) {
    // Read as a date this number lies beyond any calendar; the tab-separated copy, the ISO form
    // and the listing all write it as the number it is.
    const double beyond = -630611000000000.5;
    CalcFixture f;
    load_movements(f.st, std::vector<Movement>{{beyond, 1}, {1.012024, 2}});
    const std::string tsv = register_tsv(f.st, english_separators());
    EXPECT_NE(tsv.find("\r\n-630611000000000.5\t1\r\n"), std::string::npos) << tsv;
    EXPECT_EQ(iso_date(beyond), "-630611000000000.5");
    // A rate of 0 keeps the plan free of interest; only the date's text is checked here.
    const Plan plan = amortization_plan(register_movements(f.st), 0);
    ASSERT_EQ(plan.rows.size(), 2u);
    const std::string text = listing_text(plan_listing(plan, 0, f.st, english_separators()));
    EXPECT_NE(text.find("-630611000000000.5"), std::string::npos) << text;
}

// Copy and read back for both date orders and both separator sets must give the same dates and
// amounts exactly.
TEST(SpreadsheetRows, TheRegisterCopiedReadsBackTheSame) {
    for (const bool us : {false, true}) {
        for (const Regional& regional : {italian_separators(), english_separators()}) {
            CalcFixture f;
            f.st.settings.us_date_format = us;
            const std::vector<Movement> m = {
                {31.012024, 1234.56}, {29.022024, -0.1}, {1.032025, -1300}};
            load_movements(f.st, m);
            const std::string tsv = register_tsv(f.st, regional);
            // The header line is the same for either date order.
            EXPECT_EQ(tsv.substr(0, tsv.find('\r')), us ? "Data\tMovimento" : "Data\tMovimento");
            const auto parsed = parse_spreadsheet_rows(tsv, us, regional);
            ASSERT_TRUE(std::holds_alternative<std::vector<Movement>>(parsed)) << tsv;
            const auto& rows = std::get<std::vector<Movement>>(parsed);
            ASSERT_EQ(rows.size(), m.size());
            for (std::size_t k = 0; k < m.size(); ++k) {
                EXPECT_EQ(rows[k].date, m[k].date);
                EXPECT_EQ(rows[k].amount, m[k].amount);
            }
        }
    }
}

TEST(PlanTexts, EveryIdIsInTheTableInEveryLanguage) {
    // Every id of both plan lists must have a nonempty text in each interface language.
    for (const auto& ids :
         {std::span<const int>(text_id::plan_all), std::span<const int>(text_id::plan_more)})
        for (const int id : ids)
            for (const LanguageInfo& info : interface_languages)
                EXPECT_FALSE(text(id, info.language).empty()) << id << ' ' << info.code;
}

} // namespace
} // namespace zelto
