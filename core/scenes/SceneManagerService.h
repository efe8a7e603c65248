#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/SceneLoadingParameters.h"
#include "core/scenes/SceneType.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/TaskQueue.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// The one place that changes scenes: runs the old scene's unloading list and the new scene's
// loading list, each on a queue of its own, and announces both on the signal bus. A failed load
// goes back to the previous scene; a failed return stops there, so that two broken scenes cannot
// send the client back and forth for ever.
class SceneManagerService final : public rt::Object, public ILoadableService, public IUnloadableService {
    FOX_CLASS(SceneManagerService, "SceneManagerService", rt::Object, ILoadableService, IUnloadableService)
    FOX_DEPENDENCIES(SceneManagerService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_SceneTypeAccordingMap))

public:
    using SceneType = core::SceneType;
    using LoadedSceneSignal = core::LoadedSceneSignal;
    using UnloadedSceneSignal = core::UnloadedSceneSignal;
    using IndexProviderFunc = std::function<std::optional<int>()>;

    // Fills the parameters map and notes the engine's active scene.
    SceneManagerService();
    ~SceneManagerService() override;

    // Takes the current scene type from the active scene, listens for the menu's scene selection
    // and injects the scene parameters.
    void LoadService() override;
    // Drops the queues it holds and its subscriptions. Never from inside one of its queues' tasks.
    void UnloadService() override;

    void LoadScene(SceneType target);

    SceneType CurrentSceneType() const { return currentSceneType_; }
    const IndexProviderFunc& IndexProvider() const { return indexProvider_; }
    void SetIndexProvider(IndexProviderFunc provider) { indexProvider_ = std::move(provider); }
    int CurrentSceneIndex() const { return currentSceneIndex_; }
    const std::string& CurrentSceneName() const { return currentSceneName_; }
    // The engine name of the battle scene chosen in the menu; empty before the choice.
    const std::function<std::string()>& CurrentFightSceneName() const { return currentFightSceneName_; }

    std::shared_ptr<SceneLoadingParameters> GetSceneLoadingParameters(SceneType type) const;
    // Replaces (or with null removes) the parameters of a scene type; injected on the next Load.
    void SetSceneLoadingParameters(SceneType type, std::shared_ptr<SceneLoadingParameters> parameters);

    // Whether a loading or unloading list is still running.
    bool IsLoading() const { return loading_ && !loading_done_; }
    bool IsUnloading() const { return unloading_ && !unloading_done_; }

private:
    void Unload(SceneType scene);
    void Load(SceneType target, bool rollback);
    void LoadFailed(SceneType target, const std::string& task, const std::string& error, bool rollback);
    void Retire(std::shared_ptr<TaskQueue>& queue);

    std::shared_ptr<SignalBus> _SignalBus;
    std::shared_ptr<SceneTypeAccordingMap> _SceneTypeAccordingMap;
    SceneType currentSceneType_ = SceneType::Loading;
    SceneType _PreviousScene = SceneType::Loading;
    std::map<SceneType, std::shared_ptr<SceneLoadingParameters>> _SceneLoadingParametersMap;
    IndexProviderFunc indexProvider_;
    int currentSceneIndex_ = -1;
    std::string currentSceneName_;
    std::function<std::string()> currentFightSceneName_;

    // The running queues; a replaced one is kept until the next outermost scene change, since it
    // may still be on the call stack when it is replaced.
    std::shared_ptr<TaskQueue> loading_;
    std::shared_ptr<TaskQueue> unloading_;
    bool loading_done_ = false;
    bool unloading_done_ = false;
    std::vector<std::shared_ptr<TaskQueue>> retired_;
    int depth_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::core
