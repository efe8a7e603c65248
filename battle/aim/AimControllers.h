#pragma once

#include <memory>

#include "battle/aim/assist/AimAssistController.h"
#include "battle/common/aim/IAimInputSource.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/settings/FGSettingsService.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/AimDataGroup.h"

// The per-unit aim controllers of this feature, in the order the aim service runs them each frame.
namespace fox::battle::aim {

// Turns the touch drag into the unit's look input for the frame (the current client's unit only; a
// bot's or remote unit's input is written by other code and only copied to the raw fields).
class UserAimInputController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(UserAimInputController, "GamePlay.Aim.UserAimInputController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    UserAimInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                           std::shared_ptr<SensitivitySettings> sensitivity,
                           std::shared_ptr<core::ILogger> logger, std::shared_ptr<AimInputSettings> input);

    void UpdateController() override;
    // The user's sensitivity on both axes: constant for now.
    static engine::Vector2 CalculateSensitivity() { return {1, 1}; }
    // The value as the glow lowers it: from 1 at no glow to the full drop at glow 100.
    float GlowDrop(float value) const;

    // Set by the aim service from the battle scope after construction.
    std::shared_ptr<IAimInputSource> InputService;

private:
    std::shared_ptr<SensitivitySettings> sensitivitySettings_;
    std::shared_ptr<AimInputSettings> inputSettings_;
};

// Adds the frame's look input to the look rotation, after aim assist has had its say for the current
// client's unit.
class AimRotationController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(AimRotationController, "GamePlay.Aim.AimRotationController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    AimRotationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                          std::shared_ptr<AimAssistSettings> settings,
                          const std::shared_ptr<core::ILogger>& logger,
                          const std::shared_ptr<core::FGSettingsService>& userSettings);

    void UpdateController() override;
    AimAssistController& Assist() { return *aimAssistController_; }

private:
    std::shared_ptr<AimAssistController> aimAssistController_;
};

// Applies the look rotation to the unit: yaw to its root, pitch (clamped) to its camera host.
class AimResultController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(AimResultController, "GamePlay.Aim.AimResultController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    AimResultController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<AimSettings> settings, std::shared_ptr<core::ILogger> logger);

    void UpdateController() override;

private:
    // The unit's scene object may be completed after its data: the transforms are found on first use.
    bool FindTransforms();

    std::shared_ptr<AimSettings> _AimSettings;
    engine::Ref<engine::Transform> rootView_;
    engine::Ref<engine::Transform> cameraHost_;
};

}  // namespace fox::battle::aim
