#pragma once
// The game's clocks and waits, in milliseconds, kept together so that their relation
// stays in view: a roll lasts about a second of roll-clock ticks, the list's clock shows
// whole seconds, and a refresh never waits longer than a few roll ticks for a window.

namespace platform::timing {

// One step of the rolling dice on the main window's roll clock.
inline constexpr int RollTickMs = 75;
// The high-score window's clock.
inline constexpr int ClockTickMs = 1000;
// The longest a refresh waits for the window system to map a window shown a moment ago.
inline constexpr int MapWaitMs = 200;

}  // namespace platform::timing
