/*
 * Holds a switch and an extra distance for a unit's aim assistance, both carried by the record.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Aim assistance of the unit.
class AimAssistanceData : public rt::Object, public IData {
    FOX_CLASS(AimAssistanceData, "CommonProtocol.Data.AimAssistanceData", rt::Object, IData)
public:
    // On by default: a component built without further settings leaves assistance active with an
    // extra distance of 0.
    bool AimAssistanceIsActive = true;
    float AimAdditionalDistance = 0;
    FOX_RECORD(AimAssistanceData, FOX_KEY(0, AimAssistanceIsActive), FOX_KEY(1, AimAdditionalDistance))
};

}  // namespace fox::shared::protocol
