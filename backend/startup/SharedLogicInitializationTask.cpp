#include "backend/startup/SharedLogicInitializationTask.h"

#include <exception>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "backend/save/IStorage.h"
#include "core/data/IDataProvider.h"
#include "core/logging/ConsoleLog.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::backend::startup {

void SharedLogicInitializationTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
    if (!_UserProfile) return Fail(core::detail::MissingDependency<S::UserProfile>(*this, "_UserProfile"));
    auto provider = _Container->Resolve<core::IDataProvider<shared::Definitions>>();
    if (!provider || !provider->Data()) {
        return Fail(core::detail::MissingDependency<core::IDataProvider<shared::Definitions>>(
            *this, "IDataProvider<Definitions>"));
    }
    core::AutoCompletedTask::Run();
}

void SharedLogicInitializationTask::AutoCompletedRun() {
    auto definitions = _Container->Resolve<core::IDataProvider<shared::Definitions>>()->Data();
    auto logic = std::make_shared<shared::SharedLogicCore>(_UserProfile, definitions, nullptr);
    ReplayCommandLog(*logic);
    // The rules' own lines reach the console from here on (the game logger drops plain lines): what
    // the replayed commands logged, the run that made them showed.
    logic->OnLogMessage.Add([](const std::string& line) { core::ConsoleLog::Log(line); });
    _Container->RegisterInstance<shared::ISharedLogic>(logic);
    // The processor sends what the log holds from the start, not only once a first command makes it.
    if (_Container->IsRegistred<CommandProcessor>()) _Container->Resolve<CommandProcessor>();
}

void SharedLogicInitializationTask::ReplayCommandLog(shared::ISharedLogic& logic) {
    // The request queue has opened the storage by now; without one there is no log to replay.
    if (!_Container->IsRegistred<IStorage>()) return;
    auto storage = _Container->Resolve<IStorage>();
    if (!storage || !storage->IsHaveAnyCommands()) return;
    const std::int32_t profileSerial = logic.CommandSerialNumber();
    const std::int32_t first = storage->FirstCommandSerial();
    const std::int32_t last = storage->LastCommandSerial();
    const std::string range = std::to_string(first) + ".." + std::to_string(last);
    try {
        CommandProcessor::ApplyCommandsFromLogToState(logic);
    } catch (const std::exception& e) {
        // The back-end, which replays the same log, decides; the batch it refuses says so to the player.
        core::ConsoleLog::LogError("SharedLogicInitializationTask: the command log " + range +
                                   " does not apply to the profile at serial " +
                                   std::to_string(profileSerial) + ": " + e.what());
        return;
    }
    // What the replayed commands announced, the player saw in the run that made them.
    if (!logic.OnExecuteScheduled().Empty()) logic.OnExecuteScheduled().Invoke();
    const std::vector<Command> tail = storage->GetCommands(last, last);
    if (!tail.empty() && tail.back().Hash && *tail.back().Hash != logic.GetStateControlHash()) {
        core::ConsoleLog::LogWarning("SharedLogicInitializationTask: the command log " + range +
                                     " replays to another state than it was written with");
    }
    core::ConsoleLog::Log("SharedLogicInitializationTask: command log " + range +
                          " replayed onto the profile at serial " + std::to_string(profileSerial));
}

}  // namespace fox::backend::startup

FOX_TYPE(fox::backend::startup::SharedLogicInitializationTask)
