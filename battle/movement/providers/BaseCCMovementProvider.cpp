/*
 * Hands the providers a character controller only while it can be moved, and null otherwise.
 */
#include "battle/movement/providers/BaseCCMovementProvider.h"

#include "battle/common/units/data/UnitComponents.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::movement {

engine::CharacterController* BaseCCMovementProvider::Controller() const {
    engine::CharacterController* cc =
        Data ? CharacterControllerOf(Data->CharacterControllerData.get()) : nullptr;
    // The tackle and walk updates test for null and skip their move, so a disabled unit is not
    // pushed.
    if (!cc || !cc->enabled() || !cc->gameObject() || !cc->gameObject()->activeInHierarchy()) return nullptr;
    return cc;
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::BaseCCMovementProvider)
