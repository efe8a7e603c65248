/*
 * Pushes the size to the target only on the engine's size notices, so a resize while disabled is
 * not copied until a notice arrives after enabling.
 */
#include "ui/layout/LayoutElementDriver.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void LayoutElementDriver::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled() || !Target) return;
    if (!m_Rect) m_Rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!m_Rect) return;
    const engine::Rect r = m_Rect->rect();
    Target->set_preferredHeight(r.height);
    Target->set_preferredWidth(r.width);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::LayoutElementDriver)
