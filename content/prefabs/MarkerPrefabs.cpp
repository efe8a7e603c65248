#include "content/prefabs/MarkerPrefabs.h"

#include <string>

#include "battle/common/modes/ControlPointControllers.h"
#include "content/prefabs/PrefabParts.h"
#include "core/ui/Panel.h"
#include "engine/app/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/minimap/MiniMapView.h"

namespace fox::content {
namespace {

using engine::GameObject;
using prefabs::Child;

constexpr float kMiniMapWindow = 160.0f;

engine::RectTransform* StretchedRect(GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    return rect;
}

template <class W>
void MarkerWidgetPrefab(engine::ResourceStore& resources, const std::string& name) {
    resources.RegisterPrefab("Prefabs/UI/Marker/" + name, [](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->set_sizeDelta({24, 24});
        root.AddComponent<W>();
    });
}

}  // namespace

void BuildMiniMapPanel(core::Panel& panel) {
    GameObject& o = *panel.gameObject();
    auto* view = o.AddComponent<ui::MiniMapView>();
    auto* window = Child(o, "Window");
    auto* windowRect = window->AddComponent<engine::RectTransform>();
    windowRect->set_sizeDelta({kMiniMapWindow, kMiniMapWindow});
    window->AddComponent<engine::RectMask2D>();
    // The map's designed size is one unit a side: the service scales it to the covered square.
    auto* map = Child(*window, "Map");
    auto* mapRect = map->AddComponent<engine::RectTransform>();
    mapRect->set_sizeDelta({1, 1});
    auto* picture = Child(*map, "Picture");
    StretchedRect(*picture);
    auto* image = picture->AddComponent<engine::RawImage>();
    image->set_enabled(false);
    auto* markers = Child(*window, "Markers");
    StretchedRect(*markers);
    auto* canvas = markers->AddComponent<ui::GroupedMarkerCanvas>();
    canvas->Layer = ui::MarkerLayer::MiniMap;
    canvas->_GroupNames = {"ControlPoints", "Player", "Ally", "Hostile"};
    view->_Container = engine::Ref<engine::RectTransform>(windowRect);
    view->_MapContainer = engine::Ref<engine::RectTransform>(mapRect);
    view->_MiniMapImage = engine::Ref<engine::RawImage>(image);
    panel.AddView(view);
}

void BuildMarkerManagerPanel(core::Panel& panel) {
    auto* markers = Child(*panel.gameObject(), "Markers");
    markers->AddComponent<engine::RectTransform>()->set_sizeDelta(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    markers->AddComponent<ui::QMMarkerCanvas>()->Layer = ui::MarkerLayer::Default;
}

void RegisterMarkerPrefabs(engine::ResourceStore& resources) {
    using namespace battle::modes;
    MarkerWidgetPrefab<ControlPointMarkerWidget>(resources, "ControlPointMarker");
    MarkerWidgetPrefab<MiniMapControlPointMarkerWidget>(resources, "MiniMapControlPointMarker");
    MarkerWidgetPrefab<MiniMapControlPointAreaMarkerWidget>(resources, "MiniMapControlPointAreaMarker");
}

}  // namespace fox::content
