#pragma once
// Which of Qt's platforms the program runs on. Under Wayland a program cannot
// place its own windows, and Zelto opens its companions beside the main window
// and brings back windows that were left off screen. So when no platform is
// asked for (QT_QPA_PLATFORM unset) and the Wayland session also offers an X
// server (XWayland, DISPLAY set), Zelto runs on that server, and on Wayland
// itself only if the server cannot be reached. A user who asks for Wayland
// gets it, with the companions placed by the compositor.

namespace zelto {

// Called before the QApplication is made: true when it chose X11 over Wayland.
bool prefer_xwayland();

// Called once the QApplication is made, so programs it starts choose their own.
void forget_platform_choice();

} // namespace zelto
