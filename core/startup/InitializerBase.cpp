/*
 * Runs the client's start-up once: Awake takes the request flag, registers settings, joins the
 * base list and the scene's list into one queue and runs it. The queue's two callbacks and a
 * subscription to the engine console all report to End, which keeps only the first result. Flag,
 * queue, outcome and subscriptions sit in one shared state rather than in the component, since the
 * scene may be gone before the queue ends. ResetStartUp clears that state and unloads the
 * contexts, after which Awake can start again.
 */
#include "core/startup/InitializerBase.h"

#include "core/contexts/CoreContext.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/InitializationParameters.h"
#include "core/startup/LogLineTask.h"
#include "core/tasks/TasksExtensions.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "runtime/ClientLocal.h"
#include "runtime/DescribeException.h"
#include "runtime/Format.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {
namespace {

struct StartUpState {
    bool requested = false;
    std::shared_ptr<TaskQueue> queue;
    StartUpOutcome outcome;
    // The engine console's report of the exceptions it catches while the start-up runs; let go when
    // the start-up ends or the engine quits, whichever comes first.
    rt::ScopedSubscription exceptions;
    rt::ScopedSubscription quitting;
};

StartUpState& State() {
    static rt::ClientLocal<StartUpState> state;
    return state.Get();
}

// End calls this from inside the console callback and the quitting callback calls it too, so a
// subscription can be reset while its own signal is being delivered.
void StopWatching(StartUpState& state) {
    state.exceptions.Reset();
    state.quitting.Reset();
}

// The first end of a running start-up is its outcome.
void End(StartUpOutcome::State end, std::string error = {}) {
    StartUpState& state = State();
    // If the console reports an exception mid-run, the outcome becomes Failed; when the queue
    // later completes, End(Complete) returns here and the outcome stays Failed, though the
    // completion hook still runs.
    if (!state.outcome.IsRunning()) return;
    state.outcome.state = end;
    state.outcome.error = std::move(error);
    StopWatching(state);
}

void Begin(StartUpState& state) {
    // Must be Running before the subscriptions exist, because End ignores a result in any other
    // state.
    state.outcome = {StartUpOutcome::State::Running, {}};
    engine::Engine* engine = engine::Engine::Current();
    // A shut-down engine runs no task of the start-up.
    if (!engine || engine->isShutDown()) return;
    state.exceptions = engine->console().logMessageReceived.Subscribe(
        [](const std::string& text, const std::string&, engine::LogType type) {
            // Lines logged as Error, such as a FailureLine, do not end the start-up here; a failed
            // task reaches End through the queue's callback.
            if (type == engine::LogType::Exception)
                End(StartUpOutcome::State::Failed, StartUpOutcome::ThrewError(text));
        });
    // Quitting only drops the subscriptions, so a start-up cut short this way still reads as
    // Running.
    state.quitting = engine->quitting.Subscribe([] { StopWatching(State()); });
}

std::string FailureLine(Task& task, const std::exception_ptr& error) {
    return rt::Format("Initialization task failed task: {0} exception:{1}", task.GetType().FullName(),
                      rt::DescribeException(error));
}

// The context of the scene scope still loaded, whose services hold it as the core context's do.
template <class TContainer, class TContext>
void UnloadSceneContext(Container& global) {
    // Each step is checked before the next, so a scope that was never registered, or has no
    // context, is passed over.
    if (!global.IsRegistred<TContainer>()) return;
    std::shared_ptr<TContainer> scope = global.Resolve<TContainer>();
    if (!scope || !scope->template IsRegistred<TContext>()) return;
    if (auto context = scope->template Resolve<TContext>()) context->UnloadService();
}

}  // namespace

std::string InitializerBase::ListLine(const std::string& list, std::size_t count) {
    return rt::Format("start-up list <b>{0}</b>: {1} tasks", list, count);
}

bool InitializerBase::InitializationRequested() {
    return State().requested;
}
// Refers to the state's own slot: null until Awake has built the queue, and null again after
// ResetStartUp. Copy the pointer to hold the queue beyond a reset.
const std::shared_ptr<TaskQueue>& InitializerBase::StartUpQueue() {
    return State().queue;
}
const StartUpOutcome& InitializerBase::Outcome() {
    return State().outcome;
}

void InitializerBase::ResetStartUp() {
    StartUpState& state = State();
    state.requested = false;
    state.queue.reset();
    StopWatching(state);
    state.outcome = {};
    // The scene manager's queues hold tasks that hold the container that holds the scene manager.
    if (ContainerHolder::Exists()) {
        std::shared_ptr<Container> container = ContainerHolder::Container();
        if (container->IsRegistred<SceneManagerService>()) {
            if (auto manager = container->Resolve<SceneManagerService>()) manager->UnloadService();
        }
        // Scene scopes go before the core context, while the global container they are resolved
        // from still has its core services loaded.
        UnloadSceneContext<MenuContainer, MainMenuContext>(*container);
        UnloadSceneContext<MatchMakingContainer, MatchMakingContext>(*container);
        UnloadSceneContext<GameContainer, GameContext>(*container);
        // The core context and its services hold each other until it is unloaded.
        if (container->IsRegistred<CoreContext>()) {
            if (auto context = container->Resolve<CoreContext>()) context->UnloadService();
        }
    }
}

void InitializerBase::Awake() {
    const std::string& name = GetType().Name();
    // Returns before the request flag is set, so a disabled initializer leaves the start-up free
    // for another one.
    if (Disabled) {
        ConsoleLog::Write(LogType::Warning, "Initializer disabled <b>" + name + "</b>");
        return;
    }
    ConsoleLog::Write(LogType::Log, "Start initialization on awake <b>" + name + "</b>");
    StartUpState& state = State();
    if (state.requested) {
        ConsoleLog::Write(LogType::Warning, "initialization already requested");
        return;
    }
    state.requested = true;
    // Comes before the registrations, so an exception the console reports during them already
    // counts as a failed start-up.
    Begin(state);
    engine::Application::Current().SetRunInBackground(RunInBackground);
    RegisterInstances();
    RegisterSettings();

    std::vector<std::string> missing = InitializationParameters::UnboundEntries();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& entry : missing) names += (names.empty() ? "" : ", ") + entry;
        ConsoleLog::Write(LogType::Log, rt::Format("start-up entries left out ({0}, not built yet): {1}",
                                                   missing.size(), names));
    }
    TaskList tasks = InitializationParameters::BaseTasks();
    // The size is read before the insertion, so the line does not count itself: with 5 base tasks
    // it says 5 and the list then holds 6.
    tasks.insert(tasks.begin(), std::make_shared<LogLineTask>(ListLine("BaseTasks", tasks.size())));
    TaskList own = ServicesInitializationTasks();
    tasks.insert(tasks.end(), own.begin(), own.end());
    // The queue outlives the scene that carries this component.
    engine::Ref<InitializerBase> self(this);
    auto queue = std::make_shared<TaskQueue>();
    state.queue = queue;
    TasksExtensions::Prepare(
        *queue, tasks,
        [self] {
            // The outcome is set before the hook runs, so an override that reads Outcome() sees
            // the final state. If the component is gone, only the outcome is recorded.
            End(StartUpOutcome::State::Complete);
            if (InitializerBase* initializer = self.get()) initializer->ServicesInitializationComplete();
        },
        [self](Task& task, const std::exception_ptr& error) {
            End(StartUpOutcome::State::Failed, FailureLine(task, error));
            if (InitializerBase* initializer = self.get()) {
                initializer->ServicesInitializationFailed(task, error);
            } else {
                ConsoleLog::Write(LogType::Error, FailureLine(task, error));
            }
        });
    queue->RunQueue();
}

void InitializerBase::RegisterSettings() {
    std::shared_ptr<Container> container = ContainerHolder::Container();
    _MatchmakerConnectionSettings->TestMode = false;
    _MatchmakerConnectionSettings->UpdateSettings();
    container->RegisterInstance<MatchmakerConnectionSettings>(_MatchmakerConnectionSettings);
    container->RegisterInstance<SceneTypeAccordingMap>(_SceneTypeAccordingMap);
}

void InitializerBase::ServicesInitializationComplete() {
    ConsoleLog::Write(LogType::Log, "Services initialization complete");
    // Belongs to this component and follows the queue alone; it can be true while Outcome() is
    // Failed.
    Complete = true;
}

void InitializerBase::ServicesInitializationFailed(Task& task, const std::exception_ptr& error) {
    ConsoleLog::Write(LogType::Error, FailureLine(task, error));
}

}  // namespace fox::core

FOX_TYPE(fox::core::InitializerBase)
