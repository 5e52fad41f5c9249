// The plan's rate (the one that balances the register, carried to full
// precision, or the set rate on request), the empty register's plan and the
// plan's columns for large amounts.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/cashflow/all_rates.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/loan.h"
#include "core/cashflow/plan_listing.h"
#include "core/cashflow/plan_rate.h"
#include "core/cashflow/rate_search.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

std::vector<Movement> loan(double amount, double percent, int payments, LoanPeriod every) {
    const auto built =
        build_loan({amount, percent, payments, every, {1, 1, 2025}, std::nullopt, 0});
    EXPECT_TRUE(std::holds_alternative<std::vector<Movement>>(built));
    return std::holds_alternative<std::vector<Movement>>(built)
               ? std::get<std::vector<Movement>>(built)
               : std::vector<Movement>{};
}

std::string listing_of(const std::vector<Movement>& movements, double set_daily_rate,
                       bool at_set_rate, Language language = Language::english) {
    CalcState s;
    s.settings.language = language;
    const PlanRate rate = plan_rate(movements, set_daily_rate, 2, at_set_rate);
    return listing_text(plan_listing(amortization_plan(movements, rate.daily_rate), rate.percent, s,
                                     english_separators(), rate.source));
}

// The plan is at the rate that balances the register, whatever rate is set,
// and says so; the set rate only on request, or when none balances it.
TEST(PlanRate, TheRateThatBalancesTheRegisterUnlessTheSetRateIsAsked) {
    const auto ten_thousand = loan(10000, 6, 12, LoanPeriod::month);
    const std::vector<Movement> one_sign = {{0, 100}, {30, 50}};
    struct Case {
        const char* name;
        std::vector<Movement> movements;
        double set_percent; // 0: none set
        bool at_set_rate;
        PlanRateSource source;
        double percent;
        bool balances;
    } const cases[] = {
        {"5 % set, the loan at 6 %", ten_thousand, 5, false, PlanRateSource::balancing, 6.000036,
         true},
        {"no rate set", ten_thousand, 0, false, PlanRateSource::balancing, 6.000036, true},
        {"the set rate asked for", ten_thousand, 5, true, PlanRateSource::set, 5, false},
        {"none balances, 5 % set", one_sign, 5, false, PlanRateSource::set, 5, false},
        {"none balances, none set", one_sign, 0, false, PlanRateSource::none, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double set = c.set_percent == 0 ? 0 : daily_rate_of(c.set_percent);
        const PlanRate r = plan_rate(c.movements, set, 2, c.at_set_rate);
        EXPECT_EQ(r.source, c.source);
        EXPECT_NEAR(r.percent, c.percent, 5e-7);
        EXPECT_EQ(amortization_plan(c.movements, r.daily_rate).balances, c.balances);
        const int which = c.source == PlanRateSource::balancing ? text_id::plan_rate_balancing
                          : c.source == PlanRateSource::set     ? text_id::plan_rate_set
                                                                : text_id::plan_rate_none;
        EXPECT_NE(listing_of(c.movements, set, c.at_set_rate)
                      .find("(" + std::string(text(which, Language::english)) + ")"),
                  std::string::npos);
    }
}

// The run's search stops some 10^-7 points from the root; on long registers
// that leaves cents. The plan's rate is carried on until the plan ends at 0.
TEST(PlanRate, ThePlanEndsAtZeroToTheCentAtThePolishedRate) {
    struct Case {
        double amount, percent;
        int payments;
        LoanPeriod every;
    } const cases[] = {
        {1e6, 7.3, 599, LoanPeriod::month},          {2.5e7, 3.1, 360, LoanPeriod::month},
        {987654.32, 12.5, 240, LoanPeriod::quarter}, {5e8, 4.75, 599, LoanPeriod::month},
        {123456.78, 0.5, 599, LoanPeriod::month},    {3e7, 18, 120, LoanPeriod::half_year},
    };
    int off_at_the_runs_rate = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto movements = loan(c.amount, c.percent, c.payments, c.every);
        const auto found = run_rate(movements, 2);
        ASSERT_TRUE(found.has_value());
        if (!amortization_plan(movements, daily_rate_of(*found)).balances) ++off_at_the_runs_rate;
        const PlanRate r = plan_rate(movements, 0, 2, false);
        ASSERT_EQ(r.source, PlanRateSource::balancing);
        const Plan plan = amortization_plan(movements, r.daily_rate);
        EXPECT_TRUE(plan.balances) << plan.residual;
        EXPECT_NEAR(r.percent, *found, 1e-5);
    }
    // The fault the polish mends: at the run's own rate some plans missed.
    EXPECT_GT(off_at_the_runs_rate, 0);
}

TEST(PlanRate, WhereTheNumbersCannotReachTheCentThePlanSaysSo) {
    // Balances of 10^13 and more: a step of the daily rate moves the last
    // balance by more than a cent.
    std::vector<Movement> movements = {{0, 4e15}};
    for (int k = 0; k < 599; ++k)
        movements.push_back({30, -3.3e13 - 1234.567 * k});
    const PlanRate r = plan_rate(movements, 0, 2, false);
    ASSERT_EQ(r.source, PlanRateSource::balancing);
    const Plan plan = amortization_plan(movements, r.daily_rate);
    const std::string text = listing_of(movements, 0, false);
    const std::string reach(zelto::text(text_id::plan_cent_out_of_reach, Language::english));
    EXPECT_EQ(text.find(reach) != std::string::npos, !plan.balances);
}

// An empty register has no movement and no balance to speak of.
TEST(PlanRate, AnEmptyRegistersPlanHasNoRowsAndNoVerdict) {
    CalcFixture f;
    const auto movements = register_movements(f.st);
    EXPECT_TRUE(movements.empty());
    const std::string text = listing_of(movements, 0, false);
    EXPECT_EQ(text.find(std::string(zelto::text(text_id::plan_balanced, Language::english))),
              std::string::npos);
    EXPECT_EQ(text.find(std::string(zelto::text(text_id::plan_residual, Language::english))),
              std::string::npos);
    CalcState s;
    const Plan plan = amortization_plan(movements, 0);
    EXPECT_TRUE(plan.rows.empty());
    for (const ListingLine& line : plan_listing(plan, 0, s, english_separators()))
        EXPECT_NE(line.part, ListingPart::movement);
}

// No two texts of a line touch, whatever the size of the amounts.
TEST(PlanListing, ColumnsStayApartForLargeAmounts) {
    struct Case {
        const char* name;
        std::vector<Movement> movements;
        Language language;
    } const cases[] = {
        {"day counts, 10^13", {{0, 13e9}, {365, 654321092.89}, {365, -13e12}}, Language::english},
        {"dates, 10^15", {{1.012024, 4e15}, {1.012025, -4.4e15}}, Language::german},
        {"small", {{0, 100}, {30, -101}}, Language::spanish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s;
        s.settings.language = c.language;
        const Plan plan = amortization_plan(c.movements, daily_rate_of(10));
        const Listing listing = plan_listing(plan, 10, s, english_separators());
        for (const ListingLine& line : listing) {
            std::vector<ColumnText> texts = line.texts;
            std::sort(texts.begin(), texts.end(),
                      [](const auto& a, const auto& b) { return a.column < b.column; });
            for (std::size_t k = 1; k < texts.size(); ++k)
                EXPECT_LT(texts[k - 1].column + text_length(texts[k - 1].text), texts[k].column)
                    << texts[k - 1].text << "|" << texts[k].text;
        }
    }
}

} // namespace
} // namespace zelto
