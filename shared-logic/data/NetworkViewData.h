/*
 * Holds two optional ids exactly as given; an empty one stays distinct from id 0, so test for
 * presence before reading a value.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The unit's synchronised view in the room service and its owner.
class NetworkViewData : public rt::Object, public IData {
    FOX_CLASS(NetworkViewData, "CommonProtocol.Data.NetworkViewData", rt::Object, IData)
public:
    NetworkViewData() = default;
    NetworkViewData(std::optional<std::int32_t> viewId, std::optional<std::int32_t> ownerId)
        : ViewId(viewId), OwnerId(ownerId) {}

    std::optional<std::int32_t> ViewId;
    std::optional<std::int32_t> OwnerId;
    // Both fields have the same type, so swapped keys would exchange view and owner without a type
    // error.
    FOX_RECORD(NetworkViewData, FOX_KEY(0, ViewId), FOX_KEY(1, OwnerId))
};

}  // namespace fox::shared::protocol
