#pragma once

#include "runtime/Object.h"

namespace fox::matchnet::match {

// A test that an achievement's count must pass.
class Condition : public rt::Object {
    FOX_CLASS(Condition, "GameServerProtocol.Sources.Data.Configs.Condition", rt::Object)
protected:
    Condition() = default;
};

}  // namespace fox::matchnet::match
