#include "ui/startup/UiStartupEntries.h"

#include <memory>

#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/ui/PanelsContainer.h"
#include "ui/background/UIBackgroundService.h"
#include "ui/input/GlobalInputService.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchMakingUIStateService.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/screen/ScreenBlackService.h"
#include "ui/screen/ScreenBlockerService.h"

namespace fox::ui::startup {
namespace {

// A global service of the interface, registered and loaded in the global container.
template <class S>
std::pair<std::string, backend::startup::TaskFactory> GlobalServiceEntry(const char* name) {
    return {name, [] {
                return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<S>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using core::MatchMakingContainer;
    return {
        GlobalServiceEntry<ScreenBlockerService>("ScreenBlockerService"),
        GlobalServiceEntry<UIBackgroundService>("UIBackgroundService"),
        GlobalServiceEntry<ScreenBlackService>("ScreenBlackService"),
        GlobalServiceEntry<GlobalNotification::GlobalNotificationService>("GlobalNotificationService"),
        GlobalServiceEntry<GlobalInputService>("GlobalInputService"),
        {"load PanelsContainer from Prefabs/UI/Builds/MatchMakingCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadTask<core::PanelsContainer, MatchMakingContainer>>(
                     "Prefabs/UI/Builds/MatchMakingCanvas"));
         }},
        {"MatchMakingUIPanelsService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<MatchMakingUIPanelsService, MatchMakingContainer>>());
         }},
        {"MatchMakingUIStateService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<MatchMakingUIStateService, MatchMakingContainer>>());
         }},
    };
}

}  // namespace fox::ui::startup
