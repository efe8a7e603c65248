#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

// How many bones may move one vertex, numbered as the engine numbers it (Auto: the project's
// setting). Headless skinning takes every weight, so it is state.
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

// Draws its mesh deformed by bones: each vertex goes to the world through the weighted sum of
// bone i's local-to-world times bind pose i. Without bones or bone weights the mesh follows this
// object's transform; a vertex whose bones are gone or out of range, or whose weights sum to 0,
// stays with this object's transform too.
class SkinnedMeshRenderer final : public Renderer {
    FOX_CLASS(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer", Renderer)
public:
    Mesh sharedMesh;

    // Null for bones that are gone.
    std::vector<Transform*> bones() const;
    void set_bones(const std::vector<Transform*>& bones);
    int boneCount() const { return static_cast<int>(bones_.size()); }
    Transform* rootBone() const { return root_bone_.get(); }
    void set_rootBone(Transform* bone) { root_bone_ = Ref<Transform>(bone); }
    bool skinnedMotionVectors() const { return skinned_motion_vectors_; }
    void set_skinnedMotionVectors(bool value) { skinned_motion_vectors_ = value; }
    bool updateWhenOffscreen() const { return update_when_offscreen_; }
    void set_updateWhenOffscreen(bool value) { update_when_offscreen_ = value; }
    SkinQuality quality() const { return quality_; }
    void set_quality(SkinQuality quality) { quality_ = quality; }

    // The vertices (and, when asked, the unit normals) in world space in the bones' current pose.
    void SkinToWorld(std::vector<Vector3>& positions, std::vector<Vector3>* normals = nullptr) const;
    // The world box around the skinned vertices; around the local box without vertices.
    Bounds bounds() const override;

    void RemapReferences(const ObjectRemap& remap) override;

private:
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> root_bone_;
    bool skinned_motion_vectors_ = true;
    bool update_when_offscreen_ = false;
    SkinQuality quality_ = SkinQuality::Auto;
};

}  // namespace fox::engine
