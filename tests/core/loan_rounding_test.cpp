// Loans whose cents would compound into the last payment, and the loans that
// cannot be built, refused with the true reason.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/cashflow/amortization.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/rate_search.h"

namespace zelto {
namespace {

// The rounded payment is chosen so that the last payment stays within a cent
// a payment of the others; what cannot be built is refused with its reason.
TEST(Loan, TheCentsDoNotCompoundIntoTheLastPayment) {
    struct Case {
        const char* name;
        LoanTerms terms;
    } const cases[] = {
        {"1000 at 5 % over 599 months",
         {1000, 5, 599, LoanPeriod::month, {1, 1, 2024}, std::nullopt, 0}},
        {"655,503.22 at 24.3557 % over 90 years",
         {655503.22, 24.3557, 90, LoanPeriod::year, {13, 4, 2024}, std::nullopt, 0}},
        {"40 years monthly at 30 %",
         {25000, 30, 480, LoanPeriod::month, {1, 2, 2020}, std::nullopt, 0}},
        {"35 years monthly at 22 %",
         {1000, 22, 420, LoanPeriod::month, {1, 2, 2020}, std::nullopt, 0}},
        {"with a balloon", {1000, 5, 599, LoanPeriod::month, {1, 1, 2024}, std::nullopt, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = build_loan(c.terms);
        ASSERT_TRUE(std::holds_alternative<std::vector<Movement>>(built))
            << describe(std::get<LoanError>(built), Language::english);
        const auto& m = std::get<std::vector<Movement>>(built);
        ASSERT_EQ(m.size(), static_cast<std::size_t>(c.terms.payments) + 1);
        double lowest = -m[1].amount, highest = -m[1].amount;
        for (std::size_t k = 1; k + 1 < m.size(); ++k) {
            lowest = std::min(lowest, -m[k].amount);
            highest = std::max(highest, -m[k].amount);
            EXPECT_EQ(std::round(m[k].amount * 100) / 100, m[k].amount);
        }
        const double last = -m.back().amount - c.terms.balloon;
        EXPECT_GT(last, 0);
        EXPECT_LE(highest - lowest, 0.021);
        EXPECT_LE(std::max(last - lowest, highest - last), 0.01 * c.terms.payments + 1e-9);
        // The balance carried at the rate ends within a cent (over 90 years at
        // 24 %, where the first years' rounding is multiplied by 10^8, within
        // a few).
        EXPECT_LT(std::fabs(amortization_plan(m, daily_rate_of(c.terms.percent)).residual),
                  c.terms.payments > 100 ? 0.005 : 0.01 * c.terms.payments);
    }
}

TEST(Loan, RefusesOnlyWhatCannotBeBuiltWithTheTrueReason) {
    const LoanTerms good{10000, 6, 12, LoanPeriod::month, {1, 1, 2025}, std::nullopt, 0};
    struct Case {
        const char* name;
        double percent, amount;
        LoanError error;
    } const cases[] = {
        {"a rate the run key does not reach", 1e6, 10000, LoanError::rate_too_high},
        {"a rate of 10^9 %", 1e9, 10000, LoanError::rate_too_high},
        {"a payment below a cent", 6, 0.05, LoanError::payment_below_cent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoanTerms t = good;
        t.percent = c.percent;
        t.amount = c.amount;
        const auto built = build_loan(t);
        ASSERT_TRUE(std::holds_alternative<LoanError>(built));
        EXPECT_EQ(std::get<LoanError>(built), c.error);
        for (const Language l :
             {Language::italian, Language::english, Language::german, Language::spanish})
            EXPECT_FALSE(describe(c.error, l).empty());
    }
    LoanTerms highest = good;
    highest.percent = highest_loan_percent;
    EXPECT_TRUE(std::holds_alternative<std::vector<Movement>>(build_loan(highest)));
}

} // namespace
} // namespace zelto
