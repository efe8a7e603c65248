/*
 * A record that holds a reference to a physics character controller, so that it can sit among a
 * unit's other IData records; the controller is given at construction or assigned later through
 * the public field.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::battle {

// The character controller component of the unit's root. Never travels.
class CharacterControllerData final : public rt::Object, public protocol::IData {
    FOX_CLASS(CharacterControllerData, "CommonProtocol.Data.CharacterControllerData", rt::Object,
              protocol::IData)
public:
    CharacterControllerData() = default;
    explicit CharacterControllerData(engine::CharacterController* controller)
        : CharacterController(controller) {}

    engine::Ref<engine::CharacterController> CharacterController;
};

}  // namespace fox::battle
