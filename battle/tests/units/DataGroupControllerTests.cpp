/*
 * Tests how battle controllers take hold of a unit's data groups, and how the records behind those
 * groups relate to live engine components. A unit is built as a composite of records, a group is
 * requested from it, and a controller receives that group through a base pointer that it casts to
 * its own group type. Groups are thin views: two groups from one unit point at the same records,
 * so a write through one shows in the other. Registration of the battle's group types comes before
 * the requests for them. The last tests cover animator lookup and component handles that turn null
 * when the component is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitMovementCCDataGroup.h"
#include "core/di/InvalidCastException.h"
#include "core/logging/LoggerStub.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {
namespace {

// Smallest concrete controller for the base template. It adds no behaviour and exists to make the
// base's stored logger readable from a test through Logger(), which returns a reference to the
// base's own pointer.
class MovementProbe final : public DataGroupController<MovementDataGroup> {
    FOX_INLINE_CLASS(MovementProbe, "Tests.MovementProbe", DataGroupController<MovementDataGroup>)
public:
    MovementProbe(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                  std::shared_ptr<core::ILogger> logger)
        : DataGroupController(data, std::move(logger)) {}
    const std::shared_ptr<core::ILogger>& Logger() const { return _Logger; }
};

// Builds a unit from seven records, with the given id in the first. There is deliberately no
// rigidbody record in the list, which is what lets a later test see an absent record as a null
// field. Adding one here would break that expectation.
std::shared_ptr<shared::protocol::UnitData> MakeUnit(int id) {
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id), std::make_shared<shared::protocol::MoveData>(),
        std::make_shared<shared::protocol::GroundData>(), std::make_shared<shared::protocol::ShootData>(),
        std::make_shared<shared::protocol::CurrentClientData>(),
        std::make_shared<matchnet::protocol::CharacterControllerData>(),
        std::make_shared<matchnet::protocol::AnimatorsData>()});
}

TEST(DataGroupControllerTest, KeepsItsGroupAndLogger) {
    RegisterUnitDataGroups();
    auto unit = MakeUnit(31);
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<MovementDataGroup>(*unit);
    auto logger = std::make_shared<core::LoggerStub>();
    MovementProbe probe(group, logger);
    // Pointer equality: the controller keeps the very group it was given, not a copy. The
    // constructor takes it as IDataGroup, so Data has been cast back to MovementDataGroup by this
    // point.
    EXPECT_EQ(probe.Data, group);
    EXPECT_EQ(probe.Logger(), logger);
    EXPECT_EQ(probe.Data->IdData->Id, 31);
    // The four operations of the base do nothing.
    probe.Initialize();
    probe.UpdateController();
    probe.FixedUpdateController();
    probe.LateUpdateController();
    EXPECT_EQ(probe.GetType(), rt::TypeOf<MovementProbe>());
}

TEST(DataGroupControllerTest, AGroupOfAnotherTypeIsAnInvalidCastAndNoneIsStoredEmpty) {
    auto unit = MakeUnit(1);
    auto camera =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::CameraDataGroup>(*unit);
    // The camera group is a valid IDataGroup but no MovementDataGroup, so the mismatch shows up as
    // an exception from the constructor and not as a null Data that fails later.
    EXPECT_THROW({ MovementProbe probe(camera, nullptr); }, core::InvalidCastException);
    // A null group is not a mismatch: construction succeeds and Data stays null, so code that uses
    // a controller's Data must allow for that case.
    MovementProbe empty(nullptr, nullptr);
    EXPECT_EQ(empty.Data, nullptr);
}

TEST(UnitDataGroupsTest, GroupsOfOneUnitShareItsRecords) {
    RegisterUnitDataGroups();
    RegisterUnitDataGroups();  // a second call changes nothing
    auto unit = MakeUnit(12);
    auto movement = matchnet::protocol::DataGroupGetter::GetDataGroupClient<MovementDataGroup>(*unit);
    auto cc = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitMovementCCDataGroup>(*unit);
    // Fatal check, because the lines below dereference this record and a null here would crash the
    // test instead of failing it.
    ASSERT_NE(movement->MoveData, nullptr);
    // These compare addresses, not contents. Sharing one record is what keeps separate controllers
    // of a unit in agreement.
    EXPECT_EQ(movement->MoveData, cc->MoveData);
    EXPECT_EQ(movement->CharacterControllerData, cc->CharacterControllerData);
    EXPECT_EQ(movement->AnimatorsData, unit->GetData<matchnet::protocol::AnimatorsData>());
    // Absent records stay empty.
    EXPECT_EQ(movement->RigidbodyData, nullptr);
    // A write through one group is seen through the other.
    movement->MoveData->IsRunning = true;
    EXPECT_TRUE(cc->MoveData->IsRunning);
    // The character-controller group is no DataGroup: it carries no id.
    EXPECT_EQ(dynamic_cast<matchnet::protocol::DataGroup*>(cc.get()), nullptr);
    // The same fact at compile time. The runtime cast above checks the object that the getter
    // really returned, while this one fails the build if the inheritance is ever changed.
    static_assert(!std::is_base_of_v<matchnet::protocol::DataGroup, UnitMovementCCDataGroup>);
    // A new group object is made per request, even though its records are shared. Compare records,
    // not groups, to tell whether two views belong to one unit.
    EXPECT_NE(movement.get(),
              matchnet::protocol::DataGroupGetter::GetDataGroupClient<MovementDataGroup>(*unit).get());
}

TEST(AnimatorsDataTest, LookupTableIsMadeOnFirstUse) {
    matchnet::protocol::AnimatorsData data;
    // Looking up a type in an empty list yields null and does not fail.
    EXPECT_EQ(data.GetAnimatorBy(matchnet::protocol::AnimatorType::Camera), nullptr);
    // The entry is added after the first lookup and carries a null animator, so the second lookup
    // must cope with an entry that has nothing to return.
    data.Animators.push_back({matchnet::protocol::AnimatorType::ThirdPerson, nullptr, {}});
    EXPECT_EQ(data.GetAnimatorBy(matchnet::protocol::AnimatorType::ThirdPerson), nullptr);
}

// Gives the component tests the engine environment of CoreEngineTest, since they create real game
// objects.
class UnitComponentsTest : public core::testing::CoreEngineTest {};

// The records hold engine components through handles that read null once the component is gone.
TEST_F(UnitComponentsTest, TheBattleReadsTheEngineComponentsBackUntilTheyAreDestroyed) {
    auto* object = engine::GameObject::Create("Body");
    auto* animator = object->AddComponent<engine::Animator>();
    auto* controller = object->AddComponent<engine::CharacterController>();
    matchnet::protocol::AnimatorsData data;
    data.Animators.push_back(MakeAnimatorData(matchnet::protocol::AnimatorType::ThirdPerson, animator));
    auto cc = MakeCharacterControllerData(controller);
    EXPECT_EQ(AnimatorOf(data, matchnet::protocol::AnimatorType::ThirdPerson), animator);
    // The list holds a third-person entry alone, so asking for the first-person one gives null.
    EXPECT_EQ(AnimatorOf(data, matchnet::protocol::AnimatorType::FirstPerson), nullptr);
    EXPECT_EQ(CharacterControllerOf(cc.get()), controller);
    // An object the battle did not make is no animator.
    matchnet::protocol::AnimatorsData other;
    other.Animators.push_back(
        {matchnet::protocol::AnimatorType::ThirdPerson, std::make_shared<rt::Object>(), {}});
    EXPECT_EQ(AnimatorOf(other, matchnet::protocol::AnimatorType::ThirdPerson), nullptr);
    // Destruction has to be immediate for the next two checks to see it. The raw pointers object,
    // animator and controller must not be used after this line; the records may be, since their
    // handles now read null.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(AnimatorOf(data.Animators[0]), nullptr);
    EXPECT_EQ(CharacterControllerOf(cc.get()), nullptr);
}

}  // namespace
}  // namespace fox::battle
