/*
 * Builds in code the object trees of the battle markers, the over-head unit widget, the minimap
 * panel and the marker canvas, and registers the widget builders under their resource paths. A
 * builder gives the root its rect and main component, creates the children, then stores references
 * to them in the component's fields and, for composite views, adds them with `AddView`.
 * `BuildUnitInfoView` relies on `BuildHealthBars` for its bars, and both control point markers
 * share `PointStatus`. Side colours are set as palette keys, and parts meant to fade in start at
 * alpha 0 instead of inactive. No state is kept between calls.
 */
#include "content/prefabs/MarkerPrefabs.h"

#include <string>

#include "battle/common/modes/ControlPointControllers.h"
#include "battle/hud/markers/ControlPointMarkerWidgets.h"
#include "battle/hud/minimap/MiniMapMarkers.h"
#include "content/prefabs/PrefabParts.h"
#include "core/ui/Panel.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/app/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/minimap/MiniMapView.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/UnitInfoViews.h"

namespace fox::content {
namespace {

using engine::GameObject;
using prefabs::Child;

// Side of the square minimap window; the mask takes it directly and the marker canvas through its
// stretched rect.
constexpr float kMiniMapWindow = 160.0f;

// With the anchors on the parent's corners, the size delta is added to the parent's size, so zero
// makes the rect match it: 160 by 160 under the minimap window. Any other delta would make it
// larger or smaller than the parent.
engine::RectTransform* StretchedRect(GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    return rect;
}

// Each call makes a new object, so two fields given the same key hold separate instances that
// agree only through that key.
std::shared_ptr<ui::PalleteColor> MarkerPalette(const char* key) {
    return std::make_shared<ui::PalleteColor>(key);
}

// Adds the rect itself, so call it once per object. It returns the rect so that a caller can go on
// to set the position; without that the object stays centred on its parent.
engine::RectTransform* SizedRect(GameObject& object, engine::Vector2 size) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    return rect;
}

engine::Image* SizedImage(GameObject& parent, const std::string& name, engine::Vector2 size,
                          engine::Vector2 at) {
    auto* object = Child(parent, name);
    SizedRect(*object, size)->set_anchoredPosition(at);
    return object->AddComponent<engine::Image>();
}

// Hides by alpha and leaves the object active; whoever holds the returned group shows the part by
// raising the alpha.
engine::CanvasGroup* HiddenGroup(GameObject& object) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    group->set_alpha(0);
    return group;
}

// A point's status: its disc (filled from the left by the capture) and its name below.
battle::modes::ControlPointUiView* PointStatus(GameObject& parent, engine::Vector2 size) {
    auto* status = Child<battle::modes::ControlPointUiView>(parent, "Status");
    SizedRect(*status->gameObject(), size);
    auto* disc = status->gameObject()->AddComponent<engine::Image>();
    // The fill amount counts only for the Filled type. Starting at 0, the disc shows nothing until
    // a capture raises it.
    disc->set_type(engine::Image::Type::Filled);
    disc->set_fillMethod(engine::Image::FillMethod::Horizontal);
    disc->set_fillAmount(0);
    status->_Image = engine::Ref<engine::Image>(disc);
    auto* name = Child(*status->gameObject(), "Name");
    // Puts the 10-high name just under the disc: for a 24-high disc the centre is at -12 - 6 =
    // -18, so the text's top edge is at -13, one unit below the disc's edge at -12.
    SizedRect(*name, {size.x, 10})->set_anchoredPosition({0, -size.y / 2 - 6});
    status->_Text = engine::Ref<engine::Text>(name->AddComponent<engine::Text>());
    return status;
}

}  // namespace

// Adds the fade group to the view's object itself, so call it once per view and don't add another
// group there. The group keeps its default alpha; a caller that wants the bars hidden at first
// sets it to 0 afterwards, as `BuildUnitInfoView` does.
void BuildHealthBars(ui::HealthView& view, engine::Vector2 size) {
    GameObject& o = *view.gameObject();
    view.CanvasGroupHolder = engine::Ref<engine::CanvasGroup>(o.AddComponent<engine::CanvasGroup>());
    view.TeamColorData.AlliedHPColor = MarkerPalette("Team/Ally");
    view.TeamColorData.HostileHPColor = MarkerPalette("Team/Enemy");
    view.TeamColorData.AlliedArmourColor = MarkerPalette("Text/Default");
    view.TeamColorData.HostileArmourColor = MarkerPalette("Text/Default");
    // In the controller's order: health, expected health, expected armour, armour. The expected bars
    // are drawn first, under the bars they extend.
    const char* names[] = {"Health", "ExpectedHealth", "ExpectedArmor", "Armor"};
    // Rows by bar index: each expected bar shares the row of the bar it extends. With a height of
    // 4 the armour row is at 6, which leaves a gap of 2 above the health row.
    const float rows[] = {0, 0, size.y + 2, size.y + 2};
    ui::ProgressView* bars[4] = {};
    for (int i : {1, 0, 2, 3}) {
        auto* bar = Child<ui::ProgressView>(o, names[i]);
        SizedRect(*bar->gameObject(), size)->set_anchoredPosition({0, rows[i]});
        auto* fill = SizedImage(*bar->gameObject(), "Fill", size, {0, 0});
        // Both expected bars get the same translucent white, so only the stretch beyond the solid
        // bar drawn over them stands out.
        fill->set_color(i == 0   ? engine::Color(0.1f, 0.9f, 0.2f, 1)
                        : i == 3 ? engine::Color(0.2f, 0.5f, 1, 1)
                                 : engine::Color(1, 1, 1, 0.35f));
        bar->ProgressImage = engine::Ref<engine::Image>(fill);
        bars[i] = bar;
    }
    // Goes by index and not by creation order, so the view receives health first although
    // "ExpectedHealth" was created before it. Adding the bars inside the loop above would swap the
    // first two.
    for (auto* bar : bars) view.AddView(bar);
    // Only the two solid bars are handed over for side colours; the expected bars are left out.
    view.TeamColorData.HPBar = bars[0]->ProgressImage;
    view.TeamColorData.ArmourBar = bars[3]->ProgressImage;
}

// Lays the parts out around the root's centre: the health bar at 0, armour at 6, the name at 12
// and the arrow at -14. The avatar at x -34 is 12 wide and ends at -28, clear of the bars, which
// begin at -25. Changing one size means checking its neighbours.
void BuildUnitInfoView(GameObject& root) {
    SizedRect(root, {80, 40});
    auto* info = root.AddComponent<core::UnitInfoView>();
    auto* arrow = Child<ui::ArrowView>(root, "Arrow");
    SizedRect(*arrow->gameObject(), {8, 8})->set_anchoredPosition({0, -14});
    arrow->_Image = engine::Ref<engine::Image>(arrow->gameObject()->AddComponent<engine::Image>());
    arrow->TeamColorData.TeamImages = {engine::Ref<engine::Graphic>(arrow->_Image.get())};
    arrow->TeamColorData.AlliedColor = MarkerPalette("Team/Ally");
    arrow->TeamColorData.HostileColor = MarkerPalette("Team/Enemy");
    arrow->CanvasGroup = engine::Ref<engine::CanvasGroup>(HiddenGroup(*arrow->gameObject()));
    auto* avatar = Child<ui::AvatarView>(root, "Avatar");
    SizedRect(*avatar->gameObject(), {12, 12})->set_anchoredPosition({-34, 4});
    avatar->Image = engine::Ref<engine::Image>(avatar->gameObject()->AddComponent<engine::Image>());
    avatar->CanvasGroup = engine::Ref<engine::CanvasGroup>(HiddenGroup(*avatar->gameObject()));
    auto* health = Child<ui::HealthView>(root, "Health");
    SizedRect(*health->gameObject(), {50, 4});
    BuildHealthBars(*health, {50, 4});
    // `BuildHealthBars` has already added the fade group, so its alpha is set here; `HiddenGroup`
    // would add a second group to the object.
    health->CanvasGroupHolder->set_alpha(0);
    auto* name = Child<ui::UnitNameView>(root, "Name");
    SizedRect(*name->gameObject(), {70, 8})->set_anchoredPosition({0, 12});
    name->Text = engine::Ref<engine::Text>(name->gameObject()->AddComponent<engine::Text>());
    name->AllyColor = MarkerPalette("Team/Ally");
    name->HostileColor = MarkerPalette("Team/Enemy");
    name->CanvasGroupHolder = engine::Ref<engine::CanvasGroup>(HiddenGroup(*name->gameObject()));
    // The list type is spelled out because the four pointers have different types, from which a
    // plain braced list could not deduce one.
    for (core::View* view : std::initializer_list<core::View*>{arrow, avatar, health, name})
        info->AddView(view);
}

namespace {

// Works for any view type with `Image`, `CanvasGroup` and `Size` fields that `AddView` accepts.
// The size goes both to the rect and to the view's own field, so the two start out equal.
template <class TIcon>
void MiniMapIcon(core::UnitInfoView& info, const std::string& name, engine::Vector2 size) {
    auto* icon = Child<TIcon>(*info.gameObject(), name);
    SizedRect(*icon->gameObject(), size);
    // The icon's type depends on `TIcon`, so the `template` keyword is needed for the call to
    // parse.
    icon->Image = engine::Ref<engine::Image>(icon->gameObject()->template AddComponent<engine::Image>());
    icon->CanvasGroup = engine::Ref<engine::CanvasGroup>(HiddenGroup(*icon->gameObject()));
    icon->Size = size;
    info.AddView(icon);
}

// The six icons lie on top of each other at the marker's centre, each with its own group at alpha
// 0. A new marker therefore shows nothing until one of the groups is raised.
void BuildMiniMapUnitMarker(GameObject& root) {
    SizedRect(root, {10, 10});
    auto* widget = root.AddComponent<battle::hud::MiniMapUnitMarkerWidget>();
    auto* info = Child<core::UnitInfoView>(root, "Icons");
    SizedRect(*info->gameObject(), {10, 10});
    using namespace battle::hud;
    MiniMapIcon<MiniMapPlayerView>(*info, "Player", {10, 10});
    MiniMapIcon<MiniMapDirectionView>(*info, "Direction", {8, 8});
    MiniMapIcon<MiniMapDirectionInviseView>(*info, "DirectionInvise", {8, 8});
    MiniMapIcon<MiniMapKillView>(*info, "Kill", {8, 8});
    MiniMapIcon<MiniMapUnitView>(*info, "Unit", {8, 8});
    MiniMapIcon<MiniMapUnitInviseView>(*info, "UnitInvise", {8, 8});
    widget->_UnitInfoView = engine::Ref<core::UnitInfoView>(info);
    widget->_UserColor = MarkerPalette("Game/UI/GreenText");
    widget->_AllyColor = MarkerPalette("Team/Ally");
    widget->_HostileColor = MarkerPalette("Team/Enemy");
}

void BuildControlPointMarker(GameObject& root) {
    SizedRect(root, {40, 40});
    root.AddComponent<engine::CanvasGroup>();
    auto* widget = root.AddComponent<battle::hud::ControlPointMarkerWidget>();
    widget->_CheckpointStatusWidget =
        engine::Ref<battle::modes::ControlPointUiView>(PointStatus(root, {24, 24}));
    auto* pivot = Child<battle::hud::PivotedArrowWidget>(root, "Pivot");
    SizedRect(*pivot->gameObject(), {8, 8});
    auto* contents = Child(*pivot->gameObject(), "Contents");
    pivot->_Contents = engine::Ref<engine::RectTransform>(SizedRect(*contents, {6, 6}));
    // Offsets the arrow from the pivot's centre, so turning the pivot carries it round a circle of
    // radius 20. The 6-unit arrow reaches inwards to 17, outside the status disc's half size of
    // 12.
    contents->transform()->set_localPosition({0, -20, 0});
    contents->AddComponent<engine::Image>();
    widget->_Pivot = engine::Ref<battle::hud::PivotedArrowWidget>(pivot);
    widget->_AlliedColor = MarkerPalette("Team/Ally");
    widget->_HostileColor = MarkerPalette("Team/Enemy");
}

void BuildMiniMapControlPointMarker(GameObject& root) {
    auto* size = SizedRect(root, {12, 12});
    auto* widget = root.AddComponent<battle::hud::MiniMapControlPointMarkerWidget>();
    widget->_CheckpointStatusWidget =
        engine::Ref<battle::modes::ControlPointUiView>(PointStatus(root, {12, 12}));
    // This is the marker root's own rect, not that of the status child.
    widget->_SizeTransform = engine::Ref<engine::RectTransform>(size);
    widget->_AlliedColor = MarkerPalette("Team/Ally");
    widget->_HostileColor = MarkerPalette("Team/Enemy");
}

// Unlike the other two control point markers, the status field here holds a
// `ControlPointAreaView`, and there is a third colour for the neutral state. Root and area are one
// unit a side, so a scale factor applied to them is directly their size.
void BuildMiniMapControlPointAreaMarker(GameObject& root) {
    SizedRect(root, {1, 1});
    auto* widget = root.AddComponent<battle::hud::MiniMapControlPointAreaMarkerWidget>();
    auto* area = Child<battle::hud::ControlPointAreaView>(root, "Area");
    area->_RectTransform = engine::Ref<engine::RectTransform>(SizedRect(*area->gameObject(), {1, 1}));
    area->_Image = engine::Ref<engine::Image>(area->gameObject()->AddComponent<engine::Image>());
    area->_RadiusMod = 2;
    widget->_CheckpointStatusWidget = engine::Ref<battle::hud::ControlPointAreaView>(area);
    widget->_AlliedColor = MarkerPalette("Team/Ally");
    widget->_HostileColor = MarkerPalette("Team/Enemy");
    widget->_NeutralColor = MarkerPalette("Text/Default");
}

}  // namespace

// Map and markers are siblings under the window: the mask clips both, but turning or scaling the
// map does not turn or stretch the marker icons. The markers are created after the map and so are
// drawn over it.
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
    // No texture is set yet, so the picture starts disabled; whoever supplies one must also enable
    // the component.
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
    // The over-head widgets stand on the panel itself: it covers the screen.
    if (auto* rect = panel.gameObject()->GetComponent<engine::RectTransform>())
        rect->set_sizeDelta(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    // Sized on its own and not stretched, because the panel may have no rect, in which case the
    // step above is skipped. The screen size is read once, here, so a later change of resolution
    // does not reach this rect. The casts are needed because braces reject a narrowing from int to
    // float.
    auto* markers = Child(*panel.gameObject(), "Markers");
    markers->AddComponent<engine::RectTransform>()->set_sizeDelta(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    markers->AddComponent<ui::QMMarkerCanvas>()->Layer = ui::MarkerLayer::Default;
}

// Hands over the builder functions, not built objects. Each expects a root without a rect, since
// it adds its own.
void RegisterMarkerPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Marker/ControlPointMarker", BuildControlPointMarker);
    resources.RegisterPrefab("Prefabs/UI/Marker/MiniMapControlPointMarker", BuildMiniMapControlPointMarker);
    resources.RegisterPrefab("Prefabs/UI/Marker/MiniMapControlPointAreaMarker",
                             BuildMiniMapControlPointAreaMarker);
    // The path says only "UnitMarker", but this is the minimap icon; the over-head widget is the
    // next entry, outside the "Marker" folder.
    resources.RegisterPrefab("Prefabs/UI/Marker/UnitMarker", BuildMiniMapUnitMarker);
    resources.RegisterPrefab("Prefabs/UI/UnitHealth/UnitInfoView", BuildUnitInfoView);
}

}  // namespace fox::content
