#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// Builds the menu scene's objects: the upgrade process's animator holder (`UpgradeProcessView`), which
// registers itself in the menu container once the scene has loaded.
void BuildMenuScene(engine::Scene scene);

}  // namespace fox::content
