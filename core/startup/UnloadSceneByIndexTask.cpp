/*
 * Injects the task by its run-time type, then starts unloading the scene of its build index; an
 * invalid or not loaded scene is skipped.
 */
#include "core/startup/UnloadSceneByIndexTask.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/SceneManager.h"

namespace fox::core {

void UnloadSceneByIndexTask::AutoCompletedRun() {
    ContainerHolder::Container()->BuildUp(GetType(), *this);
    engine::Scene scene = engine::SceneManager::GetSceneByBuildIndex(buildIndex_);
    if (scene.IsValid() && scene.isLoaded()) engine::SceneManager::UnloadSceneAsync(scene);
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnloadSceneByIndexTask)
