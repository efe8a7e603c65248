/*
 * Looks up the UIText label for a view that has none assigned; an existing reference is kept.
 */
#include "ui/views/TextView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void TextView::OnValidate() {
    if (_Text) return;
    UIText* label = GetComponent<UIText>();
    if (!label) label = GetComponentInChildren<UIText>(true);
    _Text = engine::Ref<UIText>(label);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TextView)
