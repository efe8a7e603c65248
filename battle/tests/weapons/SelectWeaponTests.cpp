/*
 * Follows a weapon change from the choice of the next gun, through the message sent to the server,
 * to the switch itself and the equip animation. Cycle requests only send, and the switch waits for
 * the server's signal, while a panel selection is applied at once and then sent. The fixture plays
 * the surroundings: it calls the controller's handlers directly, puts the flagged gun in hand when
 * the controller signals an update, and enters or leaves the animator behaviour by hand. Results
 * are read from gun flags, the item in hand, the machine's state, recorded messages and logged
 * lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/selection/SelectWeaponController.h"
#include "battle/weapons/states/UnitStates.h"
#include "engine/animation/Animator.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/EquipmentData.h"

namespace fox::battle::weapons {
namespace {

using testing::MakeGun;

// Keeps every line, by kind.
class LinesLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(LinesLogger, "Tests.Weapons.LinesLogger", rt::Object, core::ILogger)
public:
    // The text arrives as a view, so a copy is stored that stays valid after the call.
    void Log(std::string_view m) override { Lines.emplace_back(m); }
    void LogError(std::string_view m) override { Errors.emplace_back(m); }
    void LogWarning(std::string_view m) override { Warnings.emplace_back(m); }
    std::vector<std::string> Lines, Errors, Warnings;
};

// The group path is written into the gun's definitions after it is made, since that is where the
// weapon's kind comes from. The default of 30 is what the pistol's clip is expected to reach when
// it is drawn.
std::shared_ptr<shared::protocol::Item> Gun(std::int32_t id, const std::string& group, float maxAmmo = 30) {
    auto gun = MakeGun(id, {.Name = "GUN_" + std::to_string(id), .MaxAmmo = maxAmmo});
    ActiveWeapon::DefinitionsOf(ActiveWeapon::GunRecordOf(gun.get()).get())->GroupDef->Group = group;
    return gun;
}

// The first two are main weapons and take turns when cycling. The third is the additional kind,
// reached only when a request asks for it.
const std::string kPrimary = "Weapon/Ranged/Primary/Rifle";
const std::string kSecondary = "Weapon/Ranged/Secondary/Shotgun";
const std::string kPistol = "Weapon/Ranged/Additional/Pistol";

class SelectWeaponTest : public ::testing::Test {
protected:
    // The groups are a parameter so that a derived fixture can leave the pistol out. The gun at
    // index i gets id 100 + i, and the same index finds it in every list and in the network
    // signals.
    explicit SelectWeaponTest(std::vector<std::string> groups = {kPrimary, kSecondary, kPistol}) {
        for (std::size_t i = 0; i < groups.size(); ++i)
            guns_.push_back(Gun(static_cast<std::int32_t>(100 + i), groups[i]));
        unit_ = testing::MakeUnit(0);
        unit_->SwitchGunData = std::make_shared<shared::protocol::SwitchGunData>();
        unit_->PersonData = std::make_shared<shared::protocol::PersonData>();
        unit_->AnimatorsData = std::make_shared<matchnet::protocol::AnimatorsData>();
        unit_->AnimatorsData->Animators.push_back(
            MakeAnimatorData(matchnet::protocol::AnimatorType::ThirdPerson, animator_.get()));
        animator_->AddBehaviour(equipUp_);
        constructs_ = testing::Equip(*unit_, 1, guns_);
        // 7 is the equipment id that signals must carry to be applied to this unit. It is separate
        // from the set number 1 used when the guns are equipped.
        unit_->SelectedEquipmentData->EquipmentItemDataGroup()->EquipmentData =
            std::make_shared<shared::protocol::EquipmentData>(
                7, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{});
        // The first gun starts out flagged as active, so tests that do not call Hold begin at
        // index 0.
        GunOf(0)->IsActive = true;
        unit_->StateData->SetDataMachine([m = machine_] { return std::shared_ptr<rt::Object>(m); });
        machine_->ChangeState<IdleState>();
        // The equipment puts the gun whose flag is set in hand.
        links_ += bus_->SubscribeScoped<UpdateActiveWeaponSignal>(
            [this](const UpdateActiveWeaponSignal&) {
                // Stands in for the listener that follows the flags; without it the controller
                // would move the flags and the item in hand would stay the same. If two flags were
                // set the last would win, so a switch has to clear the old one before it signals.
                for (const auto& c : constructs_)
                    if (c->Weapon->GetData<shared::protocol::GunGamePlayData>()->IsActive)
                        unit_->ItemEquipmentData->SetActiveItem(c);
            },
            this);
        links_ += bus_->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
                reloads_.push_back(s->Force);
            },
            this);
        links_ +=
            bus_->SubscribeScoped<DrawWeaponSignal>([this](const DrawWeaponSignal&) { ++draws_; }, this);
        links_ += bus_->SubscribeScoped<PistolSelectAnimatorSignal>(
            [this](const PistolSelectAnimatorSignal& s) { pistolSignals_.push_back(s.IsActive); }, this);
        links_ += bus_->SubscribeScoped<RemoveGunAnimatorSignal>(
            [this](const RemoveGunAnimatorSignal&) { ++removeSignals_; }, this);
        // Built last, when the unit's data, the animator with its behaviour and the subscriptions
        // are all in place.
        controller_ = std::make_shared<SelectWeaponController>(unit_, logger_, sender_, bus_);
    }

    std::shared_ptr<shared::protocol::GunGamePlayData> GunOf(std::size_t i) const {
        return guns_[i]->GetData<shared::protocol::GunGamePlayData>();
    }
    // Sets up a held weapon without going through the controller, and keeps the flags, the item in
    // hand and the previous index in agreement. The index must lie inside the set, and leaving out
    // the previous one clears it.
    void Hold(std::int32_t index, std::optional<std::int32_t> previous = std::nullopt) {
        for (std::size_t i = 0; i < guns_.size(); ++i)
            GunOf(i)->IsActive = static_cast<std::int32_t>(i) == index;
        unit_->ItemEquipmentData->SetActiveItem(constructs_[static_cast<std::size_t>(index)]);
        unit_->SwitchGunData->PreviousGunIndex = previous;
    }
    std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal> Request(bool additional) {
        // Earlier messages are dropped first, so the result can only come from this request. Null
        // means that nothing was sent.
        sender_->sent.clear();
        controller_->OnSwitchWeaponSignalReceived(SwitchWeaponRequestSignal{additional, unit_->IdData});
        auto sent = sender_->Of<matchnet::protocol::SelectWeaponNetworkSignal>();
        return sent.empty() ? nullptr : sent.back();
    }
    // Plays the server's answer. The default equipment id matches the fixture's, and the closing
    // -1 is the same signal id that cycle requests carry.
    void Apply(std::int32_t selected, std::int32_t previous = 0, std::int32_t equipment = 7) {
        controller_->OnSelectWeaponSignalReceived(
            std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(unit_->IdData, equipment,
                                                                            selected, previous, -1));
    }
    std::int32_t HeldIndex() const {
        // Compares the pointers themselves, so the item in hand must be one of the set's own
        // records; otherwise the result is -1.
        for (std::size_t i = 0; i < constructs_.size(); ++i)
            if (unit_->ItemEquipmentData->ActiveItem() == constructs_[i]) return static_cast<std::int32_t>(i);
        return -1;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<LinesLogger> logger_ = std::make_shared<LinesLogger>();
    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<ActionStateMachine> machine_ = std::make_shared<ActionStateMachine>();
    // Declared before the unit, whose animator data is made from a bare pointer to it, so it is
    // destroyed after the unit.
    std::shared_ptr<engine::Animator> animator_ = std::make_shared<engine::Animator>();
    std::shared_ptr<EquipUpWeaponActionBehaviour> equipUp_ = std::make_shared<EquipUpWeaponActionBehaviour>();
    std::vector<std::shared_ptr<shared::protocol::Item>> guns_;
    std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>> constructs_;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit_;
    std::shared_ptr<SelectWeaponController> controller_;
    std::vector<bool> reloads_;
    std::vector<bool> pistolSignals_;
    int removeSignals_ = 0;
    int draws_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// --- choosing -----------------------------------------------------------------------------------------

TEST_F(SelectWeaponTest, CycleRequestsPickTheNextWeaponOfTheAskedKindAndApplyNothing) {
    struct Case {
        std::int32_t held;
        std::optional<std::int32_t> previous;
        bool pistolState;
        bool additional;
        std::int32_t selected;
        std::int32_t reportedPrevious;
    };
    // From 0 a plain request goes to 1 and an additional one to 2. From 1 it wraps to 0 and skips
    // the pistol at 2. With the pistol held and 0 as the previous weapon, counting goes on from 0,
    // so 1 is selected and the reported previous index is 0, not the pistol's 2.
    for (const Case& c : {Case{0, {}, false, false, 1, 0}, Case{0, {}, false, true, 2, 0},
                          Case{1, {}, false, false, 0, 1}, Case{2, 0, true, false, 1, 0}}) {
        Hold(c.held, c.previous);
        if (c.pistolState)
            machine_->ChangeState<PistolState>();
        else
            machine_->ChangeState<IdleState>();
        auto sent = Request(c.additional);
        ASSERT_TRUE(sent) << c.held;
        EXPECT_EQ(sent->SelectedWeaponId, c.selected) << c.held << " " << c.additional;
        EXPECT_EQ(sent->PreviousWeaponId, c.reportedPrevious) << c.held;
        EXPECT_EQ(sent->EquipmentId, 7);
        EXPECT_EQ(sent->SignalId, -1);
        EXPECT_TRUE(sender_->sent.back().reliable);
        EXPECT_FALSE(sender_->sent.back().localSendBack);
        EXPECT_EQ(HeldIndex(), c.held);  // the switch waits for the server
    }
    EXPECT_EQ(
        logger_->Lines.back(),
        "Provide SwitchWeaponRequestSignal (is add: <b>False</b>) to network. With gun selected to <b>1</b>");
}

TEST_F(SelectWeaponTest, AStateThatCannotSwitchSendsNothing) {
    // Choosing the next weapon depends on the machine's state, and this one has no way to choose,
    // so the request ends in an error and no message.
    machine_->ChangeState<EmptyState>();
    EXPECT_FALSE(Request(false));
    ASSERT_FALSE(logger_->Errors.empty());
    EXPECT_EQ(logger_->Errors.back(), "There is no corresponding WeaponSwitch processors.");
}

TEST_F(SelectWeaponTest, SwitchToPreviousSendsOneIndexTwiceWithTheControllersOwnIds) {
    // The remembered index 1 is sent as both the selected and the previous weapon. Once it is
    // cleared, the second request logs an error but still sends, falling back to index 0.
    Hold(2, 1);
    controller_->SwitchToPreviousRequestReceived(SwitchToPreviousRequestSignal{unit_->IdData});
    unit_->SwitchGunData->PreviousGunIndex.reset();
    controller_->SwitchToPreviousRequestReceived(SwitchToPreviousRequestSignal{unit_->IdData});
    auto sent = sender_->Of<matchnet::protocol::SelectWeaponNetworkSignal>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->SelectedWeaponId, 1);
    EXPECT_EQ(sent[0]->PreviousWeaponId, 1);
    EXPECT_EQ(sent[0]->SignalId, 0);
    EXPECT_EQ(sent[1]->SelectedWeaponId, 0);
    // These requests use the controller's own counter, which starts at 0 and goes up by one per
    // message, unlike the fixed -1 of a cycle request.
    EXPECT_EQ(sent[1]->SignalId, 1);
    EXPECT_EQ(logger_->Errors, std::vector<std::string>{"Cant get previousGunIndex!"});
}

TEST_F(SelectWeaponTest, APanelSelectionIsAppliedAtOnceThenSent) {
    int allowed = 0;
    links_ += bus_->SubscribeScoped<SwitchWeaponAllowed>(
        [&](const std::shared_ptr<SwitchWeaponAllowed>&) { ++allowed; }, this);
    // Two refusals come first: a kind that the panel cannot activate, then a valid kind in a state
    // that does not allow switching. Neither sends anything.
    controller_->ItemActivationIntentReceived(
        std::make_shared<SwitchWeaponSignal>("Melee", 1, unit_->IdData));
    EXPECT_EQ(logger_->Warnings.back(), "Reject activation intent for Melee");
    machine_->ChangeState<EmptyState>();
    controller_->ItemActivationIntentReceived(
        std::make_shared<SwitchWeaponSignal>("Primary", 1, unit_->IdData));
    EXPECT_EQ(logger_->Warnings.back(), "Cant switch because of data machine in: <b>EmptyState</b>");
    EXPECT_TRUE(sender_->sent.empty());

    machine_->ChangeState<IdleState>();
    controller_->ItemActivationIntentReceived(
        std::make_shared<SwitchWeaponSignal>("Secondary", 1, unit_->IdData));
    EXPECT_EQ(allowed, 1);
    // No server answer was played, so the gun in hand changed from the panel selection alone.
    EXPECT_EQ(HeldIndex(), 1);
    auto sent = sender_->Of<matchnet::protocol::SelectWeaponNetworkSignal>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->SelectedWeaponId, 1);
    EXPECT_EQ(sent[0]->SignalId, 0);
}

class SelectWeaponWithoutPistolTest : public SelectWeaponTest {
protected:
    SelectWeaponWithoutPistolTest() : SelectWeaponTest({kPrimary, kSecondary}) {}
};

TEST_F(SelectWeaponWithoutPistolTest, AnAdditionalRequestWithoutOneLogsAndSelectsTheFirst) {
    auto sent = Request(true);
    ASSERT_TRUE(sent);
    // Index 0 is also the weapon already in hand: the request is still sent even though it asks
    // for no real change.
    EXPECT_EQ(sent->SelectedWeaponId, 0);
    EXPECT_EQ(logger_->Errors.back(), "Inventory doesn't contain weapon type additional = True");
}

// --- applying -----------------------------------------------------------------------------------------

TEST_F(SelectWeaponTest, ChangingWeaponMovesTheFlagsAndRunsTheEquipAnimation) {
    int aimOff = 0;
    int glowDrops = 0;
    links_ += bus_->SubscribeScoped<matchnet::protocol::RequestToggleAimInputSignal>(
        [&](const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& s) {
            // Only requests that turn aiming off are counted, so a signal that turned it on would
            // leave the count short.
            aimOff += s->AimSet ? 0 : 1;
        },
        this);
    links_ += bus_->SubscribeScoped<matchnet::protocol::DropGlowSignal>(
        [&](const std::shared_ptr<matchnet::protocol::DropGlowSignal>&) { ++glowDrops; }, this);
    // Rounds in the clip keep the end of the equip animation from asking for a reload, which the
    // last check of this test relies on.
    testing::AmmoOf(guns_[1]).InClip = 10;
    Apply(1);
    EXPECT_EQ(unit_->SwitchGunData->WantedGunIndex, 1);
    EXPECT_EQ(unit_->SwitchGunData->PreviousGunIndex, 0);
    EXPECT_FALSE(GunOf(0)->IsActive);
    EXPECT_TRUE(GunOf(1)->IsActive);
    EXPECT_EQ(HeldIndex(), 1);
    EXPECT_EQ(aimOff, 1);
    EXPECT_EQ(glowDrops, 1);
    EXPECT_EQ(removeSignals_, 1);
    EXPECT_TRUE(machine_->IsCurrentState<SwitchWeaponState>());
    EXPECT_EQ(animator_->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
    const std::vector<std::string> expected{
        "Switching from activeGun 100 <b>null</b> to newGun 101 <b>null</b>",
        "Fire animator signal GamePlay.Animation.RemoveGunAnimatorSignal",
        "Set action to EquipUpWeaponActionBehaviour"};
    // The whole log is compared, so the order counts too: the old gun's removal is signalled
    // before the equip-up action is set, and no other line may appear.
    EXPECT_EQ(logger_->Lines, expected);

    // The animator enters the equip-up state, then leaves it.
    equipUp_->OnStateEnter();
    EXPECT_EQ(draws_, 1);
    EXPECT_EQ(logger_->Lines.back(), "Fire draw weapon for: 0!");
    // Leaving the behaviour is what brings the machine back to idle; nothing in the test changes
    // the state directly.
    equipUp_->OnStateExit();
    EXPECT_TRUE(machine_->IsCurrentState<IdleState>());
    EXPECT_EQ(animator_->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);  // the local player's
    EXPECT_TRUE(reloads_.empty());
}

TEST_F(SelectWeaponTest, DrawingThePistolFillsItsClipAndPuttingItAwayEndsThePistolPose) {
    // A partly used clip is chosen so that the refill to 30 on drawing can be seen. A main weapon
    // gets no such refill, as the next test shows.
    testing::AmmoOf(guns_[2]).InClip = 3;
    Apply(2);
    EXPECT_EQ(testing::AmmoOf(guns_[2]).InClip, 30);
    EXPECT_EQ(pistolSignals_, std::vector<bool>{true});
    // The equip animation is finished before the next switch is applied, as it would be in play.
    equipUp_->OnStateExit();
    Apply(0);
    EXPECT_EQ(pistolSignals_, (std::vector<bool>{true, false}));
    // The signal above carried 0 as its previous index by default, so the 2 comes from the weapon
    // actually held and not from the message.
    EXPECT_EQ(unit_->SwitchGunData->PreviousGunIndex, 2);
}

TEST_F(SelectWeaponTest, AnEmptyMainClipAsksTheLocalPlayerForAReloadAndARemoteUnitDraws) {
    testing::AmmoOf(guns_[1]).InClip = 0;
    Apply(1);
    EXPECT_EQ(testing::AmmoOf(guns_[1]).InClip, 0);  // a main weapon keeps its clip
    equipUp_->OnStateExit();
    // The local player's empty clip leads to one request, and it is forced.
    EXPECT_EQ(reloads_, std::vector<bool>{true});

    unit_->CurrentData = std::make_shared<shared::protocol::CurrentClientData>(false);
    // The unit's data now says that it is not the local player's, and this signal lets the
    // controller take the change in before the next switch.
    controller_->OnDriverChange(UpdateWeaponControllersSignal{unit_->IdData});
    Apply(1);
    equipUp_->OnStateExit();
    // Only the exit was played in this test, never the entry, so the single draw comes from the
    // end of the remote unit's animation. The clip is still empty, yet no second reload is asked
    // for.
    EXPECT_EQ(draws_, 1);
    EXPECT_EQ(reloads_.size(), 1u);
    // A remote unit's animator may be culled again after the switch, whereas the local player's
    // keeps animating.
    EXPECT_EQ(animator_->cullingMode, engine::AnimatorCullingMode::CullCompletely);
}

TEST_F(SelectWeaponTest, AnIndexOutsideTheSetOrAnotherSetChangesNothing) {
    // The set has indices 0 to 2, so 3 is one past the end and -1 lies before the start. The third
    // pair has a valid index but names equipment 8 where the unit has 7.
    for (auto [selected, equipment] : {std::pair{3, 7}, std::pair{-1, 7}, std::pair{1, 8}}) {
        logger_->Errors.clear();
        Apply(selected, 0, equipment);
        EXPECT_EQ(logger_->Errors.size(), 1u) << selected;
        EXPECT_EQ(HeldIndex(), 0);
        EXPECT_TRUE(GunOf(0)->IsActive);
        // The wanted index is still unset, so the signal is turned down before any switch data is
        // written.
        EXPECT_FALSE(unit_->SwitchGunData->WantedGunIndex);
        EXPECT_TRUE(machine_->IsCurrentState<IdleState>());
    }
}

TEST_F(SelectWeaponTest, WithoutTheEquipUpBehaviourTheUnitStaysSwitching) {
    unit_->AnimatorsData->Animators.clear();
    // The controller is rebuilt after the animators are removed, so that it finds no equip-up
    // behaviour to attach its actions to. The switch still starts, but only that behaviour's exit
    // would end it.
    controller_ = std::make_shared<SelectWeaponController>(unit_, logger_, sender_, bus_);
    Apply(1);
    EXPECT_TRUE(machine_->IsCurrentState<SwitchWeaponState>());
    EXPECT_EQ(draws_, 0);
}

TEST_F(SelectWeaponTest, TheAnimatorsActionsOutliveNoController) {
    Apply(1);
    // The fixture keeps the behaviour alive after the controller is gone. Its enter and exit must
    // then do nothing, so no weapon is drawn and the machine stays where the switch left it.
    controller_.reset();
    equipUp_->OnStateEnter();
    equipUp_->OnStateExit();
    EXPECT_EQ(draws_, 0);
    EXPECT_TRUE(machine_->IsCurrentState<SwitchWeaponState>());
}

}  // namespace
}  // namespace fox::battle::weapons
