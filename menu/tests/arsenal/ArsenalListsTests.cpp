/*
 * Builds a small arsenal menu by hand and checks how its slot row, scroll lists, equipped-item
 * nodes, stat panel, inventory mirror and listener roster react to signals. The main fixture adds
 * the views to the canvas in SetUp; tests that need the real listeners then call LoadArsenal, fire
 * signals on the bus and step frames, because forwarded signals are handled a frame later. Other
 * tests build a single controller and call it directly, without a frame. A second fixture puts a
 * counting scroll list over the same panel, so that card fills and redraws become numbers. The
 * view pointers held by the fixtures are borrowed from the canvas and are used only between SetUp
 * and TearDown.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/common/signals/SmallViewSignals.h"
#include "engine/app/Screen.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "menu/arsenal/context/ArsenalRoster.h"
#include "menu/arsenal/controllers/CharStatsUIController.h"
#include "menu/arsenal/controllers/EquipmentSelectionListener.h"
#include "menu/arsenal/controllers/ItemPanelControllers.h"
#include "menu/arsenal/controllers/MainMenuCameraPositionController.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/screen/InventoryWrapper.h"
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"
#include "menu/arsenal/widgets/ItemCardsWidgetController.h"
#include "menu/arsenal/widgets/ItemHeaderWidgetController.h"
#include "menu/arsenal/widgets/ItemRpWidgetController.h"
#include "menu/arsenal/widgets/ItemSlotsController.h"
#include "menu/arsenal/widgets/RouletteScrollController.h"
#include "menu/arsenal/widgets/StatsController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/UIText.h"

namespace fox::menu::testing {
namespace {

using shared::protocol::SlotGroupType;
using SlotClick = battle::movement::UpgradesSlotClickSignal;

// What the engine's layout pass would do before the frame ends: the content's active children one
// under the other, 100 high, the first one's top at the screen's top while the content sits at 0; 6
// fit on the 600 high screen.
class ListsTestLayout final : public ::fox::engine::MonoBehaviour {
    FOX_INLINE_CLASS(ListsTestLayout, "Tests.ListsTestLayout", ::fox::engine::MonoBehaviour)
public:
    // Places the cards after the frame's updates, so cards created by a redraw in this frame
    // already have their rows when the frame ends.
    void LateUpdate() override {
        int row = 0;
        auto* parent = transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* child = parent->GetChild(i);
            // A hidden card takes no row: `row` advances only for active children, so the cards
            // below it close the gap.
            if (!child->gameObject()->activeSelf()) continue;
            // The y is a card's centre. Row 5 lies at 49.5 and reaches from -0.5 to 99.5, so it is
            // in view; row 6 lies at -50.5 and its top edge is at -0.5, just below the screen. The
            // half unit keeps edges from falling exactly on the screen's border, where the
            // visibility check would depend on how it treats equality.
            child->set_localPosition({500, 549.5f - 100.0f * static_cast<float>(row++), 0});
        }
    }
};

// The arsenal over the sample rules with the item panel's slot row and scroll view, and the arsenal
// panel's equipped-item nodes, added to the test canvas before the arsenal loads.
class ArsenalListsTest : public ArsenalContextTest {
protected:
    // The base fixture comes first because the panels are looked up in its `ui`. Everything here
    // must be in place before a test calls LoadArsenal, so that the controllers find the slots,
    // the scroll view and the nodes when they are created.
    void SetUp() override {
        ArsenalContextTest::SetUp();
        item = ui->GetPanel<ui::ItemPanel>();
        arsenal = ui->GetPanel<ui::ArsenalPanel>();
        BuildSlotRow();
        BuildScroll();
        // The order matters: `nodes[0]` is the Primary node and `nodes[1]` the Weapon node, and an
        // item goes to the first node whose kind its group contains.
        for (const char* kind : {"Primary", "Weapon"}) {
            auto* node = ArsenalTestView<ui::ItemWidgetView>(*arsenal, kind);
            node->gameObject()->AddComponent<ui::NodeSetupView>()->ItemType = kind;
            nodes.push_back(node);
        }
        // The card prefab the scroll lists instantiate. Its height of 100 matches the row step in
        // ListsTestLayout; if one changes, the other and the expected scroll offsets must follow.
        engine().resources().RegisterPrefab(
            "Prefabs/UI/Menu/ItemWidgetMedium", [](::fox::engine::GameObject& root) {
                root.AddComponent<::fox::engine::RectTransform>()->set_sizeDelta({200, 100});
                auto* card = root.AddComponent<ui::ItemWidgetView>();
                card->Wrapper = ::fox::engine::Ref<::fox::engine::GameObject>(
                    ::fox::engine::GameObject::Create("Wrapper", root.transform()));
                // The wrapper starts hidden, so a new card shows no content before it is filled.
                card->Wrapper->SetActive(false);
            });
        ::fox::engine::Screen::SetResolution(1000, 600);
    }
    // The resolution is static state of the engine, so it is put back here; otherwise the 1000 x
    // 600 screen would carry over into tests of other fixtures.
    void TearDown() override {
        ::fox::engine::Screen::SetResolution(1920, 1080);
        ArsenalContextTest::TearDown();
    }

    // Gives the item panel one slot widget for each of five group types, each with the child views
    // its controller reads and writes. It must run after `item` is set.
    void BuildSlotRow() {
        slots = ArsenalTestView<ui::SlotsView>(*item, "Slots");
        slots->CanvasGroup = ::fox::engine::Ref<::fox::engine::CanvasGroup>(
            slots->gameObject()->AddComponent<::fox::engine::CanvasGroup>());
        slots->LayoutElement = ::fox::engine::Ref<::fox::engine::LayoutElement>(
            slots->gameObject()->AddComponent<::fox::engine::LayoutElement>());
        for (SlotGroupType type : {SlotGroupType::Skin, SlotGroupType::Scope, SlotGroupType::Bullet,
                                   SlotGroupType::Magazine, SlotGroupType::Barrel}) {
            // The type's name serves as the object's name, while `_SlotGroupType` on the setup
            // view below carries the type itself.
            auto* slot = ArsenalTestView<ui::ItemSlotWidget>(*slots, SlotGroupTypeName(type));
            auto* object = slot->gameObject();
            slot->CanvasGroup = ::fox::engine::Ref<::fox::engine::CanvasGroup>(
                object->AddComponent<::fox::engine::CanvasGroup>());
            auto* setup = ArsenalTestView<ui::SlotGroupTypeSetupView>(*slot, "Setup");
            setup->_SlotGroupType = type;
            slot->SlotGroupTypeSetupView = ::fox::engine::Ref<ui::SlotGroupTypeSetupView>(setup);
            auto* levelObject = ::fox::engine::GameObject::Create("Level", object->transform());
            levelObject->AddComponent<::fox::engine::CanvasGroup>();
            slot->ItemLevelCanvasView = ::fox::engine::Ref<ui::ItemLevelCanvasView>(
                levelObject->AddComponent<ui::ItemLevelCanvasView>());
            slot->ItemLevelTextView = ::fox::engine::Ref<ui::ItemLevelTextView>(
                ArsenalTestText<ui::ItemLevelTextView>(*slot, "LevelText"));
            auto* states = ArsenalTestView<core::StatesContainer>(*slot, "States");
            // Each look is active in exactly one state, the one it is named after, so switching
            // the container's state swaps one look for the other.
            for (const char* name : {ui::AddSlotView::SlotIsAvailable, ui::AddSlotView::SlotIsUnavailable}) {
                auto* look = ::fox::engine::GameObject::Create(name, states->transform());
                look->AddComponent<::fox::engine::CanvasGroup>();
                look->AddComponent<core::StateView>()->ActiveInStates = {name};
            }
            // Comes after both looks have been added, so the container is validated with its full
            // set of children.
            states->Validate();
            slot->StatesContainer = ::fox::engine::Ref<core::StatesContainer>(states);
            slot->CheckView =
                ::fox::engine::Ref<ui::CheckView>(ArsenalTestView<ui::CheckView>(*slot, "Check"));
            // Iterates over the addresses of the two Ref members, so the assignment through
            // `frame` writes into the slot itself and not into a copy.
            for (auto* frame : {&slot->DeleteFrame, &slot->SelectFrame}) {
                auto* frameObject = ::fox::engine::GameObject::Create("Frame", object->transform());
                frameObject->AddComponent<::fox::engine::CanvasGroup>();
                *frame = ::fox::engine::Ref<core::CanvasGroupView>(
                    frameObject->AddComponent<core::CanvasGroupView>());
            }
            ::fox::engine::GameObject::Create("Button", object->transform())
                ->AddComponent<::fox::engine::Button>();
            slot->Badge = ::fox::engine::Ref<ui::DefaultBadgeNotificationWidget>(
                ArsenalTestView<ui::DefaultBadgeNotificationWidget>(*slot, "Badge"));
            // Must stay last: by now the references and the Button child exist, and Tap later
            // reaches that button through the slot's ButtonStatesController.
            slot->Awake();
            slotOf[type] = slot;
        }
    }
    // Builds the scroll view from the outside in: the view, its ScrollRect, then the content that
    // carries the cards.
    void BuildScroll() {
        auto* scrollView = ArsenalTestView<ui::StandartScrollRect>(*item, "Scroll");
        scrollView->gameObject()->AddComponent<::fox::engine::RectTransform>();
        scroll = scrollView->gameObject()->AddComponent<::fox::engine::ScrollRect>();
        auto* contentObject = ::fox::engine::GameObject::Create("Content", scrollView->transform());
        content = contentObject->AddComponent<::fox::engine::RectTransform>();
        // 2000 high is room for the 20 cards of the counting list at 100 each.
        content->set_sizeDelta({200, 2000});
        contentObject->AddComponent<::fox::engine::VerticalLayoutGroup>();
        // This component gives the cards their positions in these tests; the layout group beside
        // it is there for code that expects one on the content.
        contentObject->AddComponent<ListsTestLayout>();
        layout = contentObject->AddComponent<ui::LayoutUIView>();
        // The view is registered with the panel by hand, which lets a controller that holds only
        // the panel find the content's layout view.
        item->AddView(layout);
        scroll->set_content(content);
        // Runs once the ScrollRect and its content are connected, so that the view validates a
        // complete setup.
        scrollView->OnValidate();
        scrollRect = scrollView;
    }
    // The content scrolled by `rows` cards (the anchored position's y as the list's offset).
    void ScrollBy(int rows) {
        // Positive rows move the content up and bring later cards in from below. ScrollBy(2) adds
        // 200: row 6 goes from -50.5 to 149.5 and row 7 from -150.5 to 49.5, while row 8 ends at
        // -50.5 and stays out of view.
        auto position = content->transform()->localPosition();
        position.y += 100.0f * static_cast<float>(rows);
        content->transform()->set_localPosition(position);
    }
    // Fetches a listener by its roster position, counted from 1 as in RosterNames. A position
    // outside the list throws from at(), 0 included, since the unsigned subtraction wraps round. A
    // listener of another type gives null, which is why callers assert the result before using it.
    template <class T>
    T* Listener(std::size_t position) {
        return dynamic_cast<T*>(service->Listeners().at(position - 1).get());
    }
    // Raises the click event directly and does not look at interactable(), so a tap is delivered
    // even to a slot whose button is disabled. Tests that expect silence therefore check the click
    // handling too, and not just the button's state.
    void Tap(ui::ItemSlotWidget* slot) {
        auto* button = slot->ButtonStatesController()->Button();
        button->onClick.Invoke();
    }
    // RIFLE_AR at level 1 in the selected set, previewed on the weapon screen.
    std::shared_ptr<shared::protocol::Item> PreviewRifle(bool unlocked) {
        // Callers load the arsenal first, so that the listeners are there for the two signals
        // below. The level and the unlock flag are written into the item's own records, which the
        // controllers read when they draw.
        auto rifle = Item("RIFLE_AR");
        rifle->GetData<shared::protocol::LevelData>()->Level = 1;
        auto unlock = rifle->GetData<shared::protocol::UnlockData>();
        unlock->IsUnlocked = unlocked;
        auto set = ArsenalProcessor::SelectedSetOf(*data);
        equip = set->GetEquippedItem(rifle->GetData<shared::protocol::IdIntData>().get());
        // The slot row needs an equipment entry for the rifle, so one with no upgrades is added
        // when the selected set has none. It gets its own id record with the same number, and
        // stays reachable through `equip`, so a test can fill its slots afterwards.
        if (!equip) {
            equip = std::make_shared<shared::protocol::ItemEquip>(
                std::make_shared<shared::protocol::IdIntData>(
                    rifle->GetData<shared::protocol::IdIntData>()->Id),
                shared::protocol::ItemEquip::SlotMap{}, false);
            set->ItemEquips->push_back(equip);
        }
        // The arsenal is opened and given its frame before the weapon is clicked, so the click is
        // handled on top of the opened screen.
        bus->FireSignal(ui::ToArsenalSignal{});
        Frame();
        bus->FireSignal(ui::WeaponClickSignal{rifle});
        // Two frames: the first delivers the forwarded click, the second lets work that its
        // handling puts off run as well.
        Frame();
        Frame();
        return rifle;
    }

    ui::ItemPanel* item = nullptr;
    ui::ArsenalPanel* arsenal = nullptr;
    ui::SlotsView* slots = nullptr;
    // Filled by BuildSlotRow for its five types. Indexing it with another type would insert and
    // return a null slot.
    std::map<SlotGroupType, ui::ItemSlotWidget*> slotOf;
    // In the order SetUp adds them: Primary, then Weapon.
    std::vector<ui::ItemWidgetView*> nodes;
    ui::StandartScrollRect* scrollRect = nullptr;
    ::fox::engine::ScrollRect* scroll = nullptr;
    ::fox::engine::RectTransform* content = nullptr;
    ui::LayoutUIView* layout = nullptr;
    // The rifle's entry in the selected set, null until PreviewRifle has run. Writes to its
    // EquippedSlots are what the slot controller sees at its next update.
    std::shared_ptr<shared::protocol::ItemEquip> equip;
};

// --- The slot row

TEST_F(ArsenalListsTest, TheRiflesSlotRowDrawsEachSlotsStateAtItsLevel) {
    LoadArsenal();
    SignalTrace fired(*bus);
    // ItemIsLockedNotificationSignal is watched although the rifle is unlocked, so that firing it
    // by mistake would break the exact list compared below.
    fired.Watch<ui::LockedByItemLevelSignal, ui::ItemIsLockedNotificationSignal, SlotClick>();
    PreviewRifle(true);
    // An assertion, because the slot checks below mean nothing if the click did not lead to the
    // weapon screen.
    ASSERT_TRUE(ui->IsCurrentState<ui::WeaponSelectionUIState>());
    EXPECT_EQ(slots->CanvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(slots->LayoutElement->ignoreLayout());

    auto* scope = slotOf[SlotGroupType::Scope];
    EXPECT_EQ(scope->GetBadge()->Path(), "Arsenal/Primary/RIFLE_AR/Scope");
    EXPECT_EQ(scope->CanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(scope->StatesContainer->CurrentState(), ui::AddSlotView::SlotIsAvailable);
    EXPECT_TRUE(scope->ButtonStatesController()->Button()->interactable());

    // Offered from level 3 only.
    auto* magazine = slotOf[SlotGroupType::Magazine];
    // The rifle is at level 1 and the slot needs level 3, so the slot shows the required level and
    // is dimmed. It still answers a tap, unlike the unavailable slots below, but with the level
    // notice in place of a slot click.
    EXPECT_TRUE(magazine->ItemLevelCanvasView->PrevState());
    EXPECT_EQ(magazine->ItemLevelTextView->Text(), "3");
    EXPECT_EQ(magazine->CanvasGroup->alpha(), ui::ItemSlotWidget::kUnavailableAlpha);
    Tap(magazine);
    ASSERT_EQ(fired.Names, std::vector<std::string>{"LockedByItemLevelSignal"});

    // The skin slot, and a slot the rifle never offers.
    for (SlotGroupType type : {SlotGroupType::Skin, SlotGroupType::Bullet}) {
        // The two slots are unavailable for different reasons, yet must look and behave the same:
        // dimmed, in the unavailable state and with a disabled button.
        auto* slot = slotOf[type];
        EXPECT_EQ(slot->CanvasGroup->alpha(), ui::ItemSlotWidget::kUnavailableAlpha)
            << SlotGroupTypeName(type);
        EXPECT_EQ(slot->StatesContainer->CurrentState(), ui::AddSlotView::SlotIsUnavailable);
        EXPECT_FALSE(slot->ButtonStatesController()->Button()->interactable());
        Tap(slot);
    }
    // The trace keeps growing through the test, so the one entry is still the magazine's and the
    // two taps above added nothing.
    EXPECT_EQ(fired.Names.size(), 1u) << "an inactive slot and the skin slot answer no tap";

    Tap(scope);
    // The last entry is read because the magazine's signal still stands before it.
    EXPECT_EQ(fired.Names.back(), "UpgradesSlotClickSignal");
}

TEST_F(ArsenalListsTest, ALockedWeaponsSlotTapSaysTheWeaponIsLocked) {
    LoadArsenal();
    PreviewRifle(false);
    // The trace starts after the preview, so it holds only what the tap causes. The scope slot is
    // open at level 1 and answers with a slot click when the rifle is unlocked, which leaves the
    // lock as the only cause of the different answer.
    SignalTrace fired(*bus);
    fired.Watch<ui::ItemIsLockedNotificationSignal, SlotClick>();
    Tap(slotOf[SlotGroupType::Scope]);
    EXPECT_EQ(fired.Names, std::vector<std::string>{"ItemIsLockedNotificationSignal"});
}

TEST_F(ArsenalListsTest, TheUpgradeListSelectsTheScopeAndTheLeavingUpgradeShowsItsDeleteFrame) {
    LoadArsenal();
    auto rifle = PreviewRifle(true);
    auto* row = Listener<ItemSlotsController>(4);
    ASSERT_TRUE(row);
    // Clearing the slot type makes the controller choose one by itself; a type left from before
    // would hide whether it does.
    data->SelectedSlotData->SlotGroupType.reset();
    ui->SetStateGeneric<ui::UpgradeSelectionUIState>();
    // The update is called directly, so the outcome does not depend on a frame or on the order of
    // the other listeners.
    row->Update();
    ASSERT_TRUE(data->SelectedSlotData->SlotGroupType);
    // The scope is chosen even though the skin slot comes before it in the row; the skin slot is
    // unavailable for this rifle.
    EXPECT_EQ(*data->SelectedSlotData->SlotGroupType, SlotGroupType::Scope);
    EXPECT_TRUE(slotOf[SlotGroupType::Scope]->SelectFrame->PrevState());

    // The selected upgrade sits in the scope slot while the barrel is selected.
    auto upgrade = Item("SCOPE_RED_DOT");
    (*equip->EquippedSlots)[static_cast<std::int32_t>(SlotGroupType::Scope)] =
        std::make_shared<shared::protocol::IdIntData>(upgrade->GetData<shared::protocol::IdIntData>()->Id);
    // An id the inventory lacks counts as no upgrade.
    (*equip->EquippedSlots)[static_cast<std::int32_t>(SlotGroupType::Barrel)] =
        std::make_shared<shared::protocol::IdIntData>(987654);
    // Putting this upgrade into the barrel would take it out of the scope slot, so it is the scope
    // that shows the delete frame, although the barrel is the selected slot.
    data->SelectedUpgradeData->Item = upgrade;
    data->SelectedSlotData->SlotGroupType = SlotGroupType::Barrel;
    row->Update();
    EXPECT_TRUE(slotOf[SlotGroupType::Scope]->DeleteFrame->PrevState());
    EXPECT_TRUE(slotOf[SlotGroupType::Scope]->CheckView->gameObject()->activeSelf());
    EXPECT_FALSE(slotOf[SlotGroupType::Barrel]->CheckView->gameObject()->activeSelf());
    EXPECT_FALSE(slotOf[SlotGroupType::Barrel]->DeleteFrame->PrevState());
    (void)rifle;
}

// --- The scroll lists

// A list of 20 cards named CARD_0.. (CARD_10 is the previewed rifle's name), counting its fills.
class CountedScrollList final : public RouletteScrollController {
public:
    // Stands in for the processor that draws a card: it touches no view and only counts, so a test
    // can tell a repeated fill from a single one.
    class Filler final : public ItemWidgetProcessor<DefGroupPtr> {
    public:
        Filler(CountedScrollList& list, std::shared_ptr<matchnet::ClientContextDataGroup> data,
               std::shared_ptr<core::SignalBus> bus, ui::ItemWidgetView* view)
            : ItemWidgetProcessor(std::move(data), std::move(bus), nullptr, view), _List(list) {}
        // A missing name starts at 0, so the first fill makes it 1. Names that were never filled
        // have no entry, which the tests use when they check count() for 0.
        void Process(const DefGroupPtr& defGroup) override { ++_List.Fills[NameOf(defGroup)]; }

    private:
        // Borrowed: the filler writes into the list that created it and must not be used after
        // that list is gone.
        CountedScrollList& _List;
    };

    CountedScrollList(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> bus,
                      std::shared_ptr<core::IResourceLoaderService> loader, std::shared_ptr<UiService> ui,
                      core::ViewsContainer* panel, std::shared_ptr<shared::protocol::Item> previewed)
        : RouletteScrollController("CountedScrollList",
                                   ScrollListInputs{std::move(context), std::move(bus), std::move(loader),
                                                    std::move(ui), panel, nullptr}),
          _Previewed(std::move(previewed)) {
        // Index 10 takes the rifle's name, so the names run from CARD_0 to CARD_9 and CARD_11 to
        // CARD_19, and there is no card called CARD_10.
        for (int i = 0; i < 20; ++i)
            Names.push_back(i == 10 ? std::string("RIFLE_AR") : "CARD_" + std::to_string(i));
        // Makes a weapon click a reason to redraw; the tests pass that signal to OnSignal when
        // they want one.
        SubscribeUpdates<ui::WeaponClickSignal>();
    }

    // Tests edit this directly. GetItems reads it afresh on each call, so a change shows at the
    // next redraw and not before.
    std::vector<std::string> Names;
    // Counts per card name over the list's whole life; nothing resets it, so tests compare with a
    // value taken earlier.
    std::map<std::string, int> Fills;
    // Counts calls of GetItems, which stands for redraws as long as a redraw asks for the items
    // once.
    int Redraws = 0;
    // Called by the fixture once the list is fully constructed, so scroll events cannot reach it
    // earlier.
    void Listen() { AddScrollListener(); }
    using RouletteScrollController::NameOf;

protected:
    std::string GetItemGroup() const override { return "Cards"; }
    // Returns new group objects each time, so a card can be recognised across redraws only by its
    // name, not by its group pointer. Only the name is set; the groups carry no other definitions.
    std::vector<DefGroupPtr> GetItems() override {
        ++Redraws;
        std::vector<DefGroupPtr> items;
        for (const auto& name : Names) {
            auto group = std::make_shared<ItemDefGroup>();
            group->NameDef = std::make_shared<shared::ItemNameDef>();
            group->NameDef->Name = name;
            items.push_back(group);
        }
        return items;
    }
    // Fixed at construction: this list does not follow the previewed item in the shared data, so
    // its scroll target is always the rifle.
    ItemPtr PreviewedItem() const override { return _Previewed; }
    // Hands out a counting filler bound to this list; the resource loader is not needed, as
    // nothing is drawn.
    std::shared_ptr<ItemWidgetProcessor<DefGroupPtr>> GetProcessor(
        std::shared_ptr<matchnet::ClientContextDataGroup> d, std::shared_ptr<core::SignalBus> b,
        std::shared_ptr<core::IResourceLoaderService>, ui::ItemWidgetView* view) override {
        return std::make_shared<Filler>(*this, std::move(d), std::move(b), view);
    }

private:
    ItemPtr _Previewed;
};

// Runs the counting list over the fixture's panel without loading the arsenal, so the real scroll
// controllers neither add cards to the content nor move it.
class ScrollListTest : public ArsenalListsTest {
protected:
    void SetUp() override {
        ArsenalListsTest::SetUp();
        // Built after the base SetUp, because the list takes the item panel with its scroll view
        // and content already in place.
        list = std::make_unique<CountedScrollList>(
            context, bus, container().Resolve<core::IResourceLoaderService>(), ui, item, Item("RIFLE_AR"));
        list->Listen();
    }
    void TearDown() override {
        // The list goes before the base fixture tears down, since it refers to the panel and to
        // cards on the canvas.
        list.reset();
        ArsenalListsTest::TearDown();
    }
    // A redraw asked for, run by the buffer on the next frame; the layout places the new cards before
    // the frame's end fills those in view.
    void Redraw() {
        list->OnSignal(ui::WeaponClickSignal{});
        Frame();
    }
    // The one-second scroll tween, frame by frame.
    void Second() {
        // The 31 frames must add up to at least the tween's full second, so a frame may not be
        // shorter than about 1/31 s. With shorter frames the position would be read in mid-scroll.
        for (int i = 0; i < 31; ++i) Frame();
    }
    // Sums the counts and not the names, so a card filled twice adds 2 and an unwanted refill
    // shows up.
    int FilledCount() const {
        int n = 0;
        for (const auto& [name, count] : list->Fills) n += count;
        return n;
    }
    std::unique_ptr<CountedScrollList> list;
};

TEST_F(ScrollListTest, OnlyTheCardsInViewAreFilledAndEachNewlyVisibleCardOnce) {
    list->OnSignal(ui::WeaponClickSignal{});
    list->OnSignal(ui::WeaponClickSignal{});
    Frame();
    EXPECT_EQ(list->Redraws, 1) << "two requests of one frame redraw once";
    // A redraw creates a card for each item at once; only the filling waits until a card is in
    // view.
    ASSERT_EQ(list->ItemsInScroll().size(), 20u);
    EXPECT_EQ(list->ActiveItems().size(), 20u);
    std::vector<std::string> filled;
    for (const auto& [name, count] : list->Fills) {
        EXPECT_EQ(count, 1) << name;
        filled.push_back(name);
    }
    // The first 6 cards were in view before the list scrolled to the previewed card.
    EXPECT_EQ(list->Fills.count("CARD_0"), 1u);
    EXPECT_EQ(list->Fills.count("CARD_5"), 1u);
    // With the content at 0, row 5 is the last one that reaches into the 600 high screen and row 6
    // begins just below it.
    EXPECT_EQ(list->Fills.count("CARD_6"), 0u);

    // Scrolling down two cards fills two, scrolling back fills none.
    const int before = FilledCount();
    // Undoes whatever distance the scroll to the previewed card has covered, so the row arithmetic
    // starts from 0 again.
    content->transform()->set_localPosition({0, 0, 0});
    // Runs the visibility check by hand. At position 0 only CARD_0 to CARD_5 are in view and they
    // are already filled, so this call adds nothing to `before`.
    list->kek();
    ScrollBy(2);
    list->kek();
    // A second check at the same position must add nothing: of the two calls, the first fills
    // CARD_6 and CARD_7 and this one finds them done.
    list->kek();
    EXPECT_EQ(FilledCount(), before + 2);
    EXPECT_EQ(list->Fills["CARD_7"], 1);
    // The first six cards come back into view, but a card stays filled once it has been, so
    // scrolling alone never draws it again.
    ScrollBy(-2);
    list->kek();
    EXPECT_EQ(FilledCount(), before + 2);
}

TEST_F(ScrollListTest, TheListScrollsToThePreviewedCardUnlessAnUpgradeCardWasClicked) {
    Redraw();
    // (10 - 1.5) x 100 over one second.
    Second();
    // The rifle's card begins 1000 down the list, so an offset of 850 leaves it 150 below the top
    // edge, with one and a half cards visible above it.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 850.0f);
    // The flag is down once the list has scrolled; the slot click further down raises it again,
    // and with it the next redraw scrolls.
    EXPECT_FALSE(list->IsNeedToShow());

    // 120 is neither the top nor the previewed card's offset, so a scroll to either would be
    // noticed.
    content->set_anchoredPosition({0, 120});
    list->OnSignal(ui::UpgradeClickSignal{});
    Redraw();
    Second();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120.0f) << "an upgrade card's click keeps the position";

    list->OnSignal(std::make_shared<SlotClick>());
    EXPECT_TRUE(list->IsNeedToShow());
    // A previewed card that is not listed scrolls to the first card, clamped at the top.
    list->Names.erase(list->Names.begin() + 10);
    // Without the rifle the target falls back to index 0: (0 - 1.5) x 100 gives -150, which is
    // clamped to 0. The starting point of 120 shows that the list did move.
    Redraw();
    Second();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollListTest, ACardThatLeavesTheListIsHiddenAndComesBackAsTheSameCard) {
    Redraw();
    // Kept as a bare pointer to compare identity later. Reading through it after the removal works
    // because the card is only hidden, not destroyed.
    const ui::ItemWidgetView* card = list->ItemsInScroll().at("CARD_3").View.get();
    list->Names.erase(list->Names.begin() + 3);
    Redraw();
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // The hidden card still counts here: the map holds the cards created so far, not those
    // currently listed.
    EXPECT_EQ(list->ItemsInScroll().size(), 20u);
    list->Names.insert(list->Names.begin() + 3, "CARD_3");
    Redraw();
    // The same view is found again by its name, although GetItems has made a new group for it.
    EXPECT_EQ(list->ItemsInScroll().at("CARD_3").View.get(), card);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // A change of a shown card's item refills it at the next redraw; a name without a card does nothing.
    const int fills = list->Fills["CARD_3"];
    // `fills` was read after the card had come back, so fills caused by hiding and showing it are
    // not mistaken for the one this change brings.
    Grant("CARD_3", 1);
    Redraw();
    EXPECT_EQ(list->Fills["CARD_3"], fills + 1);
    // There is nothing to compare here; the call passes by neither throwing nor crashing.
    list->FillIfVisible("NO_SUCH_CARD");
}

TEST_F(ArsenalListsTest, TheUpgradeListHoldsTheSelectedSlotsCompatibleUpgradesOnly) {
    LoadArsenal();
    PreviewRifle(true);
    // Position 27 in the roster. The cast gives null if another type of listener stands there, so
    // the next line guards the calls below.
    auto* upgrades = Listener<UpgradeItemScrollController>(27);
    ASSERT_TRUE(upgrades);
    data->SelectedSlotData->SlotGroupType.reset();
    EXPECT_TRUE(upgrades->GetItems().empty()) << "no slot, no upgrade cards";
    data->SelectedSlotData->SlotGroupType = SlotGroupType::Scope;
    std::vector<std::string> names;
    for (const auto& group : upgrades->GetItems())
        names.push_back(group->NameDef->Name.ValueOr(std::string()));
    // Comparing whole vectors also checks the order and that no upgrade for another slot slips in.
    EXPECT_EQ(names, (std::vector<std::string>{"SCOPE_IRON", "SCOPE_RED_DOT", "SCOPE_X4"}));

    data->PreviewedItemData->Item = Item("GRENADE_FRAG");
    // Catches the exception by hand because its message is checked as well as its type. The scope
    // slot is still selected, so the call gets past the empty result for a missing slot and
    // reaches the compatibility lookup.
    try {
        upgrades->GetItems();
        ADD_FAILURE() << "a weapon without compatibility list";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cant get compatible groups for GRENADE_FRAG_1");
    }
}

// --- The equipped items and the small panel controllers

TEST_F(ArsenalListsTest, EquippedItemsGoToTheFirstNodeWhoseKindTheirGroupHolds) {
    LoadArsenal();
    auto* panel = Listener<EquippedItemsPanelController>(3);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->WeaponNodes().size(), 2u);
    // The controller renames the node's object, using the kind that the node's setup view carries.
    EXPECT_EQ(nodes[0]->gameObject()->name(), "Arsenal weapon node for Primary");
    bus->FireSignal(ui::ToArsenalSignal{});
    Frame();
    // Guards the loop below, which would pass without checking anything if no item were equipped.
    ASSERT_FALSE(panel->EquippedItems().empty());
    for (const auto& equipped : panel->EquippedItems()) {
        const std::string id = shared::inventory::DefIdOf(*equipped);
        const auto group = shared::inventory::GroupDefOf(*equipped)->Group.ValueOr(std::string());
        const auto found = panel->NodeControllers().find(id);
        // Both nodes accept weapons only, so an equipped item whose group lacks "Weapon" must have
        // no node controller at all.
        if (group.find("Weapon") == std::string::npos) {
            EXPECT_EQ(found, panel->NodeControllers().end()) << id << " has no node of its kind";
            continue;
        }
        ASSERT_NE(found, panel->NodeControllers().end()) << id;
        // A group such as Weapon/Ranged/Primary/Sniper contains both kinds and goes to `nodes[0]`,
        // the earlier one. A weapon group without "Primary" is left for `nodes[1]`.
        EXPECT_EQ(found->second->View.get(), group.find("Primary") != std::string::npos ? nodes[0] : nodes[1])
            << id;
    }
    // Selected again: the same node controllers, redrawn only when dirty.
    const auto before = panel->NodeControllers();
    bus->FireSignal(battle::equipment::SelectEquipmentClickSignal{0});
    Frame();
    // `before` is a copy of the map taken ahead of the signal. A controller that was replaced
    // differs from its old entry, and an id that is new makes at() throw, so both cases fail the
    // test.
    for (const auto& [id, node] : panel->NodeControllers()) EXPECT_EQ(node, before.at(id)) << id;
}

TEST_F(ArsenalListsTest, TheItemPanelControllerShowsFourStatsOrNothingWithoutAWeapon) {
    // Adds the stat views before the controller is built. Only the count is decided here; the
    // names and values come from the controller.
    for (int i = 0; i < 4; ++i) {
        auto* stat = ArsenalTestView<StatView>(*item, "Stat" + std::to_string(i));
        stat->StatName = ::fox::engine::Ref<::fox::engine::Text>(
            ::fox::engine::GameObject::Create("Name", stat->transform())
                ->AddComponent<::fox::engine::Text>());
        stat->StatValueUIView = ::fox::engine::Ref<::fox::engine::Text>(
            ::fox::engine::GameObject::Create("Value", stat->transform())
                ->AddComponent<::fox::engine::Text>());
    }
    // Gives any of the three header views a text component and returns it for reading. `template`
    // is required before AddComponent because the type of `view` depends on the lambda's
    // parameter.
    const auto textOf = [&](auto* view) {
        view->_Text = ::fox::engine::Ref<ui::UIText>(view->gameObject()->template AddComponent<ui::UIText>());
        return view->_Text.get();
    };
    auto* name = textOf(ArsenalTestView<ui::HeaderTexView>(*item, "HeaderText"));
    auto* group = textOf(ArsenalTestView<ui::HeaderSubTextView>(*item, "HeaderSub"));
    auto* level = textOf(ArsenalTestView<ui::ItemLevelView>(*item, "ItemLevel"));
    ItemPanelController panel(context, bus, item);
    // Reads each stat as "name=value" in the panel's view order, so one comparison covers names,
    // values and their order; an empty value leaves the equals sign at the end.
    const auto values = [&] {
        std::vector<std::string> out;
        for (auto* stat : item->GetViews<StatView>())
            out.push_back(stat->StatName->text() + "=" + stat->StatValueUIView->text());
        return out;
    };
    // With no previewed item the four stat names stay and only their values go blank, while the
    // header texts fall back to N/A and the level becomes empty.
    data->PreviewedItemData->Item = nullptr;
    // The handler is called directly, so the views can be read at once without stepping a frame.
    panel.OnSignal(ui::WeaponClickSignal{});
    EXPECT_EQ(name->text(), "N/A");
    EXPECT_EQ(group->text(), "N/A");
    EXPECT_EQ(level->text(), "");
    EXPECT_EQ(values(), (std::vector<std::string>{"Damage=", "Max Ammo=", "Fire Rate=", "Sensitivity="}));

    // A real item that is not a weapon gives the same blank values as no item, so the stats depend
    // on the kind of item and not merely on its presence.
    data->PreviewedItemData->Item = Item("GRENADE_FRAG");
    panel.OnSignal(ui::WeaponClickSignal{});
    EXPECT_EQ(values(), (std::vector<std::string>{"Damage=", "Max Ammo=", "Fire Rate=", "Sensitivity="}));

    // Covers the number formats: 1.33 uses both decimals, 0.4 drops the second one, and 80 and 5
    // drop the decimal point as well.
    data->PreviewedItemData->Item = Item("SNIPER_LONGBOW");
    panel.OnSignal(ui::WeaponClickSignal{});
    EXPECT_EQ(group->text(), "Weapon/Ranged/Primary/Sniper");
    // The sample's long bow: at most two decimals, no trailing zeros.
    EXPECT_EQ(values(),
              (std::vector<std::string>{"Damage=80", "Max Ammo=5", "Fire Rate=1.33", "Sensitivity=0.4"}));
}

TEST_F(ArsenalListsTest, TheArsenalButtonOpensTheArsenal) {
    auto* buttonPanel = ArsenalTestPanel<ArsenalButtonPanel>(*canvas);
    auto* view = ArsenalTestView<ArsenalButtonView>(*buttonPanel, "ArsenalButton");
    auto* button = view->gameObject()->AddComponent<::fox::engine::Button>();
    // Called after the Button has been added to the same object, and before the controller is
    // built on the panel.
    view->Awake();
    ArsenalButtonController controller(context, bus, buttonPanel);
    SignalTrace fired(*bus);
    fired.Watch<ui::ToArsenalSignal>();
    button->onClick.Invoke();
    EXPECT_EQ(fired.Names, std::vector<std::string>{"ToArsenalSignal"});
}

// --- The inspector's mirror

TEST_F(ArsenalListsTest, TheInventoryMirrorWrapsOnlyTheMappedRecords) {
    using namespace shared::protocol;
    // The empty case: the root object and its label exist even when there is no item to hang under
    // it.
    auto inventory = std::make_shared<Inventory>(Inventory::ItemList{});
    InventoryWrapper empty("empty", inventory);
    EXPECT_EQ(empty.WrappedInventory()->name(), "[DEBUG] Inventory empty");
    EXPECT_EQ(empty.WrappedInventory()->transform()->childCount(), 0);

    // Hides the fixture's panel pointer `item` for the rest of this test. Of the four records, the
    // first three have a wrapper type and the currency record has none.
    auto item = std::make_shared<shared::protocol::Item>(CompositeData::DataList{
        std::make_shared<IdIntData>(7), std::make_shared<DefIdData>(std::string("RIFLE_AR")),
        std::make_shared<LevelData>(2), std::make_shared<CurrencyData>()});
    auto full = std::make_shared<Inventory>(Inventory::ItemList{item});
    InventoryWrapper mirror("local client", full);
    ASSERT_EQ(mirror.WrappedInventory()->transform()->childCount(), 1);
    auto* child = mirror.WrappedInventory()->transform()->GetChild(0)->gameObject();
    // The name shows the definition id and not the numeric id 7, though the key reads "Id".
    EXPECT_EQ(child->name(), "Item {\"Id\":\"RIFLE_AR\"}");
    EXPECT_TRUE(child->GetComponent<battle::IdDataWrapper>());
    EXPECT_TRUE(child->GetComponent<DefIdDataWrapper>());
    // Compares pointers, so the wrapper must refer to the item's own record and not to a copy that
    // would go stale.
    EXPECT_EQ(child->GetComponent<LevelDataWrapper>()->Data(), item->GetData<LevelData>());
    int wrappers = 0;
    // The object also carries components that are no wrappers, its transform for one, so each is
    // tested for the wrapper interface before it counts.
    for (auto* component : child->GetComponents<::fox::engine::Component>())
        wrappers += dynamic_cast<battle::IDataWrapper*>(component) ? 1 : 0;
    EXPECT_EQ(wrappers, 3) << "no wrapper for the currency record";
    // A wrapper takes only its own record type: an amount offered to the level wrapper is refused
    // with false.
    EXPECT_FALSE(child->GetComponent<LevelDataWrapper>()->SetData(std::make_shared<AmountData>()));

    InventoryWrapperController controller(context, bus);
    // The controller mirrors the inventory of the shared data under the label "local client" and
    // has one child object per item.
    EXPECT_EQ(controller.Wrapper().WrappedInventory()->name(), "[DEBUG] Inventory local client");
    EXPECT_EQ(controller.Wrapper().WrappedInventory()->transform()->childCount(),
              static_cast<int>(data->InventorySharedData->Inventory->Items().size()));
}

// --- The roster

const std::vector<std::string>& RosterNames() {
    // Position n stands at index n - 1, so ItemSlotsController at index 3 is the one fetched with
    // Listener(4). The strings are compared letter by letter with the names the service and the
    // widgets give, so their spelling has to match exactly. The list is static: it is built once,
    // and the returned reference stays valid.
    static const std::vector<std::string> names{"EquipmentSelectionUIController",
                                                "CharStatsUIController",
                                                "EquippedItemsPanelController",
                                                "ItemSlotsController",
                                                "WeaponUpgradeProcessStateDataController",
                                                "BodyPartUpgradeProcessStateDataController",
                                                "WeaponEquipUpgradeProcessStateDataController",
                                                "BodyPartEquipUpgradeProcessStateDataController",
                                                "WeaponEquipStateDataController",
                                                "WeaponUpgradeStateDataController",
                                                "ConsumableEquipStateDataController",
                                                "ConsumableBuyStateDataController",
                                                "UpgradeEquipStateDataController",
                                                "UpgradeUnlockStateDataController",
                                                "BodyPartEquipStateDataController",
                                                "BodyPartUpgradeStateDataController",
                                                "WeaponAbilitiesArsenalController",
                                                "BodyPartAbilitiesArsenalController",
                                                "UpgradeAbilitiesArsenalController",
                                                "ConsumableAbilitiesArsenalController",
                                                "WeaponStatsController",
                                                "BodyPartStatsController",
                                                "UpgradeStatsController",
                                                "ConsumableStatsController",
                                                "WeaponItemScrollController",
                                                "ConsumableItemScrollController",
                                                "UpgradeItemScrollController",
                                                "BodyPartsItemScrollController",
                                                "WeaponHeaderWidgetController",
                                                "UpgradeHeaderWidgetController",
                                                "ConsumableHeaderWidgetController",
                                                "BodyPartHeaderWidgetController",
                                                "WeaponRPWidgetController",
                                                "UpgradeRPWidgetController",
                                                "ConsumableeRPWidgetController",
                                                "BodyPartRPWidgetController",
                                                "WeaponCardsWidgetController",
                                                "UpgradeCardsWidgetController",
                                                "ConsumableCardsWidgetController",
                                                "BodyPartCardsWidgetController",
                                                "WeaponBottomButtonViewController",
                                                "UpgradeBottomButtonViewController",
                                                "ConsumableBottomButtonViewController",
                                                "BodyPartBottomButtonViewController",
                                                "WeaponTopButtonViewController",
                                                "UpgradeTopButtonViewController",
                                                "ConsumableTopButtonViewController",
                                                "BodyPartTopButtonViewController",
                                                "MainMenuCameraPositionController",
                                                "WeaponUpgradeProcessStatsController",
                                                "BodyPartUpgradeProcessStatsController",
                                                "WeaponUpgradeProcessAbilitiesArsenalController",
                                                "BodyPartUpgradeProcessAbilitiesArsenalController",
                                                "WeaponUpgradeProcessHeaderWidgetController",
                                                "BodyPartUpgradeProcessHeaderWidgetController",
                                                "WeaponUpgradeProcessRPWidgetController",
                                                "BodyPartUpgradeProcessRPWidgetController",
                                                "WeaponUpgradeProcessBottomButtonViewController",
                                                "BodyPartUpgradeProcessBottomButtonViewController",
                                                "WeaponUpgradeProcessTopButtonViewController",
                                                "BodyPartUpgradeProcessTopButtonViewController"};
    return names;
}

// The name a listener carries, else its class's (templates by the class template's name).
std::string RosterMemberOf(core::SignalListenerController* listener) {
    // These classes each fill several roster positions, so the class alone does not tell which one
    // this is and the instance's own name is used. The classes further down that return a fixed
    // string stand in the roster once.
    if (auto* l = dynamic_cast<ItemHeaderWidgetController*>(listener)) return l->Name();
    if (auto* l = dynamic_cast<ItemCardsWidgetController*>(listener)) return l->Name();
    if (auto* l = dynamic_cast<ItemRpWidgetController*>(listener)) return l->Name();
    if (auto* l = dynamic_cast<StatsController*>(listener)) return l->Name();
    if (auto* l = dynamic_cast<AbilitiesArsenalController*>(listener)) return l->Name();
    if (auto* l = dynamic_cast<RouletteScrollController*>(listener)) return l->Name();
    // The class and its roster entry have different names, so the entry's name is written out.
    if (dynamic_cast<EquipmentSelectionListener*>(listener)) return "EquipmentSelectionUIController";
    if (dynamic_cast<CharStatsUIController*>(listener)) return "CharStatsUIController";
    if (dynamic_cast<EquippedItemsPanelController*>(listener)) return "EquippedItemsPanelController";
    if (dynamic_cast<ItemSlotsController*>(listener)) return "ItemSlotsController";
    if (dynamic_cast<MainMenuCameraPositionController*>(listener)) return "MainMenuCameraPositionController";
    // The listener is dereferenced so that typeid yields its actual class and not the base. How
    // name() spells a class depends on the compiler, so the checks below search for a part of it.
    // A null listener fails all the casts above and makes typeid throw std::bad_typeid.
    const std::string type = typeid(*listener).name();
    // The template's name gives away the family but not the member, so only the common ending is
    // returned and the caller compares endings.
    if (type.find("EquipmentStateDataController") != std::string::npos) return "StateDataController";
    if (type.find("ItemButtonViewController") != std::string::npos) return "ButtonViewController";
    // An unknown class gives its raw type name, which matches no roster entry and so appears in
    // the failure message.
    return type;
}

TEST_F(ArsenalListsTest, TheRosterHoldsItsSixtyOneListenersInOrder) {
    LoadArsenal();
    const auto& listeners = service->Listeners();
    // Must hold before the loop, which uses the same index in RosterNames.
    ASSERT_EQ(listeners.size(), 61u);
    // Checks the names the service reports; the loop below then checks that the objects behind
    // them are of the matching classes.
    EXPECT_EQ(service->ListenerNames(), RosterNames());
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const std::string& expected = RosterNames()[i];
        const std::string actual = RosterMemberOf(listeners[i].get());
        // For these two families only the ending can be checked: WeaponEquipStateDataController at
        // position 9 passes because it ends with StateDataController. Which member it is rests on
        // the name comparison above.
        if (actual == "StateDataController" || actual == "ButtonViewController") {
            EXPECT_TRUE(expected.ends_with(actual)) << "position " << i + 1 << ": " << expected;
        } else {
            EXPECT_EQ(actual, expected) << "position " << i + 1;
        }
    }
    // The rows cover 1 to 61 once, in order.
    int next = 1;
    for (const auto& row : ArsenalRoster()) {
        // First and Last are both inclusive, so a row that ends at 8 must be followed by one that
        // starts at 9; a gap or an overlap shows at the row where it begins.
        EXPECT_EQ(row.First, next) << row.Family;
        next = row.Last + 1;
    }
    // One past the last position, which shows that the final row ends at 61 and not earlier.
    EXPECT_EQ(next, 62);
}

TEST_F(ArsenalListsTest, AForwardedSignalReachesPositionOneFirstAndSixtyOneLast) {
    LoadArsenal();
    std::vector<std::size_t> reached;
    const auto& listeners = service->Listeners();
    // Listens on each listener's inner bus, capturing its index by value. The address of `reached`
    // serves as the subscriber's key, by which all the subscriptions are removed at the end.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->InnerSignalBus->Subscribe<ui::UpgradeButtonClickSignal>(
            [&reached, i](const ui::UpgradeButtonClickSignal&) { reached.push_back(i + 1); }, &reached);
    bus->FireSignal(ui::UpgradeButtonClickSignal{});
    // Firing on the main bus only queues the signal for the inner buses; they get it when the
    // frame runs.
    EXPECT_TRUE(reached.empty()) << "a frame later";
    Frame();
    // Exactly 61 entries, which together with the order check below means that each listener was
    // reached once.
    ASSERT_EQ(reached.size(), 61u);
    for (std::size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i], i + 1);
    // `reached` is local to this test while the listeners live on until TearDown, so the callbacks
    // that refer to it are removed before it goes out of scope.
    for (const auto& listener : listeners) listener->InnerSignalBus->UnSubscribeFromAll(&reached);
}

}  // namespace
}  // namespace fox::menu::testing
