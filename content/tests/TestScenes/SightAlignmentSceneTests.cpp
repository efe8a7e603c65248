/*
 * Checks a component that moves and turns a weapon so that its sight markers fall on the eye's
 * forward line. The fixture loads the scene and keeps the component, the weapon and the eye; tests
 * then change markers or Depth, step frames and compare world positions. A change shows only after
 * a step, because the component gathers its markers and places the weapon as frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/common/weapons/WeaponItemViews.h"
#include "content/TestScenes/SightAlignmentScene.h"
#include "content/tests/TestScenes/DevTestSceneSupport.h"
#include "devtools/test-scenes/TEST_AimAdjustment.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace fox::content {
namespace {

using battle::weapons::SightAdjustmentPointType;
using battle::weapons::SightAdjustmentView;
using devtools::TEST_AimAdjustment;
using engine::Quaternion;
using engine::Vector3;

class SightAlignmentSceneTest : public testing::DevTestSceneTest {
protected:
    SightAlignmentSceneTest() {
        LoadTestScene("AimAdjustment", BuildAimAdjustmentTestScene);
        test_ = Find<TEST_AimAdjustment>();
        weapon_ = engine::GameObject::Find("Weapon");
        eye_ = engine::GameObject::Find("Eye")->transform();
    }
    // The position is in the weapon's space, since the marker is its child. Index and type are set
    // after the component is added, so step a frame before reading the marker list.
    SightAdjustmentView* AddMarker(const char* name, Vector3 at, int index, SightAdjustmentPointType type) {
        auto* point = engine::GameObject::Create(name, weapon_->transform());
        point->transform()->set_localPosition(at);
        auto* view = point->AddComponent<SightAdjustmentView>();
        view->_Index = index;
        view->_AdjustmentPointType = type;
        return view;
    }
    static Vector3 At(const engine::Ref<SightAdjustmentView>& view) { return view->transform()->position(); }
    // The line from marker 0 to marker 1 along the eye's forward axis.
    void ExpectLinedUp() const {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_GE(test_->_SightPointViews.size(), 2u);
        const Vector3 line = (At(test_->_SightPointViews[1]) - At(test_->_SightPointViews[0])).normalized();
        // The dot product is signed, so a weapon facing backwards gives -1 and fails. The
        // tolerance allows about a quarter of a degree.
        EXPECT_NEAR(Vector3::Dot(line, eye_->forward()), 1.0f, 1e-5f);
    }

    TEST_AimAdjustment* test_ = nullptr;
    engine::GameObject* weapon_ = nullptr;
    engine::Transform* eye_ = nullptr;
};

TEST_F(SightAlignmentSceneTest, TheWeaponIsTurnedOntoTheEyesLineWithItsRearSightOnTheEye) {
    ASSERT_NE(test_, nullptr);
    EXPECT_EQ(test_->Depth, 0.0f);
    EXPECT_EQ(test_->AdjustablePoint(), weapon_->transform());
    ASSERT_EQ(test_->_SightPointViews.size(), 2u);
    EXPECT_EQ(test_->_SightPointViews[0]->name(), "SightRear");
    ExpectLinedUp();
    EXPECT_LT(Vector3::Distance(At(test_->_SightPointViews[0]), eye_->position()), 1e-5f);
    // Each frame starts from the pose the last one left: once lined up it stays put.
    const Vector3 placed = weapon_->transform()->position();
    step().StepFrames(3);
    EXPECT_LT(Vector3::Distance(weapon_->transform()->position(), placed), 1e-5f);
}

TEST_F(SightAlignmentSceneTest, OneMarkerOnlyMovesTheWeaponToItsDepth) {
    // Destroyed at once, so the marker is already gone when the next step gathers the list.
    engine::Object::DestroyImmediate(engine::GameObject::Find("SightFront"));
    // With one marker there is no line to aim along, so this arbitrary turn has to survive the
    // step.
    const Quaternion turn = Quaternion::Euler(0.0f, 40.0f, 0.0f);
    weapon_->transform()->set_rotation(turn);
    test_->Depth = 0.5f;
    step().Step();
    ASSERT_EQ(test_->_SightPointViews.size(), 1u);
    EXPECT_NEAR(Quaternion::Angle(weapon_->transform()->rotation(), turn), 0.0f, 1e-3f);
    const Vector3 expected = eye_->position() + eye_->forward() * 0.5f;
    EXPECT_LT(Vector3::Distance(At(test_->_SightPointViews[0]), expected), 1e-5f);
}

TEST_F(SightAlignmentSceneTest, SightMarkersReplaceTheBaseOnesAndEqualIndexesKeepTheirSearchOrder) {
    auto* first = AddMarker("ScopeRear", {0.0f, 0.12f, 0.0f}, 0, SightAdjustmentPointType::Sight);
    // Shares index 0 with the marker above, so sorting by index must be stable to keep the two in
    // order.
    auto* second = AddMarker("ScopeRearToo", {0.0f, 0.12f, 0.1f}, 0, SightAdjustmentPointType::Sight);
    AddMarker("ScopeFront", {0.0f, 0.12f, 0.2f}, 1, SightAdjustmentPointType::Sight);
    step().Step();
    ASSERT_EQ(test_->_SightPointViews.size(), 3u);
    for (const auto& view : test_->_SightPointViews)
        EXPECT_EQ(view->AdjustmentPointType(), SightAdjustmentPointType::Sight);
    EXPECT_EQ(test_->_SightPointViews[0].get(), first);
    EXPECT_EQ(test_->_SightPointViews[1].get(), second);
    step().StepFrames(2);
    // Markers 0 and 1 are now the two rear ones, 0.1 apart along the weapon's z axis, so their
    // line still gives its direction.
    ExpectLinedUp();
    EXPECT_LT(Vector3::Distance(first->transform()->position(), eye_->position()), 1e-5f);
    // A switched-off scope leaves the base markers to it again.
    first->gameObject()->SetActive(false);
    second->gameObject()->SetActive(false);
    engine::GameObject::Find("ScopeFront")->SetActive(false);
    step().Step();
    ASSERT_EQ(test_->_SightPointViews.size(), 2u);
    EXPECT_EQ(test_->_SightPointViews[0]->AdjustmentPointType(), SightAdjustmentPointType::Base);
}

}  // namespace
}  // namespace fox::content
