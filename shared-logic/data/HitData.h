/*
 * Carries one hit as a component whose four values can each be absent on their own, so a partly
 * known hit can still be recorded and sent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// One hit: where, the surface's normal, the surface kind and the hit unit's id.
class HitData : public rt::Object, public IData {
    FOX_CLASS(HitData, "CommonProtocol.Data.HitData", rt::Object, IData)
public:
    HitData() = default;
    // Both vectors are taken by value and then moved, so passing a temporary copies no elements.
    HitData(rt::Nullable<std::vector<float>> position, rt::Nullable<std::vector<float>> normal,
            std::optional<std::uint8_t> surfaceId, std::optional<std::int32_t> recieverIntId)
        : Position(std::move(position)),
          Normal(std::move(normal)),
          SurfaceId(surfaceId),
          RecieverIntId(recieverIntId) {}

    // Neither presence nor length is checked here: a null vector, an empty one and one of three
    // floats are all accepted.
    rt::Nullable<std::vector<float>> Position;
    rt::Nullable<std::vector<float>> Normal;
    std::optional<std::uint8_t> SurfaceId;
    std::optional<std::int32_t> RecieverIntId;
    FOX_RECORD(HitData, FOX_KEY(0, Position), FOX_KEY(1, Normal), FOX_KEY(2, SurfaceId),
               FOX_KEY(3, RecieverIntId))
};

}  // namespace fox::shared::protocol
