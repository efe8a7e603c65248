/*
 * Deforms a mesh by its bones on the CPU and derives the renderer's world box from the result.
 * SkinToWorld builds one matrix per bone, blends up to four of them per vertex and writes
 * positions and, if asked, normals. The bounds run that whole pass again on each call, so their
 * cost grows with the vertex count.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/ObjectRemap.h"

namespace fox::engine {

namespace {

// Adds to what sum already holds, so callers start from a zero matrix.
void AddWeighted(Matrix4x4& sum, const Matrix4x4& m, float w) {
    for (int i = 0; i < 16; ++i) sum[i] += m[i] * w;
}

}  // namespace

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    // A bone that is gone keeps its slot as null, so the indices still match the bind poses and
    // bone weights.
    for (const auto& bone : bones_) out.push_back(bone.get());
    return out;
}

void SkinnedMeshRenderer::set_bones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

void SkinnedMeshRenderer::SkinToWorld(std::vector<Vector3>& positions, std::vector<Vector3>* normals) const {
    const Mesh& mesh = sharedMesh;
    const std::size_t n = mesh.vertices.size();
    const Transform* self = transform();
    const Matrix4x4 own = self ? self->localToWorldMatrix() : Matrix4x4::identity;
    positions.resize(n);
    if (normals) normals->resize(n);
    // Each bone's skinning matrix once; a bone without one (gone, or no bind pose) is marked.
    std::vector<Matrix4x4> skin(bones_.size());
    std::vector<bool> usable(bones_.size(), false);
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        const Transform* bone = bones_[b].get();
        // With 3 bones and 2 bind poses, bone 2 stays unusable.
        if (!bone || b >= mesh.bindposes.size()) continue;
        // The bind pose applies first, taking the vertex from mesh space to bone space; the bone's
        // current transform then takes it to the world.
        skin[b] = bone->localToWorldMatrix() * mesh.bindposes[b];
        usable[b] = true;
    }
    // Weights must match the vertices one to one, otherwise the whole mesh follows this object's
    // transform.
    const bool skinned = !bones_.empty() && mesh.boneWeights.size() == n;
    for (std::size_t v = 0; v < n; ++v) {
        Matrix4x4 m = own;
        if (skinned) {
            const BoneWeight& w = mesh.boneWeights[v];
            const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
            const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
            Matrix4x4 sum = Matrix4x4::zero;
            float total = 0;
            bool whole = true;
            for (int k = 0; k < 4; ++k) {
                // Skipped before the index is looked at, so an unused slot may hold any index.
                if (weight[k] == 0.0f) continue;
                const auto b = static_cast<std::size_t>(index[k]);
                if (index[k] < 0 || b >= bones_.size() || !usable[b]) {
                    // One unusable bone gives up the whole blend, and m stays this object's own
                    // matrix; the remaining bones are not rescaled to fill the gap.
                    whole = false;
                    break;
                }
                AddWeighted(sum, skin[b], weight[k]);
                total += weight[k];
            }
            if (whole && total > 0.0f) {
                m = Matrix4x4::zero;
                // Weights 0.5 and 0.3 total 0.8, so they count as 0.625 and 0.375.
                AddWeighted(m, sum, 1.0f / total);  // weights that do not sum to 1 are normalised
            }
        }
        positions[v] = m.MultiplyPoint3x4(mesh.vertices[v]);
        if (normals) {
            // A vertex without a normal gets up, as does one whose transformed normal has no
            // length to normalise.
            const Vector3 normal = v < mesh.normals.size() ? m.MultiplyVector(mesh.normals[v]) : Vector3::up;
            (*normals)[v] = normal.sqrMagnitude() > 0 ? normal.normalized() : Vector3::up;
        }
    }
}

Bounds SkinnedMeshRenderer::bounds() const {
    // The box below starts from world[0], which needs at least one vertex.
    if (sharedMesh.vertices.empty()) return Renderer::bounds();
    std::vector<Vector3> world;
    SkinToWorld(world);
    Vector3 lo = world[0], hi = world[0];
    for (const Vector3& p : world) lo = Vector3::Min(lo, p), hi = Vector3::Max(hi, p);
    Bounds out;
    out.SetMinMax(lo, hi);
    return out;
}

void SkinnedMeshRenderer::RemapReferences(const ObjectRemap& remap) {
    for (auto& bone : bones_) remap(bone);
    remap(root_bone_);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::SkinnedMeshRenderer)
