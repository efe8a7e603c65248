/*
 * Holds one flag, false at first; SetToggle stores the value it is given and does not flip it, so
 * callers pass the new state.
 */
#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::battle {

// Whether the local input has crouch toggled.
class CrouchData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(CrouchData, "Gameplay.Features.Input.InputData.CrouchData", rt::Object, shared::protocol::IData)
public:
    bool Toggle() const { return _Toggle; }
    void SetToggle(bool toggle) { _Toggle = toggle; }

private:
    bool _Toggle = false;
};

}  // namespace fox::battle
