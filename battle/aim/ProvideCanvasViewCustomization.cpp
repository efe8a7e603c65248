#include "battle/aim/ProvideCanvasViewCustomization.h"

namespace fox::battle::aim {

void ProvideCanvasViewCustomization::OnValidate() {
    if (!_CanvasGroupView) _CanvasGroupView = engine::Ref<core::CanvasGroupView>(GetComponent<core::CanvasGroupView>());
    if (!_CustomizableUIElement)
        _CustomizableUIElement = engine::Ref<ui::CustomizableUIElement>(GetComponent<ui::CustomizableUIElement>());
}

void ProvideCanvasViewCustomization::Awake() {
    if (!_CanvasGroupView || !_CustomizableUIElement) OnValidate();
    if (ui::CustomizableUIElement* element = _CustomizableUIElement.get())
        dataChanged_ = element->Data.OnChange.Subscribe(
            [this](const std::shared_ptr<ui::CustomizableUIElement::ElementData>& data) { OnDataChanged(data); });
}

void ProvideCanvasViewCustomization::OnDataChanged(
    const std::shared_ptr<ui::CustomizableUIElement::ElementData>& data) {
    // An element cleared of its data keeps the alpha it had.
    if (data && _CanvasGroupView) _CanvasGroupView->SetActiveCanvasAlpha(data->TransparencyMultiplier);
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::ProvideCanvasViewCustomization)
