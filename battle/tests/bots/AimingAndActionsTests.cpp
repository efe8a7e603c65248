/*
 * Drives bot aiming behaviours and timed bot actions on a stepped engine clock and checks what
 * they write or send. The aiming tests run a behaviour against a blackboard and read the look
 * input, the target position and the run permission. The action tests start an action through its
 * condition, run the clock past its delays and count the requests that arrive on the signal bus or
 * through replaceable callbacks. Those listeners only record, so a test sets the resulting bot
 * state itself before it goes on. The closing test reads noises and action records from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bots/brain/AimingBehaviours.h"
#include "battle/bots/brain/BotActions.h"
#include "battle/bots/director/AIDirectorContextService.h"
#include "battle/bots/perception/PlayerPosition.h"
#include "battle/common/consumables/ActivationStrategies.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "runtime/Json.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::ai {
namespace {

using testing::MakeBot;
using V = engine::Vector3;

// Gives each aiming test a bot of team 0 standing at the origin and looking along +z, with a fixed
// random seed so that drawn values repeat from run to run.
class BotAimTest : public core::testing::CoreEngineTest {
protected:
    BotAimTest() {
        RandomUtils::Seed(7);
        config->NoiseLibrary._Noises.push_back({"StandRotate", Noise{1, 2, {1, 1}, 0.01f, 0}});
        data = MakeBot(10, 0, config);
        view = testing::GiveBody(*data, V{0, 0, 0}, V{0, 0, 1});
        // The range is a callback, fixed here at 50: enemies placed at 20 and 30 are within reach,
        // one at 80 is not.
        data->ShootData->DamageRange = [] { return 50.0f; };
    }
    engine::Transform* Enemy(V at) {
        auto* object = engine::GameObject::Create("Enemy");
        object->transform()->set_position(at);
        return object->transform();
    }

    std::shared_ptr<BotDataConfig> config = std::make_shared<BotDataConfig>();
    std::shared_ptr<BotControlDataGroup> data;
    engine::Transform* view = nullptr;
    BlackBoard bb;
};

TEST_F(BotAimTest, ARotationStepRefreshesOnlyAfterMoreThanTheCurrentDelay) {
    struct Rotator : CharacterRotator {};
    Rotator r;
    step().Step(1.0);
    // 99 is a marker: if it is still there after a call, the rotator wrote nothing.
    data->LookRotationData->XInput = 99;
    r._Index = 2;  // 0.1 s
    r._LastWorkedTime = 1.0f;
    // 1.05 - 1.0 leaves 0.05 s since the last refresh, short of the 0.1 s delay.
    r._LastCalledTime = 1.05f;
    r.RotateToPoint(*view, V{1, 0, 0}, *data, 10);
    EXPECT_EQ(data->LookRotationData->XInput, 99);  // not more than the delay yet
    // Now 0.11 s have passed, so the input is written: 1.1 * 1 * 10 = 11.
    r._LastCalledTime = 1.11f;
    r.RotateToPoint(*view, V{1, 0, 0}, *data, 10);
    // Looking along +z towards +x: the cross product's y is 1, scaled by the delay's 10 %.
    EXPECT_FLOAT_EQ(data->LookRotationData->XInput, 1.1f * 1.0f * 10);
    EXPECT_FLOAT_EQ(data->LookRotationData->YInput, 0);

    // With no delay, any time since the last refresh refreshes.
    r._Index = 0;
    data->LookRotationData->XInput = 99;
    r._LastWorkedTime = 2.0f;
    // Equal times give an elapsed time of 0, which is not greater than a delay of 0, so even here
    // a second call at the same instant writes nothing.
    r._LastCalledTime = 2.0f;
    r.RotateToPoint(*view, V{1, 0, 0}, *data, 10);
    EXPECT_EQ(data->LookRotationData->XInput, 99);
    r._LastCalledTime = 2.001f;
    r.RotateToPoint(*view, V{1, 0, 0}, *data, 10);
    // With a zero delay the scale is plain 1, hence 1 * 1 * 10 = 10 instead of the 11 above.
    EXPECT_FLOAT_EQ(data->LookRotationData->XInput, 10);
}

TEST_F(BotAimTest, AnEnemyBeyondTheDamageRangeIsIgnored) {
    AimToEnemyBody aim(config);
    bb.SetClass<TransformList>(AIBlackboardValue::CURRENT_ENEMIES, TransformList{Enemy(V{0, 0, 80})});
    EXPECT_EQ(aim.Execute(bb, *data, nullptr), BehaviorResult::Failure);
    EXPECT_TRUE(data->BotData->RunAllowed);
    // A failed aim must leave no target position behind for whatever reads the blackboard next.
    EXPECT_TRUE(bb.IsEmpty(AIBlackboardValue::TARGET_POS));

    auto* near = Enemy(V{0, 0, 20});
    // The nearest enemy is listed last, after one out of range and one at 30, so simply taking the
    // first enemy in range would give z = 30 and fail the check below.
    bb.SetClass<TransformList>(AIBlackboardValue::CURRENT_ENEMIES,
                               TransformList{Enemy(V{0, 0, 80}), Enemy(V{0, 0, 30}), near});
    EXPECT_EQ(aim.Execute(bb, *data, nullptr), BehaviorResult::Running);
    EXPECT_FALSE(data->BotData->RunAllowed);
    EXPECT_EQ(bb.GetStruct<V>(AIBlackboardValue::TARGET_POS)->z, 20);

    // Aiming takes the run permission away while it is running; Reset has to hand it back and
    // clear the look input, or the bot would stay barred from running and keep turning.
    aim.Reset(bb, *data);
    EXPECT_TRUE(data->BotData->RunAllowed);
    EXPECT_EQ(data->LookRotationData->XInput, 0);
}

TEST_F(BotAimTest, WithoutAnEnemySpawnGroupTheBotFallsBackToLookingAround) {
    auto* spawns = engine::GameObject::Create("Spawns")->AddComponent<SpawnGroupSceneObject>();
    auto* own = engine::GameObject::Create("Own")->AddComponent<PlayersSpawnGroup>();
    // The only group belongs to the bot's own side, which leaves no enemy group to look towards.
    own->DefaultTeamOwner = 0;  // the bot's team
    spawns->PlayersSpawnGroups.emplace_back(own);
    auto global = std::make_shared<BlackBoard>();
    global->SetClass<engine::Ref<SpawnGroupSceneObject>>(AIBlackboardValue::SPAWN_GROUP_POINTS,
                                                         engine::Ref<SpawnGroupSceneObject>(spawns));
    auto towards = std::make_shared<AimTowardsPossibleEnemy>(global, config);
    auto stand = std::make_shared<StandRotate>(config);
    // The selector tries its children in order, so the Success below comes from the second one
    // after the first has failed.
    BehaviorSelectorGroup look({towards, stand});
    step().StepFrames(3, 0.1);
    EXPECT_EQ(towards->Execute(bb, *data, nullptr), BehaviorResult::Failure);
    // A non-zero start value shows that the fallback writes YInput back to 0 and does not just
    // leave it alone.
    data->LookRotationData->YInput = 5;
    EXPECT_EQ(look.Execute(bb, *data, nullptr), BehaviorResult::Success);
    EXPECT_NE(data->LookRotationData->XInput, 0);
    EXPECT_EQ(data->LookRotationData->YInput, 0);
}

TEST_F(BotAimTest, PointNoiseMovesOnlyX) {
    step().StepFrames(3, 0.1);
    NoiseProcessor noise(Noise{2, 3, {1, 2}, 0.01f, 0});
    const V moved = noise.ApplyNoise(V{1, 2, 3});
    EXPECT_NE(moved.x, 1);
    EXPECT_EQ(moved.y, 2);
    EXPECT_EQ(moved.z, 3);
    // With 100 as its last field the noise comes out as exactly 0, while the first processor, with
    // 0 there, does move x.
    NoiseProcessor quiet(Noise{2, 3, {1, 2}, 0.01f, 100});
    EXPECT_EQ(quiet.ApplyNormalizedNoise(0.5f), 0);
}

// Actions over a bot with all its action records, on a stepped clock.
class BotActionTest : public core::testing::CoreEngineTest {
protected:
    // Sets up a bot whose five action records have certain dice, then listens for what its actions
    // ask for. The fixture keeps the same record pointers that go into the configuration, so a
    // test can change a record after building an action and the action sees the change.
    BotActionTest() {
        RandomUtils::Seed(3);
        for (std::shared_ptr<BotActionData> d :
             std::initializer_list<std::shared_ptr<BotActionData>>{heal, reload, aiming, crouch, grenade}) {
            d->ActionDice.Probability = 1;
            config->BotActionDatas.push_back(d);
        }
        data = MakeBot(10, 0, config);
        testing::SetMaxHealth(*data, 100, 50);
        // The bot carries a kit and a grenade.
        data->BotItems->FAKDescriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(
            std::make_shared<shared::protocol::IdIntData>(10),
            std::make_shared<shared::protocol::IdIntData>(6));
        data->BotItems->GrenadeDescriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(
            std::make_shared<shared::protocol::IdIntData>(10),
            std::make_shared<shared::protocol::IdIntData>(5));
        // The listeners stand in for the receivers and only count or store requests. Nothing here
        // sets IsAiming or IsCrouching, so a test does that by hand once a request has arrived.
        links_ += bus->SubscribeScoped<matchnet::protocol::RequestToggleAimInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& s) {
                aims.push_back(s->AimSet);
            },
            this);
        links_ += bus->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>&) { ++reloads; },
            this);
        links_ += bus->SubscribeScoped<matchnet::protocol::RequestToggleCrouchInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::RequestToggleCrouchInputSignal>&) {
                ++crouches;
            },
            this);
        // Healing is observed through this callback, not through the bus. An action has to be
        // given the seams for its kit use to be counted.
        seams.ActivateConsumable = [this](BotControlDataGroup&, const std::shared_ptr<rt::Object>&) {
            ++heals;
        };
    }
    // Moves the clock in steps of 0.05 s, so timed work lands on a step and the tests leave a
    // margin around the delays they check.
    void Run(double seconds) { step().RunFor(seconds, 0.05); }
    // One think step's worth of the action: start it when its condition holds.
    static bool Think(IBotAction& action) {
        // Execute runs only when the condition holds. A false result therefore means the action is
        // busy, cooling down or not wanted, and nothing was started.
        if (!action.Condition(AnyState{})) return false;
        action.Execute();
        return true;
    }

    std::shared_ptr<HealYourselfActionData> heal = std::make_shared<HealYourselfActionData>();
    std::shared_ptr<ReloadOnNoAmmoActionData> reload = std::make_shared<ReloadOnNoAmmoActionData>();
    std::shared_ptr<AimingActionData> aiming = std::make_shared<AimingActionData>();
    std::shared_ptr<CrouchActionData> crouch = std::make_shared<CrouchActionData>();
    std::shared_ptr<ThrowGrenadeActionData> grenade = std::make_shared<ThrowGrenadeActionData>();
    std::shared_ptr<BotDataConfig> config = std::make_shared<BotDataConfig>();
    std::shared_ptr<BotControlDataGroup> data;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    BotActionSeams seams;
    std::vector<bool> aims;
    int reloads = 0, crouches = 0, heals = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(BotActionTest, AMissingOrInactiveRecordNeverRuns) {
    data->EnemyDetectionData->EnemiesAround.SetValue(true);
    AimingBotAction action(std::make_shared<AnyState>(), data, bus);
    EXPECT_TRUE(action.Condition(AnyState{}));
    // The action built above is asked again without being rebuilt: the record is consulted on each
    // check.
    aiming->IsActive = false;
    EXPECT_FALSE(action.Condition(AnyState{}));
    config->BotActionDatas.clear();
    // A second bot is made from the emptied configuration, so this action finds no record at all
    // and must refuse even though the configuration itself exists.
    AimingBotAction without(std::make_shared<AnyState>(), MakeBot(20, 0, config), bus);
    EXPECT_FALSE(without.Condition(AnyState{}));
}

TEST_F(BotActionTest, AimingRisesAfterADelayAndLowersOnceEnemiesGo) {
    AimingBotAction action(std::make_shared<AnyState>(), data, bus);
    EXPECT_FALSE(Think(action));  // no enemies, not aiming
    data->EnemyDetectionData->EnemiesAround.SetValue(true);
    ASSERT_TRUE(Think(action));
    EXPECT_FALSE(Think(action));  // busy until the call
    Run(0.25);
    EXPECT_TRUE(aims.empty());  // the delay is at least 0.3 s
    // 1.25 s in total have now passed, enough for the delayed request to arrive, and it must
    // arrive exactly once.
    Run(1.0);
    ASSERT_EQ(aims, std::vector<bool>{true});
    // Enemies are around and the bot already aims, so wish and state agree and there is nothing to
    // start.
    data->ShootData->IsAiming = true;
    EXPECT_FALSE(Think(action));
    // Now they differ the other way round: the bot aims with nobody near, and the same action
    // starts again to lower the weapon.
    data->EnemyDetectionData->EnemiesAround.SetValue(false);
    ASSERT_TRUE(Think(action));
    Run(1.1);
    EXPECT_EQ(aims, (std::vector<bool>{true, false}));
}

TEST_F(BotActionTest, AimingRaisesAtTheDiceRateOverSeededDraws) {
    aiming->ActionDice.Probability = 0.5f;
    data->EnemyDetectionData->EnemiesAround.SetValue(true);
    AimingBotAction action(std::make_shared<AnyState>(), data, bus);
    int attempts = 0;
    for (int i = 0; i < 200; ++i) {
        // The action starts whether or not the dice will succeed; the dice only decide if a
        // request follows. IsAiming stays false throughout, so raising is wanted in each round.
        if (Think(action)) ++attempts;
        // Long enough for the delay to run out; otherwise the action would still be busy in the
        // next round and attempts would fall short of 200.
        Run(1.05);
    }
    EXPECT_EQ(attempts, 200);
    // 200 draws at 0.5 give 100 on average with a standard deviation of about 7, so the bounds of
    // 70 and 130 lie some four deviations out.
    EXPECT_GT(aims.size(), 70u);
    EXPECT_LT(aims.size(), 130u);
}

TEST_F(BotActionTest, HealThresholdsFollowTheSeededIndexAndZeroMaximaNeverDivide) {
    HealYourselfBotAction action(std::make_shared<AnyState>(), data, bus, seams);
    data->BotItems->FAKType = BotItems::FAKKind::HP;
    data->HealthData->HealthDamage = 55;  // 45 % left: only the 50 % threshold heals
    for (int seed = 0; seed < 20; ++seed) {
        // The generator is seeded twice with the same value: once to learn which index comes up,
        // once so that the check draws that same index. This holds only while the check's first
        // draw is Next(3).
        RandomUtils::Seed(seed);
        const int index = RandomUtils::rng().Next(3);
        RandomUtils::Seed(seed);
        EXPECT_EQ(action.CheckIfFAKCanBeUsed(), index == 0) << seed;
        EXPECT_EQ(action._Index, static_cast<std::size_t>(index));
    }
    data->HealthData->HealthDamage = 85;  // 15 % left: every threshold heals
    // The drawn index no longer matters here, so no seed is needed.
    EXPECT_TRUE(action.CheckIfFAKCanBeUsed());

    data->BotItems->FAKType = BotItems::FAKKind::NoFAK;
    // Health is still at 15 %, so only the lack of a kit can turn the answer to false.
    EXPECT_FALSE(action.CheckIfFAKCanBeUsed());

    // With both maxima at 0 a remaining share cannot be worked out, as it would divide by zero.
    // Each kind of kit must answer false, even with damage recorded.
    testing::SetMaxHealth(*data, 0, 0);
    for (auto kind : {BotItems::FAKKind::HP, BotItems::FAKKind::Armour, BotItems::FAKKind::General}) {
        data->BotItems->FAKType = kind;
        data->HealthData->ArmorDamage = 5;
        EXPECT_FALSE(action.CheckIfFAKCanBeUsed());
    }
}

TEST_F(BotActionTest, AFailedDiceSkipsTheRequestAndTheCoolDown) {
    data->BotItems->FAKType = BotItems::FAKKind::HP;
    data->BotItems->FAKCooldown = 10;
    data->HealthData->HealthDamage = 90;
    HealYourselfBotAction action(std::make_shared<AnyState>(), data, bus, seams);
    heal->ActionDice.Probability = 0;
    // The start succeeds although the dice are certain to fail, because they are applied after the
    // condition has passed.
    ASSERT_TRUE(Think(action));
    Run(1.1);
    EXPECT_EQ(heals, 0);
    // No sequence is left running, which is what lets the next attempt start without waiting.
    EXPECT_EQ(action.ActionTweenSequence, nullptr);
    heal->ActionDice.Probability = 1;
    ASSERT_TRUE(Think(action));  // free again at once
    Run(1.1);
    EXPECT_EQ(heals, 1);
    EXPECT_FALSE(Think(action));  // the kit's cool-down and 2 s
    // The kit's 10 s plus the fixed 2 s make 12, so another 12.1 s clear the cool-down whenever
    // within the previous 1.1 s it began.
    Run(12.1);
    EXPECT_TRUE(Think(action));
}

TEST_F(BotActionTest, ADumbReloadNeedsATargetWithItsBackTurned) {
    testing::GiveBody(*data, V{0, 0, 0}, V{0, 0, 1});
    data->EnemyDetectionData->EnemyTargeted.SetValue(true);
    V targetForward{0, 0, -1};
    // Supplies the direction the target faces. It reads the local by reference, so changing
    // targetForward later turns the target without building a new action.
    seams.HitObjectForward = [&](const shared::protocol::IDataGroup&) {
        return std::optional<V>(targetForward);
    };
    // The last unit hit serves as the target whose facing is judged; here it is a bot of the other
    // team.
    data->ShootData->LastHitDataGroup.insert(MakeBot(20, 1));
    ReloadOnNoAmmoBotAction action(std::make_shared<AnyState>(), data, bus, seams);

    ASSERT_TRUE(Think(action));  // facing the bot: dot -1
    Run(1.1);
    // The action started but sent nothing, and it can start again right away below: a refused
    // reload costs no cool-down.
    EXPECT_EQ(reloads, 0);
    // The vector has length 1 and is tilted 30 degrees from the bot's own forward +z, which gives
    // the dot product of cos 30 = 0.87.
    targetForward = V{0, 0.5f, 0.8660254f};  // turned away: dot 0.87
    ASSERT_TRUE(Think(action));
    Run(1.1);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(Think(action));  // cooling down
}

TEST_F(BotActionTest, CrouchesInAFightAndStandsUpAfterIt) {
    CrouchBotAction action(std::make_shared<AnyState>(), data, bus);
    data->EnemyDetectionData->EnemyTargeted.SetValue(true);
    data->EnemyDetectionData->EnemiesAround.SetValue(true);
    ASSERT_TRUE(Think(action));
    Run(1.1);
    EXPECT_EQ(crouches, 1);
    // Plays the receiver's part: the crouch request has been sent, and the bot now counts as
    // crouching.
    data->MoveData->IsCrouching = true;
    Run(2.0);
    EXPECT_EQ(crouches, 1);  // still fighting: the check loop waits
    EXPECT_FALSE(Think(action));
    // Both flags are dropped, so neither a target nor nearby enemies can keep the bot down.
    data->EnemyDetectionData->EnemyTargeted.SetValue(false);
    data->EnemyDetectionData->EnemiesAround.SetValue(false);
    Run(1.6);  // the loop's next check, then the stand-up's delay
    EXPECT_EQ(crouches, 2);
    data->MoveData->IsCrouching = false;
    EXPECT_FALSE(Think(action));  // the cool-down after standing
    Run(5.1);
    // Once the cool-down is over both sequences must be gone, as a leftover one would keep the
    // action blocked.
    EXPECT_EQ(action._StandingSequence, nullptr);
    EXPECT_EQ(action.ActionTweenSequence, nullptr);
}

TEST_F(BotActionTest, DeathKillsTheCrouchSequences) {
    CrouchBotAction action(std::make_shared<AnyState>(), data, bus);
    data->EnemyDetectionData->EnemyTargeted.SetValue(true);
    data->EnemyDetectionData->EnemiesAround.SetValue(true);
    ASSERT_TRUE(Think(action));
    Run(1.1);
    // The check loop must be live at this point, or the kill tested below would prove nothing.
    ASSERT_NE(action._CheckLoop, nullptr);
    DeathLocalSignal death;
    death.ReceiverId = std::make_shared<shared::protocol::IdIntData>(20);
    action.ProcessSignal(death);  // another unit's death
    EXPECT_NE(action._CheckLoop, nullptr);
    // The signal now carries the bot's own id, and only this match ends the sequences.
    death.ReceiverId = data->IdData;
    action.ProcessSignal(death);
    EXPECT_EQ(action._CheckLoop, nullptr);
    EXPECT_EQ(action.ActionTweenSequence, nullptr);
    // Three more seconds would expose a sequence that survived, since it could still send a
    // stand-up request.
    Run(3);
    EXPECT_EQ(crouches, 1);
}

TEST_F(BotActionTest, AGrenadeIsRaisedThenThrown) {
    std::vector<std::string> steps;
    // The factory returns two callbacks, one for raising and one for throwing. Both write to the
    // same list, so the list shows their order as well as their number.
    seams.CreateGrenadeStrategy = [&](const std::shared_ptr<rt::Object>&, core::SignalBus&) {
        return BotGrenadeThrow{[&] { steps.push_back("aim"); }, [&] { steps.push_back("throw"); }};
    };
    data->EnemyDetectionData->EnemyTargeted.SetValue(true);
    ThrowGrenadeBotAction action(std::make_shared<AnyState>(), data, bus, seams);
    ASSERT_TRUE(Think(action));
    Run(1.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"aim", "throw"}));
    EXPECT_FALSE(Think(action));
    Run(3.1);
    // Without a grenade the action idles.
    auto carried = data->BotItems->GrenadeDescriptor;
    // Taking the item away after the cool-down and then putting it back shows that the missing
    // grenade alone stopped the action.
    data->BotItems->GrenadeDescriptor = nullptr;
    EXPECT_FALSE(Think(action));
    data->BotItems->GrenadeDescriptor = carried;
    EXPECT_TRUE(Think(action));
}

// The director's seams: the requests the player's buttons make, a grenade with its strategy, a kit
// without one.
TEST_F(BotActionTest, TheDirectorsSeamsAskForTheGrenadeThroughItsStrategyAndTheKitWithout) {
    std::vector<consumables::ConsumableActivationRequestSignal> requests;
    links_ += bus->SubscribeScoped<consumables::ConsumableActivationRequestSignal>(
        [&](const consumables::ConsumableActivationRequestSignal& s) { requests.push_back(s); }, this);
    auto grenadeItem = std::make_shared<matchnet::match::UnitItemDescriptor>(
        std::make_shared<shared::protocol::IdIntData>(10), std::make_shared<shared::protocol::IdIntData>(5));
    auto kitItem = std::make_shared<matchnet::match::UnitItemDescriptor>(
        std::make_shared<shared::protocol::IdIntData>(10), std::make_shared<shared::protocol::IdIntData>(6));
    data->BotItems->GrenadeDescriptor = grenadeItem;
    data->EnemyDetectionData->EnemyTargeted.SetValue(true);
    // Equal bounds pin the random delays: the request is due at 0.5 s and the throw 0.3 s later,
    // at 0.8 s. Running 0.6 s stops between the two.
    grenade->ActionDelayRange.Min = grenade->ActionDelayRange.Max = 0.5f;
    grenade->PreThrowDelayRange.Min = grenade->PreThrowDelayRange.Max = 0.3f;
    ThrowGrenadeBotAction action(std::make_shared<AnyState>(), data, bus,
                                 AIDirectorContextService::ConsumableSeams(bus));
    ASSERT_TRUE(Think(action));
    Run(0.6);  // past the action's delay, before the throw
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Descriptor, grenadeItem);
    // The request holds the strategy by its base type, so a non-null cast shows that it is a
    // grenade strategy.
    auto strategy = std::dynamic_pointer_cast<consumables::GrenadeStrategy>(requests[0].Strategy);
    ASSERT_NE(strategy, nullptr);
    int throws = 0;
    // Hooked while the throw is still pending; the next 0.4 s bring the clock to 1.0 s, past the
    // throw at 0.8 s.
    strategy->OnThrow = [&](consumables::GrenadeStrategy&) { ++throws; };
    Run(0.4);
    EXPECT_EQ(throws, 1);

    // Called directly and without an action, so no delay applies and the request is already there
    // on the next line.
    AIDirectorContextService::ConsumableSeams(bus).ActivateConsumable(*data, kitItem);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Descriptor, kitItem);
    EXPECT_EQ(requests[1].Strategy, nullptr);
    // The listener refers to the local vector, which ends with this test body, while the links
    // would otherwise last until the fixture is destroyed.
    links_.Reset();
}

}  // namespace
}  // namespace fox::battle::ai

namespace fox::battle::ai {
namespace {

TEST(BotDataConfigActionsTest, ReadsNoisesAndActionRecordsByType) {
    BotDataConfig config;
    // The last record names a type that does not exist; it is dropped without spoiling the others,
    // so three entries become two.
    config.ReadJson(nlohmann::json::parse(R"({
        "NoiseLibrary": {"StandRotate": {"Amplitude": 2, "Speed": 3, "AmplitudeRange": [0.5, 1.5],
                                         "AmplitudeSmoothTime": 0.2, "MinThreshold": 0.1}},
        "BotActionDatas": [
            {"Type": "HealYourselfActionData", "CriticalValues": [0.3], "ActionDice": {"Probability": 0.9}},
            {"Type": "CrouchActionData", "IsActive": false, "TackleDelayRange": {"Min": 1, "Max": 2}},
            {"Type": "NoSuchActionData"}
        ]})"));
    ASSERT_NE(config.NoiseLibrary.GetNoise("StandRotate"), nullptr);
    const Noise noise = *config.NoiseLibrary.GetNoise("StandRotate");
    EXPECT_EQ(noise.Amplitude, 2);
    EXPECT_EQ(noise.AmplitudeRange[1], 1.5f);
    EXPECT_EQ(config.NoiseLibrary.GetNoise("MoveToPoint.X"), nullptr);
    ASSERT_EQ(config.BotActionDatas.size(), 2u);
    const auto heal = config.ActionData<HealYourselfActionData>();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->CriticalValues, std::vector<float>{0.3f});
    EXPECT_FLOAT_EQ(heal->ActionDice.Probability, 0.9f);
    const auto crouch = config.ActionData<CrouchActionData>();
    ASSERT_NE(crouch, nullptr);
    // An inactive record is still kept and found by its type; being switched off differs from
    // being absent, which gives null as on the last line.
    EXPECT_FALSE(crouch->IsActive);
    EXPECT_EQ(crouch->TackleDelayRange.Max, 2);
    EXPECT_EQ(config.ActionData<AimingActionData>(), nullptr);
}

}  // namespace
}  // namespace fox::battle::ai
