// Menu items of the main window: language, date order and key sound.
#include "core/commands/menus.h"

#include "core/calc/date_entry.h"
#include "core/calc/display.h"
#include "core/shell/language.h"

namespace zelto {

namespace {

// Sets the date order and its indicator. The date fields are swapped only when entry is at its
// start and the order really changes, so choosing the current order again swaps nothing and a
// half-keyed entry is left alone. Command1_10's caption is rebuilt after the flag is stored,
// because decimal_key_caption reads the new setting.
void choose_date_order(Calc& c, bool us) {
    auto& s = c.st;
    s.display.indica.text = us ? "U" : "E";
    if (s.calc.entry.entry_state == EntryState::start && s.settings.us_date_format != us)
        swap_date_fields(c);
    s.settings.us_date_format = us;
    s.display.captions["Command1_10"] = std::string(decimal_key_caption(s));
    c.fx.settings.store_setting(SettingRecord::date_order);
}

void choose_sound(Calc& c, SoundMode mode) {
    // The mode is stored first. A key sound then plays for every mode except none, so choosing
    // silence makes no sound.
    store_sound_mode(c.st.settings.sound_mode, mode, c.fx.settings);
    if (mode != SoundMode::none) key_sound(c);
}

} // namespace

void choose_language(Calc& c, Language language) {
    c.st.settings.lang_code = std::string(language_info(language).code);
    c.fx.settings.store_setting(SettingRecord::language);
    apply_language(c.st);
}
void menu_european_dates(Calc& c) {
    choose_date_order(c, false);
}
void menu_us_dates(Calc& c) {
    choose_date_order(c, true);
}
void menu_own_sound(Calc& c) {
    choose_sound(c, SoundMode::own);
}
void menu_system_sound(Calc& c) {
    choose_sound(c, SoundMode::system);
}
void menu_no_sound(Calc& c) {
    choose_sound(c, SoundMode::none);
}

} // namespace zelto
