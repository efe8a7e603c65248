#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// A target reserved for automatic aiming; nothing writes it yet. Client-side only.
class AutoAimTargetData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(AutoAimTargetData, "AutoAimTargetData", rt::Object, shared::protocol::IData)
public:
    std::shared_ptr<rt::Object> ReachableTarget;
};

}  // namespace fox::matchnet::protocol
