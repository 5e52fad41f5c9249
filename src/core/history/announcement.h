#pragma once
// What a screen reader says after a key: the step a key recorded, put in a few
// words of the interface language. A number is said as the display shows it, a
// refusal by its message, a stored movement or a found rate in the tape's words.

#include <string>

#include "core/calc/step.h"
#include "core/text/regional.h"
#include "core/text/strings.h"

namespace zelto {

// How the display writes numbers after the step.
struct ShownFormat {
    int decimals = 2;
    bool sci = false;
};

// The words for the step, on one line; empty for a step that says nothing new
// (a digit being keyed, a prefix, a window, a key that was not taken, a
// complex key that changed nothing).
std::string step_announcement(const Step& step, ShownFormat format, const Regional& regional,
                              Language language);

} // namespace zelto
