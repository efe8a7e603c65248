/*
 * Fits a model under a host node by running a chosen list of actions over the boxes of its
 * renderers and meshes. Run first collects the renderers and meshes that count, then looks each
 * action up in a table the constructor fills. Centring works from the renderers' world box, while
 * scaling and shifting work from the meshes' own boxes. Centring also resets the host's scale and
 * the model's position, so it has to come before the other two in the list or it wipes out their
 * result.
 */
#include "battle/construction/RendererEncapsulator.h"

#include "core/ui/IEncapsulateException.h"
#include "core/ui/View.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

namespace {

// A component counts unless a node from its parent up carries a view marked as an exception.
bool UnderEncapsulateException(const engine::Component& component) {
    // The walk starts at the parent, so a mark on the component's own node does not exclude it,
    // and it goes on past the model to the top of the scene tree.
    for (engine::Transform* node = component.transform()->parent(); node; node = node->parent())
        for (auto* view : node->gameObject()->GetComponents<core::View>())
            if (dynamic_cast<const core::IEncapsulateException*>(view)) return true;
    return false;
}

// One term of the scale: (reference / actual - 1) x factor. A flat extent adds nothing rather than
// dividing by zero.
float ScaleTerm(float actual, float reference, float factor) {
    if (actual == 0) return 0;
    // The product equals (reference / actual - 1) x factor. With actual 2, reference 3 and factor
    // 0.5 it is (1 - 2/3) x 1.5 x 0.5 = 0.25, and an extent equal to the reference gives 0.
    return (1 - actual / reference) * (reference / actual) * factor;
}

// What an encapsulation without settings reads: the reference size, so nothing is scaled or shifted.
const IRendererEncapsulatorData& NoSettings() {
    struct Neutral final : IRendererEncapsulatorData {
        engine::Vector2 ReferenceSize() const override { return {1, 1}; }
        engine::Vector2 SizeFactors() const override { return {0, 0}; }
        engine::Vector3 RelativeOffset() const override { return {0, 0, 0}; }
    };
    // Static because the function hands out a reference that has to outlive the call.
    static const Neutral neutral;
    return neutral;
}

}  // namespace

RendererEncapsulator::RendererEncapsulator() {
    // The stored functions capture this, so they act on the object that was constructed here; a
    // copy of the table would still work on this object's lists.
    _Actions[EncapsulatorAction::SetCenter] = [this](auto& host, auto& model, const auto& settings) {
        Encapsulate(host, model, settings);
    };
    _Actions[EncapsulatorAction::Scale] = [this](auto& host, auto& model, const auto& settings) {
        ArsenalScaler(host, model, settings);
    };
    _Actions[EncapsulatorAction::RelativeOffset] = [this](auto& host, auto& model, const auto& settings) {
        ShiftByRelativeOffset(host, model, settings);
    };
}

void RendererEncapsulator::Run(engine::Transform* host, engine::GameObject* model,
                               const IRendererEncapsulatorData* settings, bool allowExceptions,
                               const std::vector<EncapsulatorAction>& actions) {
    if (!host || !model) return;
    // The host returns to its parent's origin on each run, whichever actions follow.
    host->set_localPosition(engine::Vector3{0, 0, 0});
    _CurrentRenderers.clear();
    _CurrentMeshes.clear();
    // With allowExceptions set, components under a marked node are left out of both lists and so
    // have no say in centring or size; without it everything found counts.
    auto counts = [allowExceptions](const engine::Component& c) {
        return !allowExceptions || !UnderEncapsulateException(c);
    };
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>())
        if (counts(*renderer)) _CurrentRenderers.push_back(renderer);
    // The lists hold plain pointers into the model's components, so they are good only as long as
    // the model is. Skinned meshes and mesh filters share one list, since only their boxes matter
    // later.
    for (auto* skinned : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        if (counts(*skinned)) _CurrentMeshes.emplace_back(skinned->transform(), &skinned->sharedMesh);
    for (auto* filter : model->GetComponentsInChildren<engine::MeshFilter>())
        if (counts(*filter)) _CurrentMeshes.emplace_back(filter->transform(), &filter->sharedMesh);
    for (EncapsulatorAction action : actions) {
        auto it = _Actions.find(action);
        if (it == _Actions.end()) continue;
        if (settings)
            it->second(*host, *model, *settings);
        else if (action == EncapsulatorAction::SetCenter)
            Encapsulate(*host, *model, NoSettings());
    }
}

engine::Bounds RendererEncapsulator::GetRenderersBounds() const {
    if (_CurrentRenderers.empty()) return {};
    // Starts from the first real box, as an empty one at the origin would stretch the result to
    // take in the origin. Adding the first box again in the loop changes nothing.
    engine::Bounds bounds = _CurrentRenderers.front()->bounds();
    for (const engine::Renderer* renderer : _CurrentRenderers) bounds.Encapsulate(renderer->bounds());
    return bounds;
}

engine::Bounds RendererEncapsulator::GetMeshesBounds() const {
    if (_CurrentMeshes.empty()) return {};
    engine::Bounds bounds = _CurrentMeshes.front().second->bounds;
    for (const auto& [node, mesh] : _CurrentMeshes) bounds.Encapsulate(mesh->bounds);
    return bounds;
}

void RendererEncapsulator::Encapsulate(engine::Transform& host, engine::GameObject& model,
                                       const IRendererEncapsulatorData&) {
    host.set_localScale(engine::Vector3{1, 1, 1});
    engine::Transform& node = *model.transform();
    // Detached and with its position and rotation cleared, the model is measured without the
    // host's placement. The box is in world space, so its centre is brought into the model's own
    // space before it is negated: for an unscaled model, a centre at (0, 1, 0) gives the position
    // (0, -1, 0).
    node.SetParent(nullptr, false);
    node.set_localPosition(engine::Vector3{0, 0, 0});
    node.set_localRotation(engine::Quaternion::identity);
    const engine::Vector3 centre = node.InverseTransformPoint(GetRenderersBounds().center);
    node.set_localPosition(-centre);
    // The false keeps the local position just computed, so the box's centre lands on the host's
    // origin.
    node.SetParent(&host, false);
}

void RendererEncapsulator::ArsenalScaler(engine::Transform& host, engine::GameObject&,
                                         const IRendererEncapsulatorData& settings) {
    const engine::Vector3 size = GetMeshesBounds().size();
    const engine::Vector2 reference = settings.ReferenceSize();
    const engine::Vector2 factors = settings.SizeFactors();
    // Both corrections add up into one uniform scale, so proportions stay. Terms of 0.25 for the
    // depth and -0.1 for the height give 1.15, and two zero terms leave the scale at 1.
    const float s = ScaleTerm(size.z, reference.x, factors.x) + ScaleTerm(size.y, reference.y, factors.y) + 1;
    host.set_localScale(engine::Vector3{s, s, s});
}

void RendererEncapsulator::ShiftByRelativeOffset(engine::Transform&, engine::GameObject& model,
                                                 const IRendererEncapsulatorData& settings) {
    const engine::Vector3 size = GetMeshesBounds().size();
    const engine::Vector3 offset = settings.RelativeOffset();
    // Adds to the current position, so a second run without centring in between shifts the model
    // again. A size of 2 and an offset of 0.25 move it by 0.5 on that axis.
    model.transform()->set_localPosition(
        model.transform()->localPosition() +
        engine::Vector3{size.x * offset.x, size.y * offset.y, size.z * offset.z});
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::IRendererEncapsulatorData)
FOX_TYPE(fox::battle::RendererEncapsulator)
