#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The unit's character collision body, held through its view. Client-side only.
class CharacterControllerData : public rt::Object, public IData {
    FOX_CLASS(CharacterControllerData, "CharacterControllerData", rt::Object, IData)
public:
    std::shared_ptr<rt::Object> CharacterController;
};

}  // namespace fox::protocol
