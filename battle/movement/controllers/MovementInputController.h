#pragma once

#include <functional>
#include <map>
#include <memory>

#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/Vector.h"

namespace fox::battle::movement {

// The joystick's current value (right and forward, 0 to 1 long); none until the battle interface
// gives its joystick, and then the input is (0, 0).
using JoystickValue = std::function<shared::protocol::Vector()>;

// A movement input source of one driver type.
class InputController : public DataGroupController<MovementDataGroup> {
    FOX_CLASS(InputController, "GamePlay.Movement.InputController", DataGroupController<MovementDataGroup>)
protected:
    using DataGroupController::DataGroupController;
};

// The local player's input: the movement joystick's value, written each fixed step until the game
// ends, and (0, 0) from then on.
class UserMovementInputController final : public InputController, public INeedShutDown {
    FOX_CLASS(UserMovementInputController, "GamePlay.Movement.UserMovementInputController", InputController,
              INeedShutDown)
public:
    UserMovementInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                std::shared_ptr<core::ILogger> logger, JoystickValue joystick);

    void FixedUpdateController() override;
    void ShutDown() override;

private:
    JoystickValue _Joystick;
    bool _GameEnded = false;
};

// A bot's input: its movement behaviours write the move vector themselves, so nothing here.
class BotMovementInputController final : public InputController {
    FOX_CLASS(BotMovementInputController, "GamePlay.Movement.BotMovementInputController", InputController)
public:
    BotMovementInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                               std::shared_ptr<core::ILogger> logger);

private:
    engine::Ref<engine::Rigidbody> _Rigidbody;
    std::vector<engine::Vector3> _Corners;
    int _CornerIndex = 0;
    engine::Vector3 _CurrentTarget{0, 0, 0};
    float _NodeSearchPeriod = 0.15f;
    float _TimePassed = 0.15f;
};

// Runs the input source of the unit's current driver, for units simulated here that are alive.
class MovementInputController final : public DataGroupController<MovementDataGroup>, public INeedShutDown {
    FOX_CLASS(MovementInputController, "GamePlay.Movement.MovementInputController",
              DataGroupController<MovementDataGroup>, INeedShutDown)
public:
    MovementInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                            const std::shared_ptr<core::ILogger>& logger, JoystickValue joystick);

    void FixedUpdateController() override;
    void ShutDown() override;

    InputController* ControllerFor(shared::protocol::DriverType driver) const;

private:
    std::map<shared::protocol::DriverType, std::shared_ptr<InputController>> _InputControllers;
};

}  // namespace fox::battle::movement
