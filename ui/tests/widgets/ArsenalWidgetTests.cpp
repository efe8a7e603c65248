/*
 * Checks how item data turns into what an arsenal card shows, from single slot widgets up to the
 * ViewExtensions functions that fill a whole card. The card tests build a views container with
 * child views, validate from the inside out, pass in shared-logic data and then read the labels,
 * canvases and current state. Container validation comes after the children are attached, because
 * the functions receive only the container and reach the views through it. Views that fade are
 * judged by PrevState(), the last visibility they were given, and not by the active flag of their
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/tests/UiTest.h"
#include "ui/widgets/ItemSlotWidget.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

// Attaches the new object to its parent before adding the component, so the component starts out
// in its final place in the hierarchy.
template <class T>
T* Child(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    return object->AddComponent<T>();
}

// The Text goes on before the view, and OnValidate() runs last, so that the view can find the
// label it writes to.
template <class T>
T* Label(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    object->AddComponent<engine::Text>();
    auto* view = object->AddComponent<T>();
    view->OnValidate();
    return view;
}

// For views that show and hide through a CanvasGroup; the group is added first so that it is
// present when the view arrives.
template <class T>
T* Faded(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    object->AddComponent<engine::CanvasGroup>();
    return object->AddComponent<T>();
}

class ArsenalWidgetTest : public UiTest {};

TEST_F(ArsenalWidgetTest, ASlotIsDimmedWhenUnavailableAndChecksOnlyWhenOccupied) {
    GameObject* slot = GameObject::Create("Slot");
    auto* group = slot->AddComponent<engine::CanvasGroup>();
    auto* widget = slot->AddComponent<ItemSlotWidget>();
    widget->CanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    widget->CheckView = engine::Ref<CheckView>(Child<CheckView>(slot, "Check"));
    auto* level = Faded<ItemLevelCanvasView>(slot, "Level");
    widget->ItemLevelCanvasView = engine::Ref<ItemLevelCanvasView>(level);
    widget->ItemLevelTextView = engine::Ref<ItemLevelTextView>(Label<ItemLevelTextView>(slot, "LevelText"));

    // An unavailable slot is only dimmed to an alpha of 0.12. Its object stays active, so the slot
    // keeps its place on screen.
    widget->ProcessCanvasGroupView(false);
    EXPECT_FLOAT_EQ(group->alpha(), 0.12f);
    EXPECT_TRUE(slot->activeSelf());
    widget->ProcessCanvasGroupView(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // The argument has the opposite sense of the result: true hides the check and false shows it.
    widget->ProcessCheckView(true);
    EXPECT_FALSE(widget->CheckView->gameObject()->activeSelf());
    widget->ProcessCheckView(false);
    EXPECT_TRUE(widget->CheckView->gameObject()->activeSelf());

    widget->ProcessLevelCanvas(true, 12);
    EXPECT_TRUE(level->PrevState());
    EXPECT_EQ(widget->ItemLevelTextView->Text(), "12");
    // The level 3 passed here only accompanies the hide request; the visibility flag is what
    // decides.
    widget->ProcessLevelCanvas(false, 3);
    EXPECT_FALSE(level->PrevState());
    EXPECT_EQ(widget->GetSlotGroupType(), shared::protocol::SlotGroupType::None);
}

TEST_F(ArsenalWidgetTest, AnInactiveSlotListLeavesTheLayoutAndFadesOut) {
    GameObject* list = GameObject::Create("Slots");
    auto* slots = list->AddComponent<SlotsView>();
    slots->LayoutElement = engine::Ref<engine::LayoutElement>(list->AddComponent<engine::LayoutElement>());
    slots->CanvasGroup = engine::Ref<engine::CanvasGroup>(list->AddComponent<engine::CanvasGroup>());
    // Hiding a slot list takes two steps: the layout ignores it, so that it gives up its space,
    // and its alpha drops to 0. Activating it must undo both.
    slots->SetActive(false);
    EXPECT_TRUE(slots->LayoutElement->ignoreLayout());
    EXPECT_FLOAT_EQ(slots->CanvasGroup->alpha(), 0.0f);
    slots->SetActive(true);
    EXPECT_FALSE(slots->LayoutElement->ignoreLayout());
    EXPECT_FLOAT_EQ(slots->CanvasGroup->alpha(), 1.0f);
}

TEST_F(ArsenalWidgetTest, AWidgetsControllerStartsWithAnEmptyStateMachine) {
    GameObject* card = GameObject::Create("Card");
    auto* widget = card->AddComponent<ItemSlotWidget>();
    EXPECT_EQ(widget->ButtonStatesController()->StatelessMachine().CurrentState(), nullptr);
    auto state = std::make_shared<CanUpgrade>();
    // The plain type name, without namespace, matters because the button's view states are named
    // after the marker types.
    EXPECT_EQ(rt::TypeOf<CanUpgrade>().Name(), "CanUpgrade");
    EXPECT_EQ(rt::TypeOf<LockedByLevel>().Name(), "LockedByLevel");
    EquipArsenalItemState equip(std::make_shared<matchnet::ArsenalProcessorData>(), true);
    EXPECT_TRUE(equip.IsActive);
    // The cast to the base type must succeed, as the state is meant to be handled through
    // matchnet::ArsenalItemState.
    EXPECT_TRUE(dynamic_cast<matchnet::ArsenalItemState*>(&equip));
}

// An arsenal button: a card with a states container whose views are named after the states.
class ArsenalButtonTest : public ArsenalWidgetTest {
protected:
    // Each entry equals the type name of a state marker, so a marker can select the view of the
    // same name.
    static const std::vector<std::string>& StateNames() {
        static const std::vector<std::string> names{"CanEquip", "CanUpgrade", "LockedByLevel", "Equipped"};
        return names;
    }

    // Builds one faded view per state, each with its own caption below it. The state list and the
    // caption must be in place before the view is validated, and all views before the container
    // is. A second call in the same test replaces the entries in captions_ with those of the newer
    // container.
    core::StatesContainer* States(GameObject* parent) {
        auto* states = Child<core::StatesContainer>(parent, "States");
        for (const auto& name : StateNames()) {
            auto* view = Faded<core::StateView>(states->gameObject(), name);
            view->ActiveInStates = {name};
            auto* caption = Label<ButtonStandardNameView>(view->gameObject(), "Caption");
            captions_[name] = caption;
            view->Validate();
        }
        states->Validate();
        return states;
    }

    // Packs the markers, the caption "Go" and, if asked for, an activity flag into button data.
    // Without a value for active no ActiveData is added at all, which is a different input from an
    // explicit true.
    static ButtonData Data(shared::protocol::CompositeData::DataList markers,
                           std::optional<bool> active = std::nullopt) {
        auto wrapper = std::make_shared<ArsenalProcessorDataWrapper>();
        wrapper->ProcessorData = std::make_shared<matchnet::ArsenalProcessorData>(std::move(markers));
        auto text = std::make_shared<TextData>();
        text->Text = "Go";
        ButtonData::DataList datas{wrapper, text};
        if (active) {
            auto activity = std::make_shared<ActiveData>();
            activity->IsActive = *active;
            datas.push_back(activity);
        }
        return ButtonData(std::move(datas));
    }

    // Filled by States(). Index it only with names from StateNames(), since operator[] inserts a
    // null pointer for any other key.
    std::map<std::string, ButtonStandardNameView*> captions_;
};

TEST_F(ArsenalButtonTest, TheFirstMarkerInOrderNamesTheStateAndTheCaptionIsFilled) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* states = States(card);
    container->Validate();

    // CanUpgrade comes first in the list, yet CanEquip is chosen: the order that counts is a fixed
    // precedence among states, not the position in the data.
    ViewExtensions::ProcessButton(container,
                                  Data({std::make_shared<CanUpgrade>(), std::make_shared<CanEquip>()}));
    EXPECT_EQ(states->CurrentState(), "CanEquip");
    EXPECT_EQ(captions_["CanEquip"]->Text(), "Go");
}

TEST_F(ArsenalButtonTest, ALevelLockWinsOverAnEarlierMarkerAndShowsItsLevel) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* states = States(card);
    // The lock view carries its own number label and is validated before the card's container,
    // like the equip button with its separate set of states below.
    auto* lock = Child<LockByLevelView>(card, "Lock");
    auto* number = Label<LevelNumberView>(lock->gameObject(), "Number");
    lock->Validate();
    auto* equip = Child<EquipButtonWidgetView>(card, "Equip");
    auto* equipStates = States(equip->gameObject());
    equip->Validate();
    container->Validate();

    // One call drives two state containers differently: the lock at level 7 takes over the card
    // and fills the number, while the nested equip button still shows CanEquip, the other marker
    // in the same data.
    ViewExtensions::ProcessButton(container,
                                  Data({std::make_shared<CanEquip>(), std::make_shared<LockedByLevel>(7)}));
    EXPECT_EQ(states->CurrentState(), "LockedByLevel");
    EXPECT_EQ(number->Text(), "7");
    EXPECT_EQ(equipStates->CurrentState(), "CanEquip");
}

TEST_F(ArsenalButtonTest, AnInactiveButtonIsHiddenWithoutAStateAndMissingDataIsLogged) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* states = States(card);
    container->Validate();

    // An explicit false ends the processing early: the card is switched off and the CanEquip
    // marker never reaches the states container.
    ViewExtensions::ProcessButton(container, Data({std::make_shared<CanEquip>()}, false));
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(states->CurrentState(), "");

    // With no processor wrapper in the list there is nothing to choose a state from, so the
    // function reports an error to the log.
    ViewExtensions::ProcessButton(container, ButtonData(ButtonData::DataList{}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Processor data is null!"));
}

TEST_F(ArsenalWidgetTest, CountTexts) {
    struct Case {
        int min, max;
        bool subIcon;
        std::string text;
    };
    // Digit grouping starts above 1000: 1000 stays "x1000" and 1001 becomes "x1 001". Zero turns
    // into a dash, and a sub icon removes the "x" in front of the number.
    const std::vector<Case> singles{{1000, 1000, false, "x1000"},
                                    {1001, 1001, false, "x1 001"},
                                    {0, 0, false, "-"},
                                    {1001, 1001, true, "1 001"},
                                    {7, 7, true, "7"}};
    for (const auto& c : singles) EXPECT_EQ(ViewExtensions::CountText(c.min, c.subIcon), c.text) << c.min;
    // Equal ends collapse into a single count. In a real range large numbers are shortened to
    // thousands with at most one decimal, so 10000 reads "10k" and 12345 reads "12.3k".
    EXPECT_EQ(ViewExtensions::CountText(3, 3, false), "x3");
    EXPECT_EQ(ViewExtensions::CountText(1, 10000, false), "x1-x10k");
    EXPECT_EQ(ViewExtensions::CountText(1, 12345, true), "1-12.3k");
}

TEST_F(ArsenalWidgetTest, ACountGoesToTheCountViewAndItsSubIconShowsOnlyWhenGiven) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* canvas = Faded<ItemCountCanvasView>(card, "CountCanvas");
    auto* count = Child<CountView>(card, "Count");
    auto* label = Label<ItemCountStandardTextView>(count->gameObject(), "Text");
    GameObject* icon = GameObject::Create("Icon");
    // The icon hangs below the count view and not the card, so it has to be attached before
    // count->Validate().
    icon->transform()->SetParent(count->transform());
    icon->AddComponent<engine::Image>();
    auto* image = icon->AddComponent<CurrencyImageView>();
    image->OnValidate();
    count->Validate();
    container->Validate();

    // Without a sprite the icon object is switched off and the count keeps its "x" prefix.
    ViewExtensions::ProcessCount(container, 1001, false);
    EXPECT_TRUE(canvas->PrevState());
    EXPECT_EQ(label->Text(), "x1 001");
    EXPECT_FALSE(icon->activeSelf());

    engine::Sprite sprite("Gold");
    // Passing a sprite does two things: it shows the icon with that picture and drops the prefix,
    // so the range reads "2-5" and not "x2-x5".
    ViewExtensions::ProcessCount(container, 2, 5, false, &sprite);
    EXPECT_EQ(label->Text(), "2-5");
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(image->Image()->sprite(), &sprite);

    // The final true hides the canvas and leaves the label alone, so it still reads "2-5" instead
    // of a text for 4.
    ViewExtensions::ProcessCount(container, 4, true);
    EXPECT_FALSE(canvas->PrevState());
    EXPECT_EQ(label->Text(), "2-5");
}

TEST_F(ArsenalWidgetTest, RatingPointsUnderATenthHideTheirCanvas) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* canvas = Faded<ItemRPCanvasView>(card, "RP");
    auto* count = Label<RpCountView>(card, "RpCount");
    container->Validate();

    shared::ItemRPDef def;
    def.Value = std::make_shared<shared::ComplexValue>(0.05f, 0.0f, 0.0f);
    // 0.05 lies below the 0.1 threshold, so the canvas is hidden, but the label is written all the
    // same.
    ViewExtensions::ProcessRP(container, &def, nullptr, false);
    EXPECT_FALSE(canvas->PrevState());
    EXPECT_EQ(count->Text(), "0.05");

    def.Value = std::make_shared<shared::ComplexValue>(12.5f, 0.0f, 0.0f);
    ViewExtensions::ProcessRP(container, &def, nullptr, false);
    EXPECT_TRUE(canvas->PrevState());
    // The value is still 12.5, which was visible a moment ago; the last argument alone hides the
    // canvas.
    ViewExtensions::ProcessRP(container, &def, nullptr, true);
    EXPECT_FALSE(canvas->PrevState());
}

TEST_F(ArsenalWidgetTest, CardsProgressReadsTheNextLevelAndLogsAMissingOne) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* current = Label<ItemCardsTextView>(card, "Cards");
    auto* needed = Label<ItemMaxCardsTextView>(card, "MaxCards");
    container->Validate();

    shared::protocol::Item rifle(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::DefIdData>(std::string("rifle")),
                                         std::make_shared<shared::protocol::LevelData>(2)});
    shared::protocol::Item cards(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::CurrencyData>(40)});
    std::vector<std::string> asked;
    auto next = std::make_shared<shared::protocol::ItemDefinitionData>();
    auto upgrade = std::make_shared<shared::ItemUpgradeDef>();
    upgrade->UpgradePrice = 50;
    next->Defs->push_back(upgrade);
    // Stands in for the definitions store and records each key it is asked for. Only "rifle_3" has
    // a definition; other keys yield null.
    const ViewExtensions::DefinitionsLookup lookup = [&](const std::string& key) {
        asked.push_back(key);
        return key == "rifle_3" ? next : nullptr;
    };

    std::string have, need;
    // The rifle is at level 2, so the definition asked for is that of level 3, under the key
    // "rifle_3". The 40 cards owned and the price of 50 come back through the two strings and also
    // go to the labels.
    ViewExtensions::ProcessCardsProgress(container, rifle, &cards, lookup, false, true, have, need);
    EXPECT_EQ(asked, std::vector<std::string>{"rifle_3"});
    EXPECT_EQ(have, "40");
    EXPECT_EQ(need, "50");
    EXPECT_EQ(current->Text(), "40");
    EXPECT_EQ(needed->Text(), "50");

    shared::protocol::Item other(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::DefIdData>(std::string("knife")),
                                         std::make_shared<shared::protocol::LevelData>(0)});
    // Level 0 leads to the key "knife_1", which the lookup does not know, so an error is logged.
    // The string still held "40" from the first call, which shows that this call overwrites it.
    ViewExtensions::ProcessCardsProgress(container, other, nullptr, lookup, false, true, have, need);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant get target level def for: knife_1"));
    EXPECT_EQ(have, "");
    // The gain is a share of the 50 cards needed: 5 / 50 gives 0.1. A gain of 30 on top of 40
    // would overshoot, so only the missing 10 count and the result is 0.2.
    EXPECT_FLOAT_EQ(ViewExtensions::CardsGainDelta(50, 40, 5), 0.1f);
    EXPECT_FLOAT_EQ(ViewExtensions::CardsGainDelta(50, 40, 30), 0.2f);
}

TEST_F(ArsenalWidgetTest, TheBottomLeftLabelFollowsUnlockGroupAndLevel) {
    GameObject* card = GameObject::Create("Card");
    auto* container = card->AddComponent<core::ViewsContainer>();
    auto* label = Child<LabelBottomLeftStatesContainer>(card, "Label");
    container->Validate();

    auto grenade = std::make_shared<shared::protocol::ItemDefinitionData>();
    auto group = std::make_shared<shared::ItemGroupDef>();
    group->Group = std::string("Consumable/Grenade");
    grenade->Defs->push_back(group);
    const auto unlock = [] { return std::make_shared<shared::protocol::UnlockData>(); };
    struct Case {
        shared::protocol::Item::DataList datas;
        int rewardLevel;
        std::string state;
    };
    // The rows follow the order of the decisions: no unlock data ends it at once, then a
    // consumable group, then missing level data. Only after that is the reward level compared,
    // where level 1 gives the "new" label and level 2 the "available" one.
    const std::vector<Case> cases{
        {{}, 1, "IsNotUnlockable"},
        {{unlock(), std::make_shared<shared::protocol::WrappedDefinitionsData>(grenade)},
         1,
         "NotAllowedForConsumable"},
        {{unlock()}, 1, "LevelDataIsNull"},
        {{unlock(), std::make_shared<shared::protocol::LevelData>(3)}, 1, "RewardLabelNew"},
        {{unlock(), std::make_shared<shared::protocol::LevelData>(3)}, 2, "RewardLabelAvailable"},
    };
    // The same label is reused for every row, so each call must replace the state left by the row
    // before.
    for (const auto& c : cases) {
        shared::protocol::Item item(c.datas);
        ViewExtensions::ProcessLabel(container, &item, c.rewardLevel);
        EXPECT_EQ(label->CurrentState(), c.state);
    }
}

}  // namespace
}  // namespace fox::ui::testing
