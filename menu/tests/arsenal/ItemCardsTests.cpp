/*
 * Checks how the item widget processors fill an item card and which signals a click on it fires. A
 * test builds a card from bare game objects, changes an item's data or definitions, turns the item
 * into a definition group and passes that to a processor, then reads the card's views. The fixture
 * records the fired signals in order, along with the item names and slots they carry. Processors
 * read the player level, previewed item and equipment set from the shared data, so these have to
 * be set before Process or Click. A card can be processed again, and by several processors, with
 * later results replacing earlier ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/widgets/ItemWidgetDefProcessors.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu::testing {
namespace {

using GameObject = ::fox::engine::GameObject;
using Names = std::vector<std::string>;

GameObject* CardChild(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, parent.transform());
}

// The Text is added before the view, and OnValidate is called by hand once both are on the object,
// so the view is validated with its text already in place.
template <class V>
V* CardText(GameObject& parent, const std::string& name) {
    GameObject* object = CardChild(parent, name);
    object->AddComponent<::fox::engine::Text>();
    auto* view = object->AddComponent<V>();
    view->OnValidate();
    return view;
}
// Unlike the text and picture helpers, this one does not validate the view; where a state view
// needs it, Make calls Validate itself.
template <class V>
V* CardFaded(GameObject& parent, const std::string& name) {
    GameObject* object = CardChild(parent, name);
    object->AddComponent<::fox::engine::CanvasGroup>();
    return object->AddComponent<V>();
}
template <class V>
V* CardPicture(GameObject& parent, const std::string& name) {
    GameObject* object = CardChild(parent, name);
    object->AddComponent<::fox::engine::Image>();
    auto* view = object->AddComponent<V>();
    view->OnValidate();
    return view;
}

// An item card as the editor lays it out, with the parts the processors address.
struct TestCard {
    ui::ItemWidgetView* View = nullptr;
    ui::ItemCountCanvasView* Count = nullptr;
    ui::ItemCountStandardTextView* CountText = nullptr;
    // The state shown in the data part of the card. It shares some state names with LockStates,
    // such as ReadyForUnlock, but is a separate container.
    core::StatesContainer* DataStates = nullptr;
    battle::equipment::SelectFrameView* Frame = nullptr;
    ui::ItemIsEquippedImageView* Equipped = nullptr;
    ui::ItemLevelCanvasView* LevelCanvas = nullptr;
    ui::ItemLevelTextView* LevelText = nullptr;
    core::StatesContainer* LockStates = nullptr;
    // The number under the LockedByLevel state; the other lock states have a number view too, but
    // it is not kept here.
    ui::LevelNumberView* LockLevel = nullptr;
    ui::CurrencyImageView* LockCurrency = nullptr;
    ui::CurrencyCountTextView* Price = nullptr;
    ui::ItemRPCanvasView* Rating = nullptr;
    ui::ItemCardsTextView* Cards = nullptr;
    ::fox::engine::Button* Button = nullptr;

    // Builds the card from the leaves up. A parent view is validated after its children exist, so
    // a part added later has to go above the Validate call of the view that contains it.
    static TestCard Make() {
        TestCard card;
        GameObject* root = GameObject::Create("Card");
        card.Count = CardFaded<ui::ItemCountCanvasView>(*root, "Count");
        card.CountText = CardText<ui::ItemCountStandardTextView>(*root, "CountText");
        GameObject* data = CardChild(*root, "Data");
        card.DataStates = CardChild(*data, "States")->AddComponent<core::StatesContainer>();
        for (const char* state : {"ReadyForUnlock", "Locked", "UpgradeIsLocked", "ReadyForUnlockUpgrade"}) {
            auto* view = CardFaded<core::StateView>(*card.DataStates->gameObject(), state);
            // One view per state, named after it. The list is filled in before the container is
            // validated.
            view->ActiveInStates = {state};
        }
        card.DataStates->Validate();
        CardPicture<ui::CurrencyImageView>(*data, "DataCurrency");
        data->AddComponent<ui::ItemWidgetDataView>()->Validate();
        card.Frame = CardFaded<battle::equipment::SelectFrameView>(*root, "Frame");
        card.Equipped = CardPicture<ui::ItemIsEquippedImageView>(*root, "Equipped");
        CardText<ui::ItemStandardNameView>(*root, "Name");
        card.LevelCanvas = CardFaded<ui::ItemLevelCanvasView>(*root, "Level");
        card.LevelText = CardText<ui::ItemLevelTextView>(*card.LevelCanvas->gameObject(), "LevelText");
        CardText<ui::ItemMaxLevelTextView>(*card.LevelCanvas->gameObject(), "MaxLevelText");
        GameObject* lock = CardChild(*root, "Lock");
        card.LockStates = CardChild(*lock, "States")->AddComponent<core::StatesContainer>();
        for (const char* state : {"ReadyForUnlock", "UnlockedConsumable", "LockedByCards", "LockedByLevel",
                                  "ReadyForUnlockUpgrade"}) {
            auto* view = CardFaded<core::StateView>(*card.LockStates->gameObject(), state);
            view->ActiveInStates = {state};
            // Put under each lock state, so the views differ only by their parent; the next line
            // keeps the one that the level lock test reads.
            auto* number = CardText<ui::LevelNumberView>(*view->gameObject(), "LevelNumber");
            if (std::string(state) == "LockedByLevel") card.LockLevel = number;
            // Waits for the number child, whereas the states of the data part have no children and
            // are not validated one by one.
            view->Validate();
        }
        card.LockStates->Validate();
        card.LockCurrency = CardPicture<ui::CurrencyImageView>(*lock, "Currency");
        card.Price = CardText<ui::CurrencyCountTextView>(*lock, "Price");
        lock->AddComponent<ui::LockView>()->Validate();
        CardFaded<ui::LockedItemView>(*root, "Locked");
        card.Rating = CardFaded<ui::ItemRPCanvasView>(*root, "Rating");
        CardText<ui::RpCountView>(*card.Rating->gameObject(), "RatingText");
        card.Cards = CardText<ui::ItemCardsTextView>(*root, "Cards");
        card.Button = CardChild(*root, "Button")->AddComponent<::fox::engine::Button>();
        // The root view comes last because its Validate needs the finished card beneath it.
        card.View = root->AddComponent<ui::ItemWidgetView>();
        card.View->Validate();
        return card;
    }
    std::string LockState() const { return LockStates->CurrentState(); }
    // Runs the button's click listeners directly, without pointer input or a frame, so a test can
    // check the signals right after the call.
    void Click() const { Button->onClick.Invoke(); }
};

class ItemCardsTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        // A low starting level, so a test that must rule out a level lock raises it to 99 itself.
        data->ExperienceData->Level = 1;
        fired = std::make_unique<SignalTrace>(*bus);
        // Both body part signals are watched, so a click that fired the plain one in place of the
        // slot one would appear in the trace.
        fired->Watch<ui::ItemStateChangedSignal, ui::WeaponClickSignal, ui::ConsumableClickSignal,
                     BodyPartClickSignal, BodyPartSlotClickSignal, ui::UpgradeClickSignal>();
        bus->Subscribe<ui::ItemStateChangedSignal>(
            [this](const std::shared_ptr<ui::ItemStateChangedSignal>& s) { changed.push_back(s->ItemName); },
            this);
        bus->Subscribe<BodyPartSlotClickSignal>(
            [this](const BodyPartSlotClickSignal& s) {
                // Joined into one string for easy comparison: slot 0 of the helmet group is
                // recorded as "0 Equipment/Helmet".
                slots.push_back(std::to_string(s.SlotId) + " " + s.SlotGroup);
            },
            this);
    }
    void TearDown() override {
        // The trace was built on the bus, so it is released before the base fixture tears down.
        fired.reset();
        ArsenalContextTest::TearDown();
    }
    // Builds on the definitions the item has at the time of the call, so tests call it again after
    // Redefine. The item must have definitions data, since the result of GetData is dereferenced.
    static std::shared_ptr<ItemDefGroup> GroupOf(const std::shared_ptr<shared::protocol::Item>& item) {
        return matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<ItemDefGroup>(
            *item->GetData<shared::protocol::WrappedDefinitionsData>());
    }
    // The item's definitions with one record replaced (or added).
    template <class T>
    static void Redefine(const std::shared_ptr<shared::protocol::Item>& item, std::shared_ptr<T> record) {
        auto wrapped = item->GetData<shared::protocol::WrappedDefinitionsData>();
        // A copy, so the erase and the push below leave the item's present list alone until the
        // new wrapper is added.
        auto list = wrapped->DefinitionsList();
        // Matches by dynamic_cast, so a record of a type derived from T is removed as well. When
        // there is no match the new record is simply added.
        std::erase_if(list, [](const auto& def) { return dynamic_cast<T*>(def.get()) != nullptr; });
        list.push_back(std::move(record));
        // The old wrapper is removed first, so the item does not end up with two sets of
        // definitions.
        item->RemoveData<shared::protocol::WrappedDefinitionsData>();
        item->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list)));
    }
    static void SetLevel(const std::shared_ptr<shared::protocol::Item>& item, std::int32_t level) {
        item->RemoveData<shared::protocol::LevelData>();
        item->Add(std::make_shared<shared::protocol::LevelData>(level));
    }
    // The processor gets the card's root view alone, so it can be destroyed or joined by another
    // processor while the card lives on.
    template <class P>
    std::unique_ptr<P> Processor(const TestCard& card) {
        return std::make_unique<P>(data, bus, nullptr, card.View);
    }

    std::unique_ptr<SignalTrace> fired;
    // Item names from the state change signals, in the order fired; the trace records just the
    // signal names and could not tell two of these apart.
    std::vector<std::string> changed;
    std::vector<std::string> slots;
};

// The first click is on the item already previewed, so it is marked once. In the second SMG_VIPER
// is previewed, and the order is the clicked RIFLE_AR, then SMG_VIPER, then the click signal.
// Marking after the click would break the expected order.
TEST_F(ItemCardsTest, AClickMarksTheClickedCardAndThePreviouslyPreviewedOneThenFiresTheClick) {
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    weapons->Process(GroupOf(Item("RIFLE_AR")));
    data->PreviewedItemData->Item = Item("RIFLE_AR");
    card.Click();
    EXPECT_EQ(fired->Names, (Names{"ItemStateChangedSignal", "WeaponClickSignal"}));
    EXPECT_EQ(changed, (Names{"RIFLE_AR"}));

    // Both lists accumulate, so they are emptied to leave just the second click's signals.
    fired->Names.clear();
    changed.clear();
    data->PreviewedItemData->Item = Item("SMG_VIPER");
    card.Click();
    EXPECT_EQ(fired->Names, (Names{"ItemStateChangedSignal", "ItemStateChangedSignal", "WeaponClickSignal"}));
    EXPECT_EQ(changed, (Names{"RIFLE_AR", "SMG_VIPER"}));
}

TEST_F(ItemCardsTest, TheClickFollowsTheItemsGroup) {
    struct Row {
        const char* Item;
        Names Fired;
        Names Slot;
    };
    // The slot is expected for body parts alone. The currency row expects an empty list: its click
    // must fire none of the watched signals.
    const std::vector<Row> rows{
        {"GRENADE_FRAG", {"ConsumableClickSignal"}, {}},
        {"RIFLE_AR", {"WeaponClickSignal"}, {}},
        {"HELMET_SCOUT", {"BodyPartSlotClickSignal"}, {"0 Equipment/Helmet"}},
        {"VEST_GUARD", {"BodyPartSlotClickSignal"}, {"1 Equipment/Body"}},
        {"BOOTS_RUNNER", {"BodyPartSlotClickSignal"}, {"2 Equipment/Legs"}},
        {"CURRENCY_SOFT", {}, {}},
    };
    auto card = TestCard::Make();
    // One processor and one card serve all rows, so Process has to replace the previous click
    // handler. If it added one, the rifle's click would also fire the grenade's
    // ConsumableClickSignal.
    auto processor = Processor<ItemWidgetItemProcessor>(card);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Item);
        fired->Names.clear();
        slots.clear();
        processor->Process(Item(row.Item));
        card.Click();
        EXPECT_EQ(fired->Names, row.Fired);
        EXPECT_EQ(slots, row.Slot);
    }
}

TEST_F(ItemCardsTest, TheLockViewNamesWhatTheItemLacks) {
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    auto consumables = Processor<ConsumableItemWidgetDefProcessor>(card);
    auto rifle = Item("RIFLE_AR");

    // No cards to gather at all: nothing is lacking.
    Redefine(rifle, std::make_shared<shared::ItemMaxLevelDef>());
    rifle->RemoveData<shared::protocol::UnlockData>();
    weapons->Process(GroupOf(rifle));
    EXPECT_EQ(card.LockState(), "ReadyForUnlock");

    consumables->Process(GroupOf(Item("GRENADE_FRAG")));
    EXPECT_EQ(card.LockState(), "UnlockedConsumable");

    auto viper = Item("SMG_VIPER");
    // Level 99 rules out the player's level as the reason, so the missing cards are what the lock
    // view has to name.
    data->ExperienceData->Level = 99;
    weapons->Process(GroupOf(viper));
    EXPECT_EQ(card.LockState(), "LockedByCards") << "a level's cards not held yet";

    auto lock = std::make_shared<shared::ItemLevelLockDef>();
    lock->UnlockLevel = 9;
    Redefine(viper, lock);
    // The cards are still missing, but level 1 is below the required 9. The level lock must win
    // over the cards, and its view must show the required level, not the player's.
    data->ExperienceData->Level = 1;
    weapons->Process(GroupOf(viper));
    EXPECT_EQ(card.LockState(), "LockedByLevel");
    EXPECT_EQ(card.LockLevel->Text(), "9");
}

TEST_F(ItemCardsTest, CountsLevelsAndProgressFollowTheItem) {
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    auto rifle = Item("RIFLE_AR");

    rifle->RemoveData<shared::protocol::AmountData>();
    // An amount of zero is drawn as a dash and the count stays visible; an amount of 7 is drawn as
    // "x7".
    rifle->Add(std::make_shared<shared::protocol::AmountData>(0));
    weapons->Process(GroupOf(rifle));
    EXPECT_EQ(card.CountText->Text(), "-");
    EXPECT_TRUE(card.Count->PrevState());
    rifle->RemoveData<shared::protocol::AmountData>();
    rifle->Add(std::make_shared<shared::protocol::AmountData>(7));
    weapons->Process(GroupOf(rifle));
    EXPECT_EQ(card.CountText->Text(), "x7");

    auto maxLevel = std::make_shared<shared::ItemMaxLevelDef>();
    // With a single level there is nothing to tell apart, so the level part is hidden. With a
    // maximum of 3 it is shown, even when the item has already reached level 3.
    maxLevel->MaxLevel = 1;
    Redefine(rifle, maxLevel);
    weapons->Process(GroupOf(rifle));
    EXPECT_FALSE(card.LevelCanvas->gameObject()->activeSelf());
    // A new record, because the first one is already part of the item's definitions.
    maxLevel = std::make_shared<shared::ItemMaxLevelDef>();
    maxLevel->MaxLevel = 3;
    Redefine(rifle, maxLevel);
    SetLevel(rifle, 3);
    // A marker text the processor would not write itself, so any change proves that it drew the
    // cards.
    card.Cards->set_Text("untouched");
    weapons->Process(GroupOf(rifle));
    EXPECT_TRUE(card.LevelCanvas->gameObject()->activeSelf());
    EXPECT_EQ(card.LevelText->Text(), "3");
    EXPECT_NE(card.Cards->Text(), "untouched") << "a weapon at its last level still counts its cards";

    auto consumables = Processor<ConsumableItemWidgetDefProcessor>(card);
    card.Cards->set_Text("untouched");
    consumables->Process(GroupOf(Item("GRENADE_FRAG")));
    EXPECT_EQ(card.Cards->Text(), "untouched") << "a consumable never counts cards";
}

TEST_F(ItemCardsTest, ALockedItemLockedByLevelHidesItsRating) {
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    auto viper = Item("SMG_VIPER");
    data->ExperienceData->Level = 99;
    weapons->Process(GroupOf(viper));
    // Saved now because the second Process redraws the same card and would overwrite the value.
    const bool shownUnlockedByLevel = card.Rating->PrevState();
    auto lock = std::make_shared<shared::ItemLevelLockDef>();
    lock->UnlockLevel = 9;
    Redefine(viper, lock);
    // The item is locked in both passes, so being locked is not what hides the rating; the unmet
    // level, 1 against 9, is.
    ASSERT_FALSE(viper->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    data->ExperienceData->Level = 1;
    weapons->Process(GroupOf(viper));
    EXPECT_FALSE(card.Rating->PrevState());
    EXPECT_TRUE(shownUnlockedByLevel) << "the same card rated while only locked";
}

TEST_F(ItemCardsTest, ARealMoneyItemShowsItsDefinitionsPriceUntilTheStoreAnswers) {
    // Keeps the requests so that the test can play the store and answer when it chooses, even
    // after the processor is destroyed.
    std::vector<std::shared_ptr<purchases::PriceRequestSignal>> asked;
    bus->Subscribe<purchases::PriceRequestSignal>(
        [&](const std::shared_ptr<purchases::PriceRequestSignal>& s) { asked.push_back(s); }, this);
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    auto rifle = Item("RIFLE_AR");
    auto price = std::make_shared<shared::ItemCurrencyDef>();
    // Redefine is called once for the price and once for the store id; the records differ in type,
    // so the second call keeps the first one's record.
    price->Currency = std::string("CURRENCY_REAL");
    price->Cost = 1999;
    Redefine(rifle, price);
    auto iap = std::make_shared<shared::ItemIapDef>();
    iap->IapId = std::string("rifle_pack");
    Redefine(rifle, iap);
    weapons->Process(GroupOf(rifle));
    // A cost of 1999 is written with a space between the thousands and two decimals. No store
    // answer has come yet, so this is the definition's own price and currency.
    EXPECT_EQ(card.Price->Text(), "1 999.00 USD");
    EXPECT_FALSE(card.LockCurrency->gameObject()->activeSelf());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->ProductId, "rifle_pack");
    asked[0]->Callback(purchases::IAPPriceContainer{rt::Decimal(149), "EUR"});
    // The answer replaces both amount and currency. The leading space belongs to the expected
    // text: 149 has no thousands to put before the separator.
    EXPECT_EQ(card.Price->Text(), " 149.00 EUR");

    // An answer after the processor is gone draws nothing.
    weapons->Process(GroupOf(rifle));
    weapons.reset();
    // The request from the second Process, which also put the definition's price back. The stored
    // callback outlives its processor, so it has to notice that and leave the 1 999.00 USD in
    // place.
    asked.back()->Callback(purchases::IAPPriceContainer{rt::Decimal(5), "EUR"});
    EXPECT_EQ(card.Price->Text(), "1 999.00 USD");
}

TEST_F(ItemCardsTest, AnUpgradeCardCountsItsCardsAndShowsWhereItIsInstalled) {
    auto card = TestCard::Make();
    auto upgrades = Processor<UpgradeWidgetDefProcessor>(card);
    auto rifle = Item("RIFLE_AR");
    auto scope = Item("SCOPE_RED_DOT");
    // The equipped mark depends on the previewed weapon, so the rifle has to be set before the
    // scope's card is processed.
    data->PreviewedItemData->Item = rifle;
    upgrades->Process(GroupOf(scope));
    EXPECT_TRUE(card.Count->PrevState());
    EXPECT_FALSE(card.LevelCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(card.Equipped->gameObject()->activeSelf());

    auto set = ArsenalProcessor::SelectedSetOf(*data);
    auto equip = set->GetEquippedItem(rifle->GetData<shared::protocol::IdIntData>().get());
    // The set may have no entry for the rifle yet, so one is created; either way the new slot map
    // below replaces whatever slots it had.
    if (!equip) equip = set->CreateEquipmentItem(rifle->GetData<shared::protocol::IdIntData>());
    equip->EquippedSlots = shared::protocol::ItemEquip::SlotMap{};
    (*equip->EquippedSlots)[3] = scope->GetData<shared::protocol::IdIntData>();
    // Installing the scope changes the data alone; the card shows the mark once it is processed
    // again.
    upgrades->Process(GroupOf(scope));
    EXPECT_TRUE(card.Equipped->gameObject()->activeSelf());
    card.Click();
    // Looks at the last signal only, since state change signals may come before the click.
    EXPECT_EQ(fired->Names.back(), "UpgradeClickSignal");
}

TEST_F(ItemCardsTest, AGroupOutsideTheInventoryIsLoggedAndLeavesTheCard) {
    auto card = TestCard::Make();
    auto weapons = Processor<WeaponItemWidgetDefProcessor>(card);
    card.CountText->set_Text("kept");
    auto group = std::make_shared<ItemDefGroup>(*GroupOf(Item("RIFLE_AR")));
    // Copying the group copies just the pointer to its name record. Without this second copy, the
    // rename below would write into the rifle's own definitions.
    group->NameDef = std::make_shared<shared::ItemNameDef>(*group->NameDef);
    group->NameDef->Name = std::string("NOT_AN_ITEM");
    weapons->Process(group);
    EXPECT_TRUE(log->Contains("NOT_AN_ITEM"));
    EXPECT_EQ(card.CountText->Text(), "kept");
    // A null group must be logged as well and return without touching the missing definitions.
    weapons->Process(nullptr);
    EXPECT_TRUE(log->Contains("ItemDefGroup is null for processed item"));
}

}  // namespace
}  // namespace fox::menu::testing
