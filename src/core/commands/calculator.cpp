/*
 * start_up sets the session's start values and captions, then the language, and redraws the
 * display last so that it shows them all. press clears the step, runs the key's handler under
 * run_guarded and returns the Step that the handler filled in.
 */
#include "core/commands/calculator.h"

#include "core/calc/display.h"
#include "core/calc/errors.h"
#include "core/shell/language.h"

namespace zelto {

void start_up(Calc& c) {
    auto& s = c.st;
    auto& d = s.display;
    auto& r = s.calc.readout;
    s.display.window_title = "Zelto";
    s.calc.decimals = 2;
    s.extras.start_flag_a = s.extras.start_flag_b = 1;
    s.calc.reg.flow_capacity = 600;
    s.calc.entry.entry_state = EntryState::start;
    s.calc.reg.cashflow_keys = true;
    d.an.visible = false;
    r.movimento.visible = r.fin_data.visible = r.fin_n.visible = r.controll.visible = true;
    apply_cashflow_captions(s);
    d.indica.text = s.settings.us_date_format ? "U" : "E";
    d.captions["Command1_10"] = std::string(decimal_key_caption(s));
    s.calc.readout.esp_caption = "esp";
    s.calc.readout.eex_caption = s.calc.sci_mode ? "NOR" : "SCI";
    apply_language(s);
    redraw_display(c);
}

Step press(Calc& c, Key key) {
    const KeyInfo& info = key_info(key);
    // Cleared first, so that a handler recording nothing returns an empty Step rather than the one
    // from the previous key.
    c.step = Step{};
    run_guarded(
        c.fx.feedback, [&] { info.handler(c); },
        [&](const std::exception& failure) {
            const auto* known = dynamic_cast<const RuntimeFailure*>(&failure);
            // A failure that is not a RuntimeFailure is reported as invalid_argument, still
            // carrying its own what() text.
            report_failure(c, known != nullptr ? known->failure() : Failure::invalid_argument,
                           failure.what());
        });
    return c.step;
}

} // namespace zelto
