#pragma once
// Preview scenes of the shell for screenshots, with no server and nothing
// stored: "splash", "alert" (Yes/No over the lobby), "loader" (over the
// sign-in screen) and "upgrade" (the upgrade pop-up over the lobby).
#include "platform/SceneSetup.h"

namespace rummy {

struct ShellPreview
{
    static SceneSetup splash(SceneContext& context);
    static SceneSetup alert(SceneContext& context);
    static SceneSetup loader(SceneContext& context);
    static SceneSetup upgrade(SceneContext& context);
};

} // namespace rummy
