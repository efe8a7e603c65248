/*
 * Gathers the mesh filters below an object, bakes their meshes into one mesh in world space and
 * hands it to a skinned renderer on that object. All the work happens once in Start: filters are
 * selected, their meshes copied, and bones, bind poses and weights built in the same order, so
 * that one index means the same part in each list. The source objects stay in the scene as bones,
 * with their own renderers disabled.
 */
#include "rendering/baking/CorvidMeshCombiner.h"

#include <algorithm>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::rendering {

using engine::MeshFilter;
using engine::MeshRenderer;

bool CorvidMeshCombiner::IsExcluded(const engine::Transform* transform) const {
    for (const engine::Transform* current = transform; current && current->parent();
         current = current->parent()) {
        if (std::ranges::any_of(_excludedTransforms, [current](const engine::Ref<engine::Transform>& t) {
                return t.get() == current;
            }))
            return true;
    }
    return false;
}

void CorvidMeshCombiner::Start() {
    engine::GameObject* self = gameObject();
    std::vector<MeshFilter*> filters;
    for (MeshFilter* filter : self->GetComponentsInChildren<MeshFilter>()) {
        if (!IncludeThisTransformToCombine && filter->gameObject() == self) continue;
        if (IsExcluded(filter->transform())) continue;
        filters.push_back(filter);
    }
    // With nothing to combine, the object is left without an added skinned renderer.
    if (filters.empty()) return;

    const auto materialOf = [](const MeshFilter* filter) {
        const auto* renderer = filter->gameObject()->GetComponent<MeshRenderer>();
        return renderer ? renderer->sharedMaterial() : nullptr;
    };
    if (_useOnlyMeshesWithSameMaterial) {
        // Materials are compared by pointer, so two separate copies with equal settings count as
        // different. A filter without a renderer yields null and matches only other nulls.
        const std::shared_ptr<engine::Material> first = materialOf(filters.front());
        std::erase_if(filters, [&](const MeshFilter* filter) { return materialOf(filter) != first; });
    }
    const std::shared_ptr<engine::Material> source = materialOf(filters.front());
    // The first part's material draws the whole result, as a copy separate from the source's. A
    // null source ends as an empty material list.
    const auto material = source ? std::make_shared<engine::Material>(*source) : nullptr;

    auto* skinned = self->GetComponent<engine::SkinnedMeshRenderer>();
    if (!skinned) skinned = self->AddComponent<engine::SkinnedMeshRenderer>();

    // The parts are copied before the combine, since the own object's filter (when it takes part) is
    // where the result goes.
    std::vector<engine::Mesh> meshes;
    meshes.reserve(filters.size());
    std::vector<engine::Transform*> bones;
    std::vector<engine::BoneWeight> weights;
    std::vector<engine::Matrix4x4> bindposes;
    std::vector<engine::CombineInstance> parts;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        MeshFilter* filter = filters[i];
        engine::Transform* bone = filter->transform();
        bones.push_back(bone);
        // The bind pose undoes the world placement baked in below. For an unrotated, unscaled
        // child at x = 5, a vertex at local x = 1 is baked at 6 and bound back to 1; once the
        // child moves to 8, it is drawn at 9.
        bindposes.push_back(bone->worldToLocalMatrix());
        meshes.push_back(filter->sharedMesh);
        // One weight per vertex, in part order: meshes of 4 and 3 vertices give bone 0 four times,
        // then bone 1 three times.
        weights.insert(weights.end(), meshes.back().vertices.size(),
                       engine::BoneWeight::Single(static_cast<int>(i)));
        if (auto* renderer = filter->gameObject()->GetComponent<MeshRenderer>()) renderer->set_enabled(false);
    }
    // A separate loop, since the parts point into the mesh list, which must have stopped growing.
    for (std::size_t i = 0; i < filters.size(); ++i)
        parts.push_back({&meshes[i], 0, bones[i]->localToWorldMatrix()});

    engine::Mesh combined;
    combined.CombineMeshes(parts);
    combined.boneWeights = std::move(weights);
    combined.bindposes = std::move(bindposes);
    combined.RecalculateBounds();

    skinned->set_bones(bones);
    // This has to be a copy, because the own filter may take the combined mesh by move below.
    skinned->sharedMesh = combined;
    skinned->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    skinned->set_receiveShadows(false);
    skinned->set_skinnedMotionVectors(false);
    skinned->set_motionVectorGenerationMode(engine::MotionVectorGenerationMode::ForceNoMotion);
    skinned->set_lightProbeUsage(engine::LightProbeUsage::Off);
    skinned->set_reflectionProbeUsage(_reflectionProbeUsabe);
    skinned->set_updateWhenOffscreen(true);
    skinned->set_quality(engine::SkinQuality::Bone1);
    if (auto* own = self->GetComponent<MeshFilter>()) own->sharedMesh = std::move(combined);
    skinned->set_sharedMaterials(material ? std::vector<std::shared_ptr<engine::Material>>{material}
                                          : std::vector<std::shared_ptr<engine::Material>>{});
}

// The exclusion list holds references to scene objects, so each entry is remapped along with those
// of the base class.
void CorvidMeshCombiner::RemapReferences(const engine::ObjectRemap& remap) {
    engine::MonoBehaviour::RemapReferences(remap);
    for (auto& t : _excludedTransforms) remap(t);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::CorvidMeshCombiner)
