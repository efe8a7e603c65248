#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/weapons/ActionStates.h"
#include "engine/physics/PhysicsTypes.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::weapons {

// The slide of a running unit in its posture machine: it lasts `TackleTime`, widens the local
// player's view along `TackleFovCurve`, and ends early against a wall (a hit steeper than the slope
// limit together with a sharp speed drop) or once the unit is too slow.
class TackleState final : public PlainState<IDataState> {
    FOX_CLASS(TackleState, "StateMachines.TackleState", PlainState<IDataState>)
public:
    // Without a slope limit from the character controller, the engine's default one.
    static constexpr float DefaultSlopeLimit = 45.0f;

    TackleState(BusPtr bus, UnitId id, std::shared_ptr<shared::protocol::CurrentClientData> currentClientData,
                std::shared_ptr<MovementSettings> movementSettings,
                std::shared_ptr<FpsCameraSettings> cameraSettings,
                std::shared_ptr<shared::protocol::ViewData> viewData,
                std::shared_ptr<shared::protocol::ShootData> shootData,
                std::shared_ptr<matchnet::protocol::CharacterControllerData> characterControllerData,
                std::function<void()> onComplete, std::function<void()> onObstacle);

    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    bool IsCompleted() const { return _Completed; }
    bool HasHit() const { return _HasHit; }

private:
    // The obstacle ray's latest results: shared with the pending cast, which may come back after the
    // state is gone.
    struct RaycastHits {
        std::vector<engine::RaycastHit> Hits;
    };

    void CastObstacleRay();
    float HorizontalSpeed() const;
    float SlopeLimit() const;
    bool IsLocalPlayer() const { return _CurrentClientData && _CurrentClientData->IsCurrent(); }

    BusPtr _SignalBus;
    UnitId _IDIntData;
    std::function<void()> _OnComplete;
    std::function<void()> _OnObstacle;
    std::shared_ptr<MovementSettings> _MovementSettings;
    std::shared_ptr<FpsCameraSettings> _CameraSettings;
    std::shared_ptr<shared::protocol::ViewData> _ViewData;
    std::shared_ptr<shared::protocol::ShootData> _ShootData;
    std::shared_ptr<shared::protocol::CurrentClientData> _CurrentClientData;
    std::shared_ptr<matchnet::protocol::CharacterControllerData> _CharacterControllerData;
    float _FixedTime = 0;
    bool _HasHit = false;
    bool _Completed = false;
    float _LastSpeed = 0;
    std::shared_ptr<RaycastHits> _RaycastHits = std::make_shared<RaycastHits>();
};

}  // namespace fox::battle::weapons
