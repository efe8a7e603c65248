/*
 * Forwards pointer events to the IArea component found at Start on the object of
 * AreaControllerTransform. Each handler interface is looked up by cast per event, so an event is
 * dropped when there is no area or it lacks that interface.
 */
#include "ui/buttons/AreaRoutedButton.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

IArea* AreaRoutedButton::Area() const {
    return dynamic_cast<IArea*>(areaComponent_.get());
}

void AreaRoutedButton::Start() {
    engine::Transform* area = AreaControllerTransform.get();
    if (!area) return;
    areaComponent_ = engine::Ref<engine::Component>(
        dynamic_cast<engine::Component*>(area->gameObject()->GetComponent<IArea>()));
}

void AreaRoutedButton::OnPointerDown(engine::PointerEventData& eventData) {
    _LastEventData = eventData;
    if (auto* handler = dynamic_cast<engine::IPointerDownHandler*>(areaComponent_.get()))
        handler->OnPointerDown(eventData);
}

void AreaRoutedButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (auto* handler = dynamic_cast<engine::IPointerUpHandler*>(areaComponent_.get()))
        handler->OnPointerUp(eventData);
}

void AreaRoutedButton::OnDrag(engine::PointerEventData& eventData) {
    _LastEventData = eventData;
    if (auto* handler = dynamic_cast<engine::IDragHandler*>(areaComponent_.get())) handler->OnDrag(eventData);
}

// Losing focus can swallow the real release, so the area gets a pointer-up with the data of the
// last press or drag. It must accept one without a press before it.
void AreaRoutedButton::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (auto* handler = dynamic_cast<engine::IPointerUpHandler*>(areaComponent_.get()))
        handler->OnPointerUp(_LastEventData);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::IArea)
FOX_TYPE(fox::ui::AreaRoutedButton)
