#pragma once

#include <vector>

#include "battle/common/animation/WeaponRig.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/ScopedSubscription.h"

namespace fox::scenescripts {

// Copies a whole hierarchy's pose onto another of the same shape in each IK pass of an IK controller,
// while that controller is active: the i-th source transform takes the i-th target's world pose.
class TransformSync final : public engine::MonoBehaviour {
    FOX_CLASS(TransformSync, "TransformSync", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<battle::AnimatorIKController> _IkController;

    // Authoring: both hierarchies' active transforms, depth first from each root.
    void OnValidate();
    void Awake() override;
    void OnDestroy() override { ik_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    const std::vector<engine::Ref<engine::Transform>>& SourceTransforms() const { return _SourceTransforms; }
    const std::vector<engine::Ref<engine::Transform>>& TargetTransforms() const { return _TargetTransforms; }

private:
    void OnIKUpdate();

    std::vector<engine::Ref<engine::Transform>> _SourceTransforms;
    std::vector<engine::Ref<engine::Transform>> _TargetTransforms;
    rt::ScopedSubscription ik_;
};

}  // namespace fox::scenescripts
