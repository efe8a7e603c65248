/*
 * Tests buying consumable packs, from opening the window to the change in the player's inventory.
 * The fixture adds a second heal pack to the sample rules, builds the purchase panel on its own
 * canvas and loads the purchase service along with the signal router that applies item changes. A
 * test previews an item, fires an open signal, picks a pack through its widget button and then
 * fires the buy or cancel signal that the confirmation would send. Notifications and shop requests
 * are recorded, so each outcome shows in the window state, the balances or those two lists. The
 * battle variant of the window is built directly and also reports to a recording message sender.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/BattleSignals.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/data/IDataProvider.h"
#include "core/scenes/SceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/PreviewedItemData.h"
#include "match-network/protocol/signals/BuyConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ConsumableBuyData.h"
#include "match-network/protocol/signals/NetworkData.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/shop/ConsumableBuyService.h"
#include "menu/shop/ConsumableBuySignals.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/notifications/NotificationTestSupport.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/notifications/NotificationButton.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/UIText.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu::testing {
namespace {

using ui::GlobalNotification::GlobalNotificationSignal;
using ui::GlobalNotification::NotificationStyle;

// Gives the menu scene empty task lists, so that LoadScene can enter it with nothing to load or
// unload.
class ConsumableNoScene : public core::SceneLoadingParameters {
    FOX_INLINE_CLASS(ConsumableNoScene, "Tests.ConsumableBuy.NoScene", core::SceneLoadingParameters)
public:
    std::optional<core::TaskList> LoadingTasks() override { return core::TaskList{}; }
    std::optional<core::TaskList> UnloadingTasks() override { return core::TaskList{}; }
};

// The text component is added before OnValidate so that the view can pick it up, and AddView then
// makes the view reachable through the owner's GetView.
template <class TView>
TView* ConsumableLabel(core::ViewsContainer& owner, const std::string& name) {
    auto* view = engine::GameObject::Create(name, owner.transform())->AddComponent<TView>();
    view->gameObject()->template AddComponent<ui::UIText>();
    view->OnValidate();
    owner.AddView(view);
    return view;
}

// Unlike the label helper this sets the button reference itself, so no OnValidate is needed.
template <class TButton>
TButton* ConsumableButton(core::ViewsContainer& owner, const std::string& name) {
    auto* button = engine::GameObject::Create(name, owner.transform())->AddComponent<TButton>();
    button->Button =
        engine::Ref<engine::Button>(button->gameObject()->template AddComponent<engine::Button>());
    owner.AddView(button);
    return button;
}

// Stands in for the widget prefab: the service's template name is bound to this builder in SetUp.
// The count, cost and button views are the ones the tests fetch with GetView, so removing one
// leaves them a null view.
void BuildTestConsumableWidget(engine::GameObject& root) {
    auto* widget = root.AddComponent<ui::ConsumableBuyWidgetView>();
    ConsumableLabel<ui::ConsumableCountView>(*widget, "Count");
    ConsumableLabel<ui::ConsumableCostView>(*widget, "Cost");
    auto* icon = engine::GameObject::Create("Icon", root.transform())->AddComponent<ui::CurrencyImageView>();
    icon->gameObject()->AddComponent<engine::Image>();
    icon->OnValidate();
    widget->AddView(icon);
    ConsumableButton<ui::ButtonView>(*widget, "Buy");
}

// A missing view or text yields a marker, so a comparison fails with a readable message instead of
// dereferencing null.
std::string ConsumableLabelText(ui::TextView* view) {
    return view && view->_Text ? view->_Text->text() : std::string("<none>");
}

// The purchase window over the sample game's rules, the rules signal router and the command processor,
// on a global canvas of its own; the sample's heal packs with a second, bigger one.
class ConsumableBuyServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        // The extra pack goes into the rules before UseItems and LoadService, so the client data
        // is set up with the definition already there.
        auto items = game->engine.GetModule<shared::ItemsModule>();
        auto pack = std::make_shared<shared::ItemPackDef>();
        pack->Id = std::string("PACK_AIDKIT_BIG");
        // A content entry pairs an item id with an amount: this pack grants 10 small aid kits,
        // against 3 in the sample's own pack.
        auto entry = std::make_shared<shared::CustomKeyValuePair>();
        entry->Key = std::string("AIDKIT_SMALL");
        entry->Value = 10;
        pack->Content = std::vector<std::shared_ptr<shared::CustomKeyValuePair>>{entry};
        auto group = std::make_shared<shared::ItemGroupDef>();
        group->Id = std::string("PACK_AIDKIT_BIG");
        group->Group = std::string("Packs/Heal");
        // The price is kept apart from the content: 400 soft currency here, while the sample's
        // pack costs 150.
        auto price = std::make_shared<shared::ItemCurrencyDef>();
        price->Id = std::string("PACK_AIDKIT_BIG");
        price->Currency = std::string("CURRENCY_SOFT");
        price->Cost = 400;
        // The map key repeats the id that the pack, group and price definitions carry, and the
        // three together form one item definition.
        items->ItemDefinitionDatas["PACK_AIDKIT_BIG"] =
            std::make_shared<shared::protocol::ItemDefinitionData>(
                shared::protocol::ItemDefinitionData::DefList{pack, group, price});
        UseItems();
        data = LoadService()->ClientData();
        // Preview writes through this object, so it has to exist before a test previews an item.
        data->PreviewedItemData = std::make_shared<matchnet::PreviewedItemData>();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        // Looked-up texts come out as their key behind a "t:" mark, so the tests can tell which
        // key was asked for.
        container().RegisterInstance<core::ILocalization>(std::make_shared<MarkedLocalization>());

        // The canvas and its panels are complete before they are registered and the panels service
        // loads.
        canvas = engine::GameObject::Create("GlobalCanvas")->AddComponent<core::PanelsContainer>();
        Panel<ui::SharedPanel>("Shared");
        Panel<ui::LoadingScreenPanel>("Loading");
        panel = Panel<ui::ConsumableBuyPanel>("ConsumableBuyPanel");
        // The panel starts out disabled, so finding it active later shows that a window opened it.
        panel->CanvasEnabled(false, false);
        title = ConsumableLabel<ui::ConsumableBuyTitleView>(*panel, "Title");
        close = ConsumableButton<ui::CloseButtonView>(*panel, "Close");
        list = engine::GameObject::Create("Widgets", panel->transform())
                   ->AddComponent<ui::ConsumableBuyWidgetContainerView>();
        panel->AddView(list);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(container(), canvas);
        panels = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::GlobalUiPanelsService>(
            container());
        // Registered before a window can open, because the widgets are made from this template.
        engine().resources().RegisterPrefab(ConsumableBuyService::kWidgetTemplate, BuildTestConsumableWidget);

        scenes = core::ServiceInitializationExtensions::RegisterAndLoadNewService<core::SceneManagerService>(
            container());
        // Must be in place before ToMenu. SetUp itself does not enter the menu, which leaves a
        // test free to check what happens outside it.
        scenes->SetSceneLoadingParameters(core::SceneType::Menu, std::make_shared<ConsumableNoScene>());
        // Loaded after the panels, prefab, router and scene manager, which are in place by the
        // time it starts.
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ConsumableBuyService>(
            container());
        // Notifications are recorded here in the order they are fired; the tests answer them by
        // firing the button signals themselves.
        bus->Subscribe<GlobalNotificationSignal>(
            [this](const std::shared_ptr<GlobalNotificationSignal>& s) { notices.push_back(s); }, this);
        bus->Subscribe<ui::ToShopClickSignal>(
            [this](const ui::ToShopClickSignal& s) { shopTabs.push_back(s.Tab); }, this);
    }

    template <class T>
    T* Panel(const std::string& name) {
        T* made = engine::GameObject::Create(name, canvas->transform())->template AddComponent<T>();
        canvas->AddView(made);
        return made;
    }
    void ToMenu() { scenes->LoadScene(core::SceneType::Menu); }
    // Changes the shared client data, so the service sees the item without being told. The fatal
    // assertion returns from this helper alone, and the calling test goes on.
    void Preview(const std::string& defId) {
        data->PreviewedItemData->Item = shared::inventory::FirstWithDefId(game->Items(), defId);
        ASSERT_TRUE(data->PreviewedItemData->Item) << defId;
    }
    // The signal carries a difference and not a target: going from 200 to 150 sends -50. The
    // assertion confirms that the change was applied at once.
    void SetSoft(std::int32_t amount) {
        bus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            std::string("CURRENCY_SOFT"), amount - game->Balance("CURRENCY_SOFT")));
        ASSERT_EQ(game->Balance("CURRENCY_SOFT"), amount);
    }
    // Returns -1 when the item or its amount is missing, which cannot be mistaken for an empty
    // stack of 0.
    std::int32_t AidKits() {
        auto item = shared::inventory::FindByName(game->Items(), "AIDKIT_SMALL");
        auto amount = item ? item->GetData<shared::protocol::AmountData>() : nullptr;
        return amount ? amount->Amount : -1;
    }
    // Returns the whole pool, including widgets hidden because the current window has fewer packs.
    std::vector<ui::ConsumableBuyWidgetView*> Widgets() const {
        std::vector<ui::ConsumableBuyWidgetView*> out;
        for (const auto& ref : *service->BuyWindowCtx().BuyWidgets) out.push_back(ref.get());
        return out;
    }
    // The widget of a pack of the current window: widget i shows pack i.
    ui::ConsumableBuyWidgetView* WidgetOf(const ConsumableBuyWindowControllerBase& window,
                                          const std::string& pack) {
        // Relies on packs and widgets sharing an index. The pool may be longer than the pack list
        // but not shorter, or at() throws.
        const auto& packs = window.AvailablePacks();
        for (std::size_t i = 0; i < packs.size(); ++i)
            if (packs[i]->Get<shared::ItemPackDef>()->Id.ValueOr("") == pack) return Widgets().at(i);
        // A fatal assertion needs a function returning void, so the failure is recorded and null
        // is returned.
        ADD_FAILURE() << "no widget of " << pack;
        return nullptr;
    }
    // Invokes the click event directly. This only brings up the confirmation; the purchase itself
    // waits for BuyConsumableSignal.
    void Pick(const ConsumableBuyWindowControllerBase& window, const std::string& pack) {
        WidgetOf(window, pack)->GetView<ui::ButtonView>()->Button->onClick.Invoke();
    }

    std::shared_ptr<matchnet::ClientContextDataGroup> data;
    core::PanelsContainer* canvas = nullptr;
    ui::ConsumableBuyPanel* panel = nullptr;
    ui::ConsumableBuyTitleView* title = nullptr;
    ui::CloseButtonView* close = nullptr;
    ui::ConsumableBuyWidgetContainerView* list = nullptr;
    std::shared_ptr<ui::GlobalUiPanelsService> panels;
    std::shared_ptr<core::SceneManagerService> scenes;
    std::shared_ptr<ConsumableBuyService> service;
    // Shared pointers keep the signals alive after firing, so a test can inspect their buttons and
    // texts later.
    std::vector<std::shared_ptr<GlobalNotificationSignal>> notices;
    std::vector<std::string> shopTabs;
};

TEST_F(ConsumableBuyServiceTest, TheWindowListsThePreviewedConsumablesPacksAndReusesItsWidgets) {
    ToMenu();
    Preview("AIDKIT_SMALL");
    // The string becomes the window's title; which packs are listed follows from the previewed
    // item.
    bus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>(std::string("Heal")));
    auto window = service->CurrentBuyWindow();
    ASSERT_TRUE(window && window->IsOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(ConsumableLabelText(title), "Heal");
    auto widgets = Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    // Looked up by pack id, so the test does not depend on the order in which the packs are
    // listed.
    auto* small = WidgetOf(*window, "PACK_AIDKIT");
    EXPECT_EQ(ConsumableLabelText(small->GetView<ui::ConsumableCountView>()), "3");
    EXPECT_EQ(ConsumableLabelText(small->GetView<ui::ConsumableCostView>()), "150");
    EXPECT_EQ(ConsumableLabelText(WidgetOf(*window, "PACK_AIDKIT_BIG")->GetView<ui::ConsumableCountView>()),
              "10");
    EXPECT_EQ(widgets[0]->transform()->parent(), list->transform());
    EXPECT_TRUE(widgets[0]->gameObject()->activeSelf() && widgets[1]->gameObject()->activeSelf());

    // Closing hides all; the grenade's one pack reuses the first widget and leaves the second hidden.
    close->Button->onClick.Invoke();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(widgets[0]->gameObject()->activeSelf());
    Preview("GRENADE_FRAG");
    bus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>(std::string("Grenade")));
    // Compares pointers: the same two widgets are still in the pool, so none was created or
    // dropped for the second window.
    EXPECT_EQ(Widgets(), widgets);
    EXPECT_TRUE(widgets[0]->gameObject()->activeSelf());
    // One pack needs one widget, and the surplus one must be switched off or it would go on
    // showing an old heal pack.
    EXPECT_FALSE(widgets[1]->gameObject()->activeSelf());
    EXPECT_EQ(ConsumableLabelText(widgets[0]->GetView<ui::ConsumableCountView>()), "3");
    ASSERT_EQ(service->CurrentBuyWindow()->AvailablePacks().size(), 1u);

    // Picking a pack asks first; buying and cancelling come from its two buttons.
    notices.clear();
    // The list was cleared just before, so the single notice is the confirmation for this pick.
    Pick(*service->CurrentBuyWindow(), "PACK_FRAG");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->NotificationText.ValueOr(""), "t:Common/BuyConsumable/Sure");
    EXPECT_EQ(notices[0]->NotificationStyle, NotificationStyle::Common);
    ASSERT_EQ(notices[0]->ButtonTypes.size(), 2u);
    // Buttons are identified by the address of their signal source's type. The order matters too:
    // buying comes first and cancelling second.
    EXPECT_EQ(notices[0]->ButtonTypes[0]->Type.Type, &rt::TypeOf<ui::BuyConsumableSignalSource>());
    EXPECT_EQ(notices[0]->ButtonTypes[0]->Text.ValueOr(""), "t:Common/Buy");
    EXPECT_EQ(notices[0]->ButtonTypes[1]->Type.Type, &rt::TypeOf<ui::CancelBuyConsumableSignalSource>());
    bus->FireSignal(ui::CancelBuyConsumableSignal{});
    EXPECT_FALSE(service->CurrentBuyWindow()->IsOpen());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ConsumableBuyServiceTest, APurchaseGrantsThePackThenChargesItsExactCost) {
    ToMenu();
    Preview("AIDKIT_SMALL");
    // Exactly the price of the small pack, the lowest balance that still allows the purchase; it
    // leaves 0.
    SetSoft(150);
    const std::int32_t kits = AidKits();
    bus->FireSignal(std::make_shared<ConsumableShowTestBuySignal>());
    // The developer's request has no type: the window is for the previewed consumable still.
    ASSERT_TRUE(service->CurrentBuyWindow() && service->CurrentBuyWindow()->IsOpen());
    EXPECT_EQ(ConsumableLabelText(title), "");
    Pick(*service->CurrentBuyWindow(), "PACK_AIDKIT");
    bus->FireSignal(ui::BuyConsumableSignal{});
    EXPECT_EQ(AidKits(), kits + 3);
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), 0);
    EXPECT_FALSE(service->CurrentBuyWindow()->IsOpen());
    // Read from the end, so that earlier changes, such as the one SetSoft sends, do not matter.
    // The last signal is the charge and the one before it the grant.
    const auto routed = RoutedSignals();
    ASSERT_GE(routed.size(), 2u);
    const auto* grant =
        dynamic_cast<shared::ChangeItemCountSharedLogicSignal*>(routed[routed.size() - 2].get());
    const auto* charge = dynamic_cast<shared::ChangeItemCountSharedLogicSignal*>(routed.back().get());
    ASSERT_TRUE(grant && charge);
    EXPECT_EQ(grant->Id.ValueOr(""), "AIDKIT_SMALL");
    EXPECT_EQ(grant->Amount, 3);
    EXPECT_EQ(charge->Id.ValueOr(""), "CURRENCY_SOFT");
    // A charge is the same kind of signal as a grant, with a negative amount.
    EXPECT_EQ(charge->Amount, -150);
    EXPECT_TRUE(shopTabs.empty());
}

TEST_F(ConsumableBuyServiceTest, TooLittleCurrencyOpensTheShopsResourcesAndGrantsNothing) {
    ToMenu();
    Preview("AIDKIT_SMALL");
    // One less than the price of 150, the closest balance that must be refused.
    SetSoft(149);
    const std::int32_t kits = AidKits();
    bus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>());
    Pick(*service->CurrentBuyWindow(), "PACK_AIDKIT");
    bus->FireSignal(ui::BuyConsumableSignal{});
    // The refusal leads to the shop's resource tab, while kits and balance stay as they were and
    // the window closes.
    EXPECT_EQ(shopTabs, std::vector<std::string>{"Resources"});
    EXPECT_EQ(AidKits(), kits);
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), 149);
    EXPECT_FALSE(service->CurrentBuyWindow()->IsOpen());
    // A closed window hears no more purchases.
    bus->FireSignal(ui::BuyConsumableSignal{});
    EXPECT_EQ(shopTabs.size(), 1u);
}

TEST_F(ConsumableBuyServiceTest, OutsideTheMenuOrWithoutAPackNoWindowOpens) {
    // The menu has not been entered yet, so both kinds of open request are ignored: no controller
    // is made and no widget is created.
    Preview("AIDKIT_SMALL");
    bus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>(std::string("Heal")));
    bus->FireSignal(std::make_shared<ConsumableShowTestBuySignal>());
    EXPECT_FALSE(service->CurrentBuyWindow());
    EXPECT_TRUE(Widgets().empty());

    ToMenu();
    // The rifle has no pack. In the menu a controller is created but stays closed, unlike the null
    // window above, and the player gets an error notice.
    Preview("RIFLE_AR");
    bus->FireSignal(std::make_shared<OpenConsumableBuyWindowSignal>());
    ASSERT_TRUE(service->CurrentBuyWindow());
    EXPECT_FALSE(service->CurrentBuyWindow()->IsOpen());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->NotificationStyle, NotificationStyle::Error);
    EXPECT_EQ(notices[0]->NotificationText.ValueOr(""), "t:Common/BuyConsumable/DontHavePack");
    EXPECT_EQ(notices[0]->Header.ValueOr(""), "t:Common/BuyConsumable/DontHavePack/Header");
}

TEST_F(ConsumableBuyServiceTest, TheBattleWindowAlsoTellsTheMatchOfAPurchase) {
    auto sender = std::make_shared<matchnet::testing::RecordingMessageSender>();
    auto unit = std::make_shared<battle::consumables::ConsumableDataGroup>();
    unit->IdData = std::make_shared<shared::protocol::IdIntData>(7);
    // The two callbacks supply the time stamp and the view id, and the final 2 is the owner id;
    // all three reappear in the sent message below.
    BattleConsumableBuyController::MatchLink link{sender, unit, [] { return 1234; }, [] { return 2005; }, 2};
    SetSoft(150);
    // The battle's heal is the inventory's first heal: the small aid kit.
    auto window = std::make_shared<BattleConsumableBuyController>(service->BuyWindowCtx(), "Heal", link);
    // Injection is what opens the window, so it must come before IsOpen or a pick.
    container().BuildUp(window);
    ASSERT_TRUE(window->IsOpen());
    Pick(*window, "PACK_AIDKIT");
    bus->FireSignal(ui::BuyConsumableSignal{});
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), 0);
    const auto sent = sender->Of<matchnet::protocol::BuyConsumableNetworkSignal>();
    ASSERT_EQ(sent.size(), 1u);
    // The message counts items and not packs: one pack bought means 3 kits.
    EXPECT_EQ(sent[0]->Count, 3);
    ASSERT_TRUE(sent[0]->Descriptor && sent[0]->Descriptor->UnitIntId && sent[0]->Descriptor->ItemId);
    EXPECT_EQ(sent[0]->Descriptor->UnitIntId->Id, 7);
    const auto kit = shared::inventory::FindByName(game->Items(), "AIDKIT_SMALL");
    // The match is told the id of the inventory item, not the name of its definition.
    EXPECT_EQ(sent[0]->Descriptor->ItemId->Id, kit->Id()->Id);
    const auto* buy = dynamic_cast<matchnet::protocol::ConsumableBuyData*>(sent[0]->ActivationData.get());
    ASSERT_TRUE(buy && buy->NetworkData);
    EXPECT_EQ(buy->TimeStamp, 1234);
    EXPECT_EQ(buy->NetworkData->ViewId, 2005);
    EXPECT_EQ(buy->NetworkData->OwnerId, 2);

    // Short of currency in battle: a message, no shop.
    auto again = std::make_shared<BattleConsumableBuyController>(service->BuyWindowCtx(), "Heal", link);
    container().BuildUp(again);
    Pick(*again, "PACK_AIDKIT");
    // Cleared after the pick, because picking raises the confirmation notice; what remains is the
    // reply to the purchase.
    notices.clear();
    bus->FireSignal(ui::BuyConsumableSignal{});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->NotificationText.ValueOr(""), "t:Common/NotEnoughCurrency");
    EXPECT_EQ(notices[0]->NotificationStyle, NotificationStyle::Message);
    EXPECT_TRUE(shopTabs.empty());
    // Still just the message of the first purchase, so a refused one is not reported to the match.
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(ConsumableBuyServiceTest, TheServiceKeepsTheMatchSenderAndOnlyTheLocalUsersData) {
    auto sender = std::make_shared<matchnet::testing::RecordingMessageSender>();
    bus->FireSignal(matchnet::MessageSenderCreatedSignal{sender});
    EXPECT_EQ(service->MessageSender(), sender);
    // Builds a unit from the three parts that decide whose it is: its id, whether it belongs to
    // this client, and who drives it.
    const auto unit = [](bool current, shared::protocol::DriverType driver, std::int32_t id) {
        return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::CurrentClientData>(current),
            std::make_shared<shared::protocol::DriverData>(0, driver)});
    };
    // Another player's unit, and the local unit handed to the bot driver, are not the user's.
    auto other = unit(false, shared::protocol::DriverType::User, 1);
    // The two rejected units arrive by different signals, one by creation and one by a driver
    // change, so the filter is checked on both routes.
    bus->FireSignal(std::make_shared<battle::DataCreatedSignal>(other));
    auto bot = unit(true, shared::protocol::DriverType::Bot, 2);
    bus->FireSignal(battle::ChangeDriverSignal{bot});
    EXPECT_FALSE(service->DataGroup());
    auto mine = unit(true, shared::protocol::DriverType::User, 3);
    bus->FireSignal(std::make_shared<battle::DataCreatedSignal>(mine));
    ASSERT_TRUE(service->DataGroup());
    // Id 3 shows that the stored data comes from the accepted unit and not from one of the earlier
    // two.
    EXPECT_EQ(service->DataGroup()->IdData->Id, 3);
    // Held weakly: gone with the battle's objects.
    sender.reset();
    EXPECT_FALSE(service->MessageSender());
}

}  // namespace
}  // namespace fox::menu::testing
