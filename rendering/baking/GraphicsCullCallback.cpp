#include "rendering/baking/GraphicsCullCallback.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace fox::rendering {

namespace {

// The immediate bases whose components stay as they are: what draws the panel and what fades it.
bool IsIgnoredCullType(const engine::MonoBehaviour& component) {
    const rt::Type* base = component.GetType().BaseType();
    return base == &rt::TypeOf<engine::Graphic>() || base == &rt::TypeOf<core::CanvasGroupView>();
}

// Whether the component's object is active below `root`, whatever the root's own flag: a template
// authored switched off collects as it will run.
bool IsActiveBelowCullRoot(const engine::Component& component, const engine::GameObject* root) {
    for (const engine::GameObject* go = component.gameObject(); go && go != root;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (!go->activeSelf()) return false;
    return true;
}

}  // namespace

void GraphicsCullCallback::OnValidate() {
    if (!_ICullCallbackSource)
        _ICullCallbackSource = engine::Ref<core::CanvasGroupView>(GetComponent<core::CanvasGroupView>());
    _Components.clear();
    for (engine::MonoBehaviour* component : GetComponentsInChildren<engine::MonoBehaviour>(true)) {
        if (component == this || IsIgnoredCullType(*component) ||
            !IsActiveBelowCullRoot(*component, gameObject()))
            continue;
        _Components.emplace_back(component);
    }
}

void GraphicsCullCallback::Awake() {
    if (!_ICullCallbackSource) return;
    cull_ = _ICullCallbackSource->OnCull.Subscribe([this](bool culled) { OnCull(culled); });
}

void GraphicsCullCallback::OnCull(bool culled) {
    for (const auto& component : _Components)
        if (component) component->set_enabled(!culled);
}

void GraphicsCullCallback::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_ICullCallbackSource);
    for (auto& component : _Components) remap(component);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::GraphicsCullCallback)
