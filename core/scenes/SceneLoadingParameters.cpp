/*
 * Builds the task lists that SceneManagerService runs to enter and leave each kind of scene. A
 * menu, matchmaking or battle load starts with the same three-task head and continues with that
 * scene's list from InitializationParameters; the order in the list is the order of the work.
 * Matchmaking also keeps state between calls: BeforeLoad starts listening for connection errors,
 * UnloadingTasks reads the result, and AfterLoad clears it and moves on to the battle map.
 */
#include "core/contexts/GameContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/FightSceneLoadingParameters.h"
#include "core/scenes/LoadingSceneLoadingParameters.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/MenuSceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/scenes/UnitySceneLoadTask.h"
#include "core/startup/InitializationParameters.h"
#include "core/startup/UnloadLoadingSceneTask.h"
#include "core/startup/UnloadMmSceneTask.h"
#include "core/startup/UnloadUITask.h"
#include "core/tasks/generic/ContainerGenericInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::core {
namespace {

// The scene container, the scene's context in it and the engine scene, ahead of the scene's list.
template <class TContainer, class TContext>
TaskList SceneHead(SceneType scene, engine::LoadSceneMode mode) {
    // The container task comes first because the context is registered and loaded in that
    // container; the engine scene follows once both are there.
    return {std::make_shared<ContainerGenericInitializationTask<TContainer>>(),
            std::make_shared<RegisterAndLoadServiceTask<TContext, TContainer>>(),
            std::make_shared<UnitySceneLoadTask>(scene, true, mode)};
}

void Append(TaskList& to, TaskList from) {
    to.insert(to.end(), from.begin(), from.end());
}

MatchmakingSceneLoadingParameters::MatchMapSource& MatchMapSourceSlot() {
    static MatchmakingSceneLoadingParameters::MatchMapSource source;
    return source;
}

}  // namespace

std::optional<TaskList> LoadingSceneLoadingParameters::LoadingTasks() {
    return TaskList{
        std::make_shared<UnitySceneLoadTask>(SceneType::Loading, true, engine::LoadSceneMode::Single)};
}

std::optional<TaskList> MenuSceneLoadingParameters::LoadingTasks() {
    TaskList tasks =
        SceneHead<MenuContainer, MainMenuContext>(SceneType::Menu, engine::LoadSceneMode::Single);
    Append(tasks, InitializationParameters::MenuInitializationTasks());
    return tasks;
}

std::optional<TaskList> MenuSceneLoadingParameters::UnloadingTasks() {
    return InitializationParameters::MenuUnloadTasks();
}

std::optional<TaskList> FightSceneLoadingParameters::LoadingTasks() {
    // Additive leaves the matchmaking scene in place while the map is loaded and the game list
    // runs. The two unload tasks are therefore appended last; placed earlier, they would take the
    // old scenes away before the battle is set up.
    TaskList tasks = SceneHead<GameContainer, GameContext>(TargetSceneType, engine::LoadSceneMode::Additive);
    Append(tasks, InitializationParameters::GameInitializationTasks());
    tasks.push_back(std::make_shared<UnloadMmSceneTask>());
    tasks.push_back(std::make_shared<UnloadLoadingSceneTask>());
    return tasks;
}

std::optional<TaskList> FightSceneLoadingParameters::UnloadingTasks() {
    return InitializationParameters::GameUnloadTasks();
}

void MatchmakingSceneLoadingParameters::SetMatchMapSource(MatchMapSource source) {
    MatchMapSourceSlot() = std::move(source);
}

std::optional<TaskList> MatchmakingSceneLoadingParameters::LoadingTasks() {
    TaskList tasks = SceneHead<MatchMakingContainer, MatchMakingContext>(SceneType::Matchmaking,
                                                                         engine::LoadSceneMode::Single);
    Append(tasks, InitializationParameters::MatchmakingInitializationTasks());
    return tasks;
}

std::optional<TaskList> MatchmakingSceneLoadingParameters::UnloadingTasks() {
    TaskList tasks = InitializationParameters::MatchmakingUnloadTasks();
    // Read when the list is built, so an error arriving after that does not change an unload
    // already started. The flag is set by the subscription made in BeforeLoad and stays set until
    // AfterLoad runs, which a failed or replaced load does not reach.
    if (_IsError) {
        tasks.push_back(std::make_shared<UnloadUITask>(std::string(UnloadUITask::GameCanvas)));
        // Created by name; when that gives null, the list simply goes without the task.
        if (std::shared_ptr<Task> photon = InitializationParameters::Create("PhotonUnloadTask"))
            tasks.push_back(photon);
    }
    return tasks;
}

void MatchmakingSceneLoadingParameters::BeforeLoad() {
    if (!_SignalBus) return;
    _links += _SignalBus->SubscribeScoped<ConnectionErrorSignal>(
        [this](const ConnectionErrorSignal&) { _IsError = true; }, this);
}

void MatchmakingSceneLoadingParameters::AfterLoad() {
    // Must come before LoadScene below: that call unloads the matchmaking scene at once, and its
    // UnloadingTasks would still see the flag and add the error tasks to an ordinary move into
    // battle.
    _IsError = false;
    _links.Reset();
    // An unset source and a source that reports no match both end up as an empty optional, and the
    // matchmaking scene then stays current.
    std::optional<SceneType> map = MatchMapSourceSlot() ? MatchMapSourceSlot()() : std::nullopt;
    if (!map) {
        ConsoleLog::Write(LogType::Error, "matchmaking loaded without match data: no battle map to load");
        return;
    }
    if (std::shared_ptr<SceneManagerService> manager = _SceneManagerService.lock()) manager->LoadScene(*map);
}

}  // namespace fox::core

FOX_TYPE(fox::core::SceneLoadingParameters)
