// Every rate of a register where two rates lie closer than the grid's step or
// the balance only touches 0, and a miss worded as what was seen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cashflow/all_rates.h"
#include "core/text/regional.h"

namespace zelto {
namespace {

std::vector<Movement> yearly(std::vector<double> amounts) {
    std::vector<Movement> m;
    for (std::size_t k = 0; k < amounts.size(); ++k)
        m.push_back({k == 0 ? 0.0 : 365.0, amounts[k]});
    return m;
}

// Two rates closer than the grid's step and a rate the balance only touches.
TEST(AllRates, CloseAndTouchingRates) {
    struct Case {
        const char* name;
        std::vector<double> amounts;
        std::vector<double> percents;
    } const cases[] = {
        {"10 % and 10.4 %", {1000, -2204, 1214.4}, {10, 10.4}},
        {"touching at 10 %", {100, -220, 121}, {10}},
        {"10 % and 20 %, apart", {-100, 230, -132}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllRates r = all_rates(yearly(c.amounts));
        ASSERT_EQ(r.reason, NoRate::found);
        ASSERT_EQ(r.rates.size(), c.percents.size());
        for (std::size_t k = 0; k < c.percents.size(); ++k)
            EXPECT_NEAR(r.rates[k].percent, c.percents[k], 1e-5);
    }
    // A miss says only what was seen: no rate tried brings the balance to 0.
    const AllRates none = all_rates(yearly({100, -150, 100}));
    ASSERT_EQ(none.reason, NoRate::no_sign_change);
    const std::string said = describe_rates(none, Language::english, english_separators());
    EXPECT_NE(said.find("rates tried"), std::string::npos) << said;
    EXPECT_EQ(said.find("does not change sign"), std::string::npos) << said;
}

} // namespace
} // namespace zelto
