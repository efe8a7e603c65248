/*
 * Switches a held item between two parents by its weight, doing work only when the parent changes.
 */
#include "battle/common/aim/ParentTransformUpdateMonoProcessor.h"

#include <cmath>

#include "battle/common/units/UnitViews.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::aim {

void ParentTransformUpdateMonoProcessor::UpdateTransforms(const ItemToBoneUpdateData& data) {
    engine::Transform* item = data.ItemTransform;
    if (!item) return;
    // The tolerance absorbs curve rounding: 0.9995 counts as in the bone, 0.99 does not.
    const bool inBone = std::fabs(data.Weight - 1.0f) < 0.001f;
    engine::Transform* parent = inBone ? data.BoneTransform : data.ItemParentTransform;
    if (!parent || item->parent() == parent) return;
    item->SetParent(parent);
    if (data.DisabledInRoot) item->gameObject()->SetActive(inBone);
    // The local pose is reset after the new parent is set, so the item lands exactly on that
    // parent.
    item->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    if (auto* bone = parent->GetComponent<RagdollBoneView>())
        bone->SetBoneCollider(item->GetComponent<engine::Collider>());
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::ParentTransformUpdateMonoProcessor)
