#pragma once

#include <memory>
#include <vector>

#include "battle/aim/assist/AimAssistProcessors.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/settings/FGSettingsService.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/AimDataGroup.h"

namespace fox::battle::aim {

// Helps the current client's aim onto the enemy that detection focused: the static processor scales
// the frame's input, then the dynamic one follows a share of the target's movement. Run by the
// rotation controller before the input turns the view.
class AimAssistController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(AimAssistController, "GamePlay.Aim.AimAssistController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    AimAssistController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<AimAssistSettings> settings, std::shared_ptr<core::ILogger> logger,
                        const std::shared_ptr<core::FGSettingsService>& userSettings);

    void UpdateController() override;

    // The turn from the camera's look rotation towards `point`.
    DeltasValue GetDeltas(engine::Vector3 point) const;

    std::shared_ptr<AimAssistSettings> Settings;
    std::shared_ptr<StaticAimAssistProcessor> Static;
    std::shared_ptr<DynamicAimAssistProcessor> Dynamic;
    std::vector<IAssistProcessorUpdateable*> Processors;
    std::shared_ptr<rt::Object> CurrentTarget;

private:
    engine::Transform* Camera() const;
    AssistTargetPoints TargetPoints() const;

    mutable engine::Ref<engine::Transform> _Camera;
};

}  // namespace fox::battle::aim
