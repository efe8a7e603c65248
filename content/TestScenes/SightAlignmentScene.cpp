/*
 * Sets up a scene in which a weapon held askew has to be lined up with an eye. The eye, the weapon
 * and its two sight markers are built first, because the test component then receives references
 * to the eye, the weapon and a point view on its own object.
 */
#include "content/TestScenes/SightAlignmentScene.h"

#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "devtools/test-scenes/TEST_AimAdjustment.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

namespace fox::content {

namespace {

// `at` is in the weapon's local space, so the marker follows when the weapon is moved or turned.
void AddSightMarker(engine::GameObject& weapon, const char* name, engine::Vector3 at, int index) {
    auto* point = engine::GameObject::Create(name, weapon.transform());
    point->transform()->set_localPosition(at);
    auto* view = point->AddComponent<battle::weapons::SightAdjustmentView>();
    view->_Index = index;
    view->_AdjustmentPointType = battle::weapons::SightAdjustmentPointType::Base;
}

}  // namespace

void BuildAimAdjustmentTestScene(engine::Scene) {
    auto* eye = engine::GameObject::Create("Eye");
    eye->transform()->set_position({0.0f, 1.6f, 0.0f});
    eye->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* weapon = engine::GameObject::Create("Weapon");
    weapon->transform()->set_position({0.3f, 1.2f, 0.5f});
    weapon->transform()->set_rotation(engine::Quaternion::Euler(10.0f, -20.0f, 5.0f));
    // The sight line runs along the barrel, a little above the weapon's origin.
    AddSightMarker(*weapon, "SightRear", {0.0f, 0.05f, -0.1f}, 0);
    // Both markers share x and y, so the line between them is parallel to the weapon's z axis and
    // 0.3 + 0.1 = 0.4 long.
    AddSightMarker(*weapon, "SightFront", {0.0f, 0.05f, 0.3f}, 1);
    auto* adjustment = engine::GameObject::Create("AimAdjustment");
    auto* test = adjustment->AddComponent<devtools::TEST_AimAdjustment>();
    test->_RootPosition = engine::Ref<engine::Transform>(eye->transform());
    test->_AdjustableWeapon = engine::Ref<engine::GameObject>(weapon);
    test->_AdjustablePointView = engine::Ref<battle::hud::AdjustablePointView>(
        adjustment->AddComponent<battle::hud::AdjustablePointView>());
}

}  // namespace fox::content
