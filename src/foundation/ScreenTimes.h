#pragma once
// The rhythm every screen, pop-up and panel keeps, in seconds: its entry effects
// start a moment after it shows, and it is hidden once its exit effects are done.

namespace rummy::ScreenTimes {

inline constexpr double entryDelay = 0.15;
inline constexpr double hideAfterExit = 0.6;

} // namespace rummy::ScreenTimes
