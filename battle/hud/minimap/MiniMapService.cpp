/*
 * Keeps the minimap centred on the local player's unit and turned with it. Load finds the map's
 * configuration, view and settings and then starts the per-frame tick; OnUnit picks out the local
 * unit when its data is created, and Tick follows that unit's height, heading and place from then
 * on. Until OnUnit has accepted a unit, Tick does nothing.
 */
#include "battle/hud/minimap/MiniMapService.h"

#include <algorithm>
#include <cmath>

#include "battle/common/units/data/UnitRecords.h"
#include "core/scenes/SceneType.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/MiniMapDataGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

void MiniMapService::Load() {
    const auto type = static_cast<core::SceneType>(_MatchData ? _MatchData->GameMapIndex : 0);
    std::optional<std::string> scene =
        _SceneTypeAccordingMap ? _SceneTypeAccordingMap->GetSceneRealName(type) : std::nullopt;
    // The enum's own name stands in when the map has no entry for the scene, so the resource path
    // below always has a folder.
    if (!scene) scene = std::string(core::SceneTypes::Name(type));
    if (_ResourceLoader)
        if (auto* config = _ResourceLoader->LoadResource<ui::MinimapSceneConfig>("SceneData/" + *scene +
                                                                                 "/MinimapConfig"))
            _SceneConfig = engine::Ref<ui::MinimapSceneConfig>(config);
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) { OnUnit(s ? s->Data : nullptr); }, this);
    // The end of the match stops only the tick, so the map stays as last drawn.
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { tick_.Reset(); }, this);
    if (auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::MiniMapPanel>() : nullptr)
        if (auto* view = panel->gameObject()->GetComponentInChildren<ui::MiniMapView>(true))
            _MiniMapView = engine::Ref<ui::MiniMapView>(view);
    if (_SettingsService) _MiniMapSettings = _SettingsService->GetSettings<ui::MiniMapSettings>();
    // Default settings keep the dereference below valid when the service has none.
    if (!_MiniMapSettings) _MiniMapSettings = std::make_shared<ui::MiniMapSettings>();
    const float size = _MinimapBounds ? _MinimapBounds->MinimapBoundsSize : 0.0f;
    if (_MiniMapView) _MiniMapView->DrawMiniMap(_MiniMapSettings->Scale * size, size);
    if (_UpdateProvider) tick_ = _UpdateProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void MiniMapService::Unload() {
    tick_.Reset();
    links_.Reset();
}

const ui::MinimapLayerConfig* MiniMapService::LayerFor(float height) const {
    if (!_SceneConfig) return nullptr;
    // The first match wins, so the layers must be listed by rising altitude. With altitudes 3 and
    // 6, height 2 gives the first, height 3 already the second, and height 6 none.
    for (const auto& layer : _SceneConfig->MinimapLayers)
        if (layer.Altitude > height) return &layer;
    return nullptr;
}

void MiniMapService::ShowLayer(const ui::MinimapLayerConfig* layer) {
    if (_MiniMapView) _MiniMapView->SetImage(layer ? layer->MinimapTex.get() : nullptr);
}

float MiniMapService::YawOf(const engine::Transform& t) {
    // fmod keeps the sign, so -30 stays -30 here and becomes 330 below.
    const float yaw = std::fmod(t.rotation().eulerAngles().y, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

void MiniMapService::OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::MiniMapDataGroup>(*unit);
    if (!group->CurrentData || !group->CurrentData->IsCurrent()) return;
    auto view = group->ViewData ? group->ViewData->CastView<UnitViewData>() : nullptr;
    if (!view || !view->Root) return;
    _CurrentUnit = engine::Ref<engine::Transform>(view->Root->transform());
    _CurrentLayer = LayerFor(_CurrentUnit->position().y);
    // Both start at the unit's heading, so the first tick neither sees a wrap nor swings round
    // from an old angle.
    _PreviousUserRotation = _Rotation = YawOf(*_CurrentUnit);
    if (_CurrentLayer) ShowLayer(_CurrentLayer);
}

void MiniMapService::Tick() {
    engine::Transform* unit = _CurrentUnit.get();
    if (!unit) return;
    const engine::Vector3 p = unit->position();
    if (const auto* layer = LayerFor(p.y); layer != _CurrentLayer) {
        _CurrentLayer = layer;
        ShowLayer(layer);
    }
    const float yaw = YawOf(*unit);
    // A jump this large means the yaw crossed north. From 350 to 10 the difference is -340, so a
    // smoothed 350 becomes -10 and turns 20 degrees forward instead of 340 back.
    if (std::fabs(yaw - _PreviousUserRotation) > kWrapLimit)
        _Rotation += (yaw > _PreviousUserRotation ? 1.0f : -1.0f) * 360.0f;
    _PreviousUserRotation = yaw;
    const float rate = _MiniMapSettings ? _MiniMapSettings->RotationLerp : 0.0f;
    // The cap keeps a long frame from turning past the target.
    _Rotation = engine::Mathf::Lerp(_Rotation, yaw, std::min(engine::Time::deltaTime() * rate, 1.0f));
    if (!_MiniMapView) return;
    _MiniMapView->SetImageRotation(_Rotation);
    if (!_MinimapBounds || _MinimapBounds->MinimapBoundsSize <= 0.0f) return;
    const float s = _MinimapBounds->MinimapBoundsSize;
    const engine::Vector3 b = _MinimapBounds->transform()->position();
    // The picture slides opposite to the unit, its full width spanning twice the bounds size. With
    // width 400 and size 100, a unit 50 along x from the bounds' centre shifts it by -100.
    _MiniMapView->SetImagePosition(_MiniMapView->Width() * (p.x - b.x) / (-2.0f * s),
                                   -_MiniMapView->Height() * (p.z - b.z) / (2.0f * s));
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::MiniMapService)
