/*
 * Sizes, moves and turns the map container and caches the resulting geometry for its readers; a
 * setter whose reference is missing does nothing.
 */
#include "ui/minimap/MiniMapView.h"

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void MiniMapView::SetImage(engine::Texture2D* texture) {
    if (!_MiniMapImage) return;
    _MiniMapImage->set_texture(texture);
    // A null texture also switches the image off, and a later real one switches it on again.
    _MiniMapImage->set_enabled(texture != nullptr);
}

void MiniMapView::DrawMiniMap(float scale, float) {
    if (!_HasDefaultSize && _MiniMapImage)
        if (auto* rect = _MiniMapImage->gameObject()->GetComponent<engine::RectTransform>()) {
            _DefaultSize = {rect->rect().width, rect->rect().height};
            _HasDefaultSize = true;
        }
    if (!_MapContainer) return;
    // The factor applies to the size the container has at the call: 100 by 80 at scale 2 becomes
    // 200 by 160.
    const engine::Vector2 size = _MapContainer->sizeDelta();
    _MapContainer->set_sizeDelta({size.x * scale, size.y * scale});
    CacheValues();
}

void MiniMapView::SetImagePosition(float x, float y) {
    if (!_MapContainer) return;
    // The offset is given in the map's own axes: with the map turned by 90 degrees, (10, 0) lands
    // at (0, 10).
    const engine::Vector3 turned = _MapContainer->transform()->rotation() * engine::Vector3{x, y, 0};
    _MapContainer->set_anchoredPosition({turned.x, turned.y});
}

void MiniMapView::SetImageRotation(float angle) {
    if (_MapContainer) _MapContainer->transform()->set_rotation(engine::Quaternion::Euler(0, 0, angle));
}

void MiniMapView::CacheValues() {
    if (_MapContainer) {
        _Width = _MapContainer->rect().width;
        _Height = _MapContainer->rect().height;
        _AnchoredPosition = _MapContainer->anchoredPosition();
        _Rotation = _MapContainer->transform()->rotation();
    }
    if (_Container) {
        _ContainerWidth = _Container->rect().width;
        _ContainerHeight = _Container->rect().height;
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MiniMapView)
