/*
 * Checks components that copy, weigh, reset or carry transforms. The sync pairs two hierarchies by
 * index: OnValidate collects the transforms, and the IK pass of a controller later copies the
 * target's poses onto the source. The magazine sync finds its references below itself and derives
 * its weight from an animator parameter. The remaining tests cover a pose that is cleared on
 * enabling and a wrapper that accepts one kind of record. Objects are often set up inactive, so
 * that activation comes after their fields are filled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/animation/WeaponRig.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/transforms/ResetTransformOnEnable.h"
#include "scene-scripts/transforms/TransformDataWrapper.h"
#include "scene-scripts/transforms/TransformSync.h"
#include "scene-scripts/transforms/WeaponMagazineSync.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class TransformSyncTest : public core::testing::CoreEngineTest {
protected:
    // A root with two children, the second with a child of its own; `hidden` leaves out the first child.
    static Transform* Hierarchy(const char* name, Vector3 offset, GameObject** hiddenChild = nullptr) {
        auto* root = GameObject::Create(name);
        root->transform()->set_position(offset);
        auto* a = GameObject::Create("A", root->transform());
        auto* b = GameObject::Create("B", root->transform());
        // Left at a zero local pose, so it shares the world pose of B above it.
        GameObject::Create("C", b->transform());
        a->transform()->set_localPosition({1, 0, 0});
        b->transform()->set_localPosition({0, 1, 0});
        // The child is handed out still active; a caller that wants it left out has to switch it
        // off.
        if (hiddenChild) *hiddenChild = a;
        return root->transform();
    }
};

TEST_F(TransformSyncTest, TheSourceTakesTheTargetsPosesInTheIKPassOnlyWhileTheControllerIsActive) {
    auto* ik = GameObject::Create("Person")->AddComponent<battle::AnimatorIKController>();
    Transform* source = Hierarchy("Source", {0, 0, 0});
    Transform* target = Hierarchy("Target", {10, 0, 0});
    // Turns B and with it C below, so that the rotations compared later really differ from the
    // source's at the start.
    target->Find("B")->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    auto* holder = GameObject::Create("Sync");
    // Stays inactive until the lists and the controller are set, so that the activation below
    // finds them ready.
    holder->SetActive(false);
    auto* sync = holder->AddComponent<TransformSync>();
    sync->SourceTransform = source;
    sync->TargetTransform = target;
    sync->_IkController = ik;
    // Called by hand to collect both hierarchies; the four entries are the root, A, B and C.
    sync->OnValidate();
    ASSERT_EQ(sync->SourceTransforms().size(), 4u);
    ASSERT_EQ(sync->TargetTransforms().size(), 4u);
    holder->SetActive(true);

    ik->SetIKActive(false);
    // Called directly in place of an animation pass, so no frame has to be stepped.
    ik->OnAnimatorIK(0);
    EXPECT_EQ(source->position(), Vector3::zero) << "an inactive controller copies nothing";
    ik->SetIKActive(true);
    ik->OnAnimatorIK(0);
    for (std::size_t i = 0; i < 4; ++i) {
        // World poses are compared pair by pair, so both lists must come out in the same order. A
        // child written before its parent would be carried along when the parent is moved, and
        // would fail here.
        EXPECT_EQ(sync->SourceTransforms()[i]->position(), sync->TargetTransforms()[i]->position()) << i;
        EXPECT_LT(engine::Quaternion::Angle(sync->SourceTransforms()[i]->rotation(),
                                            sync->TargetTransforms()[i]->rotation()),
                  0.01f)
            << i;
    }

    // Destroyed, it is no longer called.
    engine::Object::DestroyImmediate(holder);
    // Moved so that a further copy would show: the source would follow to 20, but stays at the 10
    // it got from the last pass.
    target->set_position({20, 0, 0});
    ik->OnAnimatorIK(0);
    EXPECT_EQ(source->position(), Vector3(10, 0, 0));
}

TEST_F(TransformSyncTest, AuthoringCollectsActiveTransformsOnly) {
    GameObject* hidden = nullptr;
    Transform* source = Hierarchy("Source", {0, 0, 0}, &hidden);
    // Has to come before OnValidate, which goes by what is active at the moment of the call.
    hidden->SetActive(false);
    auto* sync = GameObject::Create("Sync")->AddComponent<TransformSync>();
    sync->SourceTransform = source;
    sync->OnValidate();
    // The root, B and C are left. The target was not set, which gives an empty list and no
    // failure.
    EXPECT_EQ(sync->SourceTransforms().size(), 3u);
    EXPECT_TRUE(sync->TargetTransforms().empty());
}

TEST_F(TransformSyncTest, TheMagazineSyncFillsItselfFromBelowAndWeighsTheOtherWayRound) {
    auto* weapon = GameObject::Create("Weapon");
    auto* animator = GameObject::Create("Model", weapon->transform())->AddComponent<engine::Animator>();
    animator->AddParameter("IKWeight", engine::AnimatorControllerParameterType::Float);
    auto* bone = GameObject::Create("Bone", weapon->transform())->AddComponent<ui::MagazineBoneView>();
    auto* part = GameObject::Create("Mag", weapon->transform())->AddComponent<ui::MagazinePartView>();
    auto* sync = weapon->AddComponent<WeaponMagazineSync>();
    // None of the three references has been set, so this call looks them up among the weapon's
    // children.
    sync->OnValidate();
    EXPECT_EQ(sync->_Animator.get(), animator);
    EXPECT_EQ(sync->_MagazineBoneView.get(), bone);
    EXPECT_EQ(sync->_MagazinePartView.get(), part);
    animator->SetFloat("IKWeight", 0.25f);
    // The weight is one minus the animator's value: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(sync->Weight(), 0.75f);

    // Lies outside the weapon while the first part is still below it, so a repeated lookup would
    // show as a change back to that part.
    auto* other = GameObject::Create("Other")->AddComponent<ui::MagazinePartView>();
    sync->Push(other);
    sync->OnValidate();
    EXPECT_EQ(sync->_MagazinePartView.get(), other) << "a set reference is kept";
}

TEST_F(TransformSyncTest, AnObjectIsPutBackOnItsParentsOriginEachTimeItIsEnabled) {
    auto* go = GameObject::Create("Held");
    // Inactive until the pose is set, so that the enabling under test comes after it and has
    // something to clear.
    go->SetActive(false);
    go->AddComponent<ResetTransformOnEnable>();
    go->transform()->set_localPosition({1, 2, 3});
    go->transform()->set_localRotation(engine::Quaternion::Euler(0, 45, 0));
    go->SetActive(true);
    // The object has no parent here, so the local origin is also the world origin.
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(go->transform()->localRotation(), engine::Quaternion::identity);
}

// Found as any data wrapper, it takes a unit's transform record and refuses a record of another kind.
TEST_F(TransformSyncTest, TheTransformWrapperHoldsOnlyATransformRecord) {
    auto* go = GameObject::Create("Unit");
    go->AddComponent<TransformDataWrapper>();
    auto* wrapper = go->GetComponent<battle::IDataWrapper>();
    ASSERT_NE(wrapper, nullptr);
    auto record = std::make_shared<battle::TransformData>();
    EXPECT_TRUE(wrapper->SetData(record));
    EXPECT_EQ(wrapper->Data(), record);
    // A refusal is reported by false and must leave the earlier record in place instead of
    // clearing it.
    EXPECT_FALSE(wrapper->SetData(std::make_shared<battle::BotSelectedConfigData>()));
    EXPECT_EQ(wrapper->Data(), record);
    // The full name is the bare class name, without any C++ namespace in front.
    EXPECT_EQ(go->GetComponent<TransformDataWrapper>()->GetType().FullName(), "TransformDataWrapper");
}

}  // namespace
}  // namespace fox::scenescripts
