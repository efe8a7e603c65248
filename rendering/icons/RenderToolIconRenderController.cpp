/*
 * Moves a body part's skinned mesh from its own skeleton onto the doll's, then shifts the doll to
 * suit. SetPart drives the sequence and SkinMeshToBones does the matching by name. The mesh's
 * bounds are read only after the binding, because that step changes both the bones and the parent.
 */
#include "rendering/icons/RenderToolIconRenderController.h"

#include <string>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering {

namespace {

engine::Transform* FirstNamed(const std::vector<engine::Transform*>& transforms, const std::string& name) {
    for (engine::Transform* t : transforms) {
        if (t->gameObject()->name() == name) return t;
    }
    return nullptr;
}

// Binds the mesh to the doll's transforms of its bones' names; false, the mesh untouched, when one
// is missing.
bool SkinMeshToBones(engine::SkinnedMeshRenderer& mesh, ui::BodyPartView& part,
                     RenderIconPreviewDollView& doll) {
    const std::vector<engine::Transform*> dollTransforms =
        doll.gameObject()->GetComponentsInChildren<engine::Transform>(true);
    // Collected in full before the mesh is touched, and in the order of mesh.bones(), because skin
    // weights refer to bones by index.
    std::vector<engine::Transform*> bound;
    for (engine::Transform* bone : mesh.bones()) {
        const std::string name = bone ? bone->gameObject()->name() : std::string();
        engine::Transform* match = FirstNamed(dollTransforms, name);
        if (!match) {
            core::ConsoleLog::LogError("Bone " + name + RenderToolIconRenderController::kBoneNotFound, &part);
            return false;
        }
        bound.push_back(match);
    }
    mesh.set_bones(bound);
    part.transform()->SetParent(doll.ItemHost.get());
    const engine::Transform* root = mesh.rootBone();
    // Unlike a missing bone, a root bone the doll lacks does not fail the binding: it becomes null
    // without a log.
    mesh.set_rootBone(root ? FirstNamed(dollTransforms, root->gameObject()->name()) : nullptr);
    return true;
}

}  // namespace

void RenderToolIconRenderController::SetPart(ui::BodyPartView* part, RenderIconPreviewDollView* doll) {
    if (!part || !doll) return;
    auto* mesh = part->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    doll->DisablePart(part->GetLink().get());
    if (mesh) SkinMeshToBones(*mesh, *part, *doll);
    engine::Transform* dollTransform = doll->transform();
    dollTransform->set_localPosition(engine::Vector3::zero);
    dollTransform->set_localRotation(engine::Quaternion::identity);
    // With no mesh there is nothing to centre on, so the doll keeps the reset pose.
    if (!mesh) return;
    const engine::Vector3 centre = dollTransform->InverseTransformPoint(mesh->bounds().center);
    // The local rotation is identity by now, so a centre at (0, 1, 0) simply becomes a local
    // position of (0, -1, 0).
    dollTransform->set_localPosition(-centre);
}

}  // namespace fox::rendering
