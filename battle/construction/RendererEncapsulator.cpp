#include "battle/construction/RendererEncapsulator.h"

#include "core/ui/IEncapsulateException.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::battle {

namespace {

bool BelowEncapsulateException(const engine::Renderer& renderer) {
    for (engine::Transform* node = renderer.transform()->parent(); node; node = node->parent())
        for (engine::Component* component : node->gameObject()->GetComponents<engine::Component>())
            if (dynamic_cast<core::IEncapsulateException*>(component)) return true;
    return false;
}

}  // namespace

void RendererEncapsulator::Run(engine::Transform* host, engine::GameObject* model,
                               const IRendererEncapsulatorData*, bool allowExceptions,
                               const std::vector<EncapsulatorAction>& actions) {
    if (!host || !model) return;
    host->set_localPosition(engine::Vector3::zero);
    _CurrentRenderers.clear();
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>())
        if (!allowExceptions || !BelowEncapsulateException(*renderer))
            _CurrentRenderers.emplace_back(renderer);
    for (EncapsulatorAction action : actions)
        if (action == EncapsulatorAction::SetCenter) Encapsulate(host, model);
}

engine::Bounds RendererEncapsulator::GetRenderersBounds() const {
    engine::Bounds bounds(engine::Vector3::zero, engine::Vector3::zero);
    bool first = true;
    for (const auto& renderer : _CurrentRenderers) {
        if (!renderer) continue;
        if (first)
            bounds = renderer->bounds();
        else
            bounds.Encapsulate(renderer->bounds());
        first = false;
    }
    return bounds;
}

void RendererEncapsulator::Encapsulate(engine::Transform* host, engine::GameObject* model) {
    host->set_localScale(engine::Vector3::one);
    engine::Transform* node = model->transform();
    node->SetParent(nullptr, false);
    node->set_localPosition(engine::Vector3::zero);
    node->set_localRotation(engine::Quaternion::identity);
    node->set_localPosition(-node->InverseTransformPoint(GetRenderersBounds().center));
    node->SetParent(host, false);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::RendererEncapsulator)

FOX_TYPE(fox::battle::IRendererEncapsulatorData)
