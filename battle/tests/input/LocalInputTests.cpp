/*
 * Checks how clicks, keys, frames and fingers turn into requests and values for the local player.
 * The input tests listen on the signal bus and write what they hear as short lines of text, so one
 * comparison covers content, order and number. Time moves only when a test steps the frame loop,
 * and the shoot trigger runs on a separate clock that the test sets by hand. The joystick and look
 * area tests build a small canvas instead and feed it pointer events, then read the value, the
 * position or the last signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/input/Joystick.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/MeleeSignals.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/input/ClickSignalListeners.h"
#include "battle/input/InputService.h"
#include "battle/input/InputSignals.h"
#include "battle/input/TouchInput.h"
#include "battle/input/UserInputUiContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/app/Screen.h"
#include "engine/input/DisplayMetrics.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "match-network/protocol/weapons/ItemActivationIntentSignal.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/ShootData.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::input {
namespace {

using Lines = std::vector<std::string>;

// Loads the input service with no local unit. A test calls CreateLocal when it wants one, drives
// clicks, keys or frames, and compares what Take returns.
class LocalInputTest : public battle::testing::BattleServicesTest {
protected:
    LocalInputTest() {
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        // Registered before the service is loaded, so that the service can be given its source of
        // frame events.
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<InputService>(container());
        auto& bus = *bus_;
        // The listeners only write text and send nothing back, so they cannot change what the
        // service does next. Their order here does not matter; the lines come in the order the
        // signals are fired.
        links_ += bus.SubscribeScoped<matchnet::protocol::MeleeAttackInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::MeleeAttackInputSignal>& s) {
                Note("Melee", s->Data);
            },
            this);
        links_ += bus.SubscribeScoped<matchnet::protocol::RequestToggleAimInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& s) {
                Note(s->AimSet ? "Aim(true)" : "Aim(false)", s->Id);
            },
            this);
        links_ += bus.SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
                // The force is kept in the text because it tells the two sources apart: the reload
                // click asks with force, the reload key without.
                Note(s->Force ? "Reload(force)" : "Reload", s->Data);
            },
            this);
        links_ += bus.SubscribeScoped<weapons::SwitchWeaponRequestSignal>(
            [this](const weapons::SwitchWeaponRequestSignal& s) { Note("Switch", s.Data); }, this);
        links_ += bus.SubscribeScoped<weapons::SelectEquipmentRequestSignal>(
            [this](const weapons::SelectEquipmentRequestSignal& s) {
                Note("Select(" + std::to_string(s.EquipmentId) + ")", s.UnitId);
            },
            this);
        links_ += bus.SubscribeScoped<matchnet::protocol::RequestToggleCrouchInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::RequestToggleCrouchInputSignal>& s) {
                Note("Crouch", s->Data);
            },
            this);
        links_ += bus.SubscribeScoped<matchnet::protocol::ShootAttemptSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ShootAttemptSignal>& s) {
                Note(s->Force() ? "Shoot(force)" : "Shoot", s->Data);
            },
            this);
        links_ += bus.SubscribeScoped<matchnet::protocol::ItemActivationIntentSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ItemActivationIntentSignal>& s) {
                Note("Next " + s->Group, s->Data);
            },
            this);
        links_ += bus.SubscribeScoped<movement::ChangeRunSignal>(
            [this](const std::shared_ptr<movement::ChangeRunSignal>& s) {
                // The runner is a plain number here, not an id record, so this line is put
                // together without Note.
                seen_.push_back(std::string(s->RunState ? "Run(true) " : "Run(false) ") +
                                std::to_string(s->Runner));
            },
            this);
        links_ += bus.SubscribeScoped<ForceGrenadeSignal>(
            [this](const std::shared_ptr<ForceGrenadeSignal>& s) {
                // The grenade, heal and item lines carry no unit id, unlike the requests above.
                seen_.push_back(s->Pressed() ? "Grenade(true)" : "Grenade(false)");
            },
            this);
        links_ += bus.SubscribeScoped<ForceHealSignal>(
            [this](const std::shared_ptr<ForceHealSignal>&) { seen_.push_back("Heal"); }, this);
        links_ += bus.SubscribeScoped<ItemActivationClickSignal>(
            [this](const ItemActivationClickSignal& s) { seen_.push_back("Item " + s.Group); }, this);
        // Binds names to keys for the test engine. The tests press the keys, so a changed binding
        // here has to be changed there too.
        engine::InputState::Of(engine()).SetButtons({{"MeleeAttack", {engine::KeyCode::V}},
                                                     {"WeaponNext", {engine::KeyCode::Q}},
                                                     {"Reload", {engine::KeyCode::R}},
                                                     {"Run", {engine::KeyCode::LeftShift}},
                                                     {"Grenade", {engine::KeyCode::G}},
                                                     {"Heal", {engine::KeyCode::H}},
                                                     {"PrimaryWeapon", {engine::KeyCode::Alpha1}},
                                                     {"SecondaryWeapon", {engine::KeyCode::Alpha2}},
                                                     {"Aim", {engine::KeyCode::Mouse1}},
                                                     {"Crouch", {engine::KeyCode::C}}});
    }

    // A missing id is written as "-", so a request without a unit shows up as a readable mismatch
    // instead of a crash.
    void Note(const std::string& what, const std::shared_ptr<shared::protocol::IdIntData>& id) {
        seen_.push_back(what + " " + (id ? std::to_string(id->Id) : std::string("-")));
    }
    // Hands over the lines and leaves the list empty, so the next check sees only what came after
    // this one.
    Lines Take() { return std::exchange(seen_, {}); }
    // Runs one frame of 0.02 s. It does not move now_, so a burst does not run out by stepping
    // frames.
    void Frame() { step().Step(0.02f); }

    // The local player's unit with a shoot trigger of a two-shot burst active for 0.1 s.
    void CreateLocal(shared::protocol::DriverType driver = shared::protocol::DriverType::User) {
        // The trigger asks for the time through now_, which lets a test end the 0.1 s of activity
        // by moving that field.
        shoot_->ShootTrigger = std::make_shared<shared::protocol::ShootTrigger>([this] { return now_; });
        shoot_->ShootTrigger->MinActiveTime = [] { return 0.1f; };
        shoot_->ShootTrigger->QueueCount = [] { return 2; };
        driver_->DriverType = driver;
        // The unit shares shoot_ and driver_ with the fixture, so a test can change them after the
        // unit was announced. The true in the client record marks the unit as the local one.
        unit_ = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(10),
            std::make_shared<shared::protocol::CurrentClientData>(true), shoot_, driver_});
        // Fired last, once the records are filled in, because listeners may read the unit as soon
        // as it is announced.
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit_));
    }

    core::UnityEventProvider* events_ = nullptr;
    std::shared_ptr<InputService> service_;
    std::shared_ptr<shared::protocol::ShootData> shoot_ = std::make_shared<shared::protocol::ShootData>();
    std::shared_ptr<shared::protocol::DriverData> driver_ = std::make_shared<shared::protocol::DriverData>();
    std::shared_ptr<shared::protocol::UnitData> unit_;
    // The start date has no meaning of its own; the tests only move on from it.
    rt::DateTime now_ = rt::DateTime(2027, 1, 1);
    Lines seen_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(LocalInputTest, ClicksBecomeTheLocalUnitsRequestsOnceItExists) {
    // The order of these six clicks is also the order of the lines expected at the end.
    auto clicks = [this] {
        bus_->FireSignal(MeleeClickSignal{});
        bus_->FireSignal(ReloadClickSignal{});
        bus_->FireSignal(SwitchWeaponClickSignal{});
        bus_->FireSignal(equipment::SelectEquipmentClickSignal{3});
        bus_->FireSignal(CrouchClickSignal{});
        bus_->FireSignal(weapons::AimClickSignal{});
    };
    // Clicks without a local unit are dropped, not saved up: the last check finds just one set of
    // requests.
    clicks();
    EXPECT_EQ(Take(), Lines{}) << "no local unit yet";
    // Another client's unit is not ours.
    bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(20),
            std::make_shared<shared::protocol::CurrentClientData>(false)})));
    // Unit 20 belongs to another client, so the service still has nobody to send requests for.
    clicks();
    EXPECT_EQ(Take(), Lines{});
    CreateLocal();
    // The melee button's own listener adds nothing to what the service asks.
    MeleeClickSignalListener(bus_, std::make_shared<shared::protocol::IdIntData>(10))
        .OnSignal(MeleeClickSignal{});
    // The listener was called just before, with no Take in between. Had it sent a request, a
    // second melee line would stand in front.
    clicks();
    EXPECT_EQ(Take(), (Lines{"Melee 10", "Reload(force) 10", "Switch 10", "Select(3) 10", "Crouch 10",
                             "Aim(true) 10"}));
}

// Requests alone do not change the believed state. Two clicks in a row therefore both ask for
// true, and only the confirmation makes the next one ask for false.
TEST_F(LocalInputTest, TheAimClickAsksTheOppositeOfTheBelievedStateAndFlipsOnConfirmation) {
    CreateLocal();
    bus_->FireSignal(weapons::AimClickSignal{});
    bus_->FireSignal(weapons::AimClickSignal{});
    // It carries false, yet the believed state goes from not aiming to aiming.
    bus_->FireSignal(weapons::AimConfirmedSignal{false});  // the value is not read
    bus_->FireSignal(weapons::AimClickSignal{});
    bus_->FireSignal(std::make_shared<BlockAimInputSignal>(true));
    // Blocked, so this click leaves no line: five clicks give four requests.
    bus_->FireSignal(weapons::AimClickSignal{});
    bus_->FireSignal(std::make_shared<BlockAimInputSignal>(false));
    // Flips the state back to not aiming although it carries true, so the last click asks for true
    // again.
    bus_->FireSignal(weapons::AimConfirmedSignal{true});
    bus_->FireSignal(weapons::AimClickSignal{});
    EXPECT_EQ(Take(), (Lines{"Aim(true) 10", "Aim(true) 10", "Aim(false) 10", "Aim(true) 10"}));
}

// Each frame with a local unit gives one shoot request whether or not anything is pressed; the
// sources only decide if it carries the force.
TEST_F(LocalInputTest, EveryLateFrameAsksToShootWhileConnectedWithTheForceOfButtonKeyAndTrigger) {
    Frame();
    EXPECT_EQ(Take(), Lines{}) << "no local unit";
    CreateLocal();
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot 10", "Shoot 10"}));

    // The click signal works like a held button: true lasts until false arrives.
    bus_->FireSignal(weapons::ShootClickSignal{true});
    Frame();
    bus_->FireSignal(weapons::ShootClickSignal{false});
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot(force) 10", "Shoot 10"}));

    // Z toggles the force on and off.
    engine::InputState::Of(engine()).PressKey(engine::KeyCode::Z);
    // Z stays down over two frames but toggles once, on the press. Both frames are forced, and a
    // second toggle on the second frame would have removed the force.
    Frame();
    Frame();
    // Released and pressed again with no frame in between, which still counts as a new press and
    // turns the force off.
    engine::InputState::Of(engine()).ReleaseKey(engine::KeyCode::Z);
    engine::InputState::Of(engine()).PressKey(engine::KeyCode::Z);
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot(force) 10", "Shoot(force) 10", "Shoot 10"}));

    // A burst under way is finished even with the button up; an inactive trigger resets its queue.
    shoot_->ShootTrigger->Activate();
    // The clock has not moved since the trigger was activated, so it is still active and forces
    // this shot with no button held.
    Frame();
    // Half a second is past the 0.1 s of activity, so the next frame finds the trigger inactive,
    // sets its queue count to zero and asks without force.
    now_ = now_.AddSeconds(0.5);
    Frame();
    EXPECT_EQ(shoot_->ShootTrigger->CurrentQueueCount, 0);
    EXPECT_EQ(Take(), (Lines{"Shoot(force) 10", "Shoot 10"}));

    // A life again ends a held shoot button.
    bus_->FireSignal(weapons::ShootClickSignal{true});
    // The button was pressed and never released, but the new life clears it, so the next request
    // has no force.
    bus_->FireSignal(LiveLocalSignal{std::make_shared<shared::protocol::IdIntData>(10)});
    Frame();
    // Two frames have passed since the last Take, one on each side of this line; the single
    // expected line belongs to the first.
    room_->fake.inRoom = false;
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot 10"})) << "nothing while the room link is down";
}

// Runs the keys through a press, a hold and a release, to tell buttons that act once from those
// that repeat or report both edges.
TEST_F(LocalInputTest, NamedButtonsBecomeRequestsHeldOnesEveryFrame) {
    CreateLocal();
    auto& in = engine::InputState::Of(engine());
    for (engine::KeyCode key :
         {engine::KeyCode::V, engine::KeyCode::Q, engine::KeyCode::R, engine::KeyCode::LeftShift,
          engine::KeyCode::G, engine::KeyCode::H, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
          engine::KeyCode::Mouse1, engine::KeyCode::C})
        in.PressKey(key);
    Frame();
    // The shoot request comes first, then the buttons in the order in which the service asks for
    // them, not the order of the key presses above.
    EXPECT_EQ(Take(), (Lines{"Shoot 10", "Melee 10", "Next Weapon/Ranged/Primary 10", "Reload 10",
                             "Run(true) 10", "Grenade(true)", "Heal", "Item Weapon/Ranged/Primary",
                             "Item Weapon/Ranged/Secondary", "Aim(true) 10", "Crouch 10"}));
    // The keys are still down. Heal and the two weapon buttons repeat, while run and grenade,
    // though held as well, stay silent until they are released.
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"Shoot 10", "Heal", "Item Weapon/Ranged/Primary", "Item Weapon/Ranged/Secondary"}));
    // Run and grenade answer the release with false. Heal and the weapon buttons simply stop, with
    // no line of their own.
    in.ReleaseKey(engine::KeyCode::LeftShift);
    in.ReleaseKey(engine::KeyCode::G);
    in.ReleaseKey(engine::KeyCode::H);
    in.ReleaseKey(engine::KeyCode::Alpha1);
    in.ReleaseKey(engine::KeyCode::Alpha2);
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot 10", "Run(false) 10", "Grenade(false)"}));
}

// With a bot as driver even the shoot request of every frame is missing, not just the keys.
TEST_F(LocalInputTest, ABotDrivenLocalUnitIsLeftToItsDriver) {
    CreateLocal(shared::protocol::DriverType::Bot);
    engine::InputState::Of(engine()).PressKey(engine::KeyCode::H);
    Frame();
    EXPECT_EQ(Take(), Lines{});
    // Changed in place with no new unit signal, so the service has to look at the driver type
    // again on later frames. H is still down and heals at once.
    driver_->DriverType = shared::protocol::DriverType::User;
    Frame();
    EXPECT_EQ(Take(), (Lines{"Shoot 10", "Heal"}));
}

TEST_F(LocalInputTest, MeleeShowsAndHidesTheHudsMeleeControls) {
    auto ui = std::make_shared<GameUiService>();
    // The UI service and its panel are set up before the context service is loaded, so the HUD is
    // already there when that service starts.
    container().RegisterInstance(ui);
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<ui::GameHudPanel>();
    ui->AddPanel(hud);
    auto* object = engine::GameObject::Create("Melee", hud->transform());
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* melee = object->AddComponent<MeleeCanvasView>();
    melee->_CanvasGroup = group;
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<UserInputUiContextService>(container());
    bus_->FireSignal(weapons::MeleeActiveSignal{true});
    // Long enough for the fade to end, so the alpha can be compared with its final value.
    step().RunFor(0.3, 0.02);
    EXPECT_TRUE(melee->PrevState());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    bus_->FireSignal(weapons::MeleeActiveSignal{false});
    step().RunFor(0.3, 0.02);
    EXPECT_FALSE(melee->PrevState());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

// --- the joystick -----------------------------------------------------------------------------------

class JoystickTest : public battle::testing::BattleServicesTest {
protected:
    // Builds canvas, stick, container and handle as parent and child, so the handle moves along
    // when the container jumps to a finger.
    JoystickTest() {
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        group_ = canvasObject->AddComponent<engine::CanvasGroup>();
        auto* widgetObject = engine::GameObject::Create("Stick", canvasObject->transform());
        widgetObject->AddComponent<engine::RectTransform>();
        auto* container = engine::GameObject::Create("Container", widgetObject->transform());
        auto* handle = engine::GameObject::Create("Handle", container->transform());
        // The resting place of the stick, to which the container goes back when the finger is
        // lifted.
        container->transform()->set_position({200, 200, 0});
        widget_ = widgetObject->AddComponent<MovementJoystick1Widget>();
        widget_->JoystickContainer = container->AddComponent<engine::RectTransform>();
        widget_->HandleRoot = handle->AddComponent<engine::RectTransform>();
        stick_ = widgetObject->AddComponent<Joystick1>();
        stick_->_Widget = widget_;
        // Gives the new components one frame before the test reads the dimmed alpha.
        step().Step(0.02f);
    }

    // Only the finger's id and position are filled in; the other fields keep their defaults.
    engine::PointerEventData Pointer(int id, engine::Vector2 at) {
        engine::PointerEventData e;
        e.pointerId = id;
        e.position = at;
        return e;
    }

    // These three point to components of scene objects, and the fixture does not delete them.
    engine::CanvasGroup* group_ = nullptr;
    MovementJoystick1Widget* widget_ = nullptr;
    Joystick1* stick_ = nullptr;
};

TEST_F(JoystickTest, TheFirstFingerDragsTheValueUpToLengthOneAndReleaseZeroesIt) {
    EXPECT_FLOAT_EQ(group_->alpha(), 0.5f) << "dimmed while untouched";
    auto down = Pointer(1, {500, 500});
    widget_->OnPointerDown(down);
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
    // The container jumps to the finger, so a drag is measured from the touch point and not from
    // the resting place.
    EXPECT_EQ(widget_->JoystickContainer->transform()->position(), (engine::Vector3{500, 500, 0}));

    auto drag = Pointer(1, {500 + 200, 500});  // twice the radius to the right
    widget_->OnDrag(drag);
    EXPECT_FLOAT_EQ(widget_->Value.magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(widget_->Value.x, 1.0f);
    // The radius is 100: the finger went 200 to the right, but the handle stops at 500 + 100 and
    // the value at length one.
    EXPECT_EQ(widget_->HandleRoot->transform()->position(), (engine::Vector3{600, 500, 0}));

    // A second finger neither moves nor releases the stick.
    auto other = Pointer(2, {100, 100});
    // Goes through down, drag and up with another id. If the id were not compared, the up would
    // zero the value checked next.
    widget_->OnPointerDown(other);
    widget_->OnDrag(other);
    widget_->OnPointerUp(other);
    EXPECT_FLOAT_EQ(widget_->Value.x, 1.0f);
    EXPECT_TRUE(widget_->HasTouch);

    // Straight above the touch point by 50, half of the radius of 100, so y becomes 0.5.
    auto half = Pointer(1, {500, 550});
    widget_->OnDrag(half);
    EXPECT_NEAR(widget_->Value.y, 0.5f, 1e-6);
    // Returns a function, not a number. The same one reads 0.5 here and zero after the release, so
    // it follows the stick and can be kept by a caller.
    const auto value = JoystickValueOf(stick_);
    EXPECT_NEAR(value().y, 0.5f, 1e-6);

    widget_->OnPointerUp(half);
    EXPECT_EQ(widget_->Value, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(widget_->JoystickContainer->transform()->position(), (engine::Vector3{200, 200, 0}));
    EXPECT_FLOAT_EQ(value().x, 0.0f);
    EXPECT_FLOAT_EQ(value().y, 0.0f);

    // Then it fades back to dim over half a second.
    EXPECT_TRUE(widget_->Fading());
    // A little longer than the half second of the fade, so that it has surely ended.
    step().RunFor(0.6f, 0.02f);
    EXPECT_FALSE(widget_->Fading());
    EXPECT_LE(group_->alpha(), 0.5f);
}

// --- the look area ----------------------------------------------------------------------------------

class TouchLookTest : public battle::testing::BattleServicesTest {
protected:
    // Sets the screen the expected numbers rest on: 1920 pixels at 400 per inch make a width of
    // 4.8 inches. Canvas and screen have the same width, so one canvas unit is one pixel.
    TouchLookTest() {
        engine::Screen::SetResolution(1920, 1080);
        engine::DisplayMetrics::SetXdpi(400);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* rect = canvas->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({1920, 1080});
        look_ = engine::GameObject::Create("Look", canvas->transform())->AddComponent<TouchInput>();
        links_ += bus_->SubscribeScoped<TouchInputChangedSignal>(
            [this](const TouchInputChangedSignal& s) { last_ = s; }, this);
        links_ += bus_->SubscribeScoped<LobbyPointerDownSignal>(
            [this](const LobbyPointerDownSignal&) { ++downs_; }, this);
        // One frame for the look area to start before it gets pointer events.
        step().Step(0.02f);
    }
    // The look area reports once more as the engine disables it at the end.

    TouchInput* look_ = nullptr;
    // Holds only the newest report; a later signal overwrites it.
    TouchInputChangedSignal last_;
    int downs_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(TouchLookTest, TheTrackedFingersMoveBecomesASmoothedDeltaThatDecaysAfterTheLift) {
    auto& in = engine::InputState::Of(engine());
    // The fingers are put into the input state as well as sent as events, since the events below
    // carry only an id and no position.
    in.TouchDown(1, {100, 100});
    in.TouchDown(2, {900, 100});
    engine::PointerEventData first;
    first.pointerId = 1;
    engine::PointerEventData second;
    second.pointerId = 2;
    look_->OnPointerDown(first);
    look_->OnPointerDown(second);
    // The second finger neither announces itself nor takes over the tracking from the first.
    EXPECT_EQ(downs_, 1);
    EXPECT_EQ(look_->PointerID(), 1);
    // A frame with the finger at rest, so the move below is measured from its starting point.
    step().Step(0.02f);

    // 96 pixels of a 1920-wide canvas on a 4.8-inch screen: 0.24 inch, × 1.105 × 100.
    in.TouchMove(1, {196, 196});
    // A large move of the finger that is not tracked. If it were counted, it would spoil both
    // deltas.
    in.TouchMove(2, {0, 0});
    step().Step(0.02f);
    const float target = 96 * (4.8f / 1920) * 1.105f * 100;
    // The share of the way covered in one frame, 0.02 × 25 = 0.5. The target is 26.52, so x
    // reaches 13.26 and y, at half the target, 6.63.
    const float t = 0.02f * 25;
    EXPECT_NEAR(last_.TouchDelta.x, target * t, 1e-3);
    EXPECT_NEAR(last_.TouchDelta.y, target * 0.5f * t, 1e-3);
    EXPECT_TRUE(last_.HasTouch);

    look_->OnPointerUp(second);
    EXPECT_TRUE(look_->HasTouch()) << "lifting the other finger changes nothing";
    look_->OnPointerUp(first);
    // Kept before the next frame overwrites the report. With the target now zero, that frame takes
    // away half: 13.26 becomes 6.63.
    const float before = last_.TouchDelta.x;
    step().Step(0.02f);
    EXPECT_FALSE(last_.HasTouch);
    EXPECT_NEAR(last_.TouchDelta.x, before * (1 - t), 1e-3);
    // About 25 more frames, each halving what is left, bring the delta far below the tolerance.
    step().RunFor(0.5f, 0.02f);
    EXPECT_NEAR(last_.TouchDelta.x, 0, 1e-3);
}

}  // namespace
}  // namespace fox::battle::input
