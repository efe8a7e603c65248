/*
 * Pairs a number with the kind of driver, and both travel. A default-built object has 0 and
 * DriverType::None, meaning no driver has been assigned yet.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Who drives the unit; the unit construction passes 100 as iq.
class DriverData : public rt::Object, public IData {
    FOX_CLASS(DriverData, "CommonProtocol.Data.DriverData", rt::Object, IData)
public:
    DriverData() = default;
    // Stores iq as given, without a range check.
    DriverData(std::int32_t iq, shared::protocol::DriverType driverType) : Iq(iq), DriverType(driverType) {}

    std::int32_t Iq = 0;
    // The namespace is needed because the member hides the enum of the same name inside the class.
    shared::protocol::DriverType DriverType = shared::protocol::DriverType::None;
    FOX_RECORD(DriverData, FOX_KEY(0, Iq), FOX_KEY(1, DriverType))
};

}  // namespace fox::shared::protocol
