/*
 * Poses one hierarchy after another by index. OnValidate stores the two flat lists of transforms,
 * Awake subscribes to the IK controller, and each of its updates then writes the target poses into
 * the source transforms.
 */
#include "scene-scripts/transforms/TransformSync.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace fox::scenescripts {

namespace {

// Inactive objects are left out, so both hierarchies need the same active objects for equal
// indices to match. A null root gives an empty list, and then nothing is copied.
std::vector<engine::Ref<engine::Transform>> ActiveTransformsBelow(engine::Transform* root) {
    std::vector<engine::Ref<engine::Transform>> out;
    if (root)
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(false))
            out.emplace_back(t);
    return out;
}

}  // namespace

void TransformSync::OnValidate() {
    _SourceTransforms = ActiveTransformsBelow(SourceTransform.get());
    _TargetTransforms = ActiveTransformsBelow(TargetTransform.get());
}

void TransformSync::Awake() {
    if (_IkController) ik_ = _IkController->OnAnimatorUpdateIK.Subscribe([this] { OnIKUpdate(); });
}

void TransformSync::OnIKUpdate() {
    if (!_IkController || !_IkController->IsActive()) return;
    // Hierarchies that no longer match copy only the pairs they have.
    const std::size_t count = std::min(_SourceTransforms.size(), _TargetTransforms.size());
    // Parents come before their children in the lists, so a child's world pose is written after
    // its parent has moved.
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* source = _SourceTransforms[i].get();
        const engine::Transform* target = _TargetTransforms[i].get();
        if (source && target) source->SetPositionAndRotation(target->position(), target->rotation());
    }
}

void TransformSync::RemapReferences(const engine::ObjectRemap& remap) {
    remap(SourceTransform);
    remap(TargetTransform);
    remap(_IkController);
    // The copying reads these lists, not the two roots, so they must be remapped too.
    for (auto& t : _SourceTransforms) remap(t);
    for (auto& t : _TargetTransforms) remap(t);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::TransformSync)
