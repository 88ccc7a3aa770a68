// The platform the game asks Qt for, by the session's display variables.
#include <gtest/gtest.h>

#include "app/display.h"

using app::Display;

// Each case passes the three variables straight to chooseDisplay, with nullptr meaning the
// variable is unset.
TEST(Display, ChosenBySessionVariables) {
    struct Case {
        const char* qpaPlatform;
        const char* x11;
        const char* wayland;
        Display expected;
        const char* session;
    };
    // A non-empty X11 display wins over Wayland. Wayland alone leaves the choice to the
    // configuration, and so does a non-empty platform variable, even with an X11 display present.
    // Empty strings count the same as unset.
    const Case cases[] = {
        {nullptr, ":0", nullptr, Display::X11, "an X11 desktop"},
        {nullptr, ":0", "wayland-0", Display::X11, "a Wayland desktop with XWayland"},
        {nullptr, nullptr, "wayland-0", Display::AsConfigured, "Wayland without XWayland"},
        {nullptr, nullptr, nullptr, Display::None, "no display"},
        {"", "", "", Display::None, "variables set but empty"},
        {"wayland", ":0", "wayland-0", Display::AsConfigured, "the user's own choice"},
        {"offscreen", nullptr, nullptr, Display::AsConfigured, "the offscreen platform"},
    };
    // The session text labels whichever case fails.
    for (const Case& c : cases) EXPECT_EQ(app::chooseDisplay(c.qpaPlatform, c.x11, c.wayland), c.expected) << c.session;
}
