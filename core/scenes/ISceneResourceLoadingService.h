#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scenes/SceneType.h"
#include "engine/scene/LoadSceneMode.h"
#include "runtime/Object.h"

namespace fox::core {

// Loads scenes whether the app or a bundle holds them, and knows which battle maps are ready to play.
class ISceneResourceLoadingService {
    FOX_INTERFACE(ISceneResourceLoadingService, "FG.Core.SceneResources.ISceneResourceLoadingService")
public:
    // Loads the scene on a later frame, from its bundle when it has one, then calls back.
    virtual void LoadSceneResourceAsync(SceneType scene, engine::LoadSceneMode mode,
                                        std::function<void()> callback) = 0;
    // Every scene ready to play with its bundle's hash as 32 hex digits ("" for the app's scenes), in
    // configuration order.
    virtual std::vector<std::pair<SceneType, std::string>> GetReadyToPlayScenes() const = 0;
};

}  // namespace fox::core
