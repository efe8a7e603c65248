#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/modes/ModeViews.h"
#include "core/ui/battle/MarkerData.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "ui/markers/QMMarkerProvider.h"
#include "ui/markers/QMMarkerWidget.h"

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

// What a point's markers show: the point's view data, at the point's marker position.
class ControlPointMarkerData final : public core::MarkerData {
    FOX_CLASS(ControlPointMarkerData, "QM.UI.Markers.ControlPointMarkerData", core::MarkerData)
public:
    std::shared_ptr<ControlPointViewData> ControlledData;
};

// The widgets of a point's markers: placed by the battle projection; what they draw comes with the
// point's marker views.
class ControlPointMarkerWidget final : public ui::QMMarkerWidget<ControlPointMarkerData> {
    FOX_CLASS(ControlPointMarkerWidget, "QM.UI.Markers.ControlPointMarkerWidget",
              ui::QMMarkerWidget<ControlPointMarkerData>)
public:
    void HandleData(const ControlPointMarkerData&) override {}
};
class MiniMapControlPointMarkerWidget final : public ui::QMMarkerWidget<ControlPointMarkerData> {
    FOX_CLASS(MiniMapControlPointMarkerWidget, "QM.UI.Markers.MiniMapControlPointMarkerWidget",
              ui::QMMarkerWidget<ControlPointMarkerData>)
public:
    void HandleData(const ControlPointMarkerData&) override {}
};
class MiniMapControlPointAreaMarkerWidget final : public ui::QMMarkerWidget<ControlPointMarkerData> {
    FOX_CLASS(MiniMapControlPointAreaMarkerWidget, "QM.UI.Markers.MiniMapControlPointAreaMarkerWidget",
              ui::QMMarkerWidget<ControlPointMarkerData>)
public:
    void HandleData(const ControlPointMarkerData&) override {}
};

// A point's marker provider: wanted while the point has its view data; the data carries it.
template <class W>
class ControlPointProviderBase : public ui::QMMarkerProvider<W, ControlPointMarkerData> {
    FOX_INLINE_CLASS(ControlPointProviderBase, "QM.UI.Markers.ControlPointProviderBase`1",
                     ui::QMMarkerProvider<W, ControlPointMarkerData>)
public:
    std::shared_ptr<ControlPointViewData> ControlledData;

    bool GetVisibility() override { return ControlledData != nullptr; }
    void RefreshData(ControlPointMarkerData& data) override {
        data.ControlledData = ControlledData;
        data.WorldPosition = ControlledData ? ControlledData->WorldPosition : this->transform()->position();
    }
};

// The minimap's providers of a point: on the minimap layer, in its "ControlPoints" group.
template <class W>
class MiniMapControlPointProviderBase : public ControlPointProviderBase<W>, public ui::IMarkerGroup {
    FOX_INLINE_CLASS(MiniMapControlPointProviderBase, "QM.UI.Markers.MiniMapControlPointProviderBase`1",
                     ControlPointProviderBase<W>, ui::IMarkerGroup)
public:
    static constexpr const char* kGroupName = "ControlPoints";
    ui::MarkerLayer Layer() const override { return ui::MarkerLayer::MiniMap; }
    const std::string& GroupName() const override {
        static const std::string name = kGroupName;
        return name;
    }
};

// The world marker of a point; the minimap's markers of its area and icon.
class ControlPointMarkerProvider final : public ControlPointProviderBase<ControlPointMarkerWidget> {
    FOX_CLASS(ControlPointMarkerProvider, "QM.UI.Markers.ControlPointMarkerProvider",
              ControlPointProviderBase<ControlPointMarkerWidget>)
};
class MiniMapControlPointAreaMarkerProvider final
    : public MiniMapControlPointProviderBase<MiniMapControlPointAreaMarkerWidget> {
    FOX_CLASS(MiniMapControlPointAreaMarkerProvider, "QM.UI.Markers.MiniMapControlPointAreaMarkerProvider",
              MiniMapControlPointProviderBase<MiniMapControlPointAreaMarkerWidget>)
};
class MiniMapControlPointMarkerProvider final
    : public MiniMapControlPointProviderBase<MiniMapControlPointMarkerWidget> {
    FOX_CLASS(MiniMapControlPointMarkerProvider, "QM.UI.Markers.MiniMapControlPointMarkerProvider",
              MiniMapControlPointProviderBase<MiniMapControlPointMarkerWidget>)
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
