#include "battle/startup/BattleStartupEntries.h"

#include <memory>
#include <stdexcept>

#include "battle/match-flow/play-states/GameContextPlayUiStatesService.h"
#include "battle/match-flow/prepare/PrepareMatchContextService.h"
#include "battle/match-flow/spawn/SpawnClientContextService.h"
#include "battle/match-flow/spawn/SpawnRecordUnitConstruction.h"
#include "battle/match-flow/ui/GameUiService.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/MapRegisteredServiceTo.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::startup {

namespace {

template <class T>
backend::startup::TaskFactory Service() {
    return [] {
        return std::shared_ptr<core::Task>(
            std::make_shared<core::RegisterAndLoadServiceTask<T, core::GameContainer>>());
    };
}

// Registers and loads the stand-in unit construction, then registers it as what spawning asks for.
class RegisterUnitConstructionTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterUnitConstructionTask, "Gameplay.Construction.RegisterUnitConstructionTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(RegisterUnitConstructionTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        if (!_Container)
            return Fail(std::logic_error("RegisterUnitConstructionTask without the battle container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SpawnRecordUnitConstruction>(
                *_Container);
        _Container->RegisterInstance<IUnitConstructionService>(service);
    }

private:
    std::shared_ptr<core::GameContainer> _Container;
};

template <class S, class A>
backend::startup::TaskFactory Map() {
    return [] {
        return std::shared_ptr<core::Task>(
            std::make_shared<core::MapRegisteredServiceTo<S, A, core::GameContainer>>());
    };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"GameUiService", Service<GameUiService>()},
        // Builds what the spawn records name until the full unit construction takes this entry.
        {"UnitConstructionGameContextService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<RegisterUnitConstructionTask>()); }},
        {"SpawnClientContextService", Service<SpawnClientContextService>()},
        {"also register SpawnClientContextService as IDataProvider<IReadOnlyList<SpawnGroupData>>",
         Map<SpawnClientContextService, matchnet::SpawnGroupsProvider>()},
        {"PrepareMatchContextService", Service<PrepareMatchContextService>()},
        {"GameContextPlayUiStatesService", Service<GameContextPlayUiStatesService>()},
    };
}

}  // namespace fox::battle::startup
