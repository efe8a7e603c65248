/*
 * Moves a transaction's clock by frame time, up or down, and reports passing either end.
 */
#include "battle/common/state-machines/TransactionState.h"

#include "engine/time/Time.h"

namespace fox::battle {

void TransactionState::ExecuteLate() {
    if (isForward_) {
        _Elapsed += DeltaTime();
        if (_Elapsed > Duration() && _OnEnd) _OnEnd();
    } else {
        // Elapsed time is not clamped, so a reversal counts back from wherever it stood.
        _Elapsed -= DeltaTime();
        if (_Elapsed < 0.0f && _OnEnd) _OnEnd();
    }
}

float TransactionState::DeltaTime() const {
    return engine::Time::deltaTime();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TransactionState)
