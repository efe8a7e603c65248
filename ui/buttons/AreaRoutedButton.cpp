#include "ui/buttons/AreaRoutedButton.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

IArea* AreaRoutedButton::Area() const {
    return dynamic_cast<IArea*>(_AreaComponent.get());
}

void AreaRoutedButton::Start() {
    engine::Transform* area = AreaControllerTransform.get();
    if (!area) return;
    _AreaComponent = engine::Ref<engine::Component>(
        dynamic_cast<engine::Component*>(area->gameObject()->GetComponent<IArea>()));
}

void AreaRoutedButton::OnPointerDown(engine::PointerEventData& eventData) {
    _LastEventData = eventData;
    if (auto* handler = dynamic_cast<engine::IPointerDownHandler*>(_AreaComponent.get()))
        handler->OnPointerDown(eventData);
}

void AreaRoutedButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (auto* handler = dynamic_cast<engine::IPointerUpHandler*>(_AreaComponent.get()))
        handler->OnPointerUp(eventData);
}

void AreaRoutedButton::OnDrag(engine::PointerEventData& eventData) {
    _LastEventData = eventData;
    if (auto* handler = dynamic_cast<engine::IDragHandler*>(_AreaComponent.get())) handler->OnDrag(eventData);
}

void AreaRoutedButton::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (auto* handler = dynamic_cast<engine::IPointerUpHandler*>(_AreaComponent.get()))
        handler->OnPointerUp(_LastEventData);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::IArea)
FOX_TYPE(fox::ui::AreaRoutedButton)
