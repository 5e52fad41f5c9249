#pragma once
// Every annual rate that balances the register, not only the one the run key
// finds: a register whose movements change sign more than once can have
// several. The search covers -99.99 % to 1,000,000 % a year on a grid even in
// log(1 + rate), then narrows each change of sign to the double's precision;
// where the balance comes nearer to 0 between two grid rates than at both, it
// looks there for two close rates or one the balance touches.

#include <span>
#include <string>
#include <vector>

#include "core/cashflow/flows_csv.h"
#include "core/text/regional.h"

namespace zelto {

inline constexpr double lowest_searched_percent = -99.99;
inline constexpr double highest_searched_percent = 1e6;

// Why no rate was found.
enum class NoRate {
    found,          // at least one rate was found
    one_sign,       // no deposit against a withdrawal: no rate can balance them
    no_sign_change, // the balance keeps its sign at every rate tried
    beyond_grid,    // the balance changes sign, but outside the rates searched
};

struct BalancingRate {
    double percent = 0;  // the annual rate
    double residual = 0; // the last balance of the plan at this rate
};

struct AllRates {
    std::vector<BalancingRate> rates; // lowest first
    NoRate reason = NoRate::found;
    bool more_beyond = false; // a rate found, and another outside the rates searched
};

// Grid steps on each side of a rate of 0: about 0.9 % of 1 + rate apart. Two
// rates closer than that are found where the balance dips between grid rates;
// two much closer still can go unseen.
inline constexpr int rate_grid_steps = 1024;

AllRates all_rates(std::span<const Movement> movements);

// "2 rates balance this register: 10.00 % and 20.00 %", or why none does, in
// the language at language, with two decimals and the separators given.
std::string describe_rates(const AllRates& rates, Language language, const Regional& regional);

} // namespace zelto
