#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The nearest navigation node; never written (it has no union key).
class NavigationData : public rt::Object, public IData {
    FOX_CLASS(NavigationData, "CommonProtocol.Data.NavigationData", rt::Object, IData)
public:
    std::int32_t ClosestNode = 0;
};

}  // namespace fox::shared::protocol
