/*
 * Builds the entries for everything the battle shows on screen: pools, the canvas, effects, damage
 * feedback, notifications, markers, minimap, health views and the death panel. Three data groups
 * are registered as soon as the list is requested, while the services and the canvas wait for
 * their tasks. Most entries register and load one service in the game container; the canvas has a
 * factory of its own, because it loads a UI prefab instead of a service. The order inside the list
 * carries dependencies, so a new service that looks up a panel belongs after the canvas entry.
 */
#include "battle/startup/HudStartupEntries.h"

#include <memory>

#include "battle/hud/controls/ConnectionErrorUiContextService.h"
#include "battle/hud/controls/GameHUDCustomizationGameService.h"
#include "battle/hud/death/GamePlayUiDeathPanelService.h"
#include "battle/hud/feedback/ApplyDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackUIContextService.h"
#include "battle/hud/health/HealthViewsContextService.h"
#include "battle/hud/minimap/MiniMapService.h"
#include "battle/hud/minimap/VisibilityService.h"
#include "battle/hud/notifications/AchievementContextService.h"
#include "battle/hud/notifications/NotificationPanelUiContextService.h"
#include "battle/hud/vfx/GameObjectPoolContainer.h"
#include "battle/hud/vfx/Highlighter.h"
#include "battle/hud/vfx/UnitMaterialEffects.h"
#include "battle/hud/vfx/VfxContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"
#include "core/startup/UnloadUITask.h"
#include "core/tasks/generic/GenericLoadUITask.h"
#include "core/ui/battle/MarkerService.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::hud::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using battle::startup::GameServiceEntry;
    // These three registrations belong to the visibility, death panel and health view services
    // listed below. They run on every call of Entries, before the list is returned and so before
    // its tasks can load those services.
    matchnet::protocol::DataGroupGetter::Register<VisibilityDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<DeathUIDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<HealthShowDataGroup>();
    return {
        // The battle's first service: later ones share its pools.
        GameServiceEntry<GameObjectPoolContainer>("GameObjectPoolContainer"),
        // Every panel is in the battle scope before the first service looks for its own.
        {"GenericLoadUITask of GameContainer from Prefabs/UI/Builds/GameCanvas",
         [] {
             // The explicit conversion makes the lambda return the base task pointer that a
             // factory hands out. The path comes from UnloadUITask's constant, so the load uses
             // the same canvas name as that class; the entry's name above spells the path out as
             // plain text and does not follow a change of the constant.
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadUITask<core::GameContainer>>(
                     std::string(core::UnloadUITask::GameCanvas)));
         }},
        GameServiceEntry<VfxContextService>("VfxContextService"),
        GameServiceEntry<ReceiveDamageFeedbackContextService>("ReceiveDamageFeedbackContextService"),
        GameServiceEntry<UnitMaterialEffectsContextService>("UnitMaterialEffectsContextService"),
        GameServiceEntry<HighlighterService>("HighlighterService"),
        GameServiceEntry<ApplyDamageFeedbackContextService>("ApplyDamageFeedbackContextService"),
        GameServiceEntry<ReceiveDamageFeedbackUIContextService>("ReceiveDamageFeedbackUIContextService"),
        GameServiceEntry<ConnectionErrorUiContextService>("ConnectionErrorUiContextService"),
        GameServiceEntry<GameHUDCustomizationGameService>("GameHUDCustomizationGameService"),
        GameServiceEntry<NotificationPanelUiContextService>("NotificationPanelUiContextService"),
        GameServiceEntry<AchievementContextService>("AchievementContextService"),
        // After the canvas: the service finds the marker canvases on it at its load.
        GameServiceEntry<core::MarkerService>("MarkerService"),
        GameServiceEntry<VisibilityService>("VisibilityService"),
        GameServiceEntry<MiniMapService>("MiniMapService"),
        GameServiceEntry<HealthViewsContextService>("HealthViewsContextService"),
        GameServiceEntry<GamePlayUiDeathPanelService>("GamePlayUiDeathPanelService"),
    };
}

}  // namespace fox::battle::hud::startup
