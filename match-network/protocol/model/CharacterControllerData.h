#pragma once

#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The character controller of the unit's root, held as an object of the client's own, which the battle
// reads back as the engine's controller. Never travels.
class CharacterControllerData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(CharacterControllerData, "CharacterControllerData", rt::Object, shared::protocol::IData)
public:
    CharacterControllerData() = default;
    explicit CharacterControllerData(std::shared_ptr<rt::Object> controller)
        : CharacterController(std::move(controller)) {}

    std::shared_ptr<rt::Object> CharacterController;
};

}  // namespace fox::matchnet::protocol
