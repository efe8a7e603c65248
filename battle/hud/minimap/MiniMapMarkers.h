#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/hud/markers/ControlPointMarkerWidgets.h"
#include "battle/hud/markers/UnitInfoMarker.h"
#include "core/helpers/UpdateableInterpolator.h"
#include "core/ui/View.h"
#include "core/ui/battle/MarkerData.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/markers/MarkerContainer.h"
#include "ui/markers/QMMarkerProvider.h"
#include "ui/markers/QMMarkerWidget.h"
#include "ui/minimap/MiniMapSettings.h"
#include "ui/minimap/MiniMapView.h"
#include "ui/minimap/MinimapBounds.h"
#include "ui/palette/PalleteColor.h"

namespace fox::battle::hud {

// Where a world point lies on the turned and shifted minimap, relative to the window's centre.
engine::Vector2 MiniMapPlacement(const ui::MiniMapView& view, const ui::MinimapBounds& bounds,
                                 const engine::Vector3& world);
// The point kept inside the window, inset by half the marker's size and the padding.
engine::Vector2 ClampToMiniMapWindow(engine::Vector2 p, engine::Vector2 size, const ui::MiniMapView& view,
                                     float padding);

// One of a unit's six minimap icons: a picture of its own size, faded through its canvas group.
class MiniMapIconView : public core::View, public ui::ICanvasGroupHolder {
    FOX_CLASS(MiniMapIconView, "Gameplay.Features.MiniMap.MiniMapIconView", core::View,
              ui::ICanvasGroupHolder)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Image> Image;
    engine::Vector2 Size{12, 12};

    engine::CanvasGroup* GetCanvasGroup() const override { return CanvasGroup.get(); }
    engine::CanvasGroup* CanvasGroupHolder() const { return CanvasGroup.get(); }
    engine::Image* ImageHolder() const { return Image.get(); }
    engine::Vector2 SizeHolder() const { return Size; }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(CanvasGroup);
        remap(Image);
    }

protected:
    MiniMapIconView() = default;
};

class MiniMapPlayerView final : public MiniMapIconView {
    FOX_CLASS(MiniMapPlayerView, "Gameplay.Features.MiniMap.MiniMapPlayerView", MiniMapIconView)
};
class MiniMapDirectionView final : public MiniMapIconView {
    FOX_CLASS(MiniMapDirectionView, "Gameplay.Features.MiniMap.MiniMapDirectionView", MiniMapIconView)
};
class MiniMapDirectionInviseView final : public MiniMapIconView {
    FOX_CLASS(MiniMapDirectionInviseView, "Gameplay.Features.MiniMap.MiniMapDirectionInviseView",
              MiniMapIconView)
};
class MiniMapKillView final : public MiniMapIconView {
    FOX_CLASS(MiniMapKillView, "Gameplay.Features.MiniMap.MiniMapKillView", MiniMapIconView)
};
class MiniMapUnitView final : public MiniMapIconView {
    FOX_CLASS(MiniMapUnitView, "Gameplay.Features.MiniMap.MiniMapUnitView", MiniMapIconView)
};
class MiniMapUnitInviseView final : public MiniMapIconView {
    FOX_CLASS(MiniMapUnitInviseView, "Gameplay.Features.MiniMap.MiniMapUnitInviseView", MiniMapIconView)
};

struct MiniMapUnitMarkerState {
    bool IsAlly = false;
    bool IsDirectVision = false;
    bool IsAlive = false;
    bool IsPlayer = false;
    bool IsVisibleOnMap = false;

    MiniMapUnitMarkerState() = default;
    MiniMapUnitMarkerState(bool ally, bool direct, bool alive, bool player, bool onMap)
        : IsAlly(ally), IsDirectVision(direct), IsAlive(alive), IsPlayer(player), IsVisibleOnMap(onMap) {}
    bool operator==(const MiniMapUnitMarkerState&) const = default;
    int Hash() const;
};

// The six icons: 0 player, 1 direction, 2 direction-invisible, 3 kill, 4 unit, 5 unit-invisible;
// besides the fading interpolators a second set for the lingering fade.
class MiniMapMarkerContainer final : public ui::MarkerContainer {
public:
    static constexpr int kIcons = 6;
    explicit MiniMapMarkerContainer(std::array<MiniMapIconView*, kIcons> icons);
    int Count() const override { return kIcons; }
    ui::ICanvasGroupHolder* operator[](int index) const override;
    MiniMapIconView* Icon(int index) const;

    void InitSustain(float sustainTime);
    // Every sustain fade restarted towards 1.
    void RestartSustain();
    core::UpdateableInterpolator& SustainInterpolator(int index) {
        return _SustainInterpolators[static_cast<std::size_t>(index)];
    }
    void Colour(engine::Color colour) const;

private:
    std::array<engine::Ref<MiniMapIconView>, kIcons> _Icons;
    std::vector<core::UpdateableInterpolator> _SustainInterpolators;
};

class MiniMapMarkerState final : public ui::MarkerState<MiniMapUnitMarkerState, MiniMapMarkerContainer, 32> {
public:
    std::size_t ConvertToIndex(const MiniMapUnitMarkerState& s) const override {
        return static_cast<std::size_t>(s.IsAlly * 16 + s.IsDirectVision * 8 + s.IsAlive * 4 +
                                        s.IsPlayer * 2 + s.IsVisibleOnMap);
    }
};

using HealthShowProvider = std::function<std::shared_ptr<HealthShowDataGroup>()>;

class MiniMapUnitInfoMarkerData final : public core::MarkerData {
    FOX_CLASS(MiniMapUnitInfoMarkerData, "Gameplay.Features.MiniMap.MiniMapUnitInfoMarkerData",
              core::MarkerData)
public:
    std::shared_ptr<battle::HealthDataGroup> HealthDataGroup;
    std::shared_ptr<NewVisibilityData> Sight;
    HealthShowProvider HealthShowDataGroup;
    engine::Quaternion Rotation = engine::Quaternion::identity;
};

class MiniMapUnitMarkerWidget;

// A unit's minimap marker, on a child of the unit's view: grouped as the local player's, an ally's or
// a hostile's.
class MiniMapUnitInfoMarkerProvider final
    : public ui::QMMarkerProvider<MiniMapUnitMarkerWidget, MiniMapUnitInfoMarkerData>,
      public ui::IMarkerGroup {
    FOX_CLASS(MiniMapUnitInfoMarkerProvider, "Gameplay.Features.MiniMap.MiniMapUnitInfoMarkerProvider",
              ui::QMMarkerProvider<MiniMapUnitMarkerWidget, MiniMapUnitInfoMarkerData>, ui::IMarkerGroup)
public:
    std::shared_ptr<battle::HealthDataGroup> HealthDataGroup;
    std::shared_ptr<NewVisibilityData> Sight;
    engine::Ref<engine::Camera> CameraData;
    HealthShowProvider HealthShowDataGroup;
    engine::Ref<ui::MinimapBounds> MiniMapBounds;
    engine::Ref<ui::MiniMapView> MiniMapView;
    std::shared_ptr<ui::MiniMapSettings> Settings;

    ui::MarkerLayer Layer() const override { return ui::MarkerLayer::MiniMap; }
    const std::string& GroupName() const override;
    bool GetVisibility() override { return true; }
    void Init(ui::MinimapBounds* bounds, ui::MiniMapView* view);
    void RefreshData(MiniMapUnitInfoMarkerData& data) override;
    bool IsPlayer() const;
};

// A unit's minimap icon: the local player's, an ally's heading, an enemy seen directly or by team
// mates only; a lost enemy lingers fading where it was last seen, a dead unit shows the kill icon.
class MiniMapUnitMarkerWidget final : public ui::QMMarkerWidget<MiniMapUnitInfoMarkerData> {
    FOX_CLASS(MiniMapUnitMarkerWidget, "Gameplay.Features.MiniMap.MiniMapUnitMarkerWidget",
              ui::QMMarkerWidget<MiniMapUnitInfoMarkerData>)
public:
    enum class Linger { None, Fade, Kill };

    engine::Ref<core::UnitInfoView> _UnitInfoView;
    std::shared_ptr<ui::PalleteColor> _UserColor;
    std::shared_ptr<ui::PalleteColor> _AllyColor;
    std::shared_ptr<ui::PalleteColor> _HostileColor;
    std::shared_ptr<ui::MiniMapSettings> _MiniMapSettings;

    void Awake() override;
    void OnDisable() override;
    void AssignProvider(core::MarkerProvider* provider) override;
    engine::Vector2 TransformPosition(const engine::Vector3& worldPosition) override;
    void HandleData(const MiniMapUnitInfoMarkerData& data) override;
    // A copy's icons are its own: taken again from its own view when it is first used.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_UnitInfoView);
        _Views.reset();
        icons_ = {};
    }

    const MiniMapUnitMarkerState& CurrentState() const { return _CurrentInfoMarkerState; }
    Linger Lingering() const { return linger_; }
    // The icon's alpha (0 without the icon).
    float Alpha(int icon) const;
    const MiniMapMarkerState& Table() const { return _DictionaryActiveViewsInStates; }

private:
    void WakeViews();
    void FillTable();
    void ApplyState(bool sustain);
    // One frame of the running linger; false once it has ended.
    bool StepLinger();
    void StartLinger(Linger kind);

    MiniMapUnitMarkerState _CurrentInfoMarkerState{true, true, true, true, false};
    std::array<MiniMapIconView*, MiniMapMarkerContainer::kIcons> icons_{};
    std::optional<MiniMapMarkerContainer> _Views;
    MiniMapMarkerState _DictionaryActiveViewsInStates;
    engine::Ref<MiniMapUnitInfoMarkerProvider> _Provider;
    Linger linger_ = Linger::None;
    float lingerLeft_ = 0;
    engine::Vector3 _ProviderPosition;
    engine::Vector2 _CurrentIcoSize;
};

// A point's colour and size on the minimap.
class ControlPointAreaView final : public core::View {
    FOX_CLASS(ControlPointAreaView, "QM.UI.Markers.ControlPointAreaView", core::View)
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::RectTransform> _RectTransform;
    float _RadiusMod = 1;

    void set_Color(engine::Color c) {
        if (_Image) _Image->set_color(c);
    }
    void set_Radius(float r) {
        if (_RectTransform) _RectTransform->set_sizeDelta({_RadiusMod * r, _RadiusMod * r});
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_RectTransform);
    }
};

// Where the minimap's point markers find the map: the minimap view above them and the scene's bounds.
struct MiniMapPlace {
    engine::Ref<ui::MiniMapView> View;
    engine::Ref<ui::MinimapBounds> Bounds;
    // The scene's bounds (the view is the caller's to find).
    static MiniMapPlace Current();
};

// A point's label on the minimap: the screen marker's name, colour and fill, kept inside the window.
class MiniMapControlPointMarkerWidget final : public ControlPointMarkerWidget {
    FOX_CLASS(MiniMapControlPointMarkerWidget, "QM.UI.Markers.MiniMapControlPointMarkerWidget",
              ControlPointMarkerWidget)
public:
    std::shared_ptr<ui::MiniMapSettings> _MiniMapSettings;
    engine::Ref<engine::RectTransform> _SizeTransform;

    void Start() override {}
    // The screen marker's teardown (its edge handlers) is not this widget's: past it, to the marker's.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void OnDestroy() override { ui::QMMarkerWidget<modes::ControlPointMarkerData>::OnDestroy(); }
    void HandleData(const modes::ControlPointMarkerData& data) override { HandleStatus(data); }
    engine::Vector2 TransformPosition(const engine::Vector3& worldPosition) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ControlPointMarkerWidget::RemapReferences(remap);
        remap(_SizeTransform);
    }

private:
    MiniMapPlace place_;
};

// A point's area on the minimap: a circle of its radius in the owner side's colour.
class MiniMapControlPointAreaMarkerWidget final : public ui::QMMarkerWidget<modes::ControlPointMarkerData> {
    FOX_CLASS(MiniMapControlPointAreaMarkerWidget, "QM.UI.Markers.MiniMapControlPointAreaMarkerWidget",
              ui::QMMarkerWidget<modes::ControlPointMarkerData>)
public:
    engine::Ref<ControlPointAreaView> _CheckpointStatusWidget;
    std::shared_ptr<ui::PalleteColor> _AlliedColor;
    std::shared_ptr<ui::PalleteColor> _HostileColor;
    std::shared_ptr<ui::PalleteColor> _NeutralColor;

    void HandleData(const modes::ControlPointMarkerData& data) override;
    engine::Vector2 TransformPosition(const engine::Vector3& worldPosition) override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CheckpointStatusWidget); }

private:
    MiniMapPlace place_;
};

}  // namespace fox::battle::hud
