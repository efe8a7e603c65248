#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// Ids and their weights for one weighted draw; the two lists pair up by position.
class IWeightsData {
    FOX_INTERFACE(IWeightsData, "CorvidLib.SharedLogic.Modules.IWeightsData")
public:
    virtual const std::vector<rt::Nullable<std::string>>& ItemIds() const = 0;
    virtual const std::vector<std::int32_t>& Weights() const = 0;
};

}  // namespace fox::shared
