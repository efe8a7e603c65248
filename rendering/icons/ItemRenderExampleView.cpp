/*
 * Collects an example row's slots, sets its label and hides lock overlays when the row wakes.
 */
#include "rendering/icons/ItemRenderExampleView.h"

#include "engine/scene/GameObject.h"
#include "runtime/Type.h"

namespace fox::rendering {

namespace {
// Walks the whole subtree, the starting transform included, and switches off each object that
// carries the component.
void HideLocksBelow(engine::Transform& t, const rt::Type& lock) {
    for (engine::Transform* child : t.children()) HideLocksBelow(*child, lock);
    if (t.gameObject()->GetComponent(lock)) t.gameObject()->SetActive(false);
}
}  // namespace

void ItemRenderExampleView::Awake() {
    // The lock overlay is the interface's "LockView", known here by its registered name.
    const rt::Type* lock = rt::Type::Find("LockView");
    // If no type has that name, or it is not a component, the row is left as it is.
    if (lock && rt::TypeOf<engine::Component>().IsAssignableFrom(*lock)) HideLocksBelow(*transform(), *lock);
}

void ItemRenderExampleView::OnValidate() {
    // Cleared first, so that repeated validation does not list a slot twice.
    Views.clear();
    for (ui::ItemRenderTypeView* view : GetComponentsInChildren<ui::ItemRenderTypeView>(true))
        Views.emplace_back(view);
}

void ItemRenderExampleView::SetLabel(const std::string& text) {
    if (_Label) _Label->set_text(text);
}

void ItemRenderExampleView::RemapReferences(const engine::ObjectRemap& remap) {
    engine::MonoBehaviour::RemapReferences(remap);
    // Remapped in place, so the slots keep their order.
    for (auto& view : Views) remap(view);
    remap(_Label);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemRenderExampleView)
