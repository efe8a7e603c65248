#include "battle/startup/BattleStartupEntries.h"

#include <memory>
#include <utility>

#include "battle/bots/brain/BotStartupEntries.h"
#include "battle/bots/director/DirectorStartupEntries.h"
#include "battle/damage/DamageStartupEntries.h"
#include "battle/death/DeathStartupEntries.h"
#include "battle/match-flow/end/EndOfMatchStartupEntries.h"
#include "battle/match-flow/play-states/GameContextPlayUiStatesService.h"
#include "battle/match-flow/prepare/PrepareMatchContextService.h"
#include "battle/match-flow/spawn/SpawnClientContextService.h"
#include "battle/match-flow/ui/GameUiService.h"
#include "battle/modes/startup/ModesStartupEntries.h"
#include "battle/movement/MovementStartupEntries.h"
#include "battle/startup/HandleClientLoadedTask.h"
#include "battle/startup/UnitConstructionInitializationTask.h"
#include "battle/weapons/WeaponStartupEntries.h"
#include "core/di/GameContainer.h"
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

template <class S, class A>
backend::startup::TaskFactory Map() {
    return [] {
        return std::shared_ptr<core::Task>(
            std::make_shared<core::MapRegisteredServiceTo<S, A, core::GameContainer>>());
    };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    std::vector<std::pair<std::string, backend::startup::TaskFactory>> entries = {
        {"GameUiService", Service<GameUiService>()},
        {"UnitConstructionGameContextService",
         [] { return std::make_shared<UnitConstructionInitializationTask>(); }},
        {"SpawnClientContextService", Service<SpawnClientContextService>()},
        {"also register SpawnClientContextService as IDataProvider<IReadOnlyList<SpawnGroupData>>",
         Map<SpawnClientContextService, matchnet::SpawnGroupsProvider>()},
        {"PrepareMatchContextService", Service<PrepareMatchContextService>()},
        {"GameContextPlayUiStatesService", Service<GameContextPlayUiStatesService>()},
    };
    for (auto& entry : damage::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : weapons::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : death::startup::Entries()) entries.push_back(std::move(entry));
    entries.emplace_back("HandleClientLoadedTask", [] { return std::make_shared<HandleClientLoadedTask>(); });
    for (auto& entry : end::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : bots::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : movement::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : modes::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : ai::director::startup::Entries()) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace fox::battle::startup
