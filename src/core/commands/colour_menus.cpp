#include "core/commands/colour_menus.h"

#include <exception>

namespace zelto {

namespace {

void choose_into(Calc& c, float& colour) {
    c.st.settings.chosen_colour = colour;
    c.st.settings.chosen_colour = c.fx.dialogs.choose_colour(c.st.settings.chosen_colour);
    colour = c.st.settings.chosen_colour;
}

} // namespace

// A failure here reaches the command guard, which reports it with its number.
void menu_display_back_colour(Calc& c) {
    choose_into(c, c.st.settings.display_back_colour);
}

// The indicator and keypad colours end quietly on a failure.
void menu_display_fore_colour(Calc& c) {
    try {
        choose_into(c, c.st.settings.display_fore_colour);
    } catch (const std::exception&) {
    }
}

void menu_keypad_back_colour(Calc& c) {
    try {
        choose_into(c, c.st.settings.keypad_back_colour);
    } catch (const std::exception&) {
    }
}

} // namespace zelto
