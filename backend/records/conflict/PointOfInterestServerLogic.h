#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// What a point of interest's bonus does on the back-end.
enum class PointOfInterestServerLogic : std::int32_t {
    None = 0,
    CaptureInterest = 1,
};

}  // namespace fox::backend::conflict
