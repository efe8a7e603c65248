#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/ui/HealthViewUpdateController.h"
#include "battle/common/ui/ViewController.h"
#include "battle/common/units/data/UnitRecords.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/EnemyHealthDisplayData.h"
#include "ui/markers/MarkerContainer.h"
#include "ui/views/UnitInfoViews.h"

namespace fox::battle::hud {

// What the local player's health views show of other units: whether the aim focuses a unit, whether
// the health panel shows the killer's values.
class HealthShowDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(HealthShowDataGroup, "GamePlay.Health.HealthShowDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<matchnet::protocol::AutoAimTargetData> AutoAimTargetData;
    std::shared_ptr<shared::protocol::EnemyHealthDisplayData> EnemyHealthDisplayData;
    FOX_DATA_GROUP(HealthShowDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(AutoAimTargetData), FOX_GROUP_FIELD(EnemyHealthDisplayData))
};

// A controller with a step after every frame's updates (over-head widgets place themselves there).
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void LateUpdate() = 0;
};

// A unit's avatar picture on its over-head widget.
class AvatarViewController final : public ViewController {
public:
    AvatarViewController(ui::AvatarView* view, std::shared_ptr<shared::protocol::AvatarData> avatar);

private:
    engine::Ref<ui::AvatarView> _AvatarView;
    std::shared_ptr<shared::protocol::AvatarData> _AvatarData;
};

// The four flags an over-head widget is shown by; IsAutoAimTarget carries "the health bar is wanted".
struct UnitInfoMarkerState {
    bool IsAutoAimTarget = false;
    bool IsEnemy = false;
    bool IsVisible = false;
    bool IsDirectVision = false;

    UnitInfoMarkerState() = default;
    UnitInfoMarkerState(bool isEnemy, bool isVisible, bool isAutoAimTarget, bool isDirectVision)
        : IsAutoAimTarget(isAutoAimTarget),
          IsEnemy(isEnemy),
          IsVisible(isVisible),
          IsDirectVision(isDirectVision) {}

    bool operator==(const UnitInfoMarkerState&) const = default;
    int Hash() const;
    // The four flags by name, as JSON.
    std::string ToJson() const;
};

// The widget's four parts: 0 arrow, 1 avatar, 2 health, 3 name (any may be missing).
class UnitMarkerContainer final : public ui::MarkerContainer {
public:
    UnitMarkerContainer(ui::ArrowView* arrow, ui::AvatarView* avatar, ui::HealthView* health,
                        ui::UnitNameView* name);
    int Count() const override { return 4; }
    ui::ICanvasGroupHolder* operator[](int index) const override;
    // Whether the part is in this container (without the virtual lookup, for the per-frame fades).
    bool Holds(int index) const { return _Holders[static_cast<std::size_t>(index)] != nullptr; }
    // The part's fade group, taken when the container was made.
    engine::CanvasGroup* Group(int index) const { return _Groups[static_cast<std::size_t>(index)].get(); }

private:
    std::array<engine::Ref<core::View>, 4> _Views;
    std::array<ui::ICanvasGroupHolder*, 4> _Holders{};
    std::array<engine::Ref<engine::CanvasGroup>, 4> _Groups;
};

class UnitMarkerState final : public ui::MarkerState<UnitInfoMarkerState, UnitMarkerContainer, 16> {
public:
    std::size_t ConvertToIndex(const UnitInfoMarkerState& s) const override {
        return static_cast<std::size_t>(s.IsEnemy * 8 + s.IsVisible * 4 + s.IsAutoAimTarget * 2 +
                                        s.IsDirectVision);
    }
};

// Drives one remote unit's over-head widget: which of its parts show (by the unit's side, sight,
// aim focus and whether it killed the local player), their fades, and the widget's size and opacity
// by the distance to the camera. The widget hides outside the view cone and behind the camera.
class UnitInfoMarkerViewController final : public ViewController, public ILateUpdatable {
public:
    using CameraProvider = std::function<engine::Camera*()>;
    static constexpr float kAimHeight = 0.5f;
    static constexpr float kArrivedAlpha = 1e-5f;
    static constexpr const char* kNoStateError = "There is no state for marker with: ";

    // `sight`: the unit's visibility record (written by the visibility service).
    UnitInfoMarkerViewController(std::shared_ptr<HealthDataGroup> unit,
                                 std::shared_ptr<NewVisibilityData> sight, CameraProvider camera,
                                 std::shared_ptr<HealthShowDataGroup> localShow, core::UnitInfoView* widget,
                                 engine::Transform* parent, bool markBots);

    void Update() override;
    void LateUpdate() override;
    void Dispose() override;
    void MarkBots(bool on);
    float GetMagnitudeToCamera(const engine::Vector3& position) const;

    core::UnitInfoView* Widget() const { return _UnitInfoView.get(); }
    const UnitInfoMarkerState& CurrentState() const { return _CurrentInfoMarkerState; }
    bool IsDisabling() const { return _IsDisabling; }
    const std::shared_ptr<HealthDataGroup>& Unit() const { return _HealthDataGroup; }
    const std::shared_ptr<NewVisibilityData>& Sight() const { return _Sight; }

private:
    void ApplyState(bool isAlly);

    engine::Ref<core::UnitInfoView> _UnitInfoView;
    engine::Ref<engine::RectTransform> _UnitInfoPanelRectTransform;
    UnitInfoMarkerState _CurrentInfoMarkerState;
    UnitMarkerState _DictionaryActiveViewsInStates;
    CameraProvider _CameraDataProvider;
    engine::Ref<engine::Camera> _CameraDataValue;
    std::shared_ptr<HealthDataGroup> _HealthDataGroup;
    std::shared_ptr<NewVisibilityData> _Sight;
    std::shared_ptr<HealthShowDataGroup> _HealthShowDataGroup;
    engine::Ref<ui::ArrowView> _ArrowView;
    engine::Ref<ui::AvatarView> _AvatarView;
    engine::Ref<ui::HealthView> _HealthView;
    engine::Ref<ui::UnitNameView> _NameView;
    std::optional<UnitMarkerContainer> _Views;
    bool _IsDisabling = false;
    std::vector<std::unique_ptr<ViewController>> _Controllers;
    NameViewController* _NameController = nullptr;
    float _MaxAlpha = 0;
    // The last fades' inputs once every part had reached its target: the same again changes nothing.
    bool settled_ = false;
    UnitInfoMarkerState settledState_;
    float settledAlpha_ = -1;
    bool settledDead_ = false;
    // The cone's cosine, kept for the angle it was taken of.
    float coneAngle_ = -1;
    float coneCos_ = 1;
    bool _MarkBots = false;
    engine::Vector3 _Vector3{0, kAimHeight, 0};
    engine::Ref<engine::Transform> _UnitViewTransform;
    engine::Ref<engine::Transform> _CameraTransform;
    // The state last reported as missing from the table: reported again only once it changes.
    std::optional<UnitInfoMarkerState> reportedMissing_;
};

}  // namespace fox::battle::hud
