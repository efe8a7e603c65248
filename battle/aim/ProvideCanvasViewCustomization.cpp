#include "battle/aim/ProvideCanvasViewCustomization.h"

namespace fox::battle::aim {

void ProvideCanvasViewCustomization::OnValidate() {
    if (!_CanvasGroupView)
        _CanvasGroupView = engine::Ref<core::CanvasGroupView>(GetComponent<core::CanvasGroupView>());
    if (!_CustomizableUIElement)
        _CustomizableUIElement =
            engine::Ref<ui::CustomizableUIElement>(GetComponent<ui::CustomizableUIElement>());
}

void ProvideCanvasViewCustomization::Awake() {
    if (!_CanvasGroupView || !_CustomizableUIElement) OnValidate();
    if (!listening_) Listen();
}

void ProvideCanvasViewCustomization::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_CanvasGroupView);
    remap(_CustomizableUIElement);
    // A copy listens from the moment it is made: its element may be placed, and its view faded in,
    // while its object still sleeps under a hidden panel.
    Listen();
}

void ProvideCanvasViewCustomization::Listen() {
    dataChanged_.Reset();
    listening_ = false;
    ui::CustomizableUIElement* element = _CustomizableUIElement.get();
    if (!element) return;
    dataChanged_ = element->Data.OnChange.Subscribe(
        [this](const std::shared_ptr<ui::CustomizableUIElement::ElementData>& data) { OnDataChanged(data); });
    listening_ = true;
    OnDataChanged(element->Data.Value());
}

void ProvideCanvasViewCustomization::OnDataChanged(
    const std::shared_ptr<ui::CustomizableUIElement::ElementData>& data) {
    // An element cleared of its data keeps the alpha it had.
    if (data && _CanvasGroupView) _CanvasGroupView->SetActiveCanvasAlpha(data->TransparencyMultiplier);
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::ProvideCanvasViewCustomization)
