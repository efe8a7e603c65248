/*
 * Finds the raw image a view works on when none is assigned; a reference already set is kept.
 */
#include "ui/views/RawImageView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void RawImageView::OnValidate() {
    if (_image) return;
    engine::RawImage* image = GetComponent<engine::RawImage>();
    if (!image) image = GetComponentInChildren<engine::RawImage>(true);
    _image = engine::Ref<engine::RawImage>(image);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::RawImageView)
