/*
 * Checks how bots come to know of enemies and damage: the detector's passes over node visibility,
 * view cone and recent hits, and the smaller pieces that react to damage and to captured points.
 * The detector tests put units into a shared position list and shared tables, send damage signals,
 * run a pass and read both the detector's own list and the bot's blackboard. Hits must be sent
 * before the pass that is to count them. The other tests need no scene and cover the visibility
 * table, the first aid kit cooldown, the event pool and the critical damage flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bots/perception/EnemyDetector.h"
#include "battle/bots/perception/ThinkAboutReceivedDamage.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::battle::ai {
namespace {

using testing::MakeBot;
using V = engine::Vector3;

// Node 0 and node 1 see each other; node 2 sees nothing and is seen by nobody.
void SetSmallGraph() {
    Nodes::NodeData data;
    // One list of seen nodes is appended per node, in the order of the positions, so the empty
    // third list belongs to node 2.
    data.PosInfos = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}};
    data.RayCastInfos.Append({1});
    data.RayCastInfos.Append({0});
    data.RayCastInfos.Append({});
    Nodes::PathFidingAlgorithms::SetGraph(data);
}

class EnemyDetectorTest : public core::testing::CoreEngineTest {
protected:
    EnemyDetectorTest() {
        SetSmallGraph();
        // The detector shares the tables and the global blackboard with the fixture, so units
        // added after its construction are still found.
        detector = std::make_unique<EnemyDetector>(brains, partakers, global, 4);
        // The list must exist before the first Add, which pushes straight into it.
        global->SetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS, PlayerPositions{});
    }
    ~EnemyDetectorTest() override { Nodes::PathFidingAlgorithms::Reset(); }

    // A unit at `at` looking along `forward` on `node`; a bot gets a brain with its own blackboard.
    std::shared_ptr<PlayerPosition> Add(std::int32_t id, std::uint8_t team, std::int32_t node, V at,
                                        V forward, bool bot = true) {
        auto group = MakeBot(id, team);
        // A human differs from a bot in two ways: the driver type, and having no brain and so no
        // blackboard. BoardOf may therefore be asked only for bots.
        if (!bot) group->DriverData->DriverType = shared::protocol::DriverType::User;
        auto* object = engine::GameObject::Create("FirstPerson" + std::to_string(id));
        object->transform()->SetPositionAndRotation(at, engine::Quaternion::LookRotation(forward));
        auto position = std::make_shared<PlayerPosition>();
        position->Id = group->IdData;
        position->Node = node;
        position->Team = team;
        position->Transform = object->transform();
        // The position and the partaker table share one data group, so a change such as IsDead set
        // through either is seen by both.
        position->DataGroup = group;
        global->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS)->Value.push_back(position);
        partakers->Set(id, group);
        if (bot)
            brains->Set(
                id, std::make_shared<BotBrainController>(std::vector<std::shared_ptr<IBotState>>{},
                                                         std::vector<std::shared_ptr<IBotStateTrasition>>{},
                                                         std::vector<std::shared_ptr<IBotAction>>{},
                                                         std::make_shared<BlackBoard>(), group));
        return position;
    }
    bool Sees(const PlayerPosition& observer, const PlayerPosition& target) const {
        const auto* list = detector->EnemiesOf(observer.UnitId());
        // No list at all counts as seeing nobody, so tests may ask about units the detector holds
        // nothing for.
        if (!list) return false;
        // The lists hold transforms, not ids, so a target is recognised by the identity of its
        // transform.
        for (const auto& t : *list)
            if (t.get() == target.Transform.get()) return true;
        return false;
    }
    void Hit(const PlayerPosition& author, const PlayerPosition& receiver, float amount) {
        matchnet::protocol::ApplyDamageSignal signal;
        signal.DamageAuthor = author.Id;
        // The damage sits in a list of receivers, here with a single entry; the author stands once
        // on the signal itself.
        signal.DamageDatas = std::vector<std::shared_ptr<matchnet::protocol::DamageData>>{
            std::make_shared<matchnet::protocol::DamageData>(receiver.Id, amount, 1.0f, 0.0f, 0.0f)};
        detector->ProcessSignal(signal);
    }
    BlackBoard& BoardOf(std::int32_t id) { return *brains->Get(id)->BlackBoard; }

    std::shared_ptr<BrainTable> brains = std::make_shared<BrainTable>(4);
    std::shared_ptr<PartakerTable> partakers = std::make_shared<PartakerTable>(4);
    std::shared_ptr<BlackBoard> global = std::make_shared<BlackBoard>();
    std::unique_ptr<EnemyDetector> detector;
};

// The two units face each other 1 unit apart, so distance and cone both favour detection and only
// the unlit pair of nodes 0 and 2 can hide them.
TEST_F(EnemyDetectorTest, NodesThatDoNotSeeEachOtherHideUnitsWhateverTheDistance) {
    auto a = Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    auto b = Add(20, 1, 2, V{0, 0, 1}, V{0, 0, -1});
    detector->Initialize();
    detector->Detect();
    EXPECT_FALSE(Sees(*a, *b));
    EXPECT_FALSE(Sees(*b, *a));
    EXPECT_TRUE(BoardOf(10).IsEmpty(AIBlackboardValue::CURRENT_ENEMIES));
}

TEST_F(EnemyDetectorTest, OneNodeOrSeeingNodesDetectWithinTheViewCone) {
    auto a = Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    auto b = Add(20, 1, 0, V{0, 0, 5}, V{0, 0, -1});
    // Node 1 and node 0 see each other, so it is the cone alone that keeps a and c apart.
    auto c = Add(30, 1, 1, V{0, 0, -5}, V{0, 0, -1});  // behind a, looking away from it
    detector->Initialize();
    detector->Detect();
    EXPECT_TRUE(Sees(*a, *b));
    EXPECT_TRUE(Sees(*b, *a));
    EXPECT_FALSE(Sees(*a, *c));  // outside a's cone
    EXPECT_FALSE(Sees(*c, *a));
    auto* published = BoardOf(10).GetClass<TransformList>(AIBlackboardValue::CURRENT_ENEMIES);
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->Value.size(), 1u);
    // The damage entry is published together with the enemies, as 0 when nobody has hit the bot.
    EXPECT_EQ(BoardOf(10).GetStruct<float>(AIBlackboardValue::RECEIVED_DAMAGE), 0.0f);
}

TEST_F(EnemyDetectorTest, AUnitWithoutANodeSeesNobodyButIsSeenByABotItHurt) {
    // Node -1 means no node. The unit faces b straight ahead, so it is the missing node that keeps
    // it from seeing.
    auto a = Add(10, 0, -1, V{0, 0, 0}, V{0, 0, 1});
    auto b = Add(20, 1, 0, V{0, 0, 5}, V{0, 0, -1});
    detector->Initialize();
    // The hit of 20 is what makes the attacker visible: visibility between nodes cannot be looked
    // up for a unit that has none.
    Hit(*a, *b, 20);
    detector->Detect();
    EXPECT_FALSE(Sees(*a, *b));
    EXPECT_TRUE(Sees(*b, *a));
}

// The player stands behind the bot on a node that sees the bot's node, so the cone hides him and
// only a hit can reveal him.
TEST_F(EnemyDetectorTest, AnAttackerBehindCountsInThePassAfterItsHitOnly) {
    auto bot = Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    auto player = Add(20, 1, 1, V{0, 0, -5}, V{0, 0, -1}, false);
    detector->Initialize();

    Hit(*player, *bot, 10);  // 10 or less never counts
    detector->Detect();
    EXPECT_FALSE(Sees(*bot, *player));

    Hit(*player, *bot, 25);
    detector->Detect();
    EXPECT_TRUE(Sees(*bot, *player));
    // The value is 25 and not 35: the earlier hit of 10 belonged to the previous pass and is not
    // carried over.
    EXPECT_EQ(BoardOf(10).GetStruct<float>(AIBlackboardValue::RECEIVED_DAMAGE), 25.0f);

    // With no new hit the attacker is forgotten, and both entries are removed instead of keeping
    // old values.
    detector->Detect();
    EXPECT_FALSE(Sees(*bot, *player));
    EXPECT_TRUE(BoardOf(10).IsEmpty(AIBlackboardValue::CURRENT_ENEMIES));
    EXPECT_TRUE(BoardOf(10).IsEmpty(AIBlackboardValue::RECEIVED_DAMAGE));
}

TEST_F(EnemyDetectorTest, DeadUnitsAreNeitherSeenNorSeeing) {
    auto a = Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    auto b = Add(20, 1, 0, V{0, 0, 5}, V{0, 0, -1});
    // Apart from this flag the two units stand as a pair that sees each other: same node, face to
    // face.
    b->DataGroup->DeathData->IsDead = true;
    detector->Initialize();
    detector->Detect();
    EXPECT_FALSE(Sees(*a, *b));
    EXPECT_FALSE(Sees(*b, *a));
}

TEST_F(EnemyDetectorTest, AMissingHighlightedSetIsMadeWithAWarning) {
    Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    // The pass has to cope with a bot that was not prepared: it makes the set itself and logs the
    // id.
    detector->Detect();  // no Initialize
    EXPECT_TRUE(log().Contains("Dirty hack for highlightedEnemies for 10"));
}

TEST_F(EnemyDetectorTest, PassesRunEveryUpdateDelay) {
    auto a = Add(10, 0, 0, V{0, 0, 0}, V{0, 0, 1});
    auto b = Add(20, 1, 0, V{0, 0, 5}, V{0, 0, -1});
    detector->Initialize();
    detector->Tick(0.25f);
    // Ticks add up: 0.5 s is not yet enough and 0.75 s is. Steps of 0.25 are exact in floating
    // point, so rounding cannot shift the pass.
    detector->Tick(0.25f);  // 0.5 s gathered, no pass yet
    EXPECT_FALSE(Sees(*a, *b));
    detector->Tick(0.25f);
    EXPECT_TRUE(Sees(*a, *b));
}

TEST(LightNodesTest, TheBitTableAnswersAsTheLists) {
    SetSmallGraph();
    using P = Nodes::PathFidingAlgorithms;
    EXPECT_TRUE(P::IsLit(0, 1));
    EXPECT_TRUE(P::IsLit(1, 0));
    EXPECT_FALSE(P::IsLit(0, 2));
    EXPECT_FALSE(P::IsLit(2, 0));
    // Indices outside the graph, here -1 and 3 with nodes 0 to 2, answer false instead of reading
    // past the table.
    EXPECT_FALSE(P::IsLit(-1, 0));
    EXPECT_FALSE(P::IsLit(0, 3));
    // Reset drops the table along with the graph, which also keeps it from reaching later tests
    // through the static state.
    P::Reset();
    EXPECT_FALSE(P::IsLit(0, 1));
}

TEST(PlayerAttackProcessorTest, OnlyAHumanAuthorHoldsOffTheFirstAidKit) {
    auto partakers = std::make_shared<PartakerTable>(4);
    auto bot = MakeBot(10, 0);
    auto human = MakeBot(20, 1);
    human->DriverData->DriverType = shared::protocol::DriverType::User;
    auto otherBot = MakeBot(30, 1);
    partakers->Set(10, bot);
    partakers->Set(20, human);
    partakers->Set(30, otherBot);
    PlayerAttackProcessor processor(partakers, 5);
    matchnet::protocol::ApplyDamageSignal signal;
    signal.DamageDatas = std::vector<std::shared_ptr<matchnet::protocol::DamageData>>{
        std::make_shared<matchnet::protocol::DamageData>(bot->IdData, 1.0f, 1.0f, 0.0f, 0.0f)};
    // The same signal is sent twice with only the author changed, so the driver type of the author
    // decides the outcome.
    signal.DamageAuthor = otherBot->IdData;
    processor.ProcessSignal(signal);
    EXPECT_EQ(bot->BotData->FAKCoolDown, 0);
    signal.DamageAuthor = human->IdData;
    processor.ProcessSignal(signal);
    // The cooldown takes the value given to the processor's constructor.
    EXPECT_EQ(bot->BotData->FAKCoolDown, 5);
}

TEST(EventPoolTest, APointEventSurvivesOnePurge) {
    EventPool pool;
    pool.AddEvent(std::make_shared<PointCapturedEvent>(1, 2));
    // A capture event may have no team, and the pool keeps it like the others.
    pool.AddEvent(std::make_shared<PointCapturedEvent>(std::nullopt, 3));
    ASSERT_EQ(pool.GetEventsOfType<PointCapturedEvent>().size(), 2u);
    pool.RemoveOldEvents();
    EXPECT_EQ(pool.GetEvents().size(), 2u);
    pool.AddEvent(std::make_shared<PointCapturedEvent>(0, 1));
    // For the first two events this is the second purge, so they go. The one added in between has
    // seen only this purge and stays.
    pool.RemoveOldEvents();
    ASSERT_EQ(pool.GetEvents().size(), 1u);
    EXPECT_EQ(pool.GetEventsOfType<PointCapturedEvent>()[0]->PointIndex, 1);
}

struct DamageCase {
    bool targeted;
    // Empty means that no damage entry is written at all, which differs from an entry of 0.
    std::optional<float> received;
    bool critical;
};

class ThinkAboutReceivedDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ThinkAboutReceivedDamageTest, FlagsHeavyDamageDuringAFight) {
    const auto& c = GetParam();
    auto data = MakeBot(10);
    testing::SetMaxHealth(*data, 100, 50);
    BlackBoard bb;
    // The flag is set beforehand so that the cases without heavy damage show it being removed, not
    // merely left unset.
    bb.SetStruct<bool>(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED, true);
    if (c.targeted) bb.SetStruct<V>(AIBlackboardValue::TARGET_POS, V{1, 2, 3});
    if (c.received) bb.SetStruct<float>(AIBlackboardValue::RECEIVED_DAMAGE, *c.received);
    ThinkAboutReceivedDamage behaviour(std::make_shared<BotDataConfig>());
    // Failure is the answer for critical damage and Success the answer for none, the reverse of
    // what the words suggest.
    EXPECT_EQ(behaviour.Execute(bb, *data, nullptr),
              c.critical ? BehaviorResult::Failure : BehaviorResult::Success);
    EXPECT_EQ(bb.GetStruct<bool>(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED).has_value(), c.critical);
}

// The limit is exclusive: with a target, 11 is critical and 10 is not. Without a target even 50 is
// not, since the bot is not in a fight.
INSTANTIATE_TEST_SUITE_P(Cases, ThinkAboutReceivedDamageTest,
                         ::testing::Values(DamageCase{true, 11.0f, true}, DamageCase{true, 10.0f, false},
                                           DamageCase{false, 50.0f, false},
                                           DamageCase{true, std::nullopt, false}));

}  // namespace
}  // namespace fox::battle::ai
