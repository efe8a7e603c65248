/*
 * Chooses between the initial tutorial and the menu, then completes without waiting for either.
 * Run checks its required services first, finds the tutorial's id in the definitions and asks the
 * rules whether it is due. The tutorial itself is started by a process-wide starter, which has to
 * be set before Run to have an effect.
 */
#include "backend/startup/InitialTutorialRunTask.h"

#include "backend/commands/SharedLogicCommand.h"
#include "core/logging/ConsoleLog.h"
#include "core/startup/InitializationParameters.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"

namespace fox::backend {
namespace {

constexpr std::string_view kSceneChoiceEntry = "InitialTutorialRunTask";

InitialTutorialRunTask::TutorialStarter& Starter() {
    // A function-local static is built on first use, so setting the starter during static
    // initialization is safe from ordering problems.
    static InitialTutorialRunTask::TutorialStarter starter;
    return starter;
}

}  // namespace

void InitialTutorialRunTask::SetTutorialStarter(TutorialStarter starter) {
    Starter() = std::move(starter);
}

void InitialTutorialRunTask::Run() {
    if (!_SharedLogic) {
        return Fail(core::detail::MissingDependency<shared::ISharedLogic>(*this, "_SharedLogic"));
    }
    std::shared_ptr<core::SceneManagerService> manager = _SceneManager.lock();
    if (!manager)
        return Fail(core::detail::MissingDependency<core::SceneManagerService>(*this, "_SceneManager"));
    std::shared_ptr<shared::TutorialModule> tutorial = _SharedLogic->GetModule<shared::TutorialModule>();
    if (!tutorial) return Fail(std::runtime_error("The rules have no TutorialModule"));

    // The first InitialTutorial definition decides, even if it has no id; null entries are
    // skipped. With no match or no definitions, the rules are asked about an empty id.
    std::string initialId;
    if (_TutorialDefs) {
        for (const auto& def : *_TutorialDefs) {
            if (def && def->CustomCondition == shared::TutorialConditionType::InitialTutorial) {
                if (def->Id) initialId = *def->Id;
                break;
            }
        }
    }
    const bool available = tutorial->CheckTutorialAvailable(initialId);
    // A missing container does not fail the task as the other dependencies do; it leads to the
    // menu, like a missing starter.
    if (available && Starter() && _Container) {
        SharedLogicCommand::TutorialModule::StartNextTutorial();
        // The start command precedes this call, so completion cannot come first even if the
        // starter calls back at once. The callback captures nothing and may outlive the task.
        Starter()(*_Container, [] { SharedLogicCommand::TutorialModule::CompleteCurrentTutorial(); });
    } else {
        if (available) {
            core::ConsoleLog::Write(
                core::LogType::Warning,
                "The initial tutorial " + initialId + " is due but cannot run here: loading the menu");
        }
        manager->LoadScene(core::SceneType::Menu);
    }
    Complete();
}

void BindSceneChoiceStartupTasks() {
    core::InitializationParameters::Bind(kSceneChoiceEntry,
                                         [] { return std::make_shared<InitialTutorialRunTask>(); });
}

void UnbindSceneChoiceStartupTasks() {
    core::InitializationParameters::Unbind(kSceneChoiceEntry);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::InitialTutorialRunTask)
