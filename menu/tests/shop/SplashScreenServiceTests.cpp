#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/shop/ShopSignals.h"
#include "menu/shop/SplashScreenService.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/shop/OfferMenuTest.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace splash_screen_tests {

// The splash panel as the menu canvas lays it out, over the sample game's shop; the offers come in
// through the developer's signal, straight into the rules.
class SplashScreenServiceTest : public OfferMenuTest {
protected:
    void SetUp() override {
        SetUpMenu();
        panel = ArsenalTestPanel<ui::OfferSplashScreenPanel>(*canvas);
        AddSplashScreenParts(*panel);
        LoadPanels();
        bus->Subscribe<OpenOfferSignal>(
            [this](const OpenOfferSignal& s) { trace.push_back("open " + s.OfferId); }, this);
        bus->Subscribe<SplashOfferShownSignal>(
            [this](const SplashOfferShownSignal& s) {
                trace.push_back((s.ResultAction == SplashOfferAction::Buy ? "buy " : "close ") + s.OfferId);
            },
            this);
    }
    void Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SplashScreenService>(*menu);
    }
    void Rules(std::shared_ptr<shared::ISharedLogicSignal> signal) {
        game->Send(std::move(signal));
        game->engine.OnExecuteScheduled().Invoke();
    }
    // Two offers in the shop before the menu loads; the first rebuild after it shows their splashes.
    void TwoOffers() {
        Force("OFFER_STARTER");
        Force("OFFER_SUPPLY");
        Load();
        Rebuild();
    }
    void Rebuild() {
        Rules(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(shared::ShopTabType::Offers));
    }
    bool Shown() const { return panel->IsPanelActive(); }

    ui::OfferSplashScreenPanel* panel = nullptr;
    std::shared_ptr<SplashScreenService> service;
    std::vector<std::string> trace;
};

// Two offers: the first splash shows, closing shows the second, closing that hides the panel, and a
// rebuild with the same offers (in a new menu scene too) shows nothing. The loading screen's hiding
// lifts the panel above the menu.
TEST_F(SplashScreenServiceTest, EachOffersSplashShowsOnceARun) {
    Load();
    EXPECT_EQ(panel->Canvas->sortingOrder(), 0);
    EXPECT_FALSE(Shown());
    bus->FireSignal(core::LoadingScreenHideSignal{});
    EXPECT_EQ(panel->Canvas->sortingOrder(), SplashScreenService::kShownSortingOrder);
    service->UnloadService();
    TwoOffers();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(global->SplashIsViewed("OFFER_STARTER"));
    bus->FireSignal(ui::SplashScreenCloseClickSignal{});
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(global->SplashIsViewed("OFFER_SUPPLY"));
    bus->FireSignal(ui::SplashScreenCloseClickSignal{});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(trace, (std::vector<std::string>{"close OFFER_STARTER", "close OFFER_SUPPLY"}));

    service->UnloadService();
    Load();
    Rebuild();
    EXPECT_FALSE(Shown());
}

// Accepting the first of two splashes opens its offer and drops the second until the next rebuild;
// a second accept opens nothing more.
TEST_F(SplashScreenServiceTest, AcceptingASplashOpensItsOfferOnce) {
    TwoOffers();
    bus->FireSignal(ui::SplashScreenAcceptClickSignal{});
    bus->FireSignal(ui::SplashScreenAcceptClickSignal{});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(trace, (std::vector<std::string>{"buy OFFER_STARTER", "open OFFER_STARTER"}));
    EXPECT_FALSE(global->SplashIsViewed("OFFER_SUPPLY"));
    trace.clear();
    Rebuild();
    EXPECT_TRUE(Shown());
    bus->FireSignal(ui::SplashScreenCloseClickSignal{});
    EXPECT_EQ(trace, std::vector<std::string>{"close OFFER_SUPPLY"});
}

}  // namespace splash_screen_tests
}  // namespace fox::menu::testing
