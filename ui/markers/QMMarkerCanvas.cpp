/*
 * Decides which marker providers a canvas accepts and under which transform their widgets are
 * placed. The grouped canvas creates one stretched child per configured name in AwakeAction, and
 * GetContainerForMarker later looks these up by the provider's group name.
 */
#include "ui/markers/QMMarkerCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

bool QMMarkerCanvas::CheckCompatibility(core::MarkerProvider* provider) {
    // A provider that is null or has no layer interface fails the cast and is refused, rather than
    // counted as the default layer.
    const auto* layered = dynamic_cast<const IQMMarkerLayerProvider*>(provider);
    return layered && layered->GetLayer() == Layer;
}

void GroupedMarkerCanvas::AwakeAction() {
    for (const std::string& name : _GroupNames) {
        auto* object = engine::GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        auto* group = object->AddComponent<MarkerGroup>();
        object->transform()->SetParent(transform(), false);
        object->transform()->set_localScale({1, 1, 1});
        // Stretched over the canvas, so that widgets inside place themselves on the canvas's rectangle.
        rect->set_anchorMin({0, 0});
        // With anchors at opposite corners and no size delta, the rectangle equals its parent's:
        // on an 800x600 canvas it is 800x600.
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
        rect->set_anchoredPosition({0, 0});
        group->Init(name);
        _MarkerGroups[name] = engine::Ref<MarkerGroup>(group);
    }
}

// More than a query: a widget with a known group is also inserted into it. Providers without a
// group, or with an unknown name, fall back to the canvas's own transform.
engine::Transform* GroupedMarkerCanvas::GetContainerForMarker(core::MarkerWidget* widget,
                                                              core::MarkerProvider* provider) {
    if (const auto* grouped = dynamic_cast<const IMarkerGroup*>(provider)) {
        auto found = _MarkerGroups.find(grouped->GroupName());
        if (found != _MarkerGroups.end() && found->second) {
            found->second->Insert(widget);
            return found->second->transform();
        }
    }
    return transform();
}

MarkerGroup* GroupedMarkerCanvas::Group(const std::string& name) const {
    auto found = _MarkerGroups.find(name);
    return found == _MarkerGroups.end() ? nullptr : found->second.get();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GroupedMarkerCanvas)
FOX_TYPE(fox::ui::MarkerGroup)
FOX_TYPE(fox::ui::QMMarkerCanvas)
