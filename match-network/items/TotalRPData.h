#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet {

// The player's total rating points, computed when asked (ClientDataUtils::TotalRPGetter).
class TotalRPData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(TotalRPData, "Common.Core.Features.Items.TotalRPData", rt::Object, shared::protocol::IData)
public:
    std::function<std::int32_t()> TotalRP;
};

}  // namespace fox::matchnet
