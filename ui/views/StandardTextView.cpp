/*
 * Fills in the label reference while it is empty; a label already assigned stays, even if a nearer
 * one exists.
 */
#include "ui/views/StandardTextView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void StandardTextView::OnValidate() {
    if (_Text) return;
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) label = GetComponentInChildren<engine::Text>(true);
    _Text = engine::Ref<engine::Text>(label);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::StandardTextView)
