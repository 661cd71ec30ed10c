#pragma once
namespace rummy {

class SceneRegistry;

// A normal run starts quick play; a screenshot without --scene shows the
// placeholder, which needs no server and draws the same picture every time.
inline constexpr const char* defaultSceneName = "quickplay";
inline constexpr const char* defaultScreenshotSceneName = "placeholder";

// Every scene of the app, one registration line each.
void registerScenes(SceneRegistry& registry);

} // namespace rummy
