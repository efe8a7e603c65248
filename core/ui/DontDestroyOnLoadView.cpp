/*
 * Awake asks the engine to keep the object only when its transform has no parent.
 */
#include "core/ui/DontDestroyOnLoadView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

void DontDestroyOnLoadView::Awake() {
    if (!transform()->parent()) engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace fox::core

FOX_TYPE(fox::core::DontDestroyOnLoadView)
