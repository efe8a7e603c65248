/*
 * Feeds the move vector of a local, living unit from the source that matches its current driver.
 * Each fixed step the outer controller looks up the driver type and forwards to that source: the
 * user source copies the joystick into MoveData, while the bot source writes nothing. Shutting
 * down goes to the sources directly, past the checks for death, locality and driver.
 */
#include "battle/movement/controllers/MovementInputController.h"

#include <utility>

#include "battle/common/movement/MovementUtils.h"

namespace fox::battle::movement {

UserMovementInputController::UserMovementInputController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    JoystickValue joystick)
    : InputController(data, std::move(logger)), _Joystick(std::move(joystick)) {}

void UserMovementInputController::FixedUpdateController() {
    if (!Data || !Data->MoveData) return;
    // Calling an empty std::function would throw, so a missing joystick gives (0, 0), as does the
    // time after the game has ended.
    Data->MoveData->Vector = !_GameEnded && _Joystick ? _Joystick() : shared::protocol::Vector(0, 0);
}

void UserMovementInputController::ShutDown() {
    _GameEnded = true;
    // Cleared here as well, since the fixed update may not reach this source again, for instance
    // when the unit is dead.
    if (Data && Data->MoveData) Data->MoveData->Vector = shared::protocol::Vector(0, 0);
}

BotMovementInputController::BotMovementInputController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger)
    : InputController(data, std::move(logger)) {
    engine::GameObject* root = Data ? UnitRoot(Data->ViewData.get()) : nullptr;
    _Rigidbody = root ? root->GetComponent<engine::Rigidbody>() : nullptr;
}

MovementInputController::MovementInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                 const std::shared_ptr<core::ILogger>& logger,
                                                 JoystickValue joystick)
    : DataGroupController(data, logger) {
    // Both sources are built up front on the same data, so a change of driver takes effect on the
    // next fixed step by lookup alone.
    _InputControllers[shared::protocol::DriverType::User] =
        std::make_shared<UserMovementInputController>(data, logger, std::move(joystick));
    _InputControllers[shared::protocol::DriverType::Bot] =
        std::make_shared<BotMovementInputController>(data, logger);
}

InputController* MovementInputController::ControllerFor(shared::protocol::DriverType driver) const {
    auto it = _InputControllers.find(driver);
    return it == _InputControllers.end() ? nullptr : it->second.get();
}

void MovementInputController::FixedUpdateController() {
    if (!Data || (Data->DeathData && Data->DeathData->IsDead) || !IsLocal(Data->LocalData.get())) return;
    if (!Data->DriverData) return;
    if (InputController* input = ControllerFor(Data->DriverData->DriverType)) input->FixedUpdateController();
}

void MovementInputController::ShutDown() {
    for (auto& [driver, controller] : _InputControllers) {
        // Stops each source that supports it, whoever drives now, so a unit handed to the user
        // later still gets no joystick input.
        if (auto* shutDown = dynamic_cast<INeedShutDown*>(controller.get())) shutDown->ShutDown();
    }
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::BotMovementInputController)
FOX_TYPE(fox::battle::movement::InputController)
FOX_TYPE(fox::battle::movement::MovementInputController)
FOX_TYPE(fox::battle::movement::UserMovementInputController)
