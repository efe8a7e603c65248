/*
 * Checks that a search through a model's children tells the marker components apart by exact type,
 * gives null for an absent type and accepts a derived component for a base type.
 */
#include <gtest/gtest.h>

#include "battle/cameras/CameraRigs.h"
#include "battle/cameras/FirstPersonMarkers.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::battle::cameras::testing {
namespace {

class FirstPersonMarkersTest : public core::testing::CoreEngineTest {};

// The hands' pivots, the aim point and the first-person rig are told apart by type under one model.
TEST_F(FirstPersonMarkersTest, EachMarkIsFoundByItsType) {
    engine::GameObject* model = engine::GameObject::Create("Hands");
    // Each marker gets a child of its own, so a search has to go down from `model` and pass the
    // siblings that carry the other types.
    const auto below = [&](const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(model->transform());
        return child;
    };
    auto* pitch = below("Pitch")->AddComponent<FPSHandsViewXRotation>();
    auto* yaw = below("Yaw")->AddComponent<FPSHandsViewYRotation>();
    auto* target = below("Target")->AddComponent<WeaponTargetMonoData>();
    auto* rig = below("Rig")->AddComponent<FPSCameraMonoData>();
    EXPECT_EQ(model->GetComponentInChildren<FPSHandsViewXRotation>(), pitch);
    EXPECT_EQ(model->GetComponentInChildren<FPSHandsViewYRotation>(), yaw);
    EXPECT_EQ(model->GetComponentInChildren<WeaponTargetMonoData>(), target);
    EXPECT_EQ(model->GetComponentInChildren<FPSCameraMonoData>(), rig);
    // No child carries this type, and the rig must not be taken for it.
    EXPECT_EQ(model->GetComponentInChildren<SecondCameraData>(), nullptr);
    // A search by base type finds the derived component, so the rig must stay a CameraData.
    EXPECT_EQ(model->GetComponentInChildren<CameraData>(), rig);
}

}  // namespace
}  // namespace fox::battle::cameras::testing
