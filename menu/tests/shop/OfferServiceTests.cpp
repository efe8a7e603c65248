#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "cmake/TestPaths.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/helpers/Utils.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/ui/PanelsContainer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/shop/LobbyOffers.h"
#include "menu/shop/OfferItemSelectedSignal.h"
#include "menu/shop/OfferPanelParts.h"
#include "menu/shop/OfferPanelProcessors.h"
#include "menu/shop/OfferService.h"
#include "menu/shop/ShopViews.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/shop/OfferMenuTest.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"

namespace fox::menu::testing {
namespace offer_service_tests {

// The offer panel as the menu canvas lays it out, over the sample game's rules and the real router;
// the store and the wallet are stood in for by recording their signals.
class OfferServiceTest : public OfferMenuTest {
protected:
    void SetUp() override {
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        container().RegisterInstance(sharedTime);
        frames = ::fox::engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(
            std::shared_ptr<core::UnityEventProvider>(std::shared_ptr<void>(), frames));
        for (const char* size : {"Small", "Medium"})
            engine().resources().RegisterPrefab(std::string("Prefabs/UI/Menu/ItemWidget") + size + "Offer",
                                                BuildOfferTestCard);
        engine().resources().RegisterPrefab(
            OfferContentInitProcessor::kEmptyItemPath,
            [](::fox::engine::GameObject& root) { root.AddComponent<OfferEmptyItemView>(); });
        SetUpMenu();
        ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        ArsenalTestPanel<ui::ArsenalPanel>(*canvas);
        panel = ArsenalTestPanel<ui::OfferPanel>(*canvas);
        AddOfferPanelParts(*panel);
        LoadPanels();
        ui->SetStateGeneric<ui::MainMenuState>();
        bus->Subscribe<OpenOfferSignal>(
            [this](const OpenOfferSignal& s) { trace.push_back("open " + s.OfferId); }, this);
        bus->Subscribe<ui::TryBuyIapRequestSignal>(
            [this](const ui::TryBuyIapRequestSignal& s) {
                trace.push_back("store " + s.PackId + " " + s.IapId);
                storeSuccess = s.SuccessAction;
            },
            this);
        bus->Subscribe<ui::TryBuyItemSignal>(
            [this](const std::shared_ptr<ui::TryBuyItemSignal>& s) {
                trace.push_back("wallet " + s->CurrencyId + " " + std::to_string(s->Amount));
                walletAction = s->BuyAction;
            },
            this);
        bus->Subscribe<shared::BuyShopItemSharedLogicSignal>(
            [this](const std::shared_ptr<shared::BuyShopItemSharedLogicSignal>& s) {
                trace.push_back("buy " + std::string(shared::EnumName(s->ShopTabType)) + " " +
                                s->ItemId.ValueOr(std::string()));
            },
            this);
        bus->Subscribe<RewardReadySignal>(
            [this](const RewardReadySignal& s) {
                trace.push_back("reward " + std::to_string(s.Reward->RewardItems().size()));
                // As the reward screen does: its state over the offer's, and back once claimed.
                ui->SetStateGeneric<ui::RewardState>();
            },
            this);
        bus->Subscribe<purchases::PriceRequestSignal>(
            [this](const std::shared_ptr<purchases::PriceRequestSignal>& s) { priceRequest = s; }, this);
    }
    std::shared_ptr<OfferService> Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<OfferService>(*menu);
        return service;
    }

    template <class V>
    V* Part() {
        return panel->GetView<V>();
    }
    static std::string Price(int amount, const char* code) {
        return purchases::IAPPriceContainer{rt::Decimal(amount), code}.ToString();
    }
    // The claimed reward goes back past the offer, whose panel was left and its processors disposed.
    void ClaimReward() {
        EXPECT_TRUE(ui->IsCurrentState<ui::RewardState>());
        ui->BackToPrevious(0);
        EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
    }
    void ClickBuy() { Part<OfferBuyButtonView>()->Button->onClick.Invoke(); }

    // A card with the parts the content processor uses: a selection frame and a button.
    static void BuildOfferTestCard(::fox::engine::GameObject& root) {
        auto* card = root.AddComponent<core::ViewsContainer>();
        auto* frame = ArsenalTestView<battle::equipment::SelectFrameView>(*card, "SelectFrame");
        frame->gameObject()->AddComponent<::fox::engine::CanvasGroup>();
        frame->OnValidate();
        ::fox::engine::GameObject::Create("Button", root.transform())->AddComponent<::fox::engine::Button>();
    }
    // The offer's entry in the rules' offers tab.
    std::shared_ptr<shared::ShopItem> ListedOffer(const std::string& id) {
        const auto* list = game->engine.GetModule<shared::ShopModule>()->Shop().Tabs().TryGetValue(
            shared::ShopTabType::Offers);
        if (!list || list->IsNull()) return nullptr;
        for (const auto& item : **list)
            if (item && item->ItemId.ValueOr(std::string()) == id) return item;
        return nullptr;
    }
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData() {
        return context->GetDataGroup<matchnet::ClientContextDataGroup>();
    }
    std::string TimerText() { return Part<battle::TimerView>()->_Text->text(); }
    static std::string Countdown(double seconds) {
        return core::Utils::GetColouredFormattedTimeHHMMSS(rt::TimeSpan::FromSeconds(seconds),
                                                           LobbyOffersUiService::kTimerZero);
    }
    void Reopen(const std::string& id) {
        ui->SetStateGeneric<ui::MainMenuState>();
        bus->FireSignal(OpenOfferSignal{id});
    }

    std::shared_ptr<backend::SharedTimeContextService> sharedTime =
        std::make_shared<backend::SharedTimeContextService>();
    core::UnityEventProvider* frames = nullptr;
    ui::OfferPanel* panel = nullptr;
    std::shared_ptr<OfferService> service;
    std::vector<std::string> trace;
    std::function<void()> storeSuccess;
    std::function<void()> walletAction;
    std::shared_ptr<purchases::PriceRequestSignal> priceRequest;
};

// The head of a new offers list opens by itself once a run: a rebuild with the same head does not,
// nor does a new menu scene; the panel shows the offer.
TEST_F(OfferServiceTest, AnUnseenHeadOfferOpensByItselfOncePerRun) {
    Load();
    Force("OFFER_STARTER");
    EXPECT_EQ(trace, (std::vector<std::string>{"open OFFER_STARTER"}));
    EXPECT_TRUE(ui->IsCurrentState<ui::OfferState>());
    EXPECT_EQ(service->CurrentOffer(), "OFFER_STARTER");
    EXPECT_EQ(service->Processors().size(), 8u);
    EXPECT_TRUE(global->OfferIsViewed("OFFER_STARTER"));

    ui->SetStateGeneric<ui::MainMenuState>();
    trace.clear();
    Force("OFFER_STARTER");
    service->UnloadService();
    Load();
    Force("OFFER_STARTER");
    EXPECT_EQ(trace, std::vector<std::string>{});
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
}

// An opening outside the main menu waits for it; a newer opening replaces the waiting one, and a
// forced release opens at once.
TEST_F(OfferServiceTest, AnOpeningOutsideTheMainMenuWaits) {
    Load();
    ui->SetStateGeneric<ui::ArsenalState>();
    bus->FireSignal(OpenOfferSignal{"OFFER_MARKSMAN"});
    bus->FireSignal(OpenOfferSignal{"OFFER_STARTER"});
    EXPECT_TRUE(service->Waiting());
    EXPECT_TRUE(ui->IsCurrentState<ui::ArsenalState>());
    ui->SetStateGeneric<ui::MainMenuState>();
    EXPECT_TRUE(ui->IsCurrentState<ui::OfferState>());
    EXPECT_EQ(service->CurrentOffer(), "OFFER_STARTER");
    EXPECT_FALSE(service->Waiting());

    ui->SetStateGeneric<ui::ArsenalState>();
    bus->FireSignal(OpenOfferSignal{"OFFER_SUPPLY"});
    EXPECT_TRUE(ui->IsCurrentState<ui::ArsenalState>());
    bus->FireSignal(ForceReleaseCurrentOfferSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::OfferState>());
    EXPECT_EQ(service->CurrentOffer(), "OFFER_SUPPLY");
}

// A store-priced offer: the store's success buys the offer in the rules before the reward, then
// closes the panel; a failed purchase (no success) leaves it open and buys nothing.
TEST_F(OfferServiceTest, BuyingThroughTheStoreBuysTheOfferBeforeTheReward) {
    Load();
    bus->FireSignal(OpenOfferSignal{"OFFER_STARTER"});
    trace.clear();
    ClickBuy();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].rfind("store OFFER_STARTER ", 0), 0u) << trace[0];
    EXPECT_TRUE(ui->IsCurrentState<ui::OfferState>());
    ASSERT_TRUE(storeSuccess);
    storeSuccess();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[1], "buy Offers OFFER_STARTER");
    EXPECT_EQ(trace[2].rfind("reward ", 0), 0u);
    ClaimReward();
}

// An offer priced in game currency goes through the wallet, whose action buys the offer.
TEST_F(OfferServiceTest, AGameCurrencyOfferIsChargedByTheWallet) {
    Load();
    bus->FireSignal(OpenOfferSignal{"OFFER_SUPPLY"});
    trace.clear();
    ClickBuy();
    EXPECT_EQ(trace, std::vector<std::string>{"wallet CURRENCY_HARD 25"});
    ASSERT_TRUE(walletAction);
    walletAction();
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[1], "buy Offers OFFER_SUPPLY");
    ClaimReward();
}

// Incomplete definitions build no panel; an unknown offer neither.
TEST_F(OfferServiceTest, AnOfferWithoutItsDefinitionsBuildsNoPanel) {
    Load();
    bus->FireSignal(OpenOfferSignal{"NO_SUCH_OFFER"});
    EXPECT_TRUE(service->Processors().empty());
    EXPECT_EQ(Part<CostView>()->Text(), "");
}

// The header and price of the panel: a one-item offer hides the count and leaves the header; no
// sale hides the discount; "Sale" 50 shows the localized sale, the percentage and the fake price;
// the store's price replaces the dollars once it answers.
TEST_F(OfferServiceTest, HeaderAndPriceFollowTheOffer) {
    auto defs = std::make_shared<OfferPanelDefDataGroup>();
    defs->ItemVisualNameDef = std::make_shared<shared::ItemVisualNameDef>();
    defs->ItemVisualNameDef->Name = rt::Nullable<std::string>("Starter");
    OfferHeaderInitProcessor(panel, 1, nullptr, defs).Process();
    EXPECT_EQ(Part<ui::FrameHeaderTextView>()->Text(), "");
    EXPECT_FALSE(Part<OfferCountView>()->PrevState());
    OfferHeaderInitProcessor(panel, 3, nullptr, defs).Process();
    EXPECT_EQ(Part<ui::FrameHeaderTextView>()->Text(), "MAINMENU/LOBBY/OFFER/ITEMVISUALNAME/STARTER");
    EXPECT_EQ(Part<ui::ItemCountStandardTextView>()->Text(), "3 Common/Items");

    defs->ItemCurrencyDef = std::make_shared<shared::ItemCurrencyDef>();
    defs->ItemCurrencyDef->Cost = 4;
    int bought = 0;
    OfferPriceInitProcessor(defs, panel, nullptr, bus, [&bought] { ++bought; }).Process();
    EXPECT_EQ(Part<CostView>()->Text(), Price(4, "USD"));
    EXPECT_FALSE(Part<DiscountView>()->PrevState());
    ClickBuy();
    EXPECT_EQ(bought, 1);

    defs->ItemCurrencyDef->SaleType = rt::Nullable<std::string>("Sale");
    defs->ItemCurrencyDef->SalePercent = 50;
    defs->ItemIapDef = std::make_shared<shared::ItemIapDef>();
    defs->ItemIapDef->IapId = rt::Nullable<std::string>("offer_starter");
    OfferPriceInitProcessor price(defs, panel, nullptr, bus, {});
    price.Process();
    EXPECT_TRUE(Part<DiscountView>()->PrevState());
    EXPECT_EQ(Part<DiscountTextView>()->Text(), "Common/Sale 50%");
    EXPECT_NE(Part<OldPriceView>()->Text(), "");
    ASSERT_TRUE(priceRequest);
    EXPECT_EQ(priceRequest->ProductId, "offer_starter");
    priceRequest->Callback(purchases::IAPPriceContainer{rt::Decimal(3), "eur"});
    EXPECT_EQ(Part<CostView>()->Text(), Price(3, "EUR"));
    price.Dispose();
    priceRequest->Callback(purchases::IAPPriceContainer{rt::Decimal(9), "eur"});
    EXPECT_EQ(Part<CostView>()->Text(), Price(3, "EUR"));
}

// The content rows: three ordinary items fill the first row and three empty slots the second; a
// premium item takes two units; what no row holds is left out.
TEST_F(OfferServiceTest, TheContentFillsRowsOfThreeUnits) {
    auto* content = Part<OfferContentView>();
    const auto widget = [&](const char* name) {
        return ::fox::engine::GameObject::Create(name)->AddComponent<OfferEmptyItemView>();
    };
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_TRUE(content->Add(widget(name), false));
    }
    auto* empty = widget("Empty");
    content->FillWithEmpty(*empty);
    EXPECT_EQ(content->UsedUnits(0), 3);
    EXPECT_EQ(content->UsedUnits(1), 3);
    EXPECT_EQ(content->Widgets().size(), 6u);
    EXPECT_FALSE(content->Add(widget("D"), false));
    content->Clear();
    EXPECT_TRUE(content->Widgets().empty());

    EXPECT_TRUE(content->Add(widget("Premium"), true));
    EXPECT_TRUE(content->Add(widget("First"), false));
    EXPECT_TRUE(content->Add(widget("Second"), false));
    EXPECT_EQ(content->UsedUnits(0), 3);
    EXPECT_EQ(content->UsedUnits(1), 1);
    EXPECT_EQ(content->Widgets()[2]->transform()->parent(), content->_Containers[1].get());
    content->FillWithEmpty(*empty);
    EXPECT_EQ(content->UsedUnits(1), 3);
}

// The theme: a black box renderer named by the theme is recoloured on a copy of the theme's
// material, others are left; the theme's object is made once under the style point, hidden on
// leaving and shown again for the same offer.
TEST_F(OfferServiceTest, TheThemeRecoloursTheSceneAndReusesItsObject) {
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto* config = ::fox::engine::Resources::Load<OfferConfig>("OfferConfigs/Green");
    ASSERT_TRUE(config);
    auto material = std::make_shared<::fox::engine::Material>();
    const ::fox::engine::Color green(0, 1, 0, 1);
    config->SceneStyleData = {{"Floor", material, green}};
    auto* templ = ::fox::engine::GameObject::Create("GreenStage");
    config->ThemeObjectTemplate = ::fox::engine::Ref<::fox::engine::GameObject>(templ);

    auto* blackBox = ::fox::engine::GameObject::Create("BlackBox");
    blackBox->AddComponent<OfferBlackBoxContainer>();
    std::vector<::fox::engine::Renderer*> renderers;
    for (const char* id : {"Floor", "Wall"}) {
        auto* part = ::fox::engine::GameObject::Create(id, blackBox->transform());
        auto* view = part->AddComponent<RendererThemeView>();
        view->_Id = id;
        renderers.push_back(part->AddComponent<::fox::engine::MeshRenderer>());
        view->_renderer = ::fox::engine::Ref<::fox::engine::Renderer>(renderers.back());
    }
    auto* point = ::fox::engine::GameObject::Create("StylePoint");

    auto group = std::make_shared<OfferPanelDefDataGroup>();
    group->ItemDef = std::make_shared<shared::protocol::ItemDef>();
    group->ItemDef->Id = rt::Nullable<std::string>("OFFER_STARTER");
    group->ItemShopOfferDef = std::make_shared<shared::ItemShopOfferDef>();
    group->ItemShopOfferDef->Theme = rt::Nullable<std::string>("Green");
    OfferThemeInitProcessor::ThemeObjects cache;
    OfferThemeInitProcessor first(blackBox, group, cache, point->transform());
    first.Process();
    const auto recoloured = renderers[0]->sharedMaterial();
    ASSERT_TRUE(recoloured);
    EXPECT_NE(recoloured, material);
    for (const char* property : RendererThemeView::kColorProperties) {
        EXPECT_EQ(recoloured->GetColor(property), green) << property;
    }
    EXPECT_FALSE(renderers[1]->sharedMaterial());
    ASSERT_EQ(point->transform()->childCount(), 1);
    auto* stage = point->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(stage->activeSelf());
    first.Dispose();
    EXPECT_FALSE(stage->activeSelf());

    OfferThemeInitProcessor again(blackBox, group, cache, point->transform());
    again.Process();
    EXPECT_EQ(point->transform()->childCount(), 1);
    EXPECT_TRUE(stage->activeSelf());
}

// The content of the starter offer (a premium weapon, then gems and grenades): the premium card
// takes two units of the first row and the gems its third, the grenades go to the second row and two
// empty slots complete it; the first card is selected at once, its item previewed and announced; a
// click selects another card, an item without a model clearing the preview; leaving clears the rows,
// and the next opening builds them again alike.
TEST_F(OfferServiceTest, TheContentLaysOutTheCardsAndSelectsTheFirst) {
    std::vector<std::string> selected;
    bus->Subscribe<OfferItemSelectedSignal>(
        [&selected](const OfferItemSelectedSignal& s) {
            selected.push_back(shared::inventory::DefIdOf(*s.Item));
        },
        this);
    Load();
    auto* content = Part<OfferContentView>();
    for (int opening = 0; opening < 2; ++opening) {
        selected.clear();
        Reopen("OFFER_STARTER");
        ASSERT_TRUE(ui->IsCurrentState<ui::OfferState>());
        ASSERT_EQ(content->Widgets().size(), 5u) << "three cards, two empty slots";
        EXPECT_EQ(content->UsedUnits(0), 3);
        EXPECT_EQ(content->UsedUnits(1), 3);
        std::vector<::fox::engine::Transform*> rows;
        for (const auto& widget : content->Widgets()) rows.push_back(widget->transform()->parent());
        EXPECT_EQ(rows, (std::vector<::fox::engine::Transform*>{
                            content->_Containers[0].get(), content->_Containers[0].get(),
                            content->_Containers[1].get(), content->_Containers[1].get(),
                            content->_Containers[1].get()}));
        EXPECT_TRUE(dynamic_cast<OfferEmptyItemView*>(content->Widgets()[3].get()));
        EXPECT_EQ(selected, std::vector<std::string>{"SMG_VIPER"});
        const auto frameShown = [&](std::size_t card) {
            return dynamic_cast<core::ViewsContainer&>(*content->Widgets()[card])
                .GetView<battle::equipment::SelectFrameView>()
                ->PrevState();
        };
        EXPECT_TRUE(frameShown(0));
        EXPECT_FALSE(frameShown(1));
        ASSERT_TRUE(clientData()->PreviewedItemData->Item);
        EXPECT_EQ(shared::inventory::DefIdOf(*clientData()->PreviewedItemData->Item), "SMG_VIPER");

        content->Widgets()[1]
            ->gameObject()
            ->GetComponentInChildren<::fox::engine::Button>()
            ->onClick.Invoke();
        EXPECT_EQ(selected, (std::vector<std::string>{"SMG_VIPER", "CURRENCY_HARD"}));
        EXPECT_FALSE(frameShown(0));
        EXPECT_TRUE(frameShown(1));
        EXPECT_FALSE(clientData()->PreviewedItemData->Item) << "the gems have no model to show";

        ui->SetStateGeneric<ui::MainMenuState>();
        EXPECT_TRUE(content->Widgets().empty());
        EXPECT_EQ(content->UsedUnits(0), 0);
    }
}

// The selected item's flat icon: hidden for an item shown as a model, shown for one without.
TEST_F(OfferServiceTest, TheIconGivesWayToTheModel) {
    Load();
    Reopen("OFFER_STARTER");
    auto* icon = Part<ui::OfferItemIconView>()->Image();
    EXPECT_EQ(icon->color().a, 0.0f) << "the weapon is shown as a model";
    Part<OfferContentView>()
        ->Widgets()[1]
        ->gameObject()
        ->GetComponentInChildren<::fox::engine::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(icon->color().a, 1.0f) << "the gems have no model";
}

// The time left of a listed offer, written at once and at each whole second, its leading zero units
// in the palette's colour; an offer over shows zeros, an offer no longer listed shows nothing.
TEST_F(OfferServiceTest, TheTimerCountsTheOfferDown) {
    Load();
    Force("OFFER_STARTER");
    auto offer = ListedOffer("OFFER_STARTER");
    ASSERT_TRUE(offer);
    const auto now = shared::DateTimeUtils::TotalSeconds(sharedTime->UtcNow());
    offer->ExpiredTimestamp = now + 90;
    Reopen("OFFER_STARTER");
    const double left = (offer->ExpiredTime() - sharedTime->UtcNow()).TotalSeconds();
    EXPECT_EQ(TimerText(), Countdown(left));
    EXPECT_NE(TimerText().find("01m"), std::string::npos) << TimerText();
    step().Step(0.5f);
    step().Step(0.6f);
    EXPECT_EQ(TimerText(), Countdown(std::floor(left - 1.1))) << TimerText();

    offer->ExpiredTimestamp = now - 5;
    Reopen("OFFER_STARTER");
    EXPECT_EQ(TimerText(), Countdown(0));
    step().Step(1.0f);
    EXPECT_EQ(TimerText(), Countdown(0));

    ui->SetStateGeneric<ui::MainMenuState>();
    bus->FireSignal(OpenOfferSignal{"OFFER_MARKSMAN"});
    EXPECT_EQ(TimerText(), "");
}

// The stats and abilities follow the selection: an equipment item redraws the body part's widgets,
// any other item the item's; each draws only what its own previewed record holds.
TEST_F(OfferServiceTest, TheStatsFollowTheSelectedItemsKind) {
    engine().resources().RegisterPrefab(
        core::ResourceAssetsLibrary::StatView.FullPath(),
        [](::fox::engine::GameObject& root) { root.AddComponent<StatView>(); });
    auto settings = std::make_shared<matchnet::ItemStatSettings>();
    settings->ItemStats = {{"Weapon", {matchnet::StatType::Damage}},
                           {"Equipment", {matchnet::StatType::Armor}}};
    const OfferWidgetInputs in{context, bus,      ui, container().Resolve<core::IResourceLoaderService>(),
                               nullptr, settings, {}};
    ui->SetStateGeneric<ui::OfferState>();
    OfferItemStatsInitProcessor stats(panel, in);
    stats.Process();
    const auto shown = [&] {
        int active = 0;
        for (auto* widget : Part<ui::StatsHost>()->GetViews<StatView>())
            if (widget->gameObject()->activeSelf()) ++active;
        return active;
    };
    const auto inventory = game->engine.GetModule<shared::InventoryModule>()->Inventory();
    const auto weapon = shared::inventory::FirstWithDefId(*inventory, "SMG_VIPER");
    const auto vest = shared::inventory::FirstWithDefId(*inventory, "VEST_GUARD");
    ASSERT_TRUE(weapon && vest);
    struct Case {
        std::shared_ptr<shared::protocol::Item> previewedItem, previewedBodyPart, selected;
        int shown;
    };
    for (const Case& c : {Case{weapon, nullptr, weapon, 1}, Case{nullptr, weapon, weapon, 0},
                          Case{nullptr, vest, vest, 1}, Case{vest, nullptr, vest, 0}}) {
        clientData()->PreviewedItemData->Item = c.previewedItem;
        clientData()->PreviewedBodyPartData->Item = c.previewedBodyPart;
        bus->FireSignal(OfferItemSelectedSignal{c.selected});
        EXPECT_EQ(shown(), c.shown) << shared::inventory::DefIdOf(*c.selected);
    }
    stats.Dispose();
    clientData()->PreviewedItemData->Item = weapon;
    clientData()->PreviewedBodyPartData->Item = nullptr;
    for (auto* widget : Part<ui::StatsHost>()->GetViews<StatView>()) widget->gameObject()->SetActive(false);
    bus->FireSignal(OfferItemSelectedSignal{weapon});
    EXPECT_EQ(shown(), 0) << "a disposed processor redraws nothing";
}

}  // namespace offer_service_tests
}  // namespace fox::menu::testing
