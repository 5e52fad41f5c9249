#pragma once
// The annual rate at which the movements of the register balance: a decimal
// search whose trial rates users compare between versions, so its steps are
// fixed; only the evaluation of the balance is free to be fast.

#include <span>

namespace zelto {

enum class RateOutcome {
    found,
    zero,     // the movements balance at 0 %
    too_high, // the rate passes 100000 %
    undefined // the rate lies at or below -100 %, where no daily rate exists
};

struct RateResult {
    RateOutcome outcome = RateOutcome::found;
    double percent = 0; // the rate found, when found
};

// The daily compound rate of an annual rate in percent, over a 365-day year.
double daily_rate_of(double percent);

// amount and days are the register's cells 0..600: amount[1..n] the movements,
// days[k] the days from movement k - 1 to movement k. The first and the last
// amount have different signs (the caller refuses the rest). The search ends
// when its step falls to 10^-(decimals + 5).
RateResult search_rate(std::span<const double> amount, std::span<const double> days, int n,
                       int decimals);

} // namespace zelto
