#pragma once

#include <vector>

#include "core/helpers/ContinueValue.h"

namespace fox::core {

// Cycles through its values in order, each held for its own random time; all hold times are drawn
// again at each wrap.
class ValueFactory {
public:
    std::vector<ContinueValueFloat> Values;
    const ContinueValueFloat* CurrentValue = nullptr;
    int CurrentIndex = 0;

    void Initialize();
    // The value for this frame: the frame's duration is charged to the current value, moving on
    // while it has run out (so a value held shorter than a frame is skipped). When a whole round
    // runs out within one call the value reached is given, so the call always ends.
    // std::out_of_range without values.
    float GetValue();
};

}  // namespace fox::core
