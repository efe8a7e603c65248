/*
 * Looks up the view's image on validation, but only while none is set, so a hand-picked one stays.
 */
#include "ui/views/ImageView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void ImageView::OnValidate() {
    if (_image) return;
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) image = GetComponentInChildren<engine::Image>(true);
    _image = engine::Ref<engine::Image>(image);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ImageView)
