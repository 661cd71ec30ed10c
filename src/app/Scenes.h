#pragma once
namespace rummy {

class SceneRegistry;

inline constexpr const char* defaultSceneName = "placeholder";

// Every scene of the app, one registration line each.
void registerScenes(SceneRegistry& registry);

} // namespace rummy
