/*
 * Starts the calculator and runs each key through its handler, so that an exception a handler
 * throws is reported instead of ending the program.
 */
#include "core/calc/calculator.h"

#include "core/calc/common.h"
#include "core/shell/language.h"

namespace zelto {

// Only an empty language code is replaced; every other field here is reset whatever was loaded.
// Captions follow the date order and scientific form, and the redraw comes last so the display
// shows them all.
void start_up(Calc& c) {
    auto& s = c.st;
    auto& d = s.display;
    if (s.lang_code.empty()) s.lang_code = "it";
    s.window_title = "Zelto";
    s.decimals = 2;
    s.start_flag_a = s.start_flag_b = 1;
    s.flow_capacity = 600;
    s.entry_state = 12;
    s.cashflow_keys = 1;
    d.an.visible = false;
    d.movimento.visible = d.fin_data.visible = d.fin_n.visible = d.controll.visible = true;
    apply_cashflow_captions(s);
    d.indica.text = s.us_date_format != 0 ? "U" : "E";
    d.captions["Command1_10"] = std::string(decimal_key_caption(s));
    d.captions["esp"] = "esp";
    d.captions["eex"] = s.sci_mode == 1 ? "NOR" : "SCI";
    apply_language(s);
    redraw_display(c);
}

// A key without a handler only reports its token. A RuntimeFailure keeps its own number; any other
// std::exception is reported as failure 5.
void press(Calc& c, Key key) {
    const KeyInfo& info = key_info(key);
    if (info.handler == nullptr) {
        c.fx.not_available(info.token);
        return;
    }
    try {
        try {
            info.handler(c);
        } catch (const RuntimeFailure& failure) {
            report_failure(c, failure.number(), failure.what());
        } catch (const std::exception& other) {
            report_failure(c, failure_invalid_argument, other.what());
        }
    } catch (...) {
        // Even the report failed: keep the program going with the plainest message.
        c.fx.message_box("Unforeseen error.", Buttons::ok);
    }
}

} // namespace zelto
