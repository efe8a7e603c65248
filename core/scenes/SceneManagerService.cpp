/*
 * Moves the client from one scene to another by running the task lists of the scene's parameters,
 * one queue for leaving and one for entering. LoadScene calls Load, which starts the unload of the
 * current scene, makes the target current and runs its loading queue; the queue's callbacks then
 * announce the result or go to LoadFailed, which tries the previous scene once. Callbacks may ask
 * for the next scene while their own queue is still running, so replaced queues are parked in
 * retired_, and depth_ tells when they may be released. LoadService has to run before the first
 * load, as it builds up the parameters.
 */
#include "core/scenes/SceneManagerService.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/FightSceneLoadingParameters.h"
#include "core/scenes/LoadingSceneLoadingParameters.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/MenuSceneLoadingParameters.h"
#include "core/scenes/SceneSelectLoaded.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/tasks/TasksExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "runtime/DescribeException.h"
#include "runtime/Format.h"

namespace fox::core {
namespace {

std::string NotFound(SceneType type) {
    return rt::Format("key {0} not found in parameters map", SceneTypes::Name(type));
}

}  // namespace

SceneManagerService::SceneManagerService() {
    _SceneLoadingParametersMap[SceneType::Loading] = std::make_shared<LoadingSceneLoadingParameters>();
    _SceneLoadingParametersMap[SceneType::Menu] = std::make_shared<MenuSceneLoadingParameters>();
    _SceneLoadingParametersMap[SceneType::Matchmaking] =
        std::make_shared<MatchmakingSceneLoadingParameters>();
    // Relies on the battle maps being the last values of SceneType, without gaps from Map2 up.
    // Each map gets its own parameters, since they carry the target type.
    for (int map = static_cast<int>(SceneType::Map2); map < SceneTypes::Count; ++map) {
        auto type = static_cast<SceneType>(map);
        _SceneLoadingParametersMap[type] = std::make_shared<FightSceneLoadingParameters>(type);
    }
    if (engine::Engine::Current()) {
        engine::Scene active = engine::SceneManager::GetActiveScene();
        if (active.IsValid()) {
            currentSceneIndex_ = active.buildIndex();
            currentSceneName_ = active.name();
        }
    }
}

SceneManagerService::~SceneManagerService() = default;

void SceneManagerService::LoadService() {
    // Without the map or an engine, or when the active scene's name is not in the map,
    // currentSceneType_ keeps the value it had.
    if (_SceneTypeAccordingMap && engine::Engine::Current()) {
        engine::Scene active = engine::SceneManager::GetActiveScene();
        if (active.IsValid()) {
            if (auto type = _SceneTypeAccordingMap->GetSceneTypeByName(active.name()))
                currentSceneType_ = static_cast<SceneType>(*type);
        }
    }
    if (_SignalBus) {
        _links += _SignalBus->SubscribeScoped<SceneSelectLoaded>(
            [this](const SceneSelectLoaded& signal) { indexProvider_ = signal.SceneIndexProvider; }, this);
    }
    currentFightSceneName_ = [this]() -> std::string {
        if (!indexProvider_ || !engine::Engine::Current()) return {};
        std::optional<int> index = indexProvider_();
        if (!index) return {};
        std::string path = engine::SceneManager::system().GetScenePathByBuildIndex(*index);
        // Keeps what follows the last slash: "Scenes/Arena" has it at index 6 and gives "Arena". A
        // path without a slash is returned whole.
        std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    std::shared_ptr<Container> container = ContainerHolder::Container();
    for (const auto& [type, parameters] : _SceneLoadingParametersMap) {
        // The constructor made these objects itself, so their dependencies are filled in here, by
        // run-time type because the map holds base pointers. Parameters set later through
        // SetSceneLoadingParameters do not pass through this loop.
        if (parameters) container->BuildUp(parameters->GetType(), *parameters);
    }
}

void SceneManagerService::UnloadService() {
    _links.Reset();
    // The parameters' own subscriptions (a matchmaking load in flight) go with them.
    for (const auto& [type, parameters] : _SceneLoadingParametersMap) {
        if (_SignalBus && parameters) _SignalBus->UnSubscribeFromAll(parameters.get());
    }
    retired_.clear();
    loading_.reset();
    unloading_.reset();
}

std::shared_ptr<SceneLoadingParameters> SceneManagerService::GetSceneLoadingParameters(SceneType type) const {
    auto it = _SceneLoadingParametersMap.find(type);
    return it == _SceneLoadingParametersMap.end() ? nullptr : it->second;
}

// Null removes the entry; loading that type then goes to LoadFailed, and unloading it only logs a
// warning.
void SceneManagerService::SetSceneLoadingParameters(SceneType type,
                                                    std::shared_ptr<SceneLoadingParameters> parameters) {
    if (parameters) {
        _SceneLoadingParametersMap[type] = std::move(parameters);
    } else {
        _SceneLoadingParametersMap.erase(type);
    }
}

// Keeps a replaced queue alive instead of destroying it, because the request for a new scene can
// come from one of its own callbacks: the matchmaking AfterLoad calls LoadScene while the
// matchmaking queue is still finishing.
void SceneManagerService::Retire(std::shared_ptr<TaskQueue>& queue) {
    if (queue) retired_.push_back(std::move(queue));
    queue.reset();
}

void SceneManagerService::LoadScene(SceneType target) {
    // Only an outermost call releases parked queues; in a nested one they may still be running
    // further up the stack. The count is restored on an exception too, or this condition would not
    // hold again.
    if (depth_ == 0) retired_.clear();
    ++depth_;
    try {
        Load(target, false);
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
}

void SceneManagerService::Load(SceneType target, bool rollback) {
    ConsoleLog::Write(LogType::Log,
                      rt::Format("scene to load <b>{0}</b> previous <b>{1}</b>", SceneTypes::Name(target),
                                 SceneTypes::Name(currentSceneType_)));
    if (_SignalBus) _SignalBus->FireSignal(StartLoadSceneSignal{target});
    // The unload is started, not waited for: nothing below checks that its queue has finished.
    // Loading the current scene again skips it.
    if (currentSceneType_ != target) Unload(currentSceneType_);

    ConsoleLog::Write(LogType::Log, rt::Format("loading scene {0}", SceneTypes::Name(target)));
    std::shared_ptr<SceneLoadingParameters> parameters = GetSceneLoadingParameters(target);
    if (!parameters) return LoadFailed(target, {}, NotFound(target), rollback);

    parameters->BeforeLoad();
    // Saved before the current type is overwritten, as this is where LoadFailed returns to. Going
    // from Matchmaking to Map2 stores Matchmaking; if a Map2 task fails, Load(Matchmaking, true)
    // unloads Map2 and enters Matchmaking again, and a second failure stops there.
    _PreviousScene = currentSceneType_;
    currentSceneType_ = target;
    std::optional<TaskList> tasks = parameters->LoadingTasks();
    // Without a list the target is already current, but no LoadedSceneSignal is fired and
    // AfterLoad is not called.
    if (!tasks) return;
    // A scene change replaces the load under way: the scene it was building is no longer wanted.
    if (loading_) loading_->Stop();
    Retire(loading_);
    loading_done_ = false;
    auto queue = std::make_shared<TaskQueue>();
    // A raw pointer, used only for comparison: a shared one captured by the queue's own callbacks
    // would keep the queue alive forever.
    TaskQueue* self = queue.get();
    loading_ = queue;
    std::weak_ptr<const bool> alive = alive_;
    TasksExtensions::Prepare(
        *queue, *tasks,
        [this, self, alive, target, parameters] {
            // Checked before any member is touched, since the queue may report after the service
            // has been destroyed.
            if (!alive.lock()) return;
            // A queue that has since been replaced must not mark its successor's load as done.
            if (loading_.get() == self) loading_done_ = true;
            ConsoleLog::Write(LogType::Log,
                              rt::Format("scene {0} successfully loaded", SceneTypes::Name(target)));
            // Fired ahead of AfterLoad, which may start the next load; listeners thus hear that
            // matchmaking has loaded before they hear that the battle map is starting.
            if (_SignalBus) _SignalBus->FireSignal(LoadedSceneSignal{target});
            parameters->AfterLoad();
        },
        [this, self, alive, target, rollback](Task& task, const std::exception_ptr& error) {
            if (!alive.lock()) return;
            if (loading_.get() == self) loading_done_ = true;
            LoadFailed(target, task.GetType().Name(), rt::DescribeException(error), rollback);
        });
    // Comes last because tasks may finish within this call, and the callbacks compare against
    // loading_ and set loading_done_.
    queue->RunQueue();
}

void SceneManagerService::LoadFailed(SceneType target, const std::string& task, const std::string& error,
                                     bool rollback) {
    ConsoleLog::Write(LogType::Error, rt::Format("scene {0} load failed, failed task {1} exception {2}",
                                                 SceneTypes::Name(target), task, error));
    if (rollback) {
        // Going back failed as well: a further return could only alternate between broken scenes.
        ConsoleLog::Write(LogType::Error,
                          rt::Format("scene {0} rollback failed, scene loading stopped at {1}",
                                     SceneTypes::Name(target), SceneTypes::Name(currentSceneType_)));
        return;
    }
    // This can run from a queue callback with depth_ at zero. Raising it keeps a LoadScene made
    // during the rollback from releasing the failed queue, which is still on the stack.
    ++depth_;
    try {
        Load(_PreviousScene, true);
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
}

// A failed unload is logged and nothing more: there is no rollback, the load goes on, and neither
// UnloadedSceneSignal nor AfterUnload follows.
void SceneManagerService::Unload(SceneType scene) {
    ConsoleLog::Write(LogType::Log, rt::Format("unloading scene <b>{0}</b>", SceneTypes::Name(scene)));
    std::shared_ptr<SceneLoadingParameters> parameters = GetSceneLoadingParameters(scene);
    if (!parameters) {
        ConsoleLog::Write(LogType::Warning,
                          rt::Format("scene <b>{0}</b> unload failed, failed task {1} exception {2}",
                                     SceneTypes::Name(scene), std::string(), NotFound(scene)));
        return;
    }
    parameters->BeforeUnload();
    std::optional<TaskList> tasks = parameters->UnloadingTasks();
    // No list differs from an empty one: the loading scene returns an empty list, which still goes
    // through a queue.
    if (!tasks) return;
    // Unlike a load under way, an earlier unload is parked without being stopped.
    Retire(unloading_);
    unloading_done_ = false;
    auto queue = std::make_shared<TaskQueue>();
    TaskQueue* self = queue.get();
    unloading_ = queue;
    std::weak_ptr<const bool> alive = alive_;
    TasksExtensions::Prepare(
        *queue, *tasks,
        [this, self, alive, scene, parameters] {
            if (!alive.lock()) return;
            if (unloading_.get() == self) unloading_done_ = true;
            ConsoleLog::Write(LogType::Log,
                              rt::Format("scene {0} successfully unloaded", SceneTypes::Name(scene)));
            if (_SignalBus) _SignalBus->FireSignal(UnloadedSceneSignal{scene});
            parameters->AfterUnload();
        },
        [this, self, alive, scene](Task& task, const std::exception_ptr& error) {
            if (!alive.lock()) return;
            if (unloading_.get() == self) unloading_done_ = true;
            ConsoleLog::Write(
                LogType::Warning,
                rt::Format("scene <b>{0}</b> unload failed, failed task {1} exception {2}",
                           SceneTypes::Name(scene), task.GetType().Name(), rt::DescribeException(error)));
        });
    queue->RunQueue();
}

}  // namespace fox::core

FOX_TYPE(fox::core::SceneManagerService)
