#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Object.h"

namespace fox::ui {

// Marks a touch area that a button laid over it may pass its pointer events on to; the area takes
// the pointer handlers it implements.
class IArea {
    FOX_INTERFACE(IArea, "FG.UI.IArea")
};

// Passes its pointer down, up and drag on to the area on `AreaControllerTransform`, so that a
// button over the look area does not steal the look; losing the application's focus lifts the
// pointer with the last event seen.
class AreaRoutedButton final : public core::View,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IDragHandler {
    FOX_CLASS(AreaRoutedButton, "UI.Buttons.AreaRoutedButton", core::View)
public:
    engine::Ref<engine::Transform> AreaControllerTransform;

    IArea* Area() const;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnApplicationFocus(bool focused) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(AreaControllerTransform);
        remap(areaComponent_);
    }

private:
    // The area's component, so that a destroyed area reads as absent.
    engine::Ref<engine::Component> areaComponent_;
    engine::PointerEventData _LastEventData;
};

}  // namespace fox::ui
