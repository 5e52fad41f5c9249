/*
 * Solves the cash-flow register for the one quantity missing, with interest compounded daily.
 * key_run checks that the first and last amounts differ in sign, recounts days between
 * neighbouring calendar dates through date slots 2 and 3, then searches the rate, or with a rate
 * held and one end zero solves that end's amount. key_rate turns X into daily_rate through
 * daily_rate_of, or after a recall shows 100 × ((1 + daily_rate)^365 − 1). Amounts sit in
 * flow_amount and days since the previous movement in flow_days, both from cell 1.
 */
#include "core/cashflow/interest.h"

#include <cmath>
#include <string>

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/calc/key_entry.h"
#include "core/cashflow/rate_search.h"
#include "core/cashflow/register.h"

namespace zelto {

namespace {

int sign(double v) {
    // Zero is a sign of its own, so first and last both zero also fail as wrong_sign.
    return (v > 0) - (v < 0);
}

std::size_t cell(int k) {
    return static_cast<std::size_t>(k);
}

void unpack_into_slot(CalcState& s, double stored, int slot) {
    const UnpackedDate d = unpack_date(stored); // day-first in the register
    const auto i = static_cast<std::size_t>(slot);
    s.calc.dates.date_day[i] = to_int16(d.first);
    s.calc.dates.date_month[i] = d.second;
    s.calc.dates.date_year[i] = d.year;
}

// Calendar dates are read from the last movement's kind: its days are counted
// again from the dates of every pair of neighbours.
void count_days(CalcState& s, int n) {
    // A whole last date means day counts already in flow_days: 30 returns at once, 5.032024
    // recounts.
    if (std::trunc(s.calc.reg.flow_date[cell(n)]) == s.calc.reg.flow_date[cell(n)]) return;
    for (int k = 1; k < n; ++k) {
        unpack_into_slot(s, s.calc.reg.flow_date[cell(k)], 2);
        // Each neighbouring pair goes through slots 2 and 3; flow_days[1] stays as loaded.
        unpack_into_slot(s, s.calc.reg.flow_date[cell(k + 1)], 3);
        s.calc.reg.flow_days[cell(k + 1)] = day_count_between(s);
    }
}

void solve_rate(Calc& c, int n) {
    auto& s = c.st;
    const RateResult r =
        search_rate(s.calc.reg.flow_amount, s.calc.reg.flow_days, n, s.calc.decimals);
    // Only found sets X and daily_rate here; the other outcomes raise their error.
    switch (r.outcome) {
    case RateOutcome::zero: report_error(c, CalcError::zero_rate); return;
    case RateOutcome::too_high: report_error(c, CalcError::rate_too_high); return;
    case RateOutcome::undefined: report_error(c, CalcError::out_of_range); return;
    case RateOutcome::found: break;
    }
    const double g = checked(daily_rate_of(r.percent));
    s.calc.stack.reg_x = r.percent;
    s.calc.reg.daily_rate = g;
    redraw_display(c);
    record_step(c, Step{.kind = StepKind::rate_found, .result = r.percent});
}

// Minus the balance of all earlier movements compounded to the last date.
void solve_last_amount(Calc& c, int n) {
    auto& s = c.st;
    const double base = 1 + s.calc.reg.daily_rate;
    double v = -s.calc.reg.flow_amount[1];
    // Amounts −1000 then 0 with 30 days at daily rate g give v = 1000 × (1 + g)^30.
    for (int k = 2; k <= n; ++k)
        v = v * std::pow(base, s.calc.reg.flow_days[cell(k)]) - s.calc.reg.flow_amount[cell(k)];
    v = checked(v);
    s.calc.stack.reg_x = v;
    redraw_display(c);
    // The solved amount fills the last cell and the register is positioned there; the movement
    // label is copied after the redraw.
    s.calc.reg.flow_amount[cell(n)] = v;
    s.calc.reg.flow_index = static_cast<Int16>(n);
    s.calc.reg.flow_half = 0;
    auto& r = s.calc.readout;
    r.movimento.text = r.visualizzatore.text;
    r.fin_n.text = std::to_string(n);
    r.fin_data.text = format_date_text(s.calc.reg.flow_date[cell(n)], s, c.regional);
    record_step(c, Step{.kind = StepKind::amount_found, .result = v, .index = n});
}

// Minus the value, at the first date, of all later movements.
void solve_first_amount(Calc& c, int n) {
    auto& s = c.st;
    const double base = 1 + s.calc.reg.daily_rate;
    double v = -s.calc.reg.flow_amount[cell(n)];
    // Amounts 0 then 1100 with 30 days give v = −1100 / (1 + g)^30.
    for (int k = n; k >= 2; --k)
        v = v * std::pow(base, -s.calc.reg.flow_days[cell(k)]) -
            s.calc.reg.flow_amount[cell(k - 1)];
    v = checked(v);
    s.calc.reg.flow_amount[1] = v;
    s.calc.stack.reg_x = v;
    show_movement(c, 1);
    record_step(c, Step{.kind = StepKind::amount_found, .result = v, .index = 1});
}

} // namespace

double day_number(CalcState& s, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // Records which slot was counted last.
    s.calc.dates.date_slot = static_cast<Int16>(slot);
    const double d = s.calc.dates.date_day[i], m = s.calc.dates.date_month[i],
                 y = s.calc.dates.date_year[i];
    // January and February count with the year before, whose leap day they follow.
    if (m <= 2) {
        s.calc.dates.day_count_adjust[i] = 0;
        s.calc.dates.day_count_year[i] = y - 1;
    } else {
        // floor(0.4m + 2.3) trims 31 days a month to real month lengths: 3 for March, so 62 − 3 =
        // 59 days before it; 7 for December, 341 − 7 = 334.
        s.calc.dates.day_count_adjust[i] = std::floor(0.4 * m + 2.3);
        s.calc.dates.day_count_year[i] = y;
    }
    // 5 March 2024: 365 × 2024 + 62 + 5 + 506 − 3 = 739330; 29 February 2024, counted with 2023,
    // gives 739325, and 1 March 739326.
    s.calc.dates.day_number[i] = 365 * y + 31 * (m - 1) + d +
                                 std::floor(s.calc.dates.day_count_year[i] / 4) -
                                 s.calc.dates.day_count_adjust[i];
    return s.calc.dates.day_number[i];
}

double day_count_between(CalcState& s) {
    // Slot 2 must hold the earlier date and slot 3 the later one for a positive count.
    day_number(s, 2);
    day_number(s, 3);
    return s.calc.dates.day_number[3] - s.calc.dates.day_number[2];
}

void key_rate(Calc& c) {
    auto& s = c.st;
    key_sound(c);
    record_step(c, StepKind::ignored);
    // With cashflow_keys a pending recall becomes a rate recall, and a store begun from start
    // falls back to start, so this key then sets the rate.
    if (s.calc.reg.cashflow_keys && s.calc.entry.entry_state == EntryState::recall)
        s.calc.entry.entry_state = EntryState::rate_recall;
    if (s.calc.reg.cashflow_keys && s.calc.entry.prefix_origin == PrefixOrigin::start &&
        s.calc.entry.entry_state == EntryState::store)
        s.calc.entry.entry_state = EntryState::start;
    if (s.calc.entry.entry_state == EntryState::start) {
        record_step(c, Step{.kind = StepKind::rate_set, .operand = s.calc.stack.reg_x});
        // A rate of 0 clears daily_rate without touching the entry flags or the display.
        if (s.calc.stack.reg_x == 0) {
            s.calc.reg.daily_rate = 0;
            return;
        }
        // Below -100 % there is no daily rate: an invalid argument, as for any power.
        const double g = checked(daily_rate_of(s.calc.stack.reg_x));
        s.calc.entry.lift_disabled = true;
        s.calc.entry.new_entry = true;
        redraw_display(c);
        s.calc.reg.daily_rate = g;
    } else if (s.calc.entry.entry_state == EntryState::rate_recall) {
        const double annual = 100 * (std::pow(1 + s.calc.reg.daily_rate, 365) - 1);
        // Half a unit of decimal d + 4 added, then cut at decimal d + 5.
        const double scale = std::pow(10.0, s.calc.decimals + 5);
        // With 2 decimals the scale is 10^7: 5.12345678 + 0.0000005 gives 5.12345728, cut to
        // 5.1234572.
        const double x =
            std::floor(scale * (annual + 0.5 * std::pow(10.0, -(s.calc.decimals + 4)))) / scale;
        s.calc.stack.reg_x = checked(x);
        record_step(c, Step{.kind = StepKind::rate_recalled, .result = x});
        s.calc.entry.entry_state = EntryState::start;
        // The next number keyed lifts the rate, as after any recall.
        finish(s);
        redraw_display(c);
    }
}

void key_run(Calc& c) {
    auto& s = c.st;
    if (s.settings.sound_mode == SoundMode::own)
        c.fx.feedback.play(Sound::yes);
    else if (s.settings.sound_mode == SoundMode::system)
        c.fx.feedback.beep();
    // Run straight after a recall begun at start cancels the recall instead of running.
    if (s.calc.entry.prefix_origin == PrefixOrigin::start &&
        s.calc.entry.entry_state == EntryState::recall) {
        s.calc.entry.entry_state = EntryState::start;
        s.calc.entry.prefix_origin = PrefixOrigin::none;
        record_step(c, StepKind::ignored);
        return;
    }
    s.calc.readout.controll.text.clear();
    const int n = movement_count(s);
    const double first = s.calc.reg.flow_amount[1], last = s.calc.reg.flow_amount[cell(n)];
    if (sign(first) == sign(last)) {
        report_error(c, CalcError::wrong_sign);
        return;
    }
    count_days(s, n);
    // The rate is searched when none is held or both ends are nonzero; otherwise the zero end is
    // solved, the last when it is zero, else the first.
    if (s.calc.reg.daily_rate == 0 || (first != 0 && last != 0))
        solve_rate(c, n);
    else if (last == 0)
        solve_last_amount(c, n);
    else
        solve_first_amount(c, n);
    // The result shown ends the entry: the next digit starts a new number.
    s.calc.entry.new_entry = true;
}

} // namespace zelto
