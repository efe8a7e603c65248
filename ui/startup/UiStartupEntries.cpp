/*
 * Builds the ordered list of startup steps for the interface, each a label paired with a factory
 * that makes the step's task when called. The global canvas comes first, then its panels service
 * and the other global services, and last the matchmaking canvas with its two services in a
 * container of their own. The order matters: GlobalUiPanelsServiceTask looks up the
 * PanelsContainer provider in the container, so it stands after the canvas load.
 */
#include "ui/startup/UiStartupEntries.h"

#include <memory>

#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/GenericLoadUITask.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/ui/Gui.h"
#include "core/ui/PanelsContainer.h"
#include "ui/background/UIBackgroundService.h"
#include "ui/customization/UICustomizationService.h"
#include "ui/input/GlobalInputService.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchMakingUIStateService.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/screen/ScreenBlackService.h"
#include "ui/screen/ScreenBlockerService.h"

namespace fox::ui::startup {
namespace {

// A global service of the interface, registered and loaded in the global container.
template <class S>
std::pair<std::string, backend::startup::TaskFactory> GlobalServiceEntry(const char* name) {
    // The lambda captures nothing, since the service type is fixed by the template argument; every
    // call makes a fresh task. The label is copied into the pair's string.
    return {name, [] {
                return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<S>>());
            }};
}

// The global canvas's panels service, also under the key the global screen services ask for; and the
// canvas's screen manager, which message boxes and status overlays are shown through.
class GlobalUiPanelsServiceTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(GlobalUiPanelsServiceTask, "UI.Startup.GlobalUiPanelsServiceTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(GlobalUiPanelsServiceTask, FOX_DEPENDENCY(_Container))

protected:
    // The screen manager goes in first, so code reached while the panels service loads can already
    // resolve it. Without a container the task does nothing.
    void AutoCompletedRun() override {
        if (!_Container) return;
        RegisterScreenManager();
        auto service = std::make_shared<GlobalUiPanelsService>();
        // Registered under the base type before loading, so that both keys lead to the same object
        // and the base key already works during the load.
        _Container->RegisterInstance<UiPanelsService<core::CoreContext>>(service);
        core::ServiceInitializationExtensions::RegisterAndLoadService<GlobalUiPanelsService>(*_Container,
                                                                                             service);
    }

private:
    // Keeps a Gui that is already registered, and gives up quietly when a link is missing. If the
    // provider exists but its Data() is null, panels and gui both end up null and nothing is
    // registered, yet AutoCompletedRun still goes on to the panels service.
    void RegisterScreenManager() {
        if (_Container->IsRegistred<core::Gui>() ||
            !_Container->IsRegistred<core::IDataProvider<core::PanelsContainer>>())
            return;
        auto canvas = _Container->Resolve<core::IDataProvider<core::PanelsContainer>>();
        auto panels = canvas ? canvas->Data() : nullptr;
        core::Gui* gui = panels ? panels->GetComponentInChildren<core::Gui>(true) : nullptr;
        if (gui) core::detail::RegisterEngineInstance<core::Gui>(*_Container, gui);
    }

    // Listed in FOX_DEPENDENCIES and assigned nowhere in this class, hence the null test in
    // AutoCompletedRun.
    std::shared_ptr<core::Container> _Container;
};

}  // namespace

// Calling this creates no task; tasks appear only when a factory from the returned list is
// invoked.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using core::MatchMakingContainer;
    return {
        // The canvas that lives across scenes, kept by the UI holder, and its panels service.
        {"load PanelsContainer from Prefabs/UI/Builds/GlobalCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadUITask<>>("Prefabs/UI/Builds/GlobalCanvas"));
         }},
        {"GlobalUiPanelsService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<GlobalUiPanelsServiceTask>()); }},
        GlobalServiceEntry<ScreenBlockerService>("ScreenBlockerService"),
        GlobalServiceEntry<UIBackgroundService>("UIBackgroundService"),
        GlobalServiceEntry<UICustomizationService>("UICustomizationService"),
        GlobalServiceEntry<ScreenBlackService>("ScreenBlackService"),
        GlobalServiceEntry<GlobalNotification::GlobalNotificationService>("GlobalNotificationService"),
        GlobalServiceEntry<GlobalInputService>("GlobalInputService"),
        GlobalServiceEntry<GlobalNotification::ItemWidgetPoolService>("ItemWidgetPoolService"),
        {"load PanelsContainer from Prefabs/UI/Builds/MatchMakingCanvas",
         [] {
             // The second template argument selects the matchmaking container. The two services
             // below name the same one, so canvas and services meet there; changing it in one
             // entry alone would separate them.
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
