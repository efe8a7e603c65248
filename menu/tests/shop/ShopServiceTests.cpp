/*
 * Tests the menu's shop service and its tab controllers against the sample rules, by clicking
 * cards built in code and reading back their labels and the signals fired. The fixture builds
 * canvas, panels and cards first, then loads the panels service and the wallet; each test calls
 * Load to start the shop itself and run the work it has scheduled. Signals heard on the bus become
 * lines of text in one list, so a test can compare both the content and the order of a purchase.
 * Tabs that need other settings, clocks or prices are built by hand on a copy of the resources
 * tab's context. The free functions make cards and read what they show, and are shared by the
 * fixture and the later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "battle/common/signals/RewardSignals.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/settings/FGSettingsService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/OfferViews.h"
#include "menu/shop/ShopService.h"
#include "menu/shop/ShopSignals.h"
#include "menu/shop/ShopTabs.h"
#include "menu/shop/ShopViews.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/tabs/TabContainerView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu::testing {
namespace shop_service_tests {

namespace eng = ::fox::engine;

// A shop card as the menu canvas lays it out: header, count, price and buy button.
ui::ShopItemView* ShopTestCard(core::ViewsContainer& section, const std::string& name) {
    // The views hang under the card in the section given, and the engine objects own them; the
    // pointer handed back is for looking at and clicking, not for deleting.
    auto* card = ArsenalTestView<ui::ShopItemView>(section, name);
    const auto text = [](ui::StandardTextView* view) {
        // The label's Text component is created on the label's own object and bound by hand, since
        // no prefab has wired the reference; both the service's writes and the tests' reads go
        // through it.
        view->_Text = eng::Ref<eng::Text>(view->gameObject()->AddComponent<eng::Text>());
    };
    text(ArsenalTestView<ui::ItemStandardNameView>(*card, "Name"));
    // The count text is nested one level deeper than the other labels, inside the CountView, which
    // is why TextOf needs a second lookup for it.
    auto* count = ArsenalTestView<ui::CountView>(*card, "Count");
    text(ArsenalTestView<ui::ItemCountStandardTextView>(*count, "Text"));
    auto* image = ArsenalTestView<ui::CurrencyImageView>(*card, "Icon");
    // The Image has to be on the object before OnValidate runs, so that the component is there for
    // the view to find.
    image->gameObject()->AddComponent<eng::Image>();
    image->OnValidate();
    text(ArsenalTestView<ui::CurrencyCountTextView>(*card, "Cost"));
    auto* buy = ArsenalTestView<ui::ButtonView>(*card, "Buy");
    buy->Button = eng::Ref<eng::Button>(buy->gameObject()->AddComponent<eng::Button>());
    return card;
}

// Finds a label by its exact type and returns its text. An empty string stands both for a label
// that is blank and for one the card does not have, so a test should compare with a non-empty text
// to prove that a label is there.
std::string TextOf(ui::ShopItemView* card, const rt::Type& type) {
    // The loop goes through the common base of all the labels, so the type descriptors are
    // compared by address; a cast would also accept a class derived from the one asked for.
    for (auto* view : card->GetViews<ui::StandardTextView>())
        if (&view->GetType() == &type) return view->Text();
    // Reached when no direct label matched: the count text is looked up through the CountView that
    // holds it, and is returned only if it is the type the caller wants.
    if (auto* count = card->GetView<ui::CountView>())
        if (auto* text = count->GetView<ui::ItemCountStandardTextView>(); text && &type == &text->GetType())
            return text->Text();
    return {};
}

// The shop service over the sample game's rules (a new player: 1500 soft, 50 hard), the real rules
// router and the menu's wallet, with a shop panel of two hard and two soft resource cards.
class ShopServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        // The sink is attached before anything else is loaded, so messages logged during loading
        // are captured as well.
        eng::Debug::console()->AddSink(log);
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        settings = core::FGSettingsService::Defaults();
        // Confirmations are off by default, so a click on a card buys at once; the confirmation
        // test turns the setting on before it loads the shop.
        settings->SetValue<bool>(WalletService::kConfirmSetting, false);
        container().RegisterInstance(settings);
        menu = std::make_shared<core::MenuContainer>();
        // The menu container gets the rules container as its parent, which links services loaded
        // on the menu to what is registered there, such as the settings and the signal router.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        // The whole canvas is laid out before any menu service is loaded, so the shop's first
        // build has cards to fill. A test that needs more sections, such as offers or chests, adds
        // them under the same shop panel before it calls Load.
        canvas = eng::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        auto* shop = ArsenalTestPanel<ui::ShopPanel>(*canvas);
        auto* resources = ArsenalTestView<ui::ResourcesTabView>(*shop, "Resources");
        auto* hard = ArsenalTestView<ui::HardCurrencyTabView>(*resources, "Hard");
        auto* soft = ArsenalTestView<ui::SoftCurrencyTabView>(*resources, "Soft");
        for (int i = 0; i < 2; ++i) {
            // Cards are kept in the order they are created, and the tests rely on it: index 0 gets
            // the small pack and index 1 the large one.
            hardCards.push_back(ShopTestCard(*hard, "Hard" + std::to_string(i)));
            softCards.push_back(ShopTestCard(*soft, "Soft" + std::to_string(i)));
        }
        auto* daily = ArsenalTestView<ui::DailyTabView>(*shop, "Daily");
        dailyCard = ShopTestCard(*daily, "Daily0");
        // The canvas is a raw pointer to an engine component, so it is registered as an engine
        // instance under its provider interface; this comes before the panels service is loaded on
        // the same container.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        // The wallet is loaded here and the shop is not: the shop waits for Load, so that a test
        // can still change settings, prefabs and panels first.
        wallet = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WalletService>(*menu);
        Listen();
    }
    void TearDown() override {
        // The check covers a set-up that stopped before the context was made, as TearDown runs
        // even after a fatal failure in SetUp.
        if (menuContext) menuContext->UnloadService();
        // The handlers from Listen capture this fixture, so they have to leave the bus before the
        // fixture is destroyed. They are dropped by owner, which also removes a subscription a
        // test made itself with the same owner.
        bus->UnSubscribeFromAll(this);
        // The sink goes last, so messages logged while the context unloads still reach it.
        eng::Debug::console()->RemoveSink(log);
    }
    // Every signal of a purchase, in the order fired.
    void Listen() {
        // Each handler writes one line in a fixed form, for example "buy Resources
        // PACK_SOFT_SMALL". The expected lists in the tests repeat these forms word for word, so a
        // change of wording here has to be made there too.
        bus->Subscribe<shared::BuyShopItemSharedLogicSignal>(
            [this](const std::shared_ptr<shared::BuyShopItemSharedLogicSignal>& s) {
                // The item id is nullable; a null id is written as an empty string, so the line
                // ends in a space instead of the handler failing.
                heard.push_back("buy " + std::string(shared::EnumName(s->ShopTabType)) + " " +
                                s->ItemId.ValueOr(std::string()));
            },
            this);
        bus->Subscribe<ui::CurrencySpentLocalSignal>(
            [this](const ui::CurrencySpentLocalSignal& s) {
                heard.push_back("spent " + s.CurrencyType + " " + std::to_string(s.Amount) + " " + s.ItemId +
                                " source " + std::to_string(s.Source));
            },
            this);
        bus->Subscribe<RewardReadySignal>(
            [this](const RewardReadySignal& s) {
                std::string items;
                // All items of a reward go on one line as id:count pairs, so a pack with several
                // entries still counts as one reward signal, as in "reward CURRENCY_SOFT:1000".
                for (const auto& item : s.Reward->RewardItems())
                    items += " " + item->Id() + ":" + std::to_string(item->Count());
                heard.push_back("reward" + items);
            },
            this);
        bus->Subscribe<NewItemForUnlockSignal>(
            [this](const NewItemForUnlockSignal& s) { heard.push_back("new item " + s.ItemName); }, this);
        bus->Subscribe<NewUpgradeForUnlockSignal>(
            [this](const std::shared_ptr<NewUpgradeForUnlockSignal>& s) {
                heard.push_back("new upgrade " + s->UpgradeId);
            },
            this);
        bus->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& s) {
                // The amount is signed: a grant reads "count CURRENCY_SOFT 1000" and a charge
                // "count CURRENCY_HARD -20".
                heard.push_back("count " + s->Id.ValueOr(std::string()) + " " + std::to_string(s->Amount));
            },
            this);
        bus->Subscribe<shared::UnlockItemSharedLogicSignal>(
            [this](const std::shared_ptr<shared::UnlockItemSharedLogicSignal>& s) {
                heard.push_back("unlock " + s->ItemId.ValueOr(std::string()));
            },
            this);
        bus->Subscribe<battle::rewards::CurrencyGainLocalSignal>(
            [this](const battle::rewards::CurrencyGainLocalSignal& s) {
                heard.push_back("gain " + s.CurrencyType + " " + std::to_string(s.Amount) + " " + s.SourceId);
            },
            this);
        bus->Subscribe<ui::TryBuyIapRequestSignal>(
            [this](const ui::TryBuyIapRequestSignal& s) {
                heard.push_back("iap " + s.PackId + " " + s.IapId);
                // The signal is copied because it arrives by reference; the copy keeps its
                // SuccessAction, which a test can run later to play the part of the store. A newer
                // request replaces the one kept.
                iap = std::make_shared<ui::TryBuyIapRequestSignal>(s);
            },
            this);
        // Pop-ups are kept whole and not as text, since a test has to call their BuyAction; they
        // add nothing to the list of heard signals.
        bus->Subscribe<ui::BuyItemPopupSignal>(
            [this](const std::shared_ptr<ui::BuyItemPopupSignal>& s) { popups.push_back(s); }, this);
    }
    // Loads the shop and then delivers what was scheduled while loading, so the cards are already
    // filled when it returns. Signals fired during the load are recorded too, so a test that
    // compares the whole list clears it after this call.
    std::shared_ptr<ShopService> Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ShopService>(*menu);
        DeliverScheduled();
        return service;
    }
    // Scheduled events wait until the engine's execute event is invoked. No frame loop does this
    // for the test, so a test that schedules something has to call this before it checks the
    // result.
    void DeliverScheduled() { game->engine.OnExecuteScheduled().Invoke(); }
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData() {
        return container().Resolve<matchnet::ClientContextDataGroup>();
    }
    // Goes through the button's own click event, so a purchase runs along the same path as a press
    // in the menu, including the checks on price and confirmation.
    void Click(ui::ShopItemView* card) { card->GetView<ui::ButtonView>()->Button->onClick.Invoke(); }
    std::string Header(ui::ShopItemView* card) {
        return TextOf(card, rt::TypeOf<ui::ItemStandardNameView>());
    }
    std::string Price(ui::ShopItemView* card) {
        return TextOf(card, rt::TypeOf<ui::CurrencyCountTextView>());
    }
    std::string Count(ui::ShopItemView* card) {
        return TextOf(card, rt::TypeOf<ui::ItemCountStandardTextView>());
    }

    // Made with the fixture and not in SetUp, so it is valid for both AddSink and RemoveSink;
    // Contains lets a test check messages that leave no other trace.
    std::shared_ptr<eng::CaptureLogSink> log = std::make_shared<eng::CaptureLogSink>();
    std::shared_ptr<core::FGSettingsService> settings;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    // The canvas and the card pointers below belong to the engine's objects; the fixture only
    // looks at them.
    core::PanelsContainer* canvas = nullptr;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<ShopService> service;
    std::vector<ui::ShopItemView*> hardCards;
    std::vector<ui::ShopItemView*> softCards;
    ui::ShopItemView* dailyCard = nullptr;
    // Signals from all handlers share this one list, which is what makes the order between
    // different signal types testable.
    std::vector<std::string> heard;
    std::shared_ptr<ui::TryBuyIapRequestSignal> iap;
    std::vector<std::shared_ptr<ui::BuyItemPopupSignal>> popups;
};

// The shop's own first build of the tabs reaches the resources cards: the soft packs for hard
// currency, the hard packs at their dollar cost until the store answers; a refresh of a tab the
// shop has no controller of is logged.
TEST_F(ShopServiceTest, TheFirstBuildFillsTheResourcesCardsAndAnUnknownTabIsLogged) {
    Load();
    // Four controllers are registered and the daily tab is not among them, which the last part of
    // this test depends on.
    ASSERT_EQ(service->TabControllers().size(), 4u);
    EXPECT_EQ(Header(softCards[0]), "ItemsVisualName/PACK_SOFT_SMALL");
    EXPECT_EQ(Price(softCards[0]), "20");
    // The count label shows what the pack grants and the price label what it costs: 1000 soft for
    // 20 hard.
    EXPECT_EQ(Count(softCards[0]), "x1000");
    EXPECT_EQ(Header(softCards[1]), "ItemsVisualName/PACK_SOFT_LARGE");
    EXPECT_EQ(Price(softCards[1]), "100");
    EXPECT_EQ(Header(hardCards[0]), "ItemsVisualName/PACK_HARD_SMALL");
    // The expected text is made by the price type itself, so the check does not depend on how a
    // dollar amount is formatted.
    EXPECT_EQ(Price(hardCards[0]), (purchases::IAPPriceContainer{rt::Decimal(1), "USD"}.ToString()));
    EXPECT_EQ(Header(hardCards[1]), "ItemsVisualName/PACK_HARD_LARGE");

    // The update is sent through the rules module's own event and only scheduled, so nothing is
    // logged until it is delivered on the next line.
    game->engine.GetModule<shared::ShopModule>()->ShopUpdated->Schedule(shared::ShopTabType::Daily);
    DeliverScheduled();
    EXPECT_TRUE(log->Contains("Daily don't supported by out shop"));
}

// A soft card: the buy, the spend, the reward and its badges, then each entry's count, unlock and
// currency gain, the wallet's charge last, all in one batch of commands.
TEST_F(ShopServiceTest, ASoftCardGrantsItsPackBeforeTheWalletsCharge) {
    Load();
    heard.clear();
    // The count is taken after the load, so only what the click routes is measured.
    const auto before = RoutedSignals().size();
    Click(softCards[0]);
    // The order is part of the contract: the spend is announced first, the pack is granted next,
    // and the hard currency leaves the wallet with the last line.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "buy Resources PACK_SOFT_SMALL", "spent CURRENCY_HARD 20 PACK_SOFT_SMALL source 2",
                         "reward CURRENCY_SOFT:1000", "new item CURRENCY_SOFT", "new upgrade CURRENCY_SOFT",
                         "count CURRENCY_SOFT 1000", "unlock CURRENCY_SOFT",
                         "gain CURRENCY_SOFT 1000 PACK_SOFT_SMALL", "count CURRENCY_HARD -20"}));
    // Four of the nine signals are commands for the shared rules: the buy, the soft count, the
    // unlock and the hard count. The other five are local to the menu and are not routed.
    EXPECT_EQ(RoutedSignals().size(), before + 4);
    // From the starting 50 hard and 1500 soft: 50 - 20 = 30 and 1500 + 1000 = 2500.
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), 30);
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_SOFT"), 2500);
}

// A card the player cannot pay for buys nothing.
TEST_F(ShopServiceTest, ACardThePlayerCannotPayForBuysNothing) {
    Load();
    heard.clear();
    // The balance goes 50, 50, 30, 10 over the first three clicks: the large pack at 100 is
    // refused, and two small ones are paid for. The fourth click needs 20 and finds 10, so it is
    // refused too.
    Click(softCards[1]);  // 100 hard of 50
    Click(softCards[0]);  // 20
    Click(softCards[0]);
    Click(softCards[0]);  // 10 left
    // Cleared once more, so the empty list below speaks for the last click alone.
    heard.clear();
    Click(softCards[0]);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), 10);
}

// A card in real money asks the store and nothing else; the reward comes only with the store's
// success.
TEST_F(ShopServiceTest, ARealMoneyCardOnlyAsksTheStore) {
    Load();
    heard.clear();
    Click(hardCards[0]);
    // The list holds a single line, which proves that no buy, spend or reward was fired before the
    // store answered.
    EXPECT_EQ(heard, (std::vector<std::string>{"iap PACK_HARD_SMALL foxglove.gems.small"}));
    ASSERT_TRUE(iap);
    heard.clear();
    // Plays the store's success. The reward and its badges follow; unlike the soft card's
    // purchase, no count, unlock or currency gain is heard on this path.
    iap->SuccessAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"reward CURRENCY_HARD:100", "new item CURRENCY_HARD",
                                               "new upgrade CURRENCY_HARD"}));
}

// With confirmations on, a click while the card's confirmation is open is ignored: one pop-up, one
// purchase; once it is accepted or cancelled, or the shop is opened again, the card asks again.
TEST_F(ShopServiceTest, AClickWhileTheConfirmationWaitsIsIgnored) {
    // Set before the load, so the shop and the wallet work with confirmations on from the first
    // click.
    settings->SetValue<bool>(WalletService::kConfirmSetting, true);
    Load();
    Click(softCards[0]);
    Click(softCards[0]);
    // The second click adds no pop-up and is answered with a log message instead. The assertion is
    // fatal because the pop-up is used by index below.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(log->Contains("The purchase of PACK_SOFT_SMALL waits for its confirmation"));
    heard.clear();
    popups[0]->BuyAction();
    // Accepting fires the other signals of a purchase as well, so the buy lines are counted and
    // the list is not compared as a whole.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "buy Resources PACK_SOFT_SMALL"), 1);
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), 30);
    // The accepted purchase has released the card, so this click asks again; nothing is charged
    // until that pop-up's BuyAction runs.
    Click(softCards[0]);
    ASSERT_EQ(popups.size(), 2u);
    bus->FireSignal(ui::GlobalNotificationCancelSignal{});
    Click(softCards[0]);
    EXPECT_EQ(popups.size(), 3u);
    // A pop-up closed by a side click tells no one: opening the shop again frees the card.
    bus->FireSignal(ui::ToShopClickSignal{"Resources"});
    Click(softCards[0]);
    EXPECT_EQ(popups.size(), 4u);
    // Four pop-ups were opened and one was accepted, so only one price of 20 has left the starting
    // 50.
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), 30);
}

// The shop opens at a named tab; a name of no tab is logged and changes nothing.
TEST_F(ShopServiceTest, TheShopOpensOnlyAtANamedTab) {
    Load();
    bus->FireSignal(ui::ToShopClickSignal{"Nowhere"});
    EXPECT_TRUE(log->Contains("no shop tab Nowhere"));
    // An unknown name must leave the panel state alone, so the shop is not opened at some default
    // tab.
    EXPECT_FALSE(std::dynamic_pointer_cast<ui::ShopState>(ui->CurrentState()));
    bus->FireSignal(ui::ToShopClickSignal{"Resources"});
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::ShopState>(ui->CurrentState()));
}

// The daily tab, which the shop does not register: a bought item reads as sold, and buying a card
// marks it sold before the purchase.
TEST_F(ShopServiceTest, ASoldDailyCardReadsAlreadyBought) {
    Load();
    // The context is taken by value from a controller the shop has already wired, which gives the
    // daily controller the same services without registering it.
    ShopTabContext context = service->TabControllers().at(shared::ShopTabType::Resources)->Context();
    DailyTabController daily(context);
    // OnInjected has to come before the first UpdateTab, as it does for the other controllers
    // built by hand in these tests.
    daily.OnInjected();
    auto item = std::make_shared<shared::ShopItem>(rt::Nullable<std::string>("PACK_FRAG"), 1000, 3600,
                                                   shared::SlotType::Consumable);
    // A buy timestamp of 1200, which differs from the item's creation timestamp, makes the card
    // read as sold. Setting the two equal again below brings back the price of 150.
    item->BuyTimestamp = 1200;
    daily.UpdateTab(shared::Shop::ItemList{item});
    EXPECT_EQ(Price(dailyCard), "Common/AlreadyBought");
    EXPECT_EQ(Header(dailyCard), "ItemsVisualName/PACK_FRAG");
    item->BuyTimestamp = item->CreateTimestamp;
    daily.UpdateTab(shared::Shop::ItemList{item});
    EXPECT_EQ(Price(dailyCard), "150");
}

// An offer card as the offers tab's template lays it out: header, three item slots, the count of
// items, bonus texts and the price.
ui::ShopTabView* OfferTestCard(eng::GameObject& root) {
    auto* card = root.AddComponent<ui::ShopTabView>();
    const auto text = [](ui::StandardTextView* view) {
        view->_Text = eng::Ref<eng::Text>(view->gameObject()->AddComponent<eng::Text>());
    };
    text(ArsenalTestView<ui::FrameHeaderTextView>(*card, "Header"));
    for (int i = 0; i < 3; ++i) {
        // The slots are created in order, and SlotsShown reports them in the order the card
        // returns its views, so the first flag belongs to Slot0.
        auto* slot = ArsenalTestView<ui::ItemWidgetView>(*card, "Slot" + std::to_string(i));
        text(ArsenalTestView<ui::ItemStandardNameView>(*slot, "Name"));
        auto* count = ArsenalTestView<ui::CountView>(*slot, "Count");
        text(ArsenalTestView<ui::ItemCountStandardTextView>(*count, "Text"));
    }
    auto* count = ArsenalTestView<ui::OfferItemCountView>(*card, "ItemCount");
    text(ArsenalTestView<ui::ItemCountStandardTextView>(*count, "Text"));
    text(ArsenalTestView<BonusStandartTextView>(*card, "Bonus"));
    text(ArsenalTestView<BonusCountTextView>(*card, "BonusCount"));
    text(ArsenalTestView<ui::OfferPriceTextView>(*card, "Price"));
    text(ArsenalTestView<ui::ShopTimeRefreshTextView>(*card, "Timer"));
    return card;
}

// Reads one flag per slot, so a test can tell which slots were filled and not only how many.
std::vector<bool> SlotsShown(ui::ShopTabView* card) {
    std::vector<bool> out;
    for (auto* slot : card->GetViews<ui::ItemWidgetView>()) out.push_back(slot->gameObject()->activeSelf());
    return out;
}

// An offer's definitions with a pack of the given entries (the sample's OFFER_SUPPLY otherwise).
std::shared_ptr<shared::protocol::ItemDefinitionData> OfferWithPack(
    const std::shared_ptr<shared::protocol::ItemDefinitionData>& offer,
    const std::vector<std::string>& keys) {
    // The pack is built from scratch with the keys in the order given and 2 of each. Its content
    // order decides which slot an entry goes to.
    auto pack = std::make_shared<shared::ItemPackDef>();
    pack->Id = std::string("OFFER_TEST");
    std::vector<std::shared_ptr<shared::CustomKeyValuePair>> content;
    for (const std::string& key : keys) {
        auto entry = std::make_shared<shared::CustomKeyValuePair>();
        entry->Key = key;
        entry->Value = 2;
        content.push_back(entry);
    }
    pack->Content = content;
    shared::protocol::ItemDefinitionData::DefList defs;
    defs.push_back(pack);
    // The other definitions of the offer are shared and its own pack is left out, so the new pack
    // is the only one found. The offer keeps its own id, which is why the opened offer later reads
    // OFFER_SUPPLY and not OFFER_TEST.
    for (const auto& def : *offer->Defs)
        if (!std::dynamic_pointer_cast<shared::ItemPackDef>(def)) defs.push_back(def);
    return std::make_shared<shared::protocol::ItemDefinitionData>(defs);
}

// An offer card: one entry hides the count of items; more fill at most three slots in content
// order, an entry the inventory lacks logged and its slot left hidden; a theme without its colours
// is logged; the card's button opens the offer.
TEST_F(ShopServiceTest, AnOfferCardFillsItsSlotsFromThePack) {
    Load();
    auto& controller = *service->TabControllers().at(shared::ShopTabType::Resources);
    auto* root = eng::GameObject::Create("Offer");
    auto* card = OfferTestCard(*root);
    // The button is added by this test and not by OfferTestCard, so cards made from the offers
    // template in the other tests have none.
    auto* open = ArsenalTestView<ui::ButtonView>(*card, "Open");
    open->Button = eng::Ref<eng::Button>(open->gameObject()->AddComponent<eng::Button>());
    const auto& defs = *controller.Context().Defs;

    controller.SetOfferItem(card, *defs.TryGetValue("OFFER_GEMS_LOW"));
    // With a single entry the count of items says nothing, so the whole view is hidden and one
    // slot is used.
    EXPECT_FALSE(card->GetView<ui::OfferItemCountView>()->gameObject()->activeSelf());
    EXPECT_EQ(SlotsShown(card), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(card->GetView<BonusStandartTextView>()->Text(), "MAINMENU/LOBBY/OFFER/SALETYPE/BONUS");
    EXPECT_TRUE(log->Contains("Dont have config for offer -=OFFER_GEMS_LOW=- theme -=Gold=-"));

    // The same card is filled a second time, so this also checks that the state of the first offer
    // is replaced, such as the hidden count of items.
    controller.SetOfferItem(
        card, OfferWithPack(*defs.TryGetValue("OFFER_SUPPLY"),
                            {"GRENADE_FRAG", "NO_SUCH", "ARMORKIT", "AIDKIT_SMALL", "STIM_RUSH"}));
    EXPECT_TRUE(card->GetView<ui::OfferItemCountView>()->gameObject()->activeSelf());
    // The text counts the entries of the pack and not the slots filled: five, with NO_SUCH and the
    // two that find no slot included.
    EXPECT_EQ(card->GetView<ui::OfferItemCountView>()->GetView<ui::ItemCountStandardTextView>()->Text(),
              "5 Common/Items");
    // A missing entry uses up its slot instead of letting the next one move up: GRENADE_FRAG takes
    // slot 0, NO_SUCH leaves slot 1 hidden, ARMORKIT takes slot 2, and the last two entries have
    // no slot left.
    EXPECT_EQ(SlotsShown(card), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(log->Contains("Can find offer for: <b>NO_SUCH</b>"));

    std::vector<std::string> opened;
    // Subscribed with the fixture as owner, so TearDown removes it along with the others.
    bus->Subscribe<OpenOfferSignal>([&](const OpenOfferSignal& s) { opened.push_back(s.OfferId); }, this);
    open->Button->onClick.Invoke();
    // One entry, although the card was filled twice: the button opens the offer set last and no
    // longer the first one.
    EXPECT_EQ(opened, (std::vector<std::string>{"OFFER_SUPPLY"}));
}

// The offers tab over two sections: the offers whose slot type has no priority first, each in its
// section from the card template, with its countdown; a section without an offer is hidden.
TEST_F(ShopServiceTest, TheOffersTabOrdersItsOffersByPriority) {
    // The controller creates its cards from this template path, so the prefab has to be registered
    // before an update asks for it.
    engine().resources().RegisterPrefab(OffersTabController::kOfferTemplate,
                                        [](eng::GameObject& root) { OfferTestCard(root); });
    auto* shop = canvas->GetView<ui::ShopPanel>();
    std::vector<ui::OffersTabView*> sections;
    for (int i = 0; i < 3; ++i) {
        sections.push_back(ArsenalTestView<ui::OffersTabView>(*shop, "Offers" + std::to_string(i)));
        ArsenalTestView<ui::TabContainerView>(*sections.back(), "Cards");
    }
    Load();
    auto settings = std::make_shared<OfferPrioritySettings>();
    // A lower number comes first, so a weapon offer stands before a currency offer. The case type
    // is left out on purpose, to test a slot type without a priority.
    settings->OfferPriority = {{shared::SlotType::Currency, 2}, {shared::SlotType::Weapon, 1}};
    ShopTabContext context = service->TabControllers().at(shared::ShopTabType::Resources)->Context();
    // Only this test's copy of the context gets the clock; the registered resources controller
    // keeps its own context.
    context.SharedTime = std::make_shared<backend::SharedTimeContextService>();
    OffersTabController offers(context, settings);
    offers.OnInjected();
    const auto item = [](const char* id, shared::SlotType type) {
        return std::make_shared<shared::ShopItem>(rt::Nullable<std::string>(id), 1000, 3600, type);
    };
    // The items are passed in the opposite order of their priorities, so the check on the first
    // one fails if they are merely kept as given.
    offers.UpdateTab(shared::Shop::ItemList{item("OFFER_GEMS_LOW", shared::SlotType::Currency),
                                            item("OFFER_STARTER", shared::SlotType::Weapon)});
    ASSERT_EQ(offers.ShopItems().size(), 2u);
    EXPECT_EQ(*offers.ShopItems()[0]->ItemId, "OFFER_STARTER");
    offers.UpdateTab(shared::Shop::ItemList{item("OFFER_GEMS_LOW", shared::SlotType::Currency),
                                            item("OFFER_STARTER", shared::SlotType::Weapon),
                                            item("OFFER_CASES", shared::SlotType::Case)});
    ASSERT_EQ(offers.ShopItems().size(), 3u);
    // The case offer was passed last and has no priority, yet it comes first; weapon (1) and
    // currency (2) follow.
    EXPECT_EQ(*offers.ShopItems()[0]->ItemId, "OFFER_CASES");
    EXPECT_EQ(*offers.ShopItems()[1]->ItemId, "OFFER_STARTER");
    // One countdown for each of the three offers. The update before had started some as well, so
    // this also shows that old countdowns are dropped and not added to.
    EXPECT_EQ(offers.Timers(), 3u);
    const auto cards = sections[0]->GetView<ui::TabContainerView>()->GetViews<ui::ShopTabView>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->GetView<ui::FrameHeaderTextView>()->Text(),
              "MAINMENU/LOBBY/OFFER/ITEMVISUALNAME/ITEMS/OFFER_CASES/NAME");
    // Going from three offers to one leaves two sections without an offer, which have to be hidden
    // again.
    offers.UpdateTab(shared::Shop::ItemList{item("OFFER_CASES", shared::SlotType::Case)});
    EXPECT_TRUE(sections[0]->gameObject()->activeSelf());
    EXPECT_FALSE(sections[1]->gameObject()->activeSelf());
    // The section still holds a single card after a third update, so the earlier card does not
    // stay beside the new one.
    EXPECT_EQ(sections[0]->GetView<ui::TabContainerView>()->GetViews<ui::ShopTabView>().size(), 1u);
}

// The four-item offer view: a pack of three fills three of its four places, an entry the inventory
// lacks is logged and skipped.
TEST_F(ShopServiceTest, TheFourItemOfferFillsAPlacePerFoundEntry) {
    // Both widget sizes are registered with the same minimal content, so the test does not depend
    // on which size the view picks for a place.
    for (const auto* asset :
         {&core::ResourceAssetsLibrary::ItemWidgetBig, &core::ResourceAssetsLibrary::ItemWidgetSmall})
        engine().resources().RegisterPrefab(asset->FullPath(), [](eng::GameObject& root) {
            root.AddComponent<eng::RectTransform>();
            auto* widget = root.AddComponent<ui::ItemWidgetView>();
            auto* count = ArsenalTestView<ui::CountView>(*widget, "Count");
            auto* text = ArsenalTestView<ui::ItemCountStandardTextView>(*count, "Text");
            text->_Text = eng::Ref<eng::Text>(text->gameObject()->AddComponent<eng::Text>());
        });
    auto* root = eng::GameObject::Create("FourItemOffer");
    auto* offer = root->AddComponent<FourItemOfferView>();
    // The view's places are filled in by hand, as the prefab would do it; each is an object with a
    // RectTransform under the offer's root.
    for (int i = 0; i < 4; ++i)
        offer->_Containers.emplace_back(eng::GameObject::Create("Place", root->transform())
                                            ->AddComponent<eng::RectTransform>()
                                            ->transform());
    const auto placesFilled = [&] {
        int filled = 0;
        // A place counts as filled once a widget has been created under it; what the widget shows
        // is not looked at here.
        for (const auto& place : offer->_Containers) filled += place->childCount() > 0 ? 1 : 0;
        return filled;
    };
    const auto defs = items->ItemsModule()->ItemDefinitionDatas;
    auto pack = (*defs.TryGetValue("OFFER_SUPPLY"))->Get<shared::ItemPackDef>();
    // An empty group definition is enough for this view: the widgets come from the pack's entries.
    auto group = std::make_shared<shared::ItemShopGroupDef>();
    offer->FillOffer(*ClientData(), *bus, *pack, *group);
    EXPECT_EQ(placesFilled(), 3);
    EXPECT_EQ(offer->_Containers[0]
                  ->GetChild(0)
                  ->GetComponent<ui::ItemWidgetView>()
                  ->GetView<ui::CountView>()
                  ->GetView<ui::ItemCountStandardTextView>()
                  ->Text(),
              "x5");
    // The unknown entry is put first, so the test can tell a skipped place from one taken by the
    // next entry.
    auto missing = OfferWithPack(*defs.TryGetValue("OFFER_SUPPLY"), {"NO_SUCH", "ARMORKIT"});
    auto* second = eng::GameObject::Create("Second")->AddComponent<FourItemOfferView>();
    for (int i = 0; i < 4; ++i)
        second->_Containers.emplace_back(eng::GameObject::Create("Place", second->transform())
                                             ->AddComponent<eng::RectTransform>()
                                             ->transform());
    second->FillOffer(*ClientData(), *bus, *missing->Get<shared::ItemPackDef>(), *group);
    EXPECT_TRUE(log->Contains("Can find offer for: <b>NO_SUCH</b>"));
    // NO_SUCH leaves place 0 empty and ARMORKIT still goes to place 1: entry i belongs to place i,
    // found or not.
    EXPECT_EQ(second->_Containers[0]->childCount(), 0);
    EXPECT_EQ(second->_Containers[1]->childCount(), 1);
}

// A chest card with the parts the chest tabs fill.
ui::ShopItemView* ChestTestCard(core::ViewsContainer& section, const std::string& name) {
    auto* card = ShopTestCard(section, name);
    // Each part needs its CanvasGroup before OnValidate runs, so that the view has it to find. The
    // template keyword is needed because the view's type is deduced.
    const auto group = [&](auto* view) {
        view->gameObject()->template AddComponent<eng::CanvasGroup>();
        view->OnValidate();
        return view;
    };
    group(ArsenalTestView<MainCaseView>(*card, "Main"));
    group(ArsenalTestView<AdCaseView>(*card, "Ad"));
    group(ArsenalTestView<AdLabelView>(*card, "AdLabel"));
    group(ArsenalTestView<AdCasePlayCanvasView>(*card, "Play"));
    group(ArsenalTestView<AdCaseReadyCanvasView>(*card, "Ready"));
    group(ArsenalTestView<AdCaseCooldownCanvasView>(*card, "Cooldown"));
    group(ArsenalTestView<ui::SaleView>(*card, "Sale"));
    for (auto* text :
         {static_cast<ui::StandardTextView*>(ArsenalTestView<ui::SaleTextView>(*card, "SaleText")),
          static_cast<ui::StandardTextView*>(ArsenalTestView<ui::ShopTimeRefreshTextView>(*card, "Timer")),
          static_cast<ui::StandardTextView*>(ArsenalTestView<AdsCaseCurrencyView>(*card, "Balance")),
          static_cast<ui::StandardTextView*>(ArsenalTestView<AdsCaseMaxCurrencyView>(*card, "Max"))})
        text->_Text = eng::Ref<eng::Text>(text->gameObject()->AddComponent<eng::Text>());
    ArsenalTestView<BuyShopCaseSignalSource>(*card, "BuyCase");
    return card;
}

// Reads whether a part is shown from the state its canvas group view holds, since the parts are
// shown and hidden through that and not by switching the object off. A card without the part also
// gives false.
bool ChestPartShown(ui::ShopItemView* card, const rt::Type& type) {
    for (auto* view : card->GetViews<core::CanvasGroupView>())
        if (&view->GetType() == &type) return view->PrevState();
    return false;
}

// The chest tab: a double-price case below its greatest multiplier shows the sale and the charged
// price, at its greatest the sale is hidden; an advert case in its cooldown shows the cooldown and
// its countdown, after it the play overlay and the advert label; cards beyond the items are hidden.
TEST_F(ShopServiceTest, AChestCardShowsItsPriceSaleAndAdvertState) {
    auto* shop = canvas->GetView<ui::ShopPanel>();
    auto* chests = ArsenalTestView<ui::ChestsTabView>(*shop, "Chests");
    std::vector<ui::ShopItemView*> cards;
    // Three cards for two items, so the last one shows what happens to a card with nothing to
    // sell.
    for (int i = 0; i < 3; ++i) cards.push_back(ChestTestCard(*chests, "Chest" + std::to_string(i)));
    Load();
    // Both locals are captured by reference in the price functions below, so a new value takes
    // effect at the next UpdateTab without building the tab again. The functions ignore the case
    // id, so both cases get the same answers.
    float multiplier = 0.7f;
    std::int64_t cooldownEnd = 0;
    ShopTabContext context = service->TabControllers().at(shared::ShopTabType::Resources)->Context();
    context.SharedTime = std::make_shared<backend::SharedTimeContextService>();
    context.EventProvider = eng::Ref<core::UnityEventProvider>(
        eng::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>());
    ChestsTabController tab(
        context,
        [](ui::ShopPanel& panel) -> core::ViewsContainer* { return panel.GetView<ui::ChestsTabView>(); },
        ShopCasePrices{[&](const std::string&) { return multiplier; },
                       [&](const std::string&) { return cooldownEnd; }});
    tab.OnInjected();
    auto silver = (*context.Defs->TryGetValue("CASE_SILVER"))->Get<shared::ItemCaseDef>();
    // The sale is judged against this limit, so it is set to 1.0: a multiplier of 0.7 lies below
    // it and counts as a sale, while 1.0 reaches it and does not. The change is made in the
    // definition the tab reads.
    silver->MaxSaleMultiplier = 1.0f;
    const auto item = [](const char* id) {
        return std::make_shared<shared::ShopItem>(rt::Nullable<std::string>(id), 1000, 3600,
                                                  shared::SlotType::Case);
    };
    tab.UpdateTab(shared::Shop::ItemList{item("CASE_SILVER"), item("CASE_AD")});
    EXPECT_TRUE(ChestPartShown(cards[0], rt::TypeOf<ui::SaleView>()));
    // The discount is the part taken off: 1 - 0.7 gives 30%, and the price of 80 becomes 80 * 0.7
    // = 56.
    EXPECT_EQ(cards[0]->GetView<ui::SaleTextView>()->Text(), "COMMON/SALE 30%");
    EXPECT_EQ(Price(cards[0]), "56");
    EXPECT_EQ(cards[0]->GetView<BuyShopCaseSignalSource>()->CaseId, "CASE_SILVER");
    EXPECT_TRUE(ChestPartShown(cards[0], rt::TypeOf<MainCaseView>()));
    EXPECT_FALSE(ChestPartShown(cards[0], rt::TypeOf<AdCaseView>()));
    EXPECT_TRUE(ChestPartShown(cards[1], rt::TypeOf<AdCaseView>()));
    // The cooldown end is 0, which lies in the past, so the advert case is ready: the play overlay
    // and the label are shown and the cooldown is not.
    EXPECT_TRUE(ChestPartShown(cards[1], rt::TypeOf<AdCasePlayCanvasView>()));
    EXPECT_TRUE(ChestPartShown(cards[1], rt::TypeOf<AdLabelView>()));
    EXPECT_FALSE(ChestPartShown(cards[1], rt::TypeOf<AdCaseCooldownCanvasView>()));
    EXPECT_EQ(cards[1]->GetView<AdsCaseMaxCurrencyView>()->Text(), "15");
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());

    multiplier = 1.0f;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, counted from the clock the tab itself
    // uses.
    cooldownEnd = shared::DateTimeUtils::TotalSeconds(context.SharedTime->UtcNow()) + 3725;
    tab.UpdateTab(shared::Shop::ItemList{item("CASE_SILVER"), item("CASE_AD")});
    EXPECT_FALSE(ChestPartShown(cards[0], rt::TypeOf<ui::SaleView>()));
    EXPECT_EQ(Price(cards[0]), "80");
    EXPECT_TRUE(ChestPartShown(cards[1], rt::TypeOf<AdCaseCooldownCanvasView>()));
    EXPECT_FALSE(ChestPartShown(cards[1], rt::TypeOf<AdLabelView>()));
    // One frame is run before the countdown is read, as its text is kept up to date through the
    // frame events.
    step().Step();
    // Only hours and minutes are compared, because the seconds may already have moved on from 05
    // by the time the label is written.
    EXPECT_EQ(cards[1]->GetView<ui::ShopTimeRefreshTextView>()->Text().substr(0, 6), "01:02:");
    // The definition was changed in place, so the limit of 1.0 would otherwise remain in it after
    // this test.
    silver->MaxSaleMultiplier = 4.0f;
}

}  // namespace shop_service_tests
}  // namespace fox::menu::testing
