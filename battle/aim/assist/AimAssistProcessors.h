#pragma once

#include <functional>
#include <memory>

#include "battle/common/settings/AimSettings.h"
#include "core/settings/FGSettingsService.h"
#include "engine/math/Vector3.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::aim {

// How far the aim must turn in yaw and pitch (degrees) to point at a point, and how far it is.
struct DeltasValue {
    float X = 0;
    float Y = 0;
    float Distance = 0;
};

// The new yaw and pitch inputs and the share of them the assist added.
struct AssistValue {
    float X = 0;
    float Y = 0;
    float XAssist = 0;
    float YAssist = 0;
};

// What the assist needs of its focused target: the hips point and the body rail's points.
struct AssistTargetPoints {
    engine::Vector3 Hips{0, 0, 0};
    engine::Vector3 RailPlanecast{0, 0, 0};
    engine::Vector3 RailMid{0, 0, 0};
};

// One step of the assist over the frame's input in the unit's look record.
class IAssistProcessorUpdateable {
public:
    virtual ~IAssistProcessorUpdateable() = default;
    virtual void Update(float deltaX, float deltaY, float distance) = 0;
    virtual void OnTargetChanged() = 0;
    virtual engine::Vector3 GetTargetPoint(const AssistTargetPoints& target) const = 0;
};

// The glow point: from the hips at no glow to the rail's crossing of the camera's plane at glow 100.
engine::Vector3 GlowPoint(const AssistTargetPoints& target, float glow);

// Scales the player's own input: faster towards the target, slower away from it or past it.
class StaticAimAssistProcessor final : public IAssistProcessorUpdateable {
public:
    StaticAimAssistProcessor(std::shared_ptr<matchnet::protocol::AimDataGroup> data,
                             std::shared_ptr<AimAssistSettings> settings)
        : _Data(std::move(data)), Settings(std::move(settings)) {}

    void Update(float deltaX, float deltaY, float distance) override;
    void OnTargetChanged() override {}
    engine::Vector3 GetTargetPoint(const AssistTargetPoints& target) const override;

    // The new input on one axis given the input and the delta towards the target.
    float Scale(float input, float delta) const;

private:
    std::shared_ptr<matchnet::protocol::AimDataGroup> _Data;

public:
    std::shared_ptr<AimAssistSettings> Settings;
};

// Makes the aim follow a share of the target's apparent movement (and of the recoil), remembering the
// target's offset from frame to frame.
class DynamicAimAssistProcessor final : public IAssistProcessorUpdateable {
public:
    using DeltasFunc = std::function<DeltasValue(engine::Vector3)>;
    using GlowPointFunc = std::function<engine::Vector3()>;

    DynamicAimAssistProcessor(std::shared_ptr<matchnet::protocol::AimDataGroup> data,
                              std::shared_ptr<AimAssistSettings> settings, DeltasFunc getDeltas,
                              GlowPointFunc glowPoint,
                              const std::shared_ptr<core::FGSettingsService>& userSettings);

    void Update(float deltaX, float deltaY, float distance) override;
    void OnTargetChanged() override;
    engine::Vector3 GetTargetPoint(const AssistTargetPoints& target) const override { return target.RailMid; }

    // The follow strength of this frame.
    float Strength() const;

    std::shared_ptr<AimAssistSettings> Settings;
    bool Enabled = true;
    float PreviousRangeX = 0;
    float PreviousRangeY = 0;
    float PreviousDeltaX = 0;
    float PreviousDeltaY = 0;

private:
    std::shared_ptr<matchnet::protocol::AimDataGroup> _Data;
    DeltasFunc getDeltas_;
    GlowPointFunc glowPoint_;
    rt::ScopedSubscription enabledChanged_;
};

}  // namespace fox::battle::aim
