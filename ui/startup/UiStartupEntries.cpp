#include "ui/startup/UiStartupEntries.h"

#include <memory>

#include "core/di/GlobalContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/GenericLoadUITask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/ui/PanelsContainer.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchMakingUIStateService.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::ui::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using core::MatchMakingContainer;
    return {
        // The canvas that lives across scenes, kept by the UI holder, and its panels service.
        {"load PanelsContainer from Prefabs/UI/Builds/GlobalCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadUITask<core::GlobalContainer>>(
                     "Prefabs/UI/Builds/GlobalCanvas"));
         }},
        {"GlobalUiPanelsService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<GlobalUiPanelsService, core::GlobalContainer>>());
         }},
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
