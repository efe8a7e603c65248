/*
 * Keeps look sensitivity as local state: a callable multiplier, a pair of user values, a pair of
 * close-target modifiers and a flag.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// Look sensitivity. Travels as an empty record.
class AimSensitivityData : public rt::Object, public IData {
    FOX_CLASS(AimSensitivityData, "CommonProtocol.Data.AimSensitivityData", rt::Object, IData)
public:
    Provider<float()> Multiplier;
    float UserSensitivityX = 0;
    float UserSensitivityY = 0;
    // The modifiers start at 1 while the user values start at 0, so a new component has no usable
    // user sensitivity until one is set.
    float CloseTargetModX = 1;
    float CloseTargetModY = 1;
    bool SensitivityReductionApplied = false;
    FOX_RECORD(AimSensitivityData)
};

}  // namespace fox::shared::protocol
