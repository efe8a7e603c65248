#pragma once

#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/movement/animator/UnitMovementAnimatorProcessor.h"
#include "battle/movement/controllers/MovementInputController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/Vector.h"

namespace fox::battle::movement {

// Gives every unit its six movement controllers when its data is created (input, damage and crouch
// speed factors, movement, the movement animator, the ground check, the first-person crouch) and
// ticks them: input and the ground check on the fixed step, the rest each frame, the animator after
// all per-frame work. The match's end stops the fixed step first, then the rest.
class MovementContextService final : public battle::GameContextService {
    FOX_CLASS(MovementContextService, "GamePlay.Movement.MovementContextService", battle::GameContextService)
    FOX_DEPENDENCIES(MovementContextService, FOX_DEPENDENCY(_SettingsGame), FOX_DEPENDENCY(_EventProvider))

public:
    // Straight ahead on the joystick, and the borders of the run sector around it.
    static inline shared::protocol::Vector TempUpVector{0, 1};
    static inline shared::protocol::Vector LeftBorderVector{0, 1};
    static inline shared::protocol::Vector RightBorderVector{0, 1};

    MovementContextService() = default;
    void Load() override;
    void Unload() override;

    DataControllersProcessor::Routes GetSubscriptions() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

    // Normal time resumed after the match: the controllers shut down (the local player's input is
    // zeroed for good) and the per-frame and late passes stop.
    void OnRestoreTimeScale();
    // A unit's equipment set changed: its speed factors are taken again.
    void OnEquipmentSelected(std::int32_t unitId);

    // Where the local player's joystick value comes from; (0, 0) while there is none.
    JoystickValue Joystick;
    // Which weapon states fade the body's vertical look out; none until the weapon states exist.
    LookFadeState LookFade;

    const std::vector<std::shared_ptr<MovementDataGroup>>& Groups() const { return _Groups; }

private:
    void OnUnitDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnSetSpeedDev(const SetSpeedDevSignal& signal);
    void SubscribePasses(bool update, bool fixedUpdate, bool lateUpdate);

    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<MovementSettings> _MovementSettings;
    std::shared_ptr<MovementBuffSettings> _MovementBuffSettings;
    std::shared_ptr<AnimatorSettings> _AnimatorSettings;
    std::shared_ptr<GroundCheckSettings> _GroundCheckSettings;
    std::vector<std::shared_ptr<MovementDataGroup>> _Groups;
    // The equipment group of the unit being set up, for its movement controller.
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> pendingEquipment_;
};

}  // namespace fox::battle::movement
