/*
 * Turns a unit's aiming, crouching and tackling flags into a fixed list of state indexes, over
 * which a caller's factors are then multiplied.
 */
#include "match-network/protocol/model/UnitStateMultipliers.h"

namespace fox::matchnet::protocol {

void UnitStateMultipliers::UpdateIndexes() {
    // A null group or record counts as the state not holding.
    const bool aiming = _Group && _Group->ShootData && _Group->ShootData->IsAiming;
    const bool crouching = _Group && _Group->MoveData && _Group->MoveData->IsCrouching;
    const bool tackling = _Group && _Group->MoveData && _Group->MoveData->IsTackling;
    // Aiming while crouching gives {0, 1, 2, -1}, for which Mult returns f(0) * f(1) * f(2).
    _IndexLists = {0, aiming ? 1 : -1, crouching ? 2 : -1, tackling ? 3 : -1};
}

float UnitStateMultipliers::Mult(const std::function<float(int)>& f) const {
    float product = 1.0f;
    for (int index : _IndexLists)
        if (index != -1) product *= f(index);
    return product;
}

}  // namespace fox::matchnet::protocol
