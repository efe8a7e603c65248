#pragma once

#include <optional>

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::menu {

// The scene resources configuration as the scene select reads it (the asset layer, above the menu,
// holds it and registers the implementation): whether the first entry of a scene type marks a
// battle map, nothing when the configuration has no entry for the type.
class ISceneResourcesConfig {
    FOX_INTERFACE(ISceneResourcesConfig, "Menu.Features.SceneSelect.ISceneResourcesConfig")
public:
    virtual std::optional<bool> GameScene(core::SceneType type) const = 0;
};

}  // namespace fox::menu
