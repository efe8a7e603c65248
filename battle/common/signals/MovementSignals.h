#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::battle::movement {

// The run button went down (true) or up (false) for a unit.
class ChangeRunSignal final : public rt::Object {
    FOX_CLASS(ChangeRunSignal, "GamePlay.Movement.ChangeRunSignal", rt::Object)
public:
    ChangeRunSignal() = default;
    ChangeRunSignal(bool runState, std::int32_t runner) : RunState(runState), Runner(runner) {}
    bool RunState = false;
    std::int32_t Runner = 0;
};

// The local player's run test changed: the movement joystick shows whether it may run.
struct ChangeJoyStickColorSignal {
    FOX_STRUCT(ChangeJoyStickColorSignal, "GamePlay.Movement.ChangeJoyStickColorSignal")
    bool CanRun = false;
};

class ChangeInputSignal final : public rt::Object {
    FOX_CLASS(ChangeInputSignal, "GamePlay.Movement.ChangeInputSignal", rt::Object)
public:
    std::int32_t IsMobile = 0;
};

// The developer console's speed multiplier for the local player's unit.
struct SetSpeedDevSignal {
    FOX_STRUCT(SetSpeedDevSignal, "GamePlay.Movement.SetSpeedDevSignal")
    float Speed = 1;
};

}  // namespace fox::battle::movement
