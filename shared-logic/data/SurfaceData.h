#pragma once

#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The surface kinds of a hit object: a bin on the wire.
class SurfaceData : public rt::Object, public IData {
    FOX_CLASS(SurfaceData, "CommonProtocol.Data.SurfaceData", rt::Object, IData)
public:
    SurfaceData() = default;
    explicit SurfaceData(rt::Nullable<rt::Bytes> surfaceIds) : SurfaceIds(std::move(surfaceIds)) {}

    rt::Nullable<rt::Bytes> SurfaceIds;
    FOX_RECORD(SurfaceData, FOX_KEY(0, SurfaceIds))
};

}  // namespace fox::shared::protocol
