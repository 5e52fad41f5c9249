// Refusals shown in the display, and the message boxes of failures.
#include "core/calc/common.h"
#include "core/text/strings.h"
#include "core/text/number_text.h"

namespace zelto {

namespace {
// The display text of a refusal that has no message of its own.
constexpr int refused_key_text = 9000;
// Error c shows the text 3999 + c.
constexpr int error_text_base = 3999;
constexpr int unforeseen_error_text = 11502;
constexpr int error_word_text = 11501;
} // namespace

void report_error(Calc& c, int code) {
    auto& s = c.st;
    s.error_code = static_cast<Int16>(code);
    c.fx.play(Sound::error);
    const int base = code == 0 ? refused_key_text : error_text_base + code;
    s.display.visualizzatore.text = std::string(load_text(base, s.lang_offset));
    s.new_entry = 1;
    s.lift_disabled = 1;
    s.error_code = 0;
}

void report_overflow(Calc& c, const char* what, int number) {
    c.fx.play(Sound::error);
    c.fx.message_box(std::string(what) + "\r\nErrore Nr.: " + std::to_string(number), Buttons::ok);
}

void report_failure(Calc& c, int number, const std::string& description) {
    auto& s = c.st;
    c.fx.play(Sound::error);
    std::string text(load_text(unforeseen_error_text, s.lang_offset));
    text += "\r\n";
    text += load_text(error_word_text, s.lang_offset);
    text += plain_number_text(number);
    text += ": ";
    text += description;
    c.fx.message_box(text, Buttons::ok);
    s.error_code = 0;
}

} // namespace zelto
