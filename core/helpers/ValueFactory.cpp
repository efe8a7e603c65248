/*
 * Charges the frame's duration to the current value and walks on through the list while hold times
 * run out. CurrentValue points into Values, so resizing that vector leaves it dangling until the
 * next GetValue.
 */
#include "core/helpers/ValueFactory.h"

#include <stdexcept>

#include "engine/time/Time.h"

namespace fox::core {

void ValueFactory::Initialize() {
    for (ContinueValueFloat& v : Values) v.Reset();
}

float ValueFactory::GetValue() {
    if (CurrentIndex < 0 || static_cast<std::size_t>(CurrentIndex) >= Values.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    const float dt = engine::Time::deltaTime();
    for (std::size_t moves = 0;; ++moves) {
        ContinueValueFloat& v = Values[static_cast<std::size_t>(CurrentIndex)];
        v.TempTime -= dt;
        // Stepping stops after Values.size() moves. Each value reached is charged the full dt, not
        // the remainder: with dt 0.5, one holding 0.2 is passed and the next also loses 0.5.
        if (v.TempTime >= 0 || moves >= Values.size()) {
            CurrentValue = &v;
            return v.Value;
        }
        if (++CurrentIndex >= static_cast<int>(Values.size())) {
            Initialize();
            CurrentIndex = 0;
        }
    }
}

}  // namespace fox::core
