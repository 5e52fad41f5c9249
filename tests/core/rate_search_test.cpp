// The run key: the rate search checked against an independent present-value
// root, the last and first amounts, the rate key and the day numbers.

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/cashflow/interest.h"
#include "core/cashflow/rate_search.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

struct Flows {
    // amounts[k] is movement k + 1. days has the same length, with days[k] counted from movement k
    // to movement k + 1.
    std::vector<double> amounts; // movements 1..n
    std::vector<double> days;    // days since the previous movement; the first is ignored
};

// The annual percent p where the sum of amount x (1 + p/100)^(-t/365) is 0,
// t the days from the first movement, by bisection between lo and hi.
double present_value_root(const Flows& f, double lo = -99.99999999, double hi = 100000) {
    // The present value is summed in long double so that rounding does not move the root. t
    // accumulates the days from the first movement.
    auto pv = [&](long double p) {
        long double sum = 0, t = 0;
        for (std::size_t k = 0; k < f.amounts.size(); ++k) {
            if (k > 0) t += f.days[k];
            sum += f.amounts[k] * std::pow(1 + p / 100, -t / 365);
        }
        return sum;
    };
    // rising says whether the value grows with p. A mid with a negative value is below the root
    // when it rises, so lo moves up; otherwise hi moves down. 300 halvings of the range from
    // -99.99999999 to 100000 shrink it below the spacing of doubles.
    const bool rising = pv(hi) > pv(lo);
    for (int i = 0; i < 300; ++i) {
        const double mid = (lo + hi) / 2;
        ((pv(mid) < 0) == rising ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

void load(CalcState& s, const Flows& f) {
    for (std::size_t k = 0; k < f.amounts.size(); ++k) {
        // Movement k goes to register slot k + 1, the first slot the search reads.
        s.calc.reg.flow_amount[k + 1] = f.amounts[k];
        s.calc.reg.flow_days[k + 1] = k == 0 ? 0 : f.days[k];
        s.calc.reg.flow_date[k + 1] =
            s.calc.reg.flow_days[k + 1] == 0 ? 1 : s.calc.reg.flow_days[k + 1]; // a date is not 0
    }
}

RateResult search(const Flows& f, int decimals) {
    CalcState s;
    load(s, f);
    // search_rate gets the register's amount and day arrays and the count of movements, and reads
    // slots 1 to n.
    return search_rate(s.calc.reg.flow_amount, s.calc.reg.flow_days,
                       static_cast<int>(f.amounts.size()), decimals);
}

// The plain search, one power per movement: the fast evaluation must take
// the same decisions and so find the very same double.
double plain_search(const Flows& f, int decimals) {
    const std::size_t n = f.amounts.size();
    const double a1 = f.amounts[0], an = f.amounts[n - 1];
    // sign makes the first amount count as positive. When the first amount is 0, the last amount
    // decides, with the opposite sign: a last of -1200 gives 1.
    const double sign = a1 != 0 ? (a1 > 0 ? 1 : -1) : (an > 0 ? -1 : 1);
    auto e = [&](double p) {
        // g is the daily rate that compounds to the annual p over 365 days: 10 % gives 1.1^(1/365)
        // - 1.
        const double g = std::pow(p / 100 + 1, 1.0 / 365) - 1;
        double v = a1;
        // The balance is carried forward: at each middle movement it compounds over that
        // movement's days, then takes its amount. The last amount is added only after the final
        // interval.
        for (std::size_t k = 1; k + 1 < n; ++k)
            v = v * std::pow(1 + g, f.days[k]) + f.amounts[k];
        v *= std::pow(1 + g, f.days[n - 1]);
        return sign * (v + an);
    };
    // The search stops once the step would fall to 10^-(decimals + 5), e.g. 10^-7 for two
    // decimals.
    const double smallest = std::pow(10.0, -(decimals + 5));
    double p = 0, s = 10, err = e(0);
    // up is set when the value at 0 % is negative, so the rate is looked for above 0.
    const bool up = err < 0;
    for (;;) {
        const double before = p;
        // While the value keeps its starting sign, p steps on by s. At the first crossing it steps
        // back and s shrinks tenfold, e.g. from 10 to 1, so each decade of the percent is settled
        // in turn.
        if (up ? err < 0 : err > 0) {
            p = up ? p + s : p - s;
        } else {
            p = up ? p - s : p + s;
            s /= 10;
            if (s <= smallest) return p;
        }
        // Once a step is below the spacing of doubles at p, p stops changing and is returned as
        // found.
        if (p == before) return p;
        // After the start, a step that lands on exactly 0 is moved to 1e-10, so the value is never
        // evaluated at 0 % again.
        if (p == 0) p = 1e-10;
        err = e(p);
    }
}

Flows monthly_loan() {
    // The loan is 10000 out and 24 payments of 461.45, each 30 days after the one before.
    Flows f{{10000}, {0}};
    for (int k = 0; k < 24; ++k) {
        f.amounts.push_back(-461.45);
        f.days.push_back(30);
    }
    return f;
}

// A long register with irregular amounts and intervals, the same on every run.
Flows long_register(int n) {
    Flows f{{50000}, {0}};
    // A fixed seed makes the register the same on every run.
    unsigned x = 12345;
    // A linear congruential step. The shift drops the 8 low bits of each value.
    auto next = [&] { return (x = x * 1103515245u + 12345u) >> 8; };
    for (int k = 2; k <= n; ++k) {
        // next() % 30000 / 100 lies in 0 to 299.99, so each payment is between 100 and 399.99.
        f.amounts.push_back(-(100 + static_cast<double>(next() % 30000) / 100));
        f.days.push_back(static_cast<double>(1 + next() % 60));
    }
    return f;
}

struct RateCase {
    const char* what;
    Flows flows;
    int decimals;
};

const std::vector<RateCase>& rate_cases() {
    // The cases are built once and shared by the root test and the plain-search test.
    static const std::vector<RateCase> cases = {
        {"366 days, just below 10 %", {{1000, -1100}, {0, 366}}, 2},
        {"365 days, exactly 10 %", {{1000, -1100}, {0, 365}}, 2},
        {"a loss of 10 %", {{1000, -900}, {0, 365}}, 2},
        {"a loss of 95 %", {{1000, -50}, {0, 365}}, 4},
        {"deposits, then one withdrawal", {{1000, 500, 250, -2000}, {0, 90, 200, 400}}, 3},
        {"withdrawals first", {{-5000, 1200, 1300, 1400, 1500}, {0, 365, 365, 366, 365}}, 5},
        {"a first amount of 0", {{0, 1000, -1200}, {0, 30, 400}}, 2},
        {"the same day twice", {{1000, 200, -1300}, {0, 0, 500}}, 6},
        {"monthly loan", monthly_loan(), 2},
        {"nine decimals below 128 %", {{1000, -2000}, {0, 365}}, 9},
        // Past 128 % the last steps of nine decimals are below the spacing of doubles.
        {"nine decimals at 250 %", {{1000, -3500}, {0, 365}}, 9},
        {"eight decimals past 1024 %", {{1000, -20000}, {0, 365}}, 8},
        {"600 movements", long_register(600), 4},
    };
    return cases;
}

TEST(RateSearch, AgreesWithThePresentValueRoot) {
    for (const auto& c : rate_cases()) {
        SCOPED_TRACE(c.what);
        const RateResult r = search(c.flows, c.decimals);
        ASSERT_EQ(r.outcome, RateOutcome::found);
        // Within a step of the search, or of what doubles resolve near the rate.
        const double root = present_value_root(c.flows);
        // The tolerance is 10^-(decimals + 4) plus 1e-13 of the root's size: about 10^-6 for two
        // decimals at 10 %.
        EXPECT_NEAR(r.percent, root,
                    std::pow(10.0, -(c.decimals + 4)) + 1e-13 * (1 + std::fabs(root)));
    }
}

TEST(RateSearch, FindsTheSameRateAsOnePowerPerMovement) {
    for (const auto& c : rate_cases()) {
        SCOPED_TRACE(c.what);
        // The check is exact equality, not nearness.
        EXPECT_EQ(search(c.flows, c.decimals).percent, plain_search(c.flows, c.decimals));
    }
}

TEST(RateSearch, Refusals) {
    const struct {
        const char* what;
        Flows flows;
        RateOutcome outcome;
    } cases[] = {
        {"balanced at 0 %", {{1000, -1000}, {0, 365}}, RateOutcome::zero},
        {"balanced at 0 % with more movements",
         {{1000, 500, -1500}, {0, 10, 20}},
         RateOutcome::zero},
        {"above 100000 %", {{1000, -2000000}, {0, 365}}, RateOutcome::too_high},
        // At -100 % the middle amount still counts in full (0 days before the
        // last): the balance never falls to the last amount.
        {"no rate above -100 %", {{1000, 500, -100}, {0, 365, 0}}, RateOutcome::undefined},
        {"a negative interval at -100 %",
         {{1000, 500, -100}, {0, -365, 365}},
         RateOutcome::undefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each refusal is searched at two decimals and compared only by its outcome.
        EXPECT_EQ(search(c.flows, 2).outcome, c.outcome);
    }
}

std::string two_decimals(double v) {
    char text[64];
    // Two decimals with a decimal comma, as the display shows them. There is no thousands
    // grouping, so this matches only values below 1000.
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    for (auto& ch : s)
        if (ch == '.') ch = ',';
    return s;
}

// Through the keys: the register is keyed with day counts.
void key_flows(CalcFixture& f, const Flows& flows) {
    // For each movement, the day count is keyed with the day key before the amount. The amount is
    // typed as its size with a decimal comma, the sign is changed for negatives, and the payment
    // key enters it.
    for (std::size_t k = 0; k < flows.amounts.size(); ++k) {
        f.type(std::to_string(static_cast<int>(flows.days[k])));
        f.press({Key::date_days});
        const double a = flows.amounts[k];
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", std::fabs(a));
        std::string typed = text;
        // %.2f always writes a point, so find never returns npos here.
        typed[typed.find('.')] = ',';
        f.type(typed);
        if (a < 0) f.press({Key::change_sign});
        f.press({Key::payment});
    }
}

TEST(RunKey, FindsTheRateOfAKeyedRegister) {
    const Flows cases[] = {{{1000, -1100}, {0, 366}}, monthly_loan(), {{1000, -900}, {0, 365}}};
    for (const auto& flows : cases) {
        CalcFixture f;
        key_flows(f, flows);
        // A copy from before the run lets the test show that the run changes X, the display and
        // the daily rate, but not the readouts or the amounts.
        const CalcState before = f.st;
        f.press({Key::run});
        const double root = present_value_root(flows);
        SCOPED_TRACE(root);
        EXPECT_NEAR(f.st.calc.stack.reg_x, root, 1e-6);
        EXPECT_EQ(f.display(), two_decimals(root));
        // The stored daily rate, compounded 365 times, gives back 1 + root / 100.
        EXPECT_NEAR(std::pow(1 + f.st.calc.reg.daily_rate, 365), 1 + root / 100, 1e-9);
        EXPECT_EQ(f.st.calc.readout.movimento.text, before.calc.readout.movimento.text);
        EXPECT_EQ(f.st.calc.readout.fin_n.text, before.calc.readout.fin_n.text);
        EXPECT_EQ(f.st.calc.reg.flow_amount, before.calc.reg.flow_amount);
    }
}

TEST(RunKey, TheMonthlyLoanIsNotTakenForALossOfAlmostAll) {
    CalcFixture f;
    key_flows(f, monthly_loan());
    f.press({Key::run});
    // The 10000 loan repaid by 24 payments of 461.45 shows 10,62 %.
    EXPECT_EQ(f.display(), "10,62");
}

TEST(RunKey, CountsDaysBetweenCalendarDates) {
    CalcFixture f;
    // 01/01/2000 and 01/01/2001, day-first.
    f.st.calc.reg.flow_date[1] = 1.012000;
    f.st.calc.reg.flow_date[2] = 1.012001;
    f.st.calc.reg.flow_amount[1] = 1000;
    f.st.calc.reg.flow_amount[2] = -1100;
    f.press({Key::run});
    // 2000 is a leap year, so 01/01/2000 to 01/01/2001 is 366 days. 10 % over 366 days is
    // 1.1^(365/366) - 1 a year, about 9.97 %.
    EXPECT_EQ(f.st.calc.reg.flow_days[2], 366);
    EXPECT_NEAR(f.st.calc.stack.reg_x, 100 * (std::pow(1.1, 365.0 / 366) - 1), 1e-6);
    EXPECT_EQ(f.display(), "9,97");
}

TEST(RunKey, RefusalsLeaveTheRegisterRateAndXAsTheyWere) {
    const struct {
        Flows flows;
        const char* message;
    } cases[] = {
        {{{1000}, {0}}, "Errore di segno"},
        {{{1000, 200, 300}, {0, 30, 30}}, "Errore di segno"},
        {{{0, 100, 0}, {0, 30, 30}}, "Errore di segno"},
        {{{1000, -1000}, {0, 365}}, "Tasso = false"},
        {{{1000, -2000000}, {0, 365}}, "Tasso troppo alto"},
        {{{1000, 500, -100}, {0, 365, 0}}, "Fuori dei valori consentiti"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CalcFixture f;
        load(f.st, c.flows);
        f.st.calc.stack.reg_x = 42;
        const CalcState before = f.st;
        f.press({Key::run});
        EXPECT_EQ(f.display(), c.message);
        // X was 42 before the run and must still be 42; the daily rate must stay at its unset 0.
        EXPECT_EQ(f.st.calc.stack.reg_x, 42);
        EXPECT_EQ(f.st.calc.reg.daily_rate, 0);
        EXPECT_EQ(f.st.calc.reg.flow_amount, before.calc.reg.flow_amount);
        EXPECT_EQ(f.st.calc.reg.flow_date, before.calc.reg.flow_date);
    }
}

TEST(RunKey, LastAndFirstAmountForAGivenRate) {
    // 5 % a year over 366 days gives a growth of about 1.0501404.
    const double growth = std::pow(1.05, 366.0 / 365); // 5 % over 01/01/2000 - 01/01/2001
    const struct {
        double first, last;
        int shown;
        double expected;
    } cases[] = {
        {1000, 0, 2, -1000 * growth},
        {0, -1050.14, 1, 1050.14 / growth},
    };
    for (const auto& c : cases) {
        CalcFixture f;
        f.st.calc.stack.reg_x = 5;
        f.press({Key::rate});
        f.st.calc.reg.flow_date[1] = 1.012000;
        f.st.calc.reg.flow_date[2] = 1.012001;
        f.st.calc.reg.flow_amount[1] = c.first;
        f.st.calc.reg.flow_amount[2] = c.last;
        f.press({Key::run});
        // shown is the 1-based register slot of the solved amount.
        const auto k = static_cast<std::size_t>(c.shown);
        EXPECT_NEAR(f.st.calc.reg.flow_amount[k], c.expected, 1e-9);
        EXPECT_NEAR(f.st.calc.stack.reg_x, c.expected, 1e-9);
        EXPECT_EQ(f.st.calc.readout.fin_n.text, std::to_string(c.shown));
        EXPECT_EQ(f.st.calc.readout.fin_data.text, c.shown == 1 ? "01/01/2000" : "01/01/2001");
        EXPECT_EQ(f.st.calc.readout.movimento.text, f.display());
        EXPECT_EQ(f.display(), c.shown == 1 ? "1.000,00" : "-1.050,14");
    }
}

TEST(RunKey, AmountsSolvedForBalanceTheRegister) {
    // Amount 0 where it is solved for; the other movements value to minus it.
    const Flows flows{{0, -300, 450, -200, 0}, {0, 31, 59, 90, 120}};
    for (std::size_t solved : {std::size_t{0}, flows.amounts.size() - 1}) {
        CalcFixture f;
        f.st.calc.stack.reg_x = 7.5;
        f.press({Key::rate});
        Flows keyed = flows;
        // Solving for the first amount puts -1000 at the end; solving for the last puts 1000 at
        // the start. The zeros in the middle flows mark nothing.
        keyed.amounts[solved == 0 ? keyed.amounts.size() - 1 : 0] = solved == 0 ? -1000 : 1000;
        load(f.st, keyed);
        f.press({Key::run});
        // The solved amount is read back from the register, so the present value at 7.5 % covers
        // every movement.
        keyed.amounts[solved] = f.st.calc.reg.flow_amount[solved + 1];
        long double pv = 0, t = 0;
        for (std::size_t k = 0; k < keyed.amounts.size(); ++k) {
            if (k > 0) t += keyed.days[k];
            pv += keyed.amounts[k] * std::pow(1.075L, -t / 365);
        }
        EXPECT_NEAR(static_cast<double>(pv), 0, 1e-9) << solved;
    }
}

TEST(RateKey, SetsAndRecallsTheRate) {
    CalcFixture f;
    f.st.calc.stack.reg_x = 0;
    f.press({Key::rate});
    // A rate of 0 leaves the daily rate at 0.
    EXPECT_EQ(f.st.calc.reg.daily_rate, 0);
    f.st.calc.stack.reg_x = 5;
    f.press({Key::rate});
    // 5 % is stored as the daily rate whose 365-fold compounding is 1.05, and X keeps 5.
    EXPECT_NEAR(std::pow(1 + f.st.calc.reg.daily_rate, 365), 1.05, 1e-12);
    EXPECT_EQ(f.st.calc.stack.reg_x, 5);
    f.st.calc.stack.reg_x = 99;
    f.press({Key::recall, Key::rate});
    // Half a unit of the sixth decimal added, cut at the seventh: 5.0000005.
    EXPECT_EQ(f.st.calc.stack.reg_x, 5.0000005);
    // Recalling the rate ends entry, so the next digit starts a new number.
    EXPECT_EQ(f.st.calc.entry.entry_state, EntryState::start);
    EXPECT_EQ(f.display(), "5,00");
}

TEST(RateKey, NoDailyRateBelowMinus100Percent) {
    CalcFixture f;
    f.st.calc.stack.reg_x = 5;
    f.press({Key::rate});
    const double held = f.st.calc.reg.daily_rate;
    f.st.calc.stack.reg_x = -150;
    f.press({Key::rate});
    // -150 % is refused with a message box, and the daily rate set at 5 % stays.
    EXPECT_EQ(f.st.calc.reg.daily_rate, held);
    ASSERT_FALSE(f.fx.events.empty());
    EXPECT_EQ(f.fx.events.back().kind, "message_box");
}

TEST(DayNumber, DaysBetweenDates) {
    using namespace std::chrono;
    const struct {
        int d1, m1, y1, d2, m2, y2;
    } cases[] = {
        {1, 1, 2000, 1, 1, 2001},   {28, 2, 1900, 1, 3, 1900},  {1, 1, 2023, 31, 12, 2023},
        {15, 3, 1999, 15, 3, 2004}, {28, 2, 2024, 1, 3, 2024},  {31, 12, 1999, 1, 1, 2000},
        {1, 3, 2001, 28, 2, 2002},  {10, 10, 2010, 2, 2, 2002}, {30, 6, 1980, 31, 7, 2060},
    };
    for (const auto& c : cases) {
        CalcState s;
        // The two dates go to date slots 2 and 3, the ones day_count_between reads. One case runs
        // backwards, from 10/10/2010 to 02/02/2002, and expects a negative count.
        s.calc.dates.date_day[2] = static_cast<Int16>(c.d1), s.calc.dates.date_month[2] = c.m1,
        s.calc.dates.date_year[2] = c.y1;
        s.calc.dates.date_day[3] = static_cast<Int16>(c.d2), s.calc.dates.date_month[3] = c.m2,
        s.calc.dates.date_year[3] = c.y2;
        const double days = day_count_between(s);
        // Every fourth year is a leap year: 1900 has a 29 February.
        const double expected = c.y1 == 1900
                                    ? 2
                                    : static_cast<double>((sys_days{year{c.y2} / c.m2 / c.d2} -
                                                           sys_days{year{c.y1} / c.m1 / c.d1})
                                                              .count());
        EXPECT_EQ(days, expected) << c.d1 << "/" << c.m1 << "/" << c.y1;
    }
}

} // namespace
} // namespace zelto
