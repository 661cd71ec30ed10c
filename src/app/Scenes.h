#pragma once
namespace rummy {

class SceneRegistry;

// A normal run starts the shell (splash, sign-in, lobby, game room); a
// screenshot without --scene shows the placeholder, which needs no server and
// draws the same picture every time.
inline constexpr const char* defaultSceneName = "shell";
inline constexpr const char* defaultScreenshotSceneName = "placeholder";

// Every scene of the app, one registration line each.
void registerScenes(SceneRegistry& registry);

} // namespace rummy
