/*
 * Carries two floats under keys 0 and 1, both starting at zero.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// When the grenade goes off.
class DetonationTimeData : public rt::Object, public IData {
    FOX_CLASS(DetonationTimeData, "CommonProtocol.Data.DetonationTimeData", rt::Object, IData)
public:
    float Time = 0;
    // Kept apart from Time and not added to it here, so a reader that needs the combined value has
    // to work it out.
    float TimeOffset = 0;
    FOX_RECORD(DetonationTimeData, FOX_KEY(0, Time), FOX_KEY(1, TimeOffset))
};

}  // namespace fox::shared::protocol
