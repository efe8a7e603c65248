/*
 * Places unit and control point markers on the minimap and picks and fades the unit icons. A
 * provider copies its unit's position and records into the marker data; HandleData turns these
 * into flags whose table row names the icon to show, while TransformPosition maps the world point
 * into the map window. A unit that drops out of sight, or an ally that dies, goes through a
 * linger, during which its place is frozen and normal handling waits. The icons exist only after
 * WakeViews, so Awake, AssignProvider and HandleData all call it. Control point labels share the
 * placement and clamping; the area marker is placed without clamping.
 */
#include "battle/hud/minimap/MiniMapMarkers.h"

#include <algorithm>
#include <cmath>

#include "core/di/ContainerHolder.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::battle::hud {
namespace {

int MiniMapFlagHash(bool b) {
    return b ? 1 : 0;
}

// One fading step of an icon; a lerp time of 0 switches at once.
float MiniMapFadeStep(core::UpdateableInterpolator& interpolator, float lerpTime, float target,
                      float current) {
    if (lerpTime <= 0) return target;
    return interpolator.Interpolate(target, current, engine::Time::deltaTime());
}

}  // namespace

// MinimapBoundsSize is half the side of the covered square, hence 2 * s. With s = 100 and a map
// 400 wide, a point 50 from the centre in x lands at 400 * 50 / 200 = 100. World z becomes the
// map's vertical and height is ignored. The offset is turned before the anchored position is
// added, so it turns about the map's own centre. Bounds without a size put the marker at that
// centre.
engine::Vector2 MiniMapPlacement(const ui::MiniMapView& view, const ui::MinimapBounds& bounds,
                                 const engine::Vector3& world) {
    const float s = bounds.MinimapBoundsSize;
    if (s <= 0) return view.AnchoredPosition();
    const engine::Vector3 b = bounds.transform()->position();
    const engine::Vector3 onMap(view.Width() * (world.x - b.x) / (2 * s),
                                view.Height() * (world.z - b.z) / (2 * s), 0);
    const engine::Vector3 turned = view.Rotation() * onMap;
    return engine::Vector2(turned.x, turned.y) + view.AnchoredPosition();
}

// Keeps the whole icon inside, not just its middle: with a window 200 wide, an icon of 20 and
// padding 5, x stays within -85 and 85, so 120 becomes 85.
engine::Vector2 ClampToMiniMapWindow(engine::Vector2 p, engine::Vector2 size, const ui::MiniMapView& view,
                                     float padding) {
    const float w = view.ContainerWidth(), h = view.ContainerHeight();
    const auto clampInto = [](float v, float lo, float hi) {
        // An icon too large for the window turns the limits round, which std::clamp does not
        // allow. A size of 220 in a window of 200 with padding 5 gives 15 and -15, and the icon is
        // centred at 0.
        return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
    };
    return {clampInto(p.x, size.x / 2 - w / 2 + padding, w / 2 - size.x / 2 - padding),
            clampInto(p.y, size.y / 2 - h / 2 + padding, h / 2 - size.y / 2 - padding)};
}

int MiniMapUnitMarkerState::Hash() const {
    return ((((MiniMapFlagHash(IsAlly) * 397 ^ MiniMapFlagHash(IsDirectVision)) * 397 ^
              MiniMapFlagHash(IsAlive)) *
                 397 ^
             MiniMapFlagHash(IsPlayer)) *
                397 ^
            MiniMapFlagHash(IsVisibleOnMap));
}

MiniMapMarkerContainer::MiniMapMarkerContainer(std::array<MiniMapIconView*, kIcons> icons) {
    for (std::size_t i = 0; i < icons.size(); ++i) _Icons[i] = engine::Ref<MiniMapIconView>(icons[i]);
}

MiniMapIconView* MiniMapMarkerContainer::Icon(int index) const {
    return index >= 0 && index < kIcons ? _Icons[static_cast<std::size_t>(index)].get() : nullptr;
}

ui::ICanvasGroupHolder* MiniMapMarkerContainer::operator[](int index) const {
    return Icon(index);
}

// The slow fade after lost sight has its own interpolators, made with its own time. They must
// exist before SustainInterpolator is used; until then RestartSustain loops over nothing.
void MiniMapMarkerContainer::InitSustain(float sustainTime) {
    _SustainInterpolators.assign(kIcons, core::UpdateableInterpolator(sustainTime));
}

void MiniMapMarkerContainer::RestartSustain() {
    for (auto& interpolator : _SustainInterpolators) interpolator.Refresh(1);
}

void MiniMapMarkerContainer::Colour(engine::Color colour) const {
    for (const auto& icon : _Icons)
        if (icon && icon->Image) icon->Image->set_color(colour);
}

// The player is tested first, as the player's own unit may also count as an ally. A unit without
// team data falls under hostile. The strings are static, so the returned reference stays valid.
const std::string& MiniMapUnitInfoMarkerProvider::GroupName() const {
    static const std::string player = "Player", ally = "Ally", hostile = "Hostile";
    if (IsPlayer()) return player;
    return HealthDataGroup && HealthDataGroup->TeamData && HealthDataGroup->TeamData->IsAlly() ? ally
                                                                                               : hostile;
}

bool MiniMapUnitInfoMarkerProvider::IsPlayer() const {
    return HealthDataGroup && HealthDataGroup->CurrentClientData &&
           HealthDataGroup->CurrentClientData->IsCurrent();
}

void MiniMapUnitInfoMarkerProvider::Init(ui::MinimapBounds* bounds, ui::MiniMapView* view) {
    MiniMapBounds = engine::Ref<ui::MinimapBounds>(bounds);
    MiniMapView = engine::Ref<ui::MiniMapView>(view);
}

// HealthShowDataGroup is filled in only when the data has none yet; the other fields are
// overwritten on each call.
void MiniMapUnitInfoMarkerProvider::RefreshData(MiniMapUnitInfoMarkerData& data) {
    data.WorldPosition = transform()->position();
    data.HealthDataGroup = HealthDataGroup;
    data.Sight = Sight;
    if (!data.HealthShowDataGroup) data.HealthShowDataGroup = HealthShowDataGroup;
    data.Rotation = transform()->rotation();
}

void MiniMapUnitMarkerWidget::Awake() {
    ui::QMMarkerWidget<MiniMapUnitInfoMarkerData>::Awake();
    WakeViews();
}

void MiniMapUnitMarkerWidget::WakeViews() {
    if (_Views) return;
    if (auto* info = _UnitInfoView.get()) {
        // This order defines the icon numbers used in FillTable, Alpha and the fades; moving an
        // entry changes which picture each table row shows.
        icons_ = {info->GetView<MiniMapPlayerView>(),
                  info->GetView<MiniMapDirectionView>(),
                  info->GetView<MiniMapDirectionInviseView>(),
                  info->GetView<MiniMapKillView>(),
                  info->GetView<MiniMapUnitView>(),
                  info->GetView<MiniMapUnitInviseView>()};
    }
    _Views.emplace(icons_);
    FillTable();
}

// A row holds one icon at most. only(-1) makes a row that holds none, which is not the same as
// leaving the row out: with it ApplyState fades the icons towards 0, without it HideAll is called.
void MiniMapUnitMarkerWidget::FillTable() {
    const auto only = [this](int icon) {
        std::array<MiniMapIconView*, MiniMapMarkerContainer::kIcons> held{};
        if (icon >= 0) held[static_cast<std::size_t>(icon)] = icons_[static_cast<std::size_t>(icon)];
        return MiniMapMarkerContainer(held);
    };
    auto& table = _DictionaryActiveViewsInStates;
    table.Add({true, true, true, true, true}, only(0));
    table.Add({true, true, true, false, true}, only(1));
    table.Add({true, true, false, false, true}, only(3));
    table.Add({false, true, false, false, true}, only(3));
    table.Add({true, false, false, false, true}, only(3));
    table.Add({false, false, false, false, true}, only(3));
    table.Add({false, true, true, false, true}, only(4));
    table.Add({false, false, true, false, true}, only(5));
    table.Add({false, false, true, false, false}, only(-1));
    table.Add({false, false, false, false, false}, only(-1));
}

// Neither the state nor a running linger is reset here, so an enabled widget carries on from them.
void MiniMapUnitMarkerWidget::OnDisable() {
    if (_Views) _Views->HideAll();
}

void MiniMapUnitMarkerWidget::AssignProvider(core::MarkerProvider* provider) {
    WakeViews();
    ui::QMMarkerWidget<MiniMapUnitInfoMarkerData>::AssignProvider(provider);
    _Provider =
        engine::Ref<MiniMapUnitInfoMarkerProvider>(dynamic_cast<MiniMapUnitInfoMarkerProvider*>(provider));
    if (_Provider && _Provider->Settings) _MiniMapSettings = _Provider->Settings;
}

float MiniMapUnitMarkerWidget::Alpha(int icon) const {
    MiniMapIconView* view = _Views ? _Views->Icon(icon) : nullptr;
    return view && view->CanvasGroup ? view->CanvasGroup->alpha() : 0.0f;
}

engine::Vector2 MiniMapUnitMarkerWidget::TransformPosition(const engine::Vector3& worldPosition) {
    // During a linger the last position is kept, so the marker does not give away where the unit
    // went. It is still placed anew on each call and follows the map's own movement.
    if (linger_ == Linger::None) _ProviderPosition = worldPosition;
    MiniMapUnitInfoMarkerProvider* provider = _Provider.get();
    if (!provider || !provider->MiniMapView || !provider->MiniMapBounds) return {};
    const float padding = _MiniMapSettings ? _MiniMapSettings->MarkerPadding : 0.0f;
    return ClampToMiniMapWindow(
        MiniMapPlacement(*provider->MiniMapView, *provider->MiniMapBounds, _ProviderPosition),
        _CurrentIcoSize, *provider->MiniMapView, padding);
}

void MiniMapUnitMarkerWidget::HandleData(const MiniMapUnitInfoMarkerData& data) {
    WakeViews();
    const auto* unit = data.HealthDataGroup.get();
    if (!unit || !_Views) return;
    // StartLinger and ApplyState use the settings without a null test and rely on this default.
    if (!_MiniMapSettings) _MiniMapSettings = std::make_shared<ui::MiniMapSettings>();
    const bool isAlly = unit->TeamData && unit->TeamData->IsAlly();
    const bool isPlayer = unit->CurrentClientData && unit->CurrentClientData->IsCurrent();
    const bool dead = unit->DeathData && unit->DeathData->IsDead;
    const auto* sight = data.Sight.get();
    const bool visible = sight && sight->IsVisible;
    const bool direct = sight && sight->IsDirectVision;

    // The colour is chosen here together with Init, so a change of side after that does not
    // recolour the icons.
    if (!_Views->Inited()) {
        const auto& colour = isPlayer ? _UserColor : isAlly ? _AllyColor : _HostileColor;
        _Views->Init(_MiniMapSettings->MarkerLerpTime);
        _Views->InitSustain(_MiniMapSettings->SustainTime);
        _Views->Colour(ui::PalleteColor::ToColor(colour));
    }

    if (isPlayer) {
        transform()->set_localRotation(engine::Quaternion::identity);
    } else {
        const engine::Quaternion map = _Provider && _Provider->MiniMapView
                                           ? _Provider->MiniMapView->Rotation()
                                           : engine::Quaternion::identity;
        // The unit's heading about the vertical axis becomes a turn in the map's plane. The map's
        // own rotation is applied on top, so the icon keeps its direction relative to a turning
        // map.
        transform()->set_localRotation(
            map * engine::Quaternion::AngleAxis(data.Rotation.eulerAngles().y, engine::Vector3::back));
    }

    auto& state = _CurrentInfoMarkerState;
    if (linger_ == Linger::None) {
        const bool lostSight = state.IsVisibleOnMap && !isAlly && !visible;
        const bool allyDeath = isAlly && dead;
        // StartLinger looks up a row before the flags are assigned further down, so the death has
        // to be noted here or the row of a living unit would be used.
        if (allyDeath) state.IsAlive = false;
        if (lostSight || allyDeath) {
            StartLinger(dead ? Linger::Kill : Linger::Fade);
            return;
        }
    } else {
        // Only direct sight ends a linger early, and the unit is then handled normally in the same
        // call. A unit visible without direct sight waits until the time is up.
        if (visible && direct) {
            linger_ = Linger::None;
        } else {
            // The step's frame; once it has ended, the next frame handles the unit again.
            StepLinger();
            return;
        }
    }

    state.IsAlly = isAlly;
    state.IsPlayer = isPlayer;
    state.IsAlive = !dead;
    // An ally counts as directly seen and visible on the map even without a sight record.
    state.IsDirectVision = direct || isAlly;
    state.IsVisibleOnMap = isAlly || visible;
    ApplyState(false);
}

// The first ApplyState must run while IsVisibleOnMap still has its old value, so that it picks the
// icon to leave behind. Cleared afterwards, the flag makes the Fade steps look up a state not
// visible on the map, and keeps lostSight from starting the same linger again. A Kill linger
// changes no alpha after that first step.
void MiniMapUnitMarkerWidget::StartLinger(Linger kind) {
    linger_ = kind;
    auto& state = _CurrentInfoMarkerState;
    state.IsDirectVision = false;
    ApplyState(false);
    state.IsVisibleOnMap = false;
    lingerLeft_ = _MiniMapSettings->SustainTime;
    if (kind == Linger::Fade) {
        _Views->RestartSustain();
        StepLinger();
    }
}

bool MiniMapUnitMarkerWidget::StepLinger() {
    // Tested before the time is taken off, so the step that uses up the rest still fades. With
    // SustainTime 2 and frames of 0.5, a Fade steps in the starting call and the next three, the
    // fifth call ends it, and the sixth handles the unit again.
    if (lingerLeft_ <= 0) {
        linger_ = Linger::None;
        return false;
    }
    lingerLeft_ -= engine::Time::deltaTime();
    if (linger_ == Linger::Fade) ApplyState(true);
    return true;
}

void MiniMapUnitMarkerWidget::ApplyState(bool sustain) {
    const MiniMapMarkerContainer* entry = nullptr;
    if (!_DictionaryActiveViewsInStates.TryGetValue(_CurrentInfoMarkerState, entry)) {
        // A combination without a row hides the icons without any fade step.
        _Views->HideAll();
        return;
    }
    const float lerpTime = sustain ? _MiniMapSettings->SustainTime : _MiniMapSettings->MarkerLerpTime;
    for (int i = 0; i < _Views->Count(); ++i) {
        MiniMapIconView* icon = _Views->Icon(i);
        engine::CanvasGroup* group = icon ? icon->CanvasGroup.get() : nullptr;
        const bool held = entry->Icon(i) != nullptr;
        // TransformPosition clamps by this size. A row that holds no icon leaves it alone, so a
        // marker fading out at the border does not shift.
        if (held && icon) _CurrentIcoSize = icon->Size;
        if (!group) continue;
        const float target = held ? 1.0f : 0.0f;
        if (group->alpha() == target) continue;
        auto& interpolator = sustain ? _Views->SustainInterpolator(i) : _Views->Interpolator(i);
        group->set_alpha(MiniMapFadeStep(interpolator, lerpTime, target, group->alpha()));
    }
}

// Fills in only the bounds; the view is left to the caller, who finds it among its own parents.
// Without a container or a registration the bounds stay empty.
MiniMapPlace MiniMapPlace::Current() {
    MiniMapPlace place;
    if (core::ContainerHolder::Exists() &&
        core::ContainerHolder::Container()->IsRegistred<ui::MinimapBounds>())
        if (auto bounds = core::ContainerHolder::Container()->Resolve<ui::MinimapBounds>())
            place.Bounds = engine::Ref<ui::MinimapBounds>(bounds.get());
    return place;
}

engine::Vector2 MiniMapControlPointMarkerWidget::TransformPosition(const engine::Vector3& worldPosition) {
    if (!place_.View) {
        place_ = MiniMapPlace::Current();
        place_.View = engine::Ref<ui::MiniMapView>(GetComponentInParent<ui::MiniMapView>(true));
    }
    if (!place_.View || !place_.Bounds) return {};
    engine::Vector2 size;
    // Read on each call, so a label that changes size is clamped by its present extent.
    if (_SizeTransform) size = {_SizeTransform->rect().width, _SizeTransform->rect().height};
    const float padding = _MiniMapSettings ? _MiniMapSettings->MarkerPadding : 0.0f;
    return ClampToMiniMapWindow(MiniMapPlacement(*place_.View, *place_.Bounds, worldPosition), size,
                                *place_.View, padding);
}

// Only the sign of NormalizedState counts: 0.1 already gives the allied colour, -0.1 the hostile
// one, and exactly 0 the neutral one.
void MiniMapControlPointAreaMarkerWidget::HandleData(const modes::ControlPointMarkerData& data) {
    ControlPointAreaView* area = _CheckpointStatusWidget.get();
    if (!area) return;
    const auto& colour = data.NormalizedState > 0   ? _AlliedColor
                         : data.NormalizedState < 0 ? _HostileColor
                                                    : _NeutralColor;
    area->set_Color(ui::PalleteColor::ToColor(colour));
    area->set_Radius(data.Radius);
}

engine::Vector2 MiniMapControlPointAreaMarkerWidget::TransformPosition(const engine::Vector3& worldPosition) {
    if (!place_.View) {
        place_ = MiniMapPlace::Current();
        place_.View = engine::Ref<ui::MiniMapView>(GetComponentInParent<ui::MiniMapView>(true));
    }
    if (!place_.View || !place_.Bounds) return {};
    // Not clamped, unlike the label: the area has to stay over its true place and may run past the
    // window's edge, where clamping would move it to ground it does not cover.
    return MiniMapPlacement(*place_.View, *place_.Bounds, worldPosition);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ControlPointAreaView)
FOX_TYPE(fox::battle::hud::MiniMapControlPointAreaMarkerWidget)
FOX_TYPE(fox::battle::hud::MiniMapControlPointMarkerWidget)
FOX_TYPE(fox::battle::hud::MiniMapIconView)
FOX_TYPE(fox::battle::hud::MiniMapUnitInfoMarkerData)
FOX_TYPE(fox::battle::hud::MiniMapUnitInfoMarkerProvider)
FOX_TYPE(fox::battle::hud::MiniMapUnitMarkerWidget)

FOX_TYPE(fox::battle::hud::MiniMapDirectionInviseView)
FOX_TYPE(fox::battle::hud::MiniMapDirectionView)
FOX_TYPE(fox::battle::hud::MiniMapKillView)
FOX_TYPE(fox::battle::hud::MiniMapPlayerView)
FOX_TYPE(fox::battle::hud::MiniMapUnitInviseView)
FOX_TYPE(fox::battle::hud::MiniMapUnitView)
