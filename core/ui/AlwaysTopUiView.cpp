/*
 * Writes the identity rotation again at each update, undoing any turn inherited from a parent.
 */
#include "core/ui/AlwaysTopUiView.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace fox::core {

void AlwaysTopUiView::Update() {
    transform()->set_rotation(engine::Quaternion::identity);
}

}  // namespace fox::core

FOX_TYPE(fox::core::AlwaysTopUiView)
