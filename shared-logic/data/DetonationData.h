/*
 * Records that a detonation has happened, as one flag under key 0. The time is kept apart in
 * DetonationTimeData, and neither class updates the other.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the grenade has gone off.
class DetonationData : public rt::Object, public IData {
    FOX_CLASS(DetonationData, "CommonProtocol.Data.DetonationData", rt::Object, IData)
public:
    DetonationData() = default;
    explicit DetonationData(bool isDetonated) : IsDetonated(isDetonated) {}

    bool IsDetonated = false;
    FOX_RECORD(DetonationData, FOX_KEY(0, IsDetonated))
};

}  // namespace fox::shared::protocol
