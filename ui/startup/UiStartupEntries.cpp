#include "ui/startup/UiStartupEntries.h"

#include <memory>

#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/ui/PanelsContainer.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchMakingUIStateService.h"

namespace fox::ui::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using core::MatchMakingContainer;
    return {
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
