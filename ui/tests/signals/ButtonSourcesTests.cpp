/*
 * Drives the interface's signal sources with synthetic pointer events and checks which signals
 * reach the bus, and when. The fixture registers one bus in the test container; a test builds an
 * object, adds a source, subscribes to the signal on that bus, then presses or releases and
 * compares counts or recorded fields. Two kinds of button source appear: those that fire on the
 * pointer going down and those that wait for the click after the release. The rest covers held
 * buttons, double touches, where timing and drags matter, and plain touch areas.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/CaseSignalSources.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/DoubleTouchSignalSource.h"
#include "ui/signals/TouchAreaView.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

// Shared fixture: the bus that the tests subscribe to is the very one the sources publish on, so a
// count that goes up proves the whole path from pointer event to subscriber.
class ButtonSourcesTest : public UiTest {
protected:
    // The bus member is already built here, because default member initialisers run before the
    // constructor body. Registering it now, before a test creates its first source, lets a source
    // find it in the container.
    ButtonSourcesTest() { container().RegisterInstance(bus); }

    // Adds the source and then calls OnValidate by hand, the step that makes a source look for its
    // button. The button therefore has to be on the object, or on an active child, before this
    // call; one added later needs another OnValidate.
    template <class TSource>
    TSource* MakeSource(GameObject* object) {
        auto* source = object->AddComponent<TSource>();
        source->OnValidate();
        return source;
    }

    // Sends the pointer-down alone, so a test can look at the state between press and release.
    void Press(GameObject* object) {
        engine::PointerEventData data;
        engine::EventSystem::PointerDown(object, data);
    }
    // Sends the up and then the click, in the order of a finger lifting over the same object. No
    // earlier Press is demanded here, so Release alone still delivers a click.
    void Release(GameObject* object) {
        engine::PointerEventData data;
        engine::EventSystem::PointerUp(object, data);
        engine::EventSystem::PointerClick(object, data);
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
};

// Sets two counters side by side: fired follows the source's signal and clicks the button's own
// event. Press, release, press must give fired 1, 1, 2, with clicks reaching 1 at the release.
TEST_F(ButtonSourcesTest, APressFiresOnceOnThePressAndOnlyWhileTheButtonIsInteractable) {
    GameObject* object = GameObject::Create("Jump");
    auto* button = object->AddComponent<engine::Button>();
    MakeSource<JumpSignalSourceButton>(object);
    int fired = 0;
    int clicks = 0;
    auto link = bus->SubscribeScoped<JumpSignal>([&](const JumpSignal&) { ++fired; }, this);
    button->onClick += [&] { ++clicks; };

    Press(object);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clicks, 0);  // the button's own click waits for the release
    Release(object);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clicks, 1);
    Press(object);
    EXPECT_EQ(fired, 2);

    // The source is not validated again after this change, so the test also shows that
    // interactable is read at the time of the press and not remembered from set-up. The count must
    // stay at 2.
    button->set_interactable(false);
    Press(object);
    EXPECT_EQ(fired, 2);
}

// Covers the search for a button below the source: an inactive child is passed over and leaves
// Button() null, which must be a legal state for a source.
TEST_F(ButtonSourcesTest, TheSourceTakesTheButtonOfAnActiveChildOnly) {
    GameObject* parent = GameObject::Create("Holder");
    GameObject* hidden = GameObject::Create("Hidden", parent->transform());
    hidden->AddComponent<engine::Button>();
    hidden->SetActive(false);
    auto* withHidden = MakeSource<ToArsenalSignalSource>(parent);
    EXPECT_EQ(withHidden->Button(), nullptr);

    auto* shown = GameObject::Create("Shown", parent->transform())->AddComponent<engine::Button>();
    // The shown button was created after the source's first validation, so the search has to run
    // again before Button() can return it.
    withHidden->OnValidate();
    EXPECT_EQ(withHidden->Button(), shown);
    EXPECT_EQ(withHidden->SignalName(), "ToArsenalSignal");

    // Destroying the source drops every listener of its button's click.
    int clicks = 0;
    // This listener belongs to the test and not to the source, which is what makes the check
    // strict: it has to vanish along with the source's own.
    shown->onClick += [&] { ++clicks; };
    engine::Object::DestroyImmediate(withHidden);
    // Calls the button directly, past the event system, so a zero count can only mean that the
    // listener is gone. The temporary event data lives until the end of the statement, long enough
    // for the call.
    shown->OnPointerClick(*std::make_unique<engine::PointerEventData>());
    EXPECT_EQ(clicks, 0);
}

// Every source of the interface's table fires, once per press, the signal the catalogue of click
// sources pairs it with.
TEST_F(ButtonSourcesTest, EverySourceOfTheTableFiresItsSignal) {
    // Keyed by the type name that the runtime type information reports. The pairs are written out
    // as text, apart from the table macro, so changing a signal in the table alone makes the test
    // fail. A source added to the table needs a row here too. Two sources may share a signal, as
    // NextButton and NextSourceButton do.
    static const std::map<std::string, std::string> catalogue = {
        {"AcceptEquipmentSignalSource", "AcceptEquipmentClickSignal"},
        {"AdRewardButtonView", "AdRewardClickedSignal"},
        {"AimSignalSourceButton", "AimClickSignal"},
        {"AnimationSpeedUpButton", "UIAnimationSpeedUp"},
        {"AvatarClickSignalSource", "AvatarClickSignal"},
        {"BackSourceButton", "BackClickSignal"},
        {"BattleButtonSignalSource", "ToBattleSignal"},
        {"BuyConsumableSignalSource", "BuyConsumableSignal"},
        {"CancelBuyConsumableSignalSource", "CancelBuyConsumableSignal"},
        {"CancelLeaveButton", "CancelLeaveClickSignal"},
        {"CheckDevStatusSignalSourceButton", "CheckDevStatusSignal"},
        {"CloseNotificationSignalSource", "CloseNotificationSignal"},
        {"CloseWindowSignalSourceButton", "CloseClickSignal"},
        {"ConsumableClickSourceButton", "ConsumableClickSignal"},
        {"CopyPlayerIDButton", "PlayerIDContainerClickedSignal"},
        {"CrouchSignalSourceButton", "CrouchClickSignal"},
        {"CurrencySignalSource", "CurrencyClickSignal"},
        {"DefaultEquipmentButton", "DefaultEquipmentClickSignal"},
        {"EquipButtonSignalSource", "EquipButtonClickSignal"},
        {"EquipmentSelectionIntentButton", "EquipmentSelectionIntentSignal"},
        {"ForceLeaveButton", "ForceLeaveClickSignal"},
        {"GetRewardSignalSource", "GetRewardSignal"},
        {"GetUpgradeDevButtonView", "BuyUpgradeDevSignal"},
        {"GlobalNotificationAcceptSignalSource", "GlobalNotificationAcceptSignal"},
        {"GlobalNotificationCancelSignalSource", "GlobalNotificationCancelSignal"},
        {"ItemActivationSignalSourceButton", "ItemActivationClickSignal"},
        {"ItemClickSignalSource", "ClickOnItemSignal"},
        {"JumpSignalSourceButton", "JumpSignal"},
        {"KeysButtonView", "ToKeysSignal"},
        {"LookSignalSourceButton", "LookSignal"},
        {"MeleeAttackSignalSourceButton", "MeleeClickSignal"},
        {"NextButton", "NextClickSignal"},
        {"NextSourceButton", "NextClickSignal"},
        {"OpenMenuSourceButton", "OpenMenuClickSignal"},
        {"PickupDropWeaponSignalSourceButton", "PickupDropClickSignal"},
        {"PreviousSourceButton", "PreviousClickSignal"},
        {"ReloadSignalSourceButton", "ReloadClickSignal"},
        {"ResetGameHudSourceButton", "ResetGameHudCustomizationDataClickSignal"},
        {"RunSignalSourceButton", "RunSignal"},
        {"SaveGameHudSourceButton", "SaveGameHudCustomizationDataClickSignal"},
        {"SaveSettingsButton", "SaveSettingsClickSignal"},
        {"SelectEquipmentButton", "SelectEquipmentClickSignal"},
        {"ShootSignalSourceButton", "ShootClickSignal"},
        {"SpawnIntentButton", "SpawnIntentSignal"},
        {"SplashScreenAcceptButton", "SplashScreenAcceptClickSignal"},
        {"SplashScreenCloseButton", "SplashScreenCloseClickSignal"},
        {"SwitchGameModeSignalSource", "SwitchGameModeClickSignal"},
        {"SwitchLookSignalSourceButton", "SwitchLookCtrlSignal"},
        {"SwitchPhysicsButton", "SwitchPhysicsSignal"},
        {"SwitchWeaponSignalSourceButton", "SwitchWeaponClickSignal"},
        {"ToArsenalSignalSource", "ToArsenalSignal"},
        {"ToChatSignalSource", "ToChatClickSignal"},
        {"ToContractsSignalSource", "ToContractsSignal"},
        {"ToGameHudCustomizationSignalSource", "ToGameHudCustomizationClickSignal"},
        {"ToSettingsSignalSource", "ToSettingsSignal"},
        {"ToShopSignalSource", "ToShopClickSignal"},
        {"TryOpenGameSettingsButtonSource", "TryOpenGameSettingsSignal"},
        {"UnitConstructionButton", "ToUnitConstructionSignal"},
        {"UpgradeSignalSource", "UpgradeButtonClickSignal"},
    };
    // Counts the rows that were checked, so that an empty table fails at the end instead of
    // passing without having tested anything.
    int checked = 0;
// Expanded once per table row, in a block of its own so the local names can repeat. It checks the
// pairing twice: SignalName() against the catalogue's text, and a real press against a subscriber
// of the table's signal type. SCOPED_TRACE puts the source's name into a failure message.
// ASSERT_NE leaves the test at a source without a catalogue row, since the next check would
// dereference end(). As link is declared after fired, it is destroyed first, before the counter
// its lambda refers to.
#define FOX_CHECK_SOURCE(Source, Signal)                                                     \
    {                                                                                        \
        SCOPED_TRACE(#Source);                                                               \
        GameObject* object = GameObject::Create(#Source);                                    \
        object->AddComponent<engine::Button>();                                              \
        auto* source = object->AddComponent<Source>();                                       \
        source->OnValidate();                                                                \
        const auto listed = catalogue.find(rt::TypeOf<Source>().Name());                     \
        ASSERT_NE(listed, catalogue.end());                                                  \
        EXPECT_EQ(source->SignalName(), listed->second);                                     \
        int fired = 0;                                                                       \
        auto link = bus->SubscribeScoped<Signal>([&](const Signal&) { ++fired; }, &checked); \
        Press(object);                                                                       \
        EXPECT_EQ(fired, 1);                                                                 \
        ++checked;                                                                           \
    }
    // The table macro takes another macro as its argument and applies it to its rows, which is why
    // the check is a macro and not a function.
    FOX_UI_CLICK_SOURCES(FOX_CHECK_SOURCE)
#undef FOX_CHECK_SOURCE
    EXPECT_GT(checked, 0);
}

// Shows that a signal's fields are filled from the source when it fires: the values are assigned
// after MakeSource has validated the source, and still arrive.
TEST_F(ButtonSourcesTest, SourcesWithFieldsFillTheirRecords) {
    GameObject* shop = GameObject::Create("Shop");
    shop->AddComponent<engine::Button>();
    MakeSource<ToShopSignalSource>(shop)->shopTabType = shared::ShopTabType::Chests;
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<engine::Button>();
    MakeSource<ToGameHudCustomizationSignalSource>(hud)->CustomizationSettingsIndex = 2;
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<engine::Button>();
    auto* node = item->AddComponent<NodeSetupView>();
    node->ItemType = "Consumable/Heal";
    // The item's group is not stored on the source. It comes from the ItemType of the
    // NodeSetupView that this reference points to.
    MakeSource<ItemActivationSignalSourceButton>(item)->_NodeSetup = engine::Ref<NodeSetupView>(node);

    // One list gathers all three signals, so the comparison covers the number and order of firings
    // as well as the values. The enum arrives as its name, "Chests", and the index 2 is turned
    // into text to fit.
    std::vector<std::string> seen;
    auto a = bus->SubscribeScoped<ToShopClickSignal>(
        [&](const ToShopClickSignal& s) { seen.push_back(s.Tab); }, this);
    auto b = bus->SubscribeScoped<ToGameHudCustomizationClickSignal>(
        [&](const ToGameHudCustomizationClickSignal& s) {
            seen.push_back(std::to_string(s.CustomizationSettingsIndex));
        },
        this);
    auto c = bus->SubscribeScoped<ItemActivationClickSignal>(
        [&](const ItemActivationClickSignal& s) { seen.push_back(s.Group); }, this);
    Press(shop);
    Press(hud);
    Press(item);
    EXPECT_EQ(seen, (std::vector<std::string>{"Chests", "2", "Consumable/Heal"}));
}

// A ButtonView works here without a Button on its object. Losing focus must end the hold at once,
// since the pointer-up may not come while the application is in the background.
TEST_F(ButtonSourcesTest, LosingFocusReleasesAHeldButtonView) {
    GameObject* object = GameObject::Create("Fire");
    auto* view = object->AddComponent<ButtonView>();
    int presses = 0;
    int releases = 0;
    view->OnPress += [&] { ++presses; };
    view->OnRelease += [&] { ++releases; };
    Press(object);
    engine().SetApplicationFocus(false);
    EXPECT_EQ(releases, 1);
    // The real pointer-up still raises OnRelease after the focus loss did, giving two releases for
    // one press. Handlers of OnRelease have to tolerate that second call.
    Release(object);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 2);
    // After Dispose a press must no longer reach the listeners, so presses stays at 1.
    view->Dispose();
    Press(object);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonSourcesTest, AClickSourceFiresOnTheReleaseOnlyWhileInteractableWithTheLastCaseId) {
    GameObject* object = GameObject::Create("OpenCase");
    auto* button = object->AddComponent<engine::Button>();
    auto* source = MakeSource<OpenCaseSignalSource>(object);
    EXPECT_EQ(source->SignalName(), "OpenCaseButtonSignal");
    std::vector<std::string> opened;
    auto link = bus->SubscribeScoped<OpenCaseButtonSignal>(
        [&](const OpenCaseButtonSignal& s) { opened.push_back(s.CaseId); }, this);

    // Assigned twice before the click: the signal has to carry the value held when it fires, so
    // CASE_A must not appear.
    source->CaseId = "CASE_A";
    source->CaseId = "CASE_B";
    Press(object);
    EXPECT_TRUE(opened.empty());  // a click needs the release
    Release(object);
    EXPECT_EQ(opened, std::vector<std::string>{"CASE_B"});

    button->set_interactable(false);
    // Skips the event system and the button, so only the source's own check of interactable can
    // stop the signal here.
    source->OnClick();  // even a click that reaches it directly
    EXPECT_EQ(opened.size(), 1u);
    button->set_interactable(true);
    // No press precedes this release. The click event that Release sends is enough for this kind
    // of source, and the second entry arrives.
    Release(object);
    EXPECT_EQ(opened.size(), 2u);
}

// Fixture for double touches on an object that has no Button. The subscription is kept in a
// member, so it lasts through the test body and not just the constructor.
class DoubleTouchTest : public ButtonSourcesTest {
protected:
    DoubleTouchTest() {
        area = GameObject::Create("LookArea");
        source = area->AddComponent<DoubleTouchSignalSource<JumpSignal>>();
        link = bus->SubscribeScoped<JumpSignal>([this](const JumpSignal&) { ++fired; }, this);
    }
    // Begins or ends a drag as two separate calls, so a test can press in between while the drag
    // is still open.
    void Drag(bool begin) {
        engine::PointerEventData data;
        if (begin)
            engine::EventSystem::BeginDrag(area, data);
        else
            engine::EventSystem::EndDrag(area, data);
    }

    GameObject* area = nullptr;
    DoubleTouchSignalSource<JumpSignal>* source = nullptr;
    rt::ScopedSubscription link;
    int fired = 0;
};

TEST_F(DoubleTouchTest, APairWithinTheDeltaFiresOnceAndTheFiringTapStartsNoPair) {
    // Moves the clock well away from 0, the initial last press time. Without it the first press
    // could pair with that initial value and fire by itself.
    step().RunFor(1.0);
    Press(area);
    step().Step(0.3);
    Press(area);
    EXPECT_EQ(fired, 1);
    // Only 0.2 s after the firing tap, closer than the 0.3 s that has just fired. Silence here
    // proves that the firing tap was not kept as the start of a new pair.
    step().Step(0.2);
    Press(area);  // the pair was consumed
    EXPECT_EQ(fired, 1);

    step().RunFor(0.5);
    Press(area);
    step().RunFor(0.5);
    Press(area);  // 0.5 s apart
    EXPECT_EQ(fired, 1);
}

TEST_F(DoubleTouchTest, PressesDuringADragAreIgnoredAndAnEarlySinglePressFires) {
    step().Step(0.2);
    Press(area);  // the last press time starts at 0
    EXPECT_EQ(fired, 1);

    // The wait separates what follows from the press that fired, so only the presses inside the
    // drag could form a pair.
    step().RunFor(1.0);
    Drag(true);
    Press(area);
    step().Step(0.1);
    Press(area);
    EXPECT_EQ(fired, 1);
    Drag(false);
    // No time has passed since the last press of the drag. Had that press been recorded, the gap
    // of 0 s would fire here.
    Press(area);  // the press during the drag started no pair
    EXPECT_EQ(fired, 1);
}

// A touch area with no action set has to accept a press quietly. The counter is attached after the
// first press, so 1 stands for the second press alone.
TEST_F(ButtonSourcesTest, ATouchAreaHandsAPressToItsAction) {
    GameObject* object = GameObject::Create("Touch");
    auto* view = object->AddComponent<TouchAreaView>();
    Press(object);  // no action yet
    int pressed = 0;
    view->OnPointerDownAction = [&] { ++pressed; };
    Press(object);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace fox::ui::testing
