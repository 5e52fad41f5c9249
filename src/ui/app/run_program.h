#pragma once
// The program's run from the splash to the end: the settings read, the main
// window shown, the event loop. A termination request (SIGTERM, SIGINT) ends
// it with the saves of a normal exit whatever modal box is open, the boxes of
// the start-up included.

#include <functional>

namespace zelto {

class App;

// Runs the program in the QApplication that exists; shown runs once the main
// window is on screen (a test opens its box there). Returns the exit status.
int run_program(const std::function<void(App&)>& shown = {});

} // namespace zelto
