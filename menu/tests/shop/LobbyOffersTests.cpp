#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/helpers/Utils.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/shop/LobbyOffers.h"
#include "menu/shop/ShopSignals.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/shop/OfferMenuTest.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/SharedPanel.h"

namespace fox::menu::testing {
namespace lobby_offers_tests {

// The lobby's offer strip as the menu canvas lays it out, over the sample game's shop.
class LobbyOffersTest : public OfferMenuTest {
protected:
    void SetUp() override {
        SetUpMenu();
        container().RegisterInstance(std::make_shared<backend::SharedTimeContextService>());
        auto* routines =
            ::fox::engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), routines));
        auto* lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        strip = AddLobbyOffersStrip(*lobby->gameObject());
        lobby->AddView(strip);
        LoadPanels();
        bus->Subscribe<OpenOfferSignal>([this](const OpenOfferSignal& s) { opened.push_back(s.OfferId); },
                                        this);
    }
    void Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<LobbyOffersUiService>(*menu);
    }
    std::vector<bool> Played() {
        std::vector<bool> out;
        for (const auto& widget : strip->_ActualWidgetViews)
            out.push_back(widget->Animator()->IsTriggerSet(::fox::engine::Animator::StringToHash("Play")));
        return out;
    }
    // Every offer of the tab expires `seconds` from the client's now; the tab is announced again.
    void ExpireIn(std::int64_t seconds) {
        auto shop = game->engine.GetModule<shared::ShopModule>();
        const rt::DateTime now(::fox::engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
        for (const auto& item : shop->Shop().Tabs().at(shared::ShopTabType::Offers).Value())
            item->ExpiredTimestamp = shared::DateTimeUtils::TotalSeconds(now) + seconds;
        shop->ShopUpdated->Schedule(shared::ShopTabType::Offers);
        game->engine.OnExecuteScheduled().Invoke();
    }
    // The strip's widgets in their order on screen.
    std::vector<std::string> OnScreen() {
        std::vector<std::string> out;
        auto* content = strip->ContentTransform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* widget = content->GetChild(i)->gameObject()->GetComponent<OffersWidgetView>())
                out.push_back(widget->_RuntimeLocalizedNameText->Text());
        return out;
    }

    LobbyOffersWidgetView* strip = nullptr;
    std::shared_ptr<LobbyOffersUiService> service;
    std::vector<std::string> opened;
};

// Offers of priorities none (the default settings name no slot type): one widget each, the newest
// first; each opens its offer, counts down every second of real time and plays in turn.
TEST_F(LobbyOffersTest, EachOfferGetsAWidgetThatCountsDownAndOpensIt) {
    Load();
    Force("OFFER_SUPPLY");
    Force("OFFER_CASES");
    ASSERT_EQ(strip->_ActualWidgetViews.size(), 2u);
    EXPECT_EQ(OnScreen(),
              (std::vector<std::string>{"MainMenu/Lobby/Offer/ItemVisualName/Items/OFFER_CASES/Name",
                                        "MainMenu/Lobby/Offer/ItemVisualName/Items/OFFER_SUPPLY/Name"}));
    auto* first = strip->_ActualWidgetViews[0].get();
    first->_Button->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"OFFER_SUPPLY"});

    ExpireIn(90);
    EXPECT_EQ(service->Timers(), 2u);
    auto* widget = strip->_ActualWidgetViews[0].get();
    const auto shown = [&](int left) {
        return core::Utils::GetColouredFormattedTimeHHMMSS(rt::TimeSpan::FromSeconds(left),
                                                           LobbyOffersUiService::kTimerZero);
    };
    // The expiry is whole seconds, now is not: 89 and a fraction are left, shown as 89.
    EXPECT_EQ(widget->_TimerTextView->Text(), shown(89));
    for (int left : {88, 87, 86}) {
        step().Step(1.0);
        EXPECT_EQ(widget->_TimerTextView->Text(), shown(left));
    }
}

// Priorities 2, none and 1 are processed none, 1, 2; each new widget stands first, so the strip
// shows 2, 1, none; they play at 0, 1.5 and 3 seconds in processing order.
TEST_F(LobbyOffersTest, OffersAreOrderedByPriorityAndPlayInTurn) {
    auto priorities = std::make_shared<OfferPrioritySettings>();
    priorities->OfferPriority = {{shared::SlotType::Consumable, 2}, {shared::SlotType::Case, 1}};
    menu->RegisterInstance(priorities);
    Force("OFFER_SUPPLY");
    Force("OFFER_ARMOR");
    Force("OFFER_CASES");
    Load();
    game->Send(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(shared::ShopTabType::Offers));
    game->engine.OnExecuteScheduled().Invoke();
    ASSERT_EQ(strip->_ActualWidgetViews.size(), 3u);
    const auto name = [](const char* id) {
        return std::string("MainMenu/Lobby/Offer/ItemVisualName/Items/") + id + "/Name";
    };
    EXPECT_EQ(strip->_ActualWidgetViews[0]->_RuntimeLocalizedNameText->Text(), name("OFFER_ARMOR"));
    EXPECT_EQ(OnScreen(),
              (std::vector<std::string>{name("OFFER_SUPPLY"), name("OFFER_CASES"), name("OFFER_ARMOR")}));
    EXPECT_EQ(Played(), (std::vector<bool>{true, false, false}));
    step().Step(1.6);
    EXPECT_EQ(Played(), (std::vector<bool>{true, true, false}));
    step().Step(1.5);
    EXPECT_EQ(Played(), (std::vector<bool>{true, true, true}));
}

}  // namespace lobby_offers_tests
}  // namespace fox::menu::testing
