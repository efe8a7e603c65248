/*
 * Checks the reward screen from the outside: a test sends a reward over the signal bus, then reads
 * the cards, buttons, header and menu state that result. The fixture builds a small menu by hand,
 * with prefabs, panel, views and containers, and loads the panels service and then the reward
 * service on top of it. Ready() starts a screen and Click() presses a button, while CardIds(),
 * CardSize() and Buttons() turn what is shown into plain strings to compare. Signals sent back by
 * the screen collect in heard and log messages in log, so a test that presses several buttons
 * clears heard between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/helpers/Utils.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "menu/rewards/LevelUpRewards.h"
#include "menu/rewards/RewardService.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/palette/PalleteColor.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/rewards/LevelRewardInfoViewInitProcess.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu::testing {
namespace reward_service_tests {

namespace eng = ::fox::engine;

// Hands back exactly the type and items it was given, so a test can send combinations such as
// LevelUp | NewItems directly. RewardItems() copies the vector, but the items in it stay shared.
class TestReward final : public rt::Object, public shared::IReward {
    FOX_INLINE_CLASS(TestReward, "Tests.RewardServiceReward", rt::Object, shared::IReward)
public:
    TestReward(shared::RewardType type, std::vector<std::shared_ptr<shared::IRewardItem>> items)
        : type_(type), items_(std::move(items)) {}
    shared::RewardType RewardType() const override { return type_; }
    std::vector<std::shared_ptr<shared::IRewardItem>> RewardItems() const override { return items_; }

private:
    shared::RewardType type_;
    std::vector<std::shared_ptr<shared::IRewardItem>> items_;
};

// The two levels travel separately: itemLevel goes to the constructor, maxLevel is set afterwards.
// Item(weapon, 1, 3, 5) has item level 3, which makes the level block show, while the "5" it
// displays is maxLevel.
std::shared_ptr<shared::IRewardItem> Item(const std::string& id, std::int32_t count = 1,
                                          std::int32_t itemLevel = -1, std::int32_t maxLevel = -1) {
    auto item = std::make_shared<LevelUpReward>(id, count, -1, itemLevel);
    item->MaxUnlockedLevel(maxLevel);
    return item;
}

template <class V>
V* Fading(core::ViewsContainer& container, const std::string& name) {
    // The CanvasGroup goes on before the view, so it is already there when OnValidate runs by hand
    // below.
    auto* object = eng::GameObject::Create(name, container.transform());
    object->AddComponent<eng::CanvasGroup>();
    auto* view = object->AddComponent<V>();
    view->OnValidate();
    container.AddView(view);
    return view;
}

template <class V>
V* Label(core::ViewsContainer& container, const std::string& name) {
    auto* view = ArsenalTestView<V>(container, name);
    // The template keyword is needed because the type of view depends on V; without it the < would
    // be parsed as a comparison.
    view->_Text = eng::Ref<eng::Text>(view->gameObject()->template AddComponent<eng::Text>());
    return view;
}

// A card as the menu's templates lay it out, named after its size.
void BuildTestCard(eng::GameObject& root, const std::string& size) {
    auto* card = root.AddComponent<ui::ItemWidgetView>();
    Label<ui::ItemStandardNameView>(*card, "Name");
    auto* countCanvas = Fading<ui::ItemCountCanvasView>(*card, "CountCanvas");
    auto* count = ArsenalTestView<ui::CountView>(*countCanvas, "Count");
    // The count sits under its canvas but is added to the card as well, because the tests ask the
    // card itself for CountView. The level text below is added twice for the same reason.
    card->AddView(count);
    Label<ui::ItemCountStandardTextView>(*count, "Text");
    auto* level = Fading<ui::ItemLevelCanvasView>(*card, "Level");
    card->AddView(Label<ui::ItemLevelTextView>(*level, "Text"));
    Fading<battle::equipment::SelectFrameView>(*card, "SelectFrame");
    eng::GameObject::Create("Button", root.transform())->AddComponent<eng::Button>();
    // An empty child whose name is its whole purpose: CardSize() looks for it to tell which prefab
    // a card was made from.
    eng::GameObject::Create(size, root.transform());
    // Runs last, once the children and their components are in place.
    card->OnValidate();
}

// The kind picks the view class, and it is also written into the text. A test can therefore tell
// which prefab was used ("Shop"), and the case header can be checked as "Case" followed by its
// count.
void BuildTestInfo(eng::GameObject& root, const std::string& kind) {
    auto* info =
        kind == "Case" ? root.AddComponent<CaseRewardInfoView>() : root.AddComponent<RewardInfoView>();
    info->_Text =
        eng::Ref<eng::Text>(eng::GameObject::Create("Text", root.transform())->AddComponent<eng::Text>());
    info->_Text->set_text(kind);
}

// The reward screen over the sample game's rules, its panel laid out as the menu canvas lays it out
// (header container, card row, a blurred picture, three buttons), the templates registered.
class RewardServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        // Attached first, so that messages logged during the rest of the setup are captured too.
        eng::Debug::console()->AddSink(log);
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        // Texts come back with "!" at the end, so an expected "COMMON/CLAIM!" also shows that the
        // button's text went through the localization.
        container().RegisterInstance<core::ILocalization>(std::make_shared<ArsenalTestTexts>("", "!"));
        // Registers Prefabs/UI/Menu/ItemWidgetSmall and ItemWidgetMedium. The builder runs later,
        // when a card is made, so it captures size by value; the pointer stays valid because it
        // points to a string literal.
        for (const char* size : {"Small", "Medium"})
            engine().resources().RegisterPrefab(std::string("Prefabs/UI/Menu/ItemWidget") + size,
                                                [size](eng::GameObject& root) { BuildTestCard(root, size); });
        for (const char* kind : {"Case", "Promo", "Ad", "Shop", "Contract"})
            engine().resources().RegisterPrefab(std::string("Prefabs/UI/Menu/Reward/") + kind + "RewardInfo",
                                                [kind](eng::GameObject& root) { BuildTestInfo(root, kind); });
        // The two level screens get their own prefabs, such as NewItemsLevelRewardInfo. They carry
        // LevelRewardInfoView instead of a text, and the level test looks for that component.
        for (const char* kind : {"NewItems", "AddedItems"})
            engine().resources().RegisterPrefab(
                std::string("Prefabs/UI/Menu/Reward/") + kind + "LevelRewardInfo",
                [](eng::GameObject& root) { root.AddComponent<ui::LevelRewardInfoView>(); });
        menu = std::make_shared<core::MenuContainer>();
        // Links the menu's container to the one that holds the rules, resource loader and
        // localization registered above.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = eng::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        ArsenalTestPanel<ui::ShopPanel>(*canvas);
        auto* panel = ArsenalTestPanel<ui::RewardPanel>(*canvas);
        ArsenalTestView<RewardInfoContentView>(*panel, "Info");
        // The card row, wider than its scroll view once it holds cards.
        auto* block = eng::GameObject::Create("Block", panel->transform());
        block->AddComponent<eng::RectTransform>()->set_sizeDelta({300.0f, 100.0f});
        scroll = block->AddComponent<eng::ScrollRect>();
        auto* cards = eng::GameObject::Create("Cards", block->transform())->AddComponent<RewardContentView>();
        auto* row = cards->gameObject()->AddComponent<eng::RectTransform>();
        // 900 wide in a block of 300 leaves 600 to scroll. Without that overflow a scroll position
        // of 1 or 0 would tell the tests nothing.
        row->set_sizeDelta({900.0f, 100.0f});
        scroll->set_content(row);
        cards->_ScrollRect = eng::Ref<eng::ScrollRect>(scroll);
        // The row hangs under Block and not directly under the panel, so it is built by hand and
        // has to be added to the panel explicitly.
        panel->AddView(cards);
        auto* routines = eng::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // The shared_ptr is built from an empty owner plus a raw pointer, so it never deletes the
        // executor. The component belongs to its scene object, and an owning pointer here would
        // free it a second time.
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), routines));
        blur = ArsenalTestView<RewardBlurRawImageView>(*panel, "Blur");
        blur->_RawImage = eng::Ref<eng::RawImage>(blur->gameObject()->AddComponent<eng::RawImage>());
        // The service fills these in for each screen and hides the ones it does not use, which is
        // why Buttons() skips inactive ones.
        for (const char* name : {"A", "B", "C"}) {
            auto* button = ArsenalTestView<ui::CommonButtonView>(*panel, name);
            button->_Button = eng::Ref<eng::Button>(button->gameObject()->AddComponent<eng::Button>());
        }
        // The canvas is complete by now: the panels service loaded next works on it, and the
        // reward service comes after both.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        // The menu starts in the shop, the state the tests expect to find again after the last
        // claim.
        ui->SetStateGeneric<ui::ShopState>();
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<RewardService>(*menu);
        bus->Subscribe<ui::ToArsenalSignal>(
            [this](const ui::ToArsenalSignal&) { heard.push_back("arsenal"); }, this);
        bus->Subscribe<SelectRewardSignal>(
            [this](const SelectRewardSignal& s) { heard.push_back("select " + s.RewardId); }, this);
    }
    // Runs even when SetUp fails half way, hence the null check. The handlers capture this, so
    // they must leave the bus before the fixture is destroyed, and the sink must leave the
    // console, which outlives the test.
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
        eng::Debug::console()->RemoveSink(log);
    }

    // The reward is handled inside FireSignal, so a test can look at the screen as soon as this
    // returns. The exception is the scroll position, which changes a frame later.
    void Ready(shared::RewardType type, std::vector<std::shared_ptr<shared::IRewardItem>> items) {
        bus->FireSignal(RewardReadySignal{std::make_shared<TestReward>(type, std::move(items))});
    }
    // The index counts all common buttons, hidden ones included, and is not checked against their
    // number.
    void Click(std::size_t button) { service->CommonButtons()[button]->Button()->onClick.Invoke(); }
    // The shown buttons as "colour/icon colour/icon/text".
    std::vector<std::string> Buttons() {
        // A button without an icon gives -1 in the third place. Whatever follows the third slash
        // is the text, which may contain slashes itself: "2/2/6/COMMON/CLAIM!" has the text
        // "COMMON/CLAIM!".
        std::vector<std::string> out;
        for (const auto& button : service->CommonButtons())
            if (button->gameObject()->activeSelf())
                out.push_back(std::to_string(static_cast<int>(button->State)) + "/" +
                              std::to_string(static_cast<int>(button->IconColor)) + "/" +
                              std::to_string(button->Icon ? static_cast<int>(*button->Icon) : -1) + "/" +
                              button->Text);
        return out;
    }
    std::vector<std::string> CardIds() {
        std::vector<std::string> out;
        // A key is the item id, a slash and the card's instance id; cutting at the first slash
        // leaves the id. Repeated ids are kept, in card order.
        for (const auto& [key, card] : service->RewardViews()) out.push_back(key.substr(0, key.find('/')));
        return out;
    }
    // Returns "?" when the card has neither marker child. The index must be below the number of
    // cards.
    std::string CardSize(std::size_t index) {
        auto* card = service->RewardViews()[index].second.get();
        return card->transform()->Find("Small")    ? "Small"
               : card->transform()->Find("Medium") ? "Medium"
                                                   : "?";
    }
    // The first item of the sample inventory with a locked unlock and of the group.
    std::string LockedItemOf(const std::string& group) {
        // Entries may be null and items may have no unlock data; both are passed over. With no
        // match the result is an empty string, so the caller should check it before building a
        // reward from it.
        auto inventory = game->engine.GetModule<shared::InventoryModule>()->Inventory();
        for (const auto& item : inventory->Items()) {
            auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
            if (unlock && !unlock->IsUnlocked && ItemGroupHas(item.get(), group))
                return shared::inventory::DefIdOf(*item);
        }
        return {};
    }

    std::shared_ptr<eng::CaptureLogSink> log = std::make_shared<eng::CaptureLogSink>();
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    // This pointer and the two below do not own anything: the components belong to their scene
    // objects.
    core::PanelsContainer* canvas = nullptr;
    RewardBlurRawImageView* blur = nullptr;
    eng::ScrollRect* scroll = nullptr;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    std::shared_ptr<RewardService> service;
    // Holds "arsenal" or "select " plus a card key, in the order the signals arrived.
    std::vector<std::string> heard;
};

// The claim button as Buttons() prints it: state 2, icon colour 2, icon 6, then the text. A list
// with just this entry means the other buttons are hidden.
const std::string kClaim = "2/2/6/COMMON/CLAIM!";

// A level's weapon and soft currency: first what was added, claimed alone, then the weapon with the
// way to the arsenal; the last claim leaves the screen.
TEST_F(RewardServiceTest, ALevelRewardShowsTheAddedItemsThenTheNewOnes) {
    const std::string weapon = LockedItemOf("Weapon");
    ASSERT_FALSE(weapon.empty());
    // The three items take three paths: the locked weapon goes to the new items, the currency to
    // the added ones, and the unknown id is logged and dropped.
    Ready(shared::RewardType::LevelUp, {Item(weapon, 1, 1, 1), Item("CURRENCY_SOFT", 500), Item("NOPE", 3)});
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardState>());
    EXPECT_TRUE(log->Contains("<color=red>Item with id: NOPE does not exist in inventory!</color>"));
    EXPECT_TRUE(log->Contains("Try split <b>" + weapon + "</b> is unlocked: False"));
    EXPECT_EQ(CardIds(), std::vector<std::string>{"CURRENCY_SOFT"});
    EXPECT_EQ(CardSize(0), "Medium");
    EXPECT_EQ(Buttons(), std::vector<std::string>{kClaim});
    ASSERT_TRUE(service->CurrentRewardInfoView());
    EXPECT_TRUE(service->CurrentRewardInfoView()->GetComponent<ui::LevelRewardInfoView>());
    // The screen on show has already left the queue; the one entry is the weapon's screen, still
    // waiting.
    EXPECT_EQ(service->Queue().size(), 1u);
    EXPECT_EQ(blur->_RawImage->verticesDirtyCount(), 1);

    Click(0);
    EXPECT_EQ(CardIds(), std::vector<std::string>{weapon});
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"4/2/5/COMMON/NEXT!", "3/3/2/MAINMENU/ARSENALPANEL/HEADER!"}));
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardState>());

    // Both screens have selected their first card by now, so heard already holds select signals.
    heard.clear();
    // The second button does two things: it sends the arsenal signal and, as this is the last
    // screen, closes it.
    Click(1);
    EXPECT_EQ(heard, std::vector<std::string>{"arsenal"});
    EXPECT_TRUE(ui->IsCurrentState<ui::ShopState>());
}

// Consumables only are added items: one screen, the claim alone, the other buttons hidden.
TEST_F(RewardServiceTest, ConsumablesOnlyMakeOneScreen) {
    Ready(shared::RewardType::LevelUp,
          {Item("GRENADE_FRAG", 2), Item("AIDKIT_SMALL", 1), Item("CURRENCY_HARD", 5)});
    // Nothing counts as new here, so no second screen is queued and the first claim goes straight
    // back to the shop.
    EXPECT_EQ(service->Queue().size(), 0u);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"GRENADE_FRAG", "AIDKIT_SMALL", "CURRENCY_HARD"}));
    EXPECT_EQ(Buttons(), std::vector<std::string>{kClaim});
    Click(0);
    EXPECT_TRUE(ui->IsCurrentState<ui::ShopState>());
}

// Several items make small cards, one a medium card; one id twice gets two keys; the first card is
// selected and only its frame shows.
TEST_F(RewardServiceTest, CardsBySizeAndKeys) {
    // Four items make three cards, because the one with an empty id is skipped.
    Ready(shared::RewardType::ShopReward,
          {Item("GRENADE_FRAG", 1), Item(""), Item("GRENADE_FRAG", 2), Item("CURRENCY_SOFT", 250)});
    ASSERT_EQ(service->RewardViews().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(CardSize(i), "Small");
    const auto& cards = service->RewardViews();
    EXPECT_NE(cards[0].first, cards[1].first);
    EXPECT_EQ(cards[0].first, "GRENADE_FRAG/" + std::to_string(cards[0].second->GetInstanceID()));
    // One signal for three cards: showing the reward selects the first card without a click.
    EXPECT_EQ(heard, std::vector<std::string>{"select " + cards[0].first});
    auto frameShown = [&](std::size_t i) {
        // PrevState() serves as the shown flag, so no frames have to pass for a fade before it is
        // read.
        return cards[i].second->GetView<battle::equipment::SelectFrameView>()->PrevState();
    };
    EXPECT_TRUE(frameShown(0));
    EXPECT_FALSE(frameShown(1));
    ASSERT_TRUE(service->CurrentRewardInfoView());
    EXPECT_EQ(dynamic_cast<RewardInfoView*>(service->CurrentRewardInfoView())->_Text->text(), "Shop");

    // A card's click selects it.
    heard.clear();
    cards[2].second->GetComponentInChildren<eng::Button>(true)->onClick.Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"select " + cards[2].first});
    EXPECT_FALSE(frameShown(0));
    EXPECT_TRUE(frameShown(2));

    // A frame after they are built, a row wider than its view shows its start.
    step().Step(1.0f / 30.0f);
    // The step above lets the first reward's own scroll reset run, so it cannot be mistaken for
    // the one tested here. The row is then moved to its end; the new reward leaves it at 1 and the
    // next frame brings it to 0.
    scroll->set_horizontalNormalizedPosition(1.0f);
    Ready(shared::RewardType::ShopReward, {Item("GRENADE_FRAG", 1), Item("CURRENCY_SOFT", 250)});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    step().Step(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    Ready(shared::RewardType::ContractReward, {Item("CURRENCY_SOFT", 250)});
    ASSERT_EQ(service->RewardViews().size(), 1u);
    EXPECT_EQ(CardSize(0), "Medium");
    // The two cards of the previous reward are gone from the row at once, without waiting for a
    // frame.
    EXPECT_EQ(service->RewardViews()[0].second->transform()->parent()->childCount(), 1);
}

// The count shows for currencies and consumables, not for an upgradable item; a level reward item
// shows its level block only from item level 2, with the level reached.
TEST_F(RewardServiceTest, CountAndLevelOfACard) {
    const std::string weapon = LockedItemOf("Weapon");
    // An ad reward is not split as a level reward is, so the locked weapon and the currency share
    // one screen, and the weapon can appear twice with different levels.
    Ready(shared::RewardType::AdReward,
          {Item("CURRENCY_SOFT", 250), Item(weapon, 1, 1, 1), Item(weapon, 1, 3, 5)});
    const auto& cards = service->RewardViews();
    ASSERT_EQ(cards.size(), 3u);
    auto countShown = [&](std::size_t i) {
        return cards[i].second->GetView<ui::ItemCountCanvasView>()->PrevState();
    };
    auto levelShown = [&](std::size_t i) {
        return cards[i].second->GetView<ui::ItemLevelCanvasView>()->PrevState();
    };
    EXPECT_TRUE(countShown(0));
    EXPECT_EQ(cards[0].second->GetView<ui::CountView>()->GetView<ui::ItemCountStandardTextView>()->Text(),
              "x250");
    EXPECT_FALSE(countShown(1));
    EXPECT_FALSE(levelShown(1));
    // Item level 3 passes the limit of 2, where level 1 above did not.
    EXPECT_TRUE(levelShown(2));
    EXPECT_EQ(cards[2].second->GetView<ui::ItemLevelTextView>()->Text(), "5");
}

// A case of five filled cells: the header ends with the count in the palette's orange.
TEST_F(RewardServiceTest, CaseHeaderCountsItsFilledCells) {
    // Six entries, one with an empty id, leave five cells. The soft currency appears twice and
    // counts twice, since equal ids are not merged.
    Ready(shared::RewardType::Case,
          {Item("CURRENCY_SOFT", 1), Item("CURRENCY_HARD", 1), Item(""), Item("GRENADE_FRAG", 1),
           Item("AIDKIT_SMALL", 1), Item("CURRENCY_SOFT", 9)});
    auto* info = dynamic_cast<CaseRewardInfoView*>(service->CurrentRewardInfoView());
    ASSERT_TRUE(info);
    // Taken from the palette and not written out, so the test keeps working when the orange is
    // changed.
    const std::string colour = core::Utils::ColorToHexRGBA(ui::PalleteColor("Menu/color/Orange").ToColor());
    EXPECT_EQ(info->_Text->text(), "Case <color=#" + colour + ">5</color>");
    EXPECT_EQ(service->RewardViews().size(), 5u);
    EXPECT_EQ(Buttons(), std::vector<std::string>{kClaim});
}

// A half of a level reward sent directly has nothing that shows it: the screen keeps what it shows.
TEST_F(RewardServiceTest, AKindNothingSplitsIsNotShown) {
    Ready(shared::RewardType::LevelUp | shared::RewardType::NewItems, {Item("CURRENCY_SOFT", 1)});
    EXPECT_TRUE(ui->IsCurrentState<ui::ShopState>());
    // The message prints the combined flags as a number: LevelUp | NewItems is 6.
    EXPECT_TRUE(log->Contains("Reward of type 6 has nothing to show"));
    Ready(shared::RewardType::PromoItem, {Item("CURRENCY_SOFT", 1)});
    // Arrives while the promo item is on show and changes nothing: the soft currency card stays
    // and no hard currency card appears.
    Ready(shared::RewardType::None, {Item("CURRENCY_HARD", 1)});
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardState>());
    EXPECT_EQ(CardIds(), std::vector<std::string>{"CURRENCY_SOFT"});
    // The signal alone closes the screen, just as pressing the claim button does.
    bus->FireSignal(ui::GetRewardSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::ShopState>());
}

}  // namespace reward_service_tests
}  // namespace fox::menu::testing
