#pragma once

#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::core {

// What a marker shows: where it points. Concrete markers derive richer records.
class MarkerData : public rt::Object {
    FOX_CLASS(MarkerData, "Nimbus.MarkerSystem.MarkerData", rt::Object)
public:
    engine::Vector3 WorldPosition;
};

}  // namespace fox::core
