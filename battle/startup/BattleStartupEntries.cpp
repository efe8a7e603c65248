/*
 * Gathers the start-up entries of the whole battle into one list of names and task factories. It
 * begins with the UI, spawn and match preparation entries written out here, then appends the list
 * of each battle area in a fixed sequence. Nothing is registered in the container or loaded while
 * the list is built; that is the work of the tasks the factories make. Building it still has an
 * effect, because several of the area functions register their network data groups when called.
 */
#include "battle/startup/BattleStartupEntries.h"

#include <memory>
#include <utility>

#include "battle/common/match-flow/HandleClientLoadedTask.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/match-flow/play-states/GameContextPlayUiStatesService.h"
#include "battle/match-flow/prepare/PrepareMatchContextService.h"
#include "battle/match-flow/spawn/SpawnClientContextService.h"
#include "battle/startup/AimStartupEntries.h"
#include "battle/startup/AnimationStartupEntries.h"
#include "battle/startup/BotStartupEntries.h"
#include "battle/startup/CameraStartupEntries.h"
#include "battle/startup/ConsumableStartupEntries.h"
#include "battle/startup/DamageStartupEntries.h"
#include "battle/startup/DeathStartupEntries.h"
#include "battle/startup/DirectorStartupEntries.h"
#include "battle/startup/EndOfMatchStartupEntries.h"
#include "battle/startup/EquipmentStartupEntries.h"
#include "battle/startup/GameServiceEntry.h"
#include "battle/startup/HudStartupEntries.h"
#include "battle/startup/InputStartupEntries.h"
#include "battle/startup/ModesStartupEntries.h"
#include "battle/startup/MovementStartupEntries.h"
#include "battle/startup/RewardsStartupEntries.h"
#include "battle/startup/ShootStartupEntries.h"
#include "battle/startup/UnitConstructionInitializationTask.h"
#include "battle/startup/WeaponStartupEntries.h"
#include "battle/startup/WeaponUiStartupEntries.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/MapRegisteredServiceTo.h"

namespace fox::battle::startup {

using backend::startup::TaskEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The mapping entry stands right after the entry that registers SpawnClientContextService,
    // because it offers that same service under a second type and needs it registered first.
    std::vector<std::pair<std::string, backend::startup::TaskFactory>> entries = {
        GameServiceEntry<GameUiService>("GameUiService"),
        TaskEntry<UnitConstructionInitializationTask>("UnitConstructionGameContextService"),
        GameServiceEntry<SpawnClientContextService>("SpawnClientContextService"),
        TaskEntry<core::MapRegisteredServiceTo<SpawnClientContextService, matchnet::SpawnGroupsProvider,
                                               core::GameContainer>>(
            "also register SpawnClientContextService as IDataProvider<IReadOnlyList<SpawnGroupData>>"),
        GameServiceEntry<PrepareMatchContextService>("PrepareMatchContextService"),
        GameServiceEntry<GameContextPlayUiStatesService>("GameContextPlayUiStatesService"),
    };
    // The returned vector lives until its loop ends, so its entries can be moved out instead of
    // copied, and push_back keeps their order. Six entries stand above and damage brings six, so
    // DamageContextService becomes the seventh of twelve. The namespace in each of these calls
    // matters: a bare Entries() would call this very function again.
    for (auto& entry : damage::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : equipment::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : animation::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : weapons::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : aim::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : input::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : weapons::shoot::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : death::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : cameras::startup::Entries()) entries.push_back(std::move(entry));
    // A task of its own, not a service to register and load, hence TaskEntry instead of
    // GameServiceEntry.
    entries.push_back(TaskEntry<HandleClientLoadedTask>("HandleClientLoadedTask"));
    for (auto& entry : end::startup::Entries()) entries.push_back(std::move(entry));
    // The bots' list is empty, so this loop appends nothing, but the call must stay: it registers
    // the bots' data groups.
    for (auto& entry : bots::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : movement::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : modes::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : ai::director::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : consumables::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : rewards::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : weaponui::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : hud::startup::Entries()) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace fox::battle::startup
