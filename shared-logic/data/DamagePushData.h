/*
 * Carries the force of a hit as a vector object that starts as three zeros, so a fresh instance
 * means no push.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/VectorN.h"

namespace fox::shared::protocol {

// The push of the last hit.
class DamagePushData : public rt::Object, public IData {
    FOX_CLASS(DamagePushData, "CommonProtocol.Data.DamagePushData", rt::Object, IData)
public:
    // The initializer runs per object, so instances do not share one vector. The pointer is public
    // and can be replaced, so it is sure to be non-null only right after construction.
    std::shared_ptr<VectorN> DirectionalForce = std::make_shared<VectorN>(std::vector<float>{0, 0, 0});
    FOX_RECORD(DamagePushData, FOX_KEY(0, DirectionalForce))
};

}  // namespace fox::shared::protocol
