#include "battle/startup/HudStartupEntries.h"

#include <memory>

#include "battle/hud/controls/ConnectionErrorUiContextService.h"
#include "battle/hud/controls/GameHUDCustomizationGameService.h"
#include "battle/hud/feedback/ApplyDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackContextService.h"
#include "battle/hud/notifications/AchievementContextService.h"
#include "battle/hud/notifications/NotificationPanelUiContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"
#include "core/startup/UnloadUITask.h"
#include "core/tasks/generic/GenericLoadUITask.h"

namespace fox::battle::hud::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using battle::startup::GameServiceEntry;
    return {
        // Every panel is in the battle scope before the first service looks for its own.
        {"GenericLoadUITask of GameContainer from Prefabs/UI/Builds/GameCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadUITask<core::GameContainer>>(
                     std::string(core::UnloadUITask::GameCanvas)));
         }},
        GameServiceEntry<ReceiveDamageFeedbackContextService>("ReceiveDamageFeedbackContextService"),
        GameServiceEntry<ApplyDamageFeedbackContextService>("ApplyDamageFeedbackContextService"),
        GameServiceEntry<ConnectionErrorUiContextService>("ConnectionErrorUiContextService"),
        GameServiceEntry<GameHUDCustomizationGameService>("GameHUDCustomizationGameService"),
        GameServiceEntry<NotificationPanelUiContextService>("NotificationPanelUiContextService"),
        GameServiceEntry<AchievementContextService>("AchievementContextService"),
    };
}

}  // namespace fox::battle::hud::startup
