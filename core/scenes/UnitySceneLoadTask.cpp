/*
 * Brings up the engine scene of one scene type and ends the task when its components have been
 * initialized. Run either initializes the scene that is already active, asks the resource service
 * for it, or has the engine load it by name. Both loading paths meet in OnLoaded, which activates
 * the scene before initializing it.
 */
#include "core/scenes/UnitySceneLoadTask.h"

#include <stdexcept>
#include <vector>

#include "core/di/base/IInitable.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "runtime/Format.h"

namespace fox::core {

std::string UnitySceneLoadTask::EngineName() const {
    if (_SceneTypeAccordingMap) {
        if (auto name = _SceneTypeAccordingMap->GetSceneRealName(sceneType_)) return *name;
    }
    return SceneTypes::Name(sceneType_);
}

void UnitySceneLoadTask::Run() {
    const std::string name = EngineName();
    engine::Scene active = engine::SceneManager::GetActiveScene();
    if (active.IsValid() && active.name() == name) {
        // Nothing is loaded here, so the components are initialized and the task completes before
        // Run returns.
        InitializeScene(active);
        return Complete();
    }
    if (_IsAsync && _SceneResourceLoadingService) {
        // The callback may arrive after the task is gone. The weak pointer to alive_ expires with
        // the task, so a late call does nothing instead of using a dangling this.
        _SceneResourceLoadingService->LoadSceneResourceAsync(
            sceneType_, mode_, [this, name, alive = std::weak_ptr<const bool>(alive_)] {
                if (alive.lock()) OnLoaded(name);
            });
        return;
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name, mode_);
    if (!operation) return Fail(std::runtime_error("Scene \"" + name + "\" is not in the build"));
    operation->OnCompleted([this, name, alive = std::weak_ptr<const bool>(alive_)](engine::AsyncOperation&) {
        if (alive.lock()) OnLoaded(name);
    });
}

void UnitySceneLoadTask::OnLoaded(const std::string& name) {
    engine::Scene scene = engine::SceneManager::GetSceneByName(name);
    if (!scene.IsValid()) return Fail(std::runtime_error("Scene \"" + name + "\" did not load"));
    // Activation comes first, so that a component asking for the active scene during its
    // initialization gets this one.
    engine::SceneManager::SetActiveScene(scene);
    InitializeScene(scene);
    Complete();
}

void UnitySceneLoadTask::InitializeScene(engine::Scene scene) {
    // The whole list is gathered before the first OnInitDone runs, so objects created by an
    // initializer do not join this pass. Components run in the order found; Priority is not
    // consulted.
    std::vector<IInitable*> initables;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        for (IInitable* initable : root->GetComponentsInChildren<IInitable>(true))
            initables.push_back(initable);
    }
    ConsoleLog::Write(LogType::Warning,
                      rt::Format("<color=green>Find {0} objects for BuildUp</color>", initables.size()));
    for (IInitable* initable : initables) {
        // The cast serves only the log line; a component that is no rt::Object is logged as "?"
        // and still initialized.
        auto* object = dynamic_cast<rt::Object*>(initable);
        ConsoleLog::Write(LogType::Log,
                          "Try initialize " + (object ? object->GetType().FullName() : std::string("?")));
        initable->OnInitDone();
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnitySceneLoadTask)
