#include "core/ui/Panel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::core {

void Panel::CanvasEnabled(bool val, bool /*changeSceneObjectActivity*/) {
    if (PanelAnimationView* animation = _PanelAnimationView.get()) {
        animation->SetState(val ? 1.0f : 0.0f);
    } else if (gameObject()) {
        gameObject()->SetActive(val);
    }
    _IsPanelActive = val;
}

void Panel::RemapReferences(const engine::ObjectRemap& remap) {
    CanvasView::RemapReferences(remap);
    remap(_PanelAnimationView);
}

}  // namespace fox::core

FOX_TYPE(fox::core::Panel)
