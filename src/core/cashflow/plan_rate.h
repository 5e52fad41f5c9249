#pragma once
// The rate of the amortization plan: the one that balances the register, as
// the run key finds it and then carried to the full precision of the numbers,
// or the rate set with the key i when asked for or when none balances it.

#include <optional>
#include <span>

#include "core/cashflow/flows_csv.h"

namespace zelto {

enum class PlanRateSource {
    balancing, // the rate that balances the register
    set,       // the rate set with the key i (or given)
    none,      // no rate balances the register and none is set
};

struct PlanRate {
    PlanRateSource source = PlanRateSource::none;
    double daily_rate = 0; // the plan's daily compound rate
    double percent = 0;    // the same a year
};

// The annual rate the run key finds for these movements with its search to
// 10^-(decimals + 5): nothing where the run refuses (first and last amounts
// of one sign or 0, a rate of 0, too high or below -100 %).
std::optional<double> run_rate(std::span<const Movement> movements, int decimals);

// The daily rate near daily_rate at which the plan's last balance is nearest
// to 0: the run's search stops some 10^-7 points from the root, which leaves
// cents on a long register.
double polished_daily_rate(std::span<const Movement> movements, double daily_rate);

// The plan's rate: the balancing rate, polished, when there is one and the set
// rate is not asked for; otherwise the set rate (set_daily_rate, 0 for none).
PlanRate plan_rate(std::span<const Movement> movements, double set_daily_rate, int decimals,
                   bool at_set_rate);

} // namespace zelto
