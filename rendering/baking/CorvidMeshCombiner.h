#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::rendering {

// Merges the meshes of its object's children into one skinned mesh drawn by one renderer, once at
// start: each source mesh becomes a bone bound to its own object, so a child that moves later still
// moves its part. The sources' renderers are switched off.
class CorvidMeshCombiner : public engine::MonoBehaviour {
    FOX_CLASS(CorvidMeshCombiner, "CorvidMeshCombiner", engine::MonoBehaviour)
public:
    bool IncludeThisTransformToCombine = false;
    std::vector<engine::Ref<engine::Transform>> _excludedTransforms;
    engine::ReflectionProbeUsage _reflectionProbeUsabe = engine::ReflectionProbeUsage::BlendProbes;

    bool UseOnlyMeshesWithSameMaterial() const { return _useOnlyMeshesWithSameMaterial; }
    void set_UseOnlyMeshesWithSameMaterial(bool value) { _useOnlyMeshesWithSameMaterial = value; }
    const std::vector<engine::Ref<engine::Transform>>& ExcludedTransform() const {
        return _excludedTransforms;
    }

    void Start() override;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // Whether the transform or one of its ancestors is excluded; the hierarchy's topmost object is
    // never looked at.
    bool IsExcluded(const engine::Transform* transform) const;

    bool _useOnlyMeshesWithSameMaterial = false;
};

}  // namespace fox::rendering
