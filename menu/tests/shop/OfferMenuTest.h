#pragma once

#include <memory>
#include <string>

#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/shop/OfferService.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/panels/SharedPanel.h"

namespace fox::menu::testing {

// The offers' menu over the sample game's rules and the real router: the run's offers, a menu
// container over a canvas with the shared panel; the offers come in through the developer's signal,
// straight into the rules.
class OfferMenuTest : public ClientDataRulesTest {
protected:
    // Before the test's own panels.
    void SetUpMenu() {
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        global =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<OfferGlobalService>(container());
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = ::fox::engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
    }
    // After them: the panels service, and the shop built in the rules.
    void LoadPanels() {
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        game->Send(std::make_shared<shared::InitShopSharedLogicSignal>());
        game->engine.OnExecuteScheduled().Invoke();
    }
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    void Force(const std::string& id) {
        game->Send(std::make_shared<shared::ForceShowOfferSignals>(rt::Nullable<std::string>(id)));
        game->engine.OnExecuteScheduled().Invoke();
    }

    std::shared_ptr<OfferGlobalService> global;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
};

}  // namespace fox::menu::testing
