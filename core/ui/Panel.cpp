#include "core/ui/Panel.h"

#include "engine/scene/GameObject.h"

namespace fox::core {

void Panel::CanvasEnabled(bool val, bool /*changeSceneObjectActivity*/) {
    if (gameObject()) gameObject()->SetActive(val);
    _IsPanelActive = val;
}

}  // namespace fox::core

FOX_TYPE(fox::core::Panel)
