/*
 * Supplies what each kind of start scene adds to the common start-up: its task list, its extra
 * settings and its work on completion. The lists come from InitializationParameters, and the menu
 * and game scenes put container and context tasks ahead of the entries that need them. Overrides
 * of the settings and completion hooks also call the InitializerBase version, and where that call
 * stands among the other steps matters.
 */
#include "core/contexts/GameContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/ForceTestModeTask.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/InitializationParameters.h"
#include "core/startup/LogLineTask.h"
#include "core/startup/MenuInitializer.h"
#include "core/startup/OfflineGameInitializer.h"
#include "core/startup/SelectCurrentAsOnlyAvailableLevelSceneTask.h"
#include "core/tasks/generic/ContainerGenericInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "engine/resources/Resources.h"

namespace fox::core {
namespace {

void Append(TaskList& to, const TaskList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// A scene opened on its own has no scene change to make its container and context; its list
// needs them from its first entry.
template <class TContainer, class TContext>
void AppendSceneScope(TaskList& to) {
    // Keep this order: the context task names TContainer as its container, which the first task
    // has to provide.
    to.push_back(std::make_shared<ContainerGenericInitializationTask<TContainer>>());
    to.push_back(std::make_shared<RegisterAndLoadServiceTask<TContext, TContainer>>());
}

// The list behind its console line.
void AppendList(TaskList& to, const std::string& line, const TaskList& list) {
    // Adds one entry more than the list has: 3 back-end and 2 scene-choice tasks give 3 + 1 + 2 +
    // 1 = 7 entries in the constructor below.
    to.push_back(std::make_shared<LogLineTask>(line));
    Append(to, list);
}

}  // namespace

ApplicationInitializer::ApplicationInitializer() {
    // Both lists are built at construction, and unbound entries are left out then. A binding made
    // after this point does not reach this initializer.
    TaskList backend = InitializationParameters::BackendWithServices();
    AppendList(servicesInitializationTasks_, ListLine("BackendWithServices", backend.size()), backend);
    TaskList choice = InitializationParameters::ChooseSceneForLoad();
    AppendList(servicesInitializationTasks_, ListLine("ChooseSceneForLoad", choice.size()), choice);
}

void ApplicationInitializer::RegisterSettings() {
    // The start scene's levels, as its settings asset has them; without one none are offered.
    if (const auto* levels = engine::Resources::Load<GameLevelsSettings>(GameLevelsSettings::ResourcePath)) {
        // A separate object is filled, so replacing a member of the client's settings later does
        // not write to the loaded resource.
        auto own = std::make_shared<GameLevelsSettings>();
        own->AvailableLevels = levels->AvailableLevels;
        own->RandomMap = levels->RandomMap;
        _MatchmakerConnectionSettings->GameLevelsSettings = std::move(own);
    }
    // Has to follow the level assignment, because the base version calls UpdateSettings and
    // registers the connection settings.
    InitializerBase::RegisterSettings();
    ContainerHolder::Container()->RegisterInstance<LocalizationSettings>(_LocalizationSettings);
}

TaskList MenuInitializer::ServicesInitializationTasks() {
    TaskList tasks;
    AppendSceneScope<MenuContainer, MainMenuContext>(tasks);
    Append(tasks, InitializationParameters::MenuInitializationTasks());
    return tasks;
}

TaskList GameInitializer::ServicesInitializationTasks() {
    // These two run ahead of the back-end entries, yet after the base tasks, which Awake puts in
    // front of the whole list.
    TaskList tasks{std::make_shared<ForceTestModeTask>(),
                   std::make_shared<SelectCurrentAsOnlyAvailableLevelSceneTask>()};
    Append(tasks, InitializationParameters::BackendWithServices());
    AppendSceneScope<MatchMakingContainer, MatchMakingContext>(tasks);
    Append(tasks, InitializationParameters::MatchmakingInitializationTasks());
    // The match-making scope and its list come first, so the game entries start with both scopes
    // set up.
    AppendSceneScope<GameContainer, GameContext>(tasks);
    Append(tasks, InitializationParameters::GameInitializationTasks());
    return tasks;
}

void GameInitializer::ServicesInitializationComplete() {
    InitializerBase::ServicesInitializationComplete();
    ConsoleLog::Write(LogType::Log, "Start fight!");
}

TaskList OfflineGameInitializer::ServicesInitializationTasks() {
    return InitializationParameters::OfflineInitializerTasks();
}

void OfflineGameInitializer::RegisterSettings() {
    InitializerBase::RegisterSettings();
    ContainerHolder::Container()->RegisterInstance<LocalizationSettings>(_LocalizationSettings);
}

void OfflineGameInitializer::ServicesInitializationComplete() {
    InitializerBase::ServicesInitializationComplete();
    std::shared_ptr<Container> container = ContainerHolder::Container();
    // Goes through the scene manager with the type it reports as current, since this scene was
    // opened directly. Without a manager the load is skipped, but the log line and the signals
    // below still follow.
    if (auto manager = container->Resolve<SceneManagerService>())
        manager->LoadScene(manager->CurrentSceneType());
    ConsoleLog::Write(LogType::Log, "From scene started game initialized!");
    if (auto bus = container->Resolve<SignalBus>()) {
        using EventType = LoadingScreenCheckSignal::EventType;
        // Fires one signal per type, in this order, as soon as LoadScene has returned.
        for (EventType type : {EventType::MenuLoaded, EventType::UnitLoaded, EventType::WeaponLoaded})
            bus->FireSignal(LoadingScreenCheckSignal{type});
    }
}

}  // namespace fox::core
