#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/modes/ModeViews.h"
#include "core/ui/battle/MarkerData.h"
#include "core/ui/battle/MarkerWidget.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "ui/markers/QMMarkerProvider.h"

namespace fox::battle::modes {

// A point's trigger volume: raises OnEnter / OnExit with the object that touched it (empty handlers
// by default, so raising never fails).
class TriggerView final : public engine::MonoBehaviour, public engine::IPhysicsMessages {
    FOX_CLASS(TriggerView, "TriggerView", engine::MonoBehaviour)
public:
    engine::Ref<engine::Collider> Collider;
    std::function<void(engine::GameObject*)> OnEnter = [](engine::GameObject*) {};
    std::function<void(engine::GameObject*)> OnExit = [](engine::GameObject*) {};

    // The object's own collider.
    void OnValidate() { Collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>()); }
    void OnTriggerEnter(engine::Collider& other) override { OnEnter(other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { OnExit(other.gameObject()); }
};

// For inspection only: a point's fill and its last descriptor.
class ControlPointWrapper final : public engine::MonoBehaviour {
    FOX_CLASS(ControlPointWrapper, "GamePlay.ControlPoints.ControlPointWrapper", engine::MonoBehaviour)
public:
    float CurrentCapturePoint = 0.0f;
    std::string StateDescriptor;
};

// What a point's markers show: its name, capture progress, owner side and radius, at the point's
// marker position. NormalizedState: 0 neutral, 1 captured by the local side, -1 by the other.
class ControlPointMarkerData final : public core::MarkerData {
    FOX_CLASS(ControlPointMarkerData, "QM.UI.Markers.ControlPointMarkerData", core::MarkerData)
public:
    float FillAmount = 0.0f;
    bool IsCaptured = false;
    bool IsAlliedOwner = false;
    std::string PointLabel;
    float Radius = 0.0f;
    float NormalizedState = 0.0f;
};

// The registered marker widget class of that full name (the battle HUD defines the point's widgets);
// the bare widget class when none is.
const rt::Type& MarkerWidgetTypeNamed(const char* fullName);

// A point's marker provider over its view data. Its widget class is named, not included: the HUD owns
// the widgets, the control point service makes the providers.
class ControlPointProviderBase : public ui::QMMarkerProvider<core::MarkerWidget, ControlPointMarkerData> {
    FOX_CLASS(ControlPointProviderBase, "QM.UI.Markers.ControlPointProviderBase",
              ui::QMMarkerProvider<core::MarkerWidget, ControlPointMarkerData>)
public:
    std::shared_ptr<ControlPointViewData> ControlledData;

    // Name, fill and owner side from the point's view data and descriptor.
    void RefreshData(ControlPointMarkerData& data) override;

protected:
    ControlPointProviderBase() = default;
};

// The battle screen's marker of a point: hidden while the pushed unit's HideCPMarker is set.
class ControlPointMarkerProvider final : public ControlPointProviderBase {
    FOX_CLASS(ControlPointMarkerProvider, "QM.UI.Markers.ControlPointMarkerProvider",
              ControlPointProviderBase)
public:
    static constexpr const char* kWidget = "QM.UI.Markers.ControlPointMarkerWidget";
    const rt::Type& RequiredMarkerType() const override { return MarkerWidgetTypeNamed(kWidget); }
    bool GetVisibility() override;
};

// The minimap's providers of a point: on the minimap layer, in its "ControlPoints" group, always shown.
class MiniMapControlPointProviderBase : public ControlPointProviderBase, public ui::IMarkerGroup {
    FOX_CLASS(MiniMapControlPointProviderBase, "QM.UI.Markers.MiniMapControlPointProviderBase",
              ControlPointProviderBase, ui::IMarkerGroup)
public:
    static constexpr const char* kGroupName = "ControlPoints";
    ui::MarkerLayer Layer() const override { return ui::MarkerLayer::MiniMap; }
    const std::string& GroupName() const override {
        static const std::string name = kGroupName;
        return name;
    }
    bool GetVisibility() override { return true; }

protected:
    MiniMapControlPointProviderBase() = default;
};

// The minimap's label of a point.
class MiniMapControlPointMarkerProvider final : public MiniMapControlPointProviderBase {
    FOX_CLASS(MiniMapControlPointMarkerProvider, "QM.UI.Markers.MiniMapControlPointMarkerProvider",
              MiniMapControlPointProviderBase)
public:
    static constexpr const char* kWidget = "QM.UI.Markers.MiniMapControlPointMarkerWidget";
    const rt::Type& RequiredMarkerType() const override { return MarkerWidgetTypeNamed(kWidget); }
};

// The minimap's coloured area of a point: its radius and the owner side as +1 / -1 / 0.
class MiniMapControlPointAreaMarkerProvider final : public MiniMapControlPointProviderBase {
    FOX_CLASS(MiniMapControlPointAreaMarkerProvider, "QM.UI.Markers.MiniMapControlPointAreaMarkerProvider",
              MiniMapControlPointProviderBase)
public:
    static constexpr const char* kWidget = "QM.UI.Markers.MiniMapControlPointAreaMarkerWidget";
    const rt::Type& RequiredMarkerType() const override { return MarkerWidgetTypeNamed(kWidget); }
    void RefreshData(ControlPointMarkerData& data) override;
};

class IControlPointController {
public:
    virtual ~IControlPointController() = default;
    virtual void Update() = 0;
};

engine::Color GetNeutralColor();
engine::Color GetColorByTeamId(int allyTeamId, int teamId);

// The point's scenery: its colour follows only neutral and fully captured states (+1 ours, -1 theirs).
class ControlPointLevelViewController final : public IControlPointController {
public:
    using Trigger = std::function<void(engine::GameObject*)>;
    ControlPointLevelViewController(std::shared_ptr<ControlPointViewData> data,
                                    matchnet::ControlPointLevelView* view, Trigger onEnter, Trigger onExit,
                                    int allyTeamId);
    // The trigger forgets the service's callbacks: the point outlives the mode.
    ~ControlPointLevelViewController() override;
    void Update() override;
    float NormalizedState() const { return normalizedState; }

private:
    std::shared_ptr<ControlPointViewData> ViewData;
    engine::Ref<matchnet::ControlPointLevelView> View;
    engine::Ref<ControlPointWrapper> wrapper_;
    engine::Ref<TriggerView> _Trigger;
    const matchnet::protocol::IControlPointStateDescriptor* wrappedDescriptor_ = nullptr;
    int _AllyTeamId;
    float normalizedState = 0.0f;
};

// The point's disc in the top widget: the holder's colour and a one-second fill toward the progress.
class ControlPointUiViewController final : public IControlPointController {
public:
    ControlPointUiViewController(std::shared_ptr<ControlPointViewData> data, ControlPointUiView* view,
                                 int allyTeamId);
    ~ControlPointUiViewController() override;
    void Update() override;

private:
    std::shared_ptr<ControlPointViewData> ViewData;
    engine::Ref<ControlPointUiView> View;
    int _AllyTeamId;
    std::shared_ptr<engine::Tween> _Tween;
    float tweenTarget_ = -1.0f;
    // The colour follows the kind of state and its team: recoloured only when they change.
    int coloredKind_ = -1;
    int coloredTeam_ = -1;
};

// Places the point's world marker 4 units above it and gives the minimap its area and icon.
class ControlPointMarkerController final : public IControlPointController {
public:
    ControlPointMarkerController(const std::shared_ptr<ControlPointViewData>& data,
                                 matchnet::ControlPointLevelView* view, int allyTeamId);
    void Update() override {}
    ControlPointMarkerProvider* MarkerProvider() const { return _MarkerProvider.get(); }

private:
    engine::Ref<ControlPointMarkerProvider> _MarkerProvider;
};

}  // namespace fox::battle::modes
