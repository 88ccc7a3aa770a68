#pragma once
// Which of Qt's platforms the game runs on, from the session's environment.
//
// The design places the setup dialog, the splash and the main window on the screen, and a
// Wayland compositor lets no client place its windows. So on a Wayland desktop that also
// runs an X server (XWayland, which every common Wayland desktop starts) the game runs
// through X, where the windows keep their places; Qt would otherwise try its Wayland
// plugin first and warn on every start when that plugin is not installed.

namespace app {

enum class Display {
    AsConfigured,  // the user chose a platform, or Wayland alone is there: Qt decides
    X11,           // an X server is there: run on it
    None,          // no display at all: the game cannot run
};

// From the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY; an empty value counts
// as unset, as it does for Qt.
inline Display chooseDisplay(const char* qpaPlatform, const char* x11Display, const char* waylandDisplay) {
    auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(qpaPlatform)) return Display::AsConfigured;
    if (set(x11Display)) return Display::X11;
    if (set(waylandDisplay)) return Display::AsConfigured;
    return Display::None;
}

}  // namespace app
