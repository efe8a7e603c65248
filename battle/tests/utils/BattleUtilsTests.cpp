/*
 * Tests three helpers of the battle: conversion between engine math types and float arrays,
 * reduction of a node's pitch to a value from 0 to 1, and a component that stores a unit's records
 * by type. The conversions work both on plain vectors and on the shared VectorN record, where the
 * question of who else holds the record decides whether it may be overwritten. The last two need
 * scene objects and so run on the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/common/utils/DataContainer.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/common/utils/RotationNormalizer.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::battle {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(FloatExtensionsTest, QuaternionsAndVectorsRoundTrip) {
    // The array order is x, y, z, w. With w last, {0, 0, 0, 1} is the identity rotation; an order
    // with w first would read it as a half turn about z.
    const Quaternion identity = FloatExtensions::ToQuaternion(std::vector<float>{0, 0, 0, 1});
    EXPECT_EQ(identity, Quaternion::identity);
    EXPECT_EQ((std::vector<float>{identity.x, identity.y, identity.z, identity.w}),
              (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(FloatExtensions::ToFloatArray(Quaternion::identity), (std::vector<float>{0, 0, 0, 1}));
    // Surplus elements are ignored: four floats give a Vector3 from the first three, and three
    // give a Vector2 from the first two.
    EXPECT_EQ(FloatExtensions::ToVector3(std::vector<float>{1, 2, 3, 4}), Vector3(1, 2, 3));
    EXPECT_EQ(FloatExtensions::ToVector2(std::vector<float>{5, 6, 7}), engine::Vector2(5, 6));
    EXPECT_EQ(FloatExtensions::ToFloatArray(Vector3(1, 2, 3)), (std::vector<float>{1, 2, 3}));

    auto vector = FloatExtensions::ToVectorN(Vector3(1, 2, 3));
    auto rotation = FloatExtensions::ToVectorN(Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(*vector->Array, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(FloatExtensions::ToVector3(*vector), Vector3(1, 2, 3));
    EXPECT_EQ(FloatExtensions::ToQuaternion(*rotation), Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    // Each write makes its own array.
    EXPECT_NE(FloatExtensions::ToVectorN(Vector3(1, 2, 3))->Array->data(), vector->Array->data());
}

TEST(FloatExtensionsTest, SetVectorNWritesInPlaceOnlyWhatNobodyElseHolds) {
    auto force = FloatExtensions::ToVectorN(Vector3(1, 2, 3));
    // Remembers where the floats live, so that the next check can tell an overwrite of the same
    // buffer from a newly made one.
    const float* array = force->Array->data();
    FloatExtensions::SetVectorN(force, Vector3(4, 5, 6));
    EXPECT_EQ(force->Array->data(), array);
    EXPECT_EQ(FloatExtensions::ToVector3(*force), Vector3(4, 5, 6));
    // A reader that kept the record still sees the value it took.
    const auto kept = force;
    // Now kept and force share the record, so writing in place would change the value under the
    // other holder. SetVectorN instead points force at a new record and leaves the old one with
    // kept.
    FloatExtensions::SetVectorN(force, Vector3(7, 8, 9));
    EXPECT_NE(force, kept);
    EXPECT_EQ(FloatExtensions::ToVector3(*kept), Vector3(4, 5, 6));
    EXPECT_EQ(FloatExtensions::ToVector3(*force), Vector3(7, 8, 9));
    // A null pointer is accepted as a target: the call creates the record, so callers need no
    // first-time branch.
    std::shared_ptr<shared::protocol::VectorN> none;
    FloatExtensions::SetVectorN(none, Vector3(1, 0, 0));
    ASSERT_TRUE(none);
    EXPECT_EQ(FloatExtensions::ToVector3(*none), Vector3(1, 0, 0));
}

TEST(FloatExtensionsTest, ShortArraysFail) {
    EXPECT_THROW(FloatExtensions::ToVector3(std::vector<float>{1, 2}), std::out_of_range);
    EXPECT_THROW(FloatExtensions::ToQuaternion(std::vector<float>{0, 0, 1}), std::out_of_range);
    EXPECT_THROW(FloatExtensions::ToVector2(std::vector<float>{}), std::out_of_range);
    // A default VectorN does not carry three floats, and it fails in the same way as a plain array
    // that is too short.
    EXPECT_THROW(FloatExtensions::ToVector3(shared::protocol::VectorN()), std::out_of_range);
}

// Supplies the engine environment for the tests that create game objects.
class BattleSceneTest : public core::testing::CoreEngineTest {};

// The expected values follow (1 - sin(pitch)) / 2. For -30 degrees the sine is -0.5, giving 0.75;
// level gives 0.5; straight down (90) gives 0 and straight up (-90) gives 1.
TEST_F(BattleSceneTest, PitchIsNormalizedByItsSine) {
    auto* node = engine::GameObject::Create("Node")->transform();
    RotationNormalizer normalizer;
    struct Case {
        float pitch;  // degrees about x: negative looks up
        float expected;
    };
    for (Case c : {Case{-30, 0.75f}, Case{90, 0.0f}, Case{0, 0.5f}, Case{-90, 1.0f}}) {
        SCOPED_TRACE(c.pitch);
        // The yaw of 40 degrees is there to show that turning sideways has no influence on the
        // result.
        node->set_rotation(Quaternion::Euler(c.pitch, 40, 0));
        // Starts outside the 0 to 1 range, so a call that never wrote its output would fail the
        // check.
        float value = -1;
        normalizer.ConvertRotationToNormalizedValue(*node, value);
        EXPECT_NEAR(value, c.expected, 1e-5f);
    }
}

TEST_F(BattleSceneTest, DataContainerKeepsOneRecordPerExactType) {
    // Captures the log for the scope of the test, which lets the expected error be counted.
    core::ScopedCaptureLog log;
    auto* container = engine::GameObject::Create("Unit")->AddComponent<DataContainer>();
    auto first = std::make_shared<shared::protocol::HealthData>();
    container->AddData(first);
    container->AddData(std::make_shared<shared::protocol::IdIntData>(12));
    // A second record of a type already present is refused: the first stays in place and an error
    // is logged.
    container->AddData(std::make_shared<shared::protocol::HealthData>());
    EXPECT_EQ(container->GetData<shared::protocol::HealthData>(), first);
    EXPECT_EQ(container->GetData<shared::protocol::IdIntData>()->Id, 12);
    // A type that was never added reads as null and logs nothing, which is why the error count
    // below is still one.
    EXPECT_EQ(container->GetData<shared::protocol::MaxHealthData>(), nullptr);
    ASSERT_EQ(log->Count(engine::LogType::Error), 1u);
    // The message names the record by its runtime type name, which differs from the C++ namespace
    // path.
    EXPECT_EQ(log->Lines(engine::LogType::Error)[0], "Already have data CommonProtocol.Data.HealthData");
}

}  // namespace
}  // namespace fox::battle
