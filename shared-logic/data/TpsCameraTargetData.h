/*
 * Wraps one switch, off unless the constructor or a later write turns it on, and records it under
 * key 0; it holds no reference to a camera or unit.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the third-person camera follows the unit.
class TpsCameraTargetData : public rt::Object, public IData {
    FOX_CLASS(TpsCameraTargetData, "CommonProtocol.Data.TpsCameraTargetData", rt::Object, IData)
public:
    TpsCameraTargetData() = default;
    explicit TpsCameraTargetData(bool isActive) : IsActive(isActive) {}

    bool IsActive = false;
    FOX_RECORD(TpsCameraTargetData, FOX_KEY(0, IsActive))
};

}  // namespace fox::shared::protocol
