#pragma once

#include <memory>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/scenes/ISceneResourceLoadingService.h"
#include "core/scenes/SceneType.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/tasks/Task.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

namespace fox::core {

// Loads the engine scene of a scene type (unless it is already the active one), makes it active
// and initializes its waiting scene components. The engine name comes from the scene map (a type the
// map lacks uses its own name); an asynchronous load goes through the scene resource service when
// one is registered, so that a bundle's scene loads from its bundle. Both land on a later frame, as
// the engine loads scenes at frame start.
class UnitySceneLoadTask : public Task {
    FOX_CLASS(UnitySceneLoadTask, "FG.Core.Initialization.Tasks.UnitySceneLoadTask", Task)
    FOX_DEPENDENCIES(UnitySceneLoadTask, FOX_DEPENDENCY(_SceneTypeAccordingMap),
                     FOX_DEPENDENCY(_SceneResourceLoadingService))

public:
    UnitySceneLoadTask(SceneType sceneType, bool isAsync, engine::LoadSceneMode mode)
        : sceneType_(sceneType), _IsAsync(isAsync), mode_(mode) {}

    void Run() override;

    SceneType TargetScene() const { return sceneType_; }

private:
    std::string EngineName() const;
    void OnLoaded(const std::string& name);
    static void InitializeScene(engine::Scene scene);

    std::shared_ptr<SceneTypeAccordingMap> _SceneTypeAccordingMap;
    std::shared_ptr<ISceneResourceLoadingService> _SceneResourceLoadingService;
    SceneType sceneType_;
    bool _IsAsync;
    engine::LoadSceneMode mode_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace fox::core
