/*
 * Builds the two start-up entries of the local input. The first makes a task that checks its
 * injected container, registers and loads the input service there, and then publishes that same
 * instance under the aim's interface. The second comes from the helper that the battle's other
 * entry lists use too. The list itself pairs names with task factories; the registering is done
 * when the first task runs.
 */
#include "battle/startup/InputStartupEntries.h"

#include <memory>

#include "battle/common/aim/IAimInputSource.h"
#include "battle/input/InputService.h"
#include "battle/input/UserInputUiContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::battle::input::startup {
namespace {

// The input service, registered a second time as the aim's look source: the aim service (loaded
// later) takes its touch delta from it.
class RegisterInputServiceTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterInputServiceTask, "GamePlay.LocalInput.RegisterInputServiceTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(RegisterInputServiceTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        // AutoCompletedRun dereferences the container without a check of its own, so a missing one
        // has to end here, as a failure of the task.
        if (!_Container)
            return Fail(core::detail::MissingDependency<core::GameContainer>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<InputService>(*_Container);
        // The same shared instance goes in under a second type, so whoever resolves the aim's
        // source reads the touches this very service gathers.
        _Container->RegisterInstance<aim::IAimInputSource>(service);
    }

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        backend::startup::TaskEntry<RegisterInputServiceTask>("InputService"),
        battle::startup::GameServiceEntry<UserInputUiContextService>("UserInputUiContextService"),
    };
}

}  // namespace fox::battle::input::startup
