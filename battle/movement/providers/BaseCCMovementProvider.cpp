#include "battle/movement/providers/BaseCCMovementProvider.h"

#include "engine/scene/GameObject.h"

namespace fox::battle::movement {

engine::CharacterController* BaseCCMovementProvider::Controller() const {
    if (!Data || !Data->CharacterControllerData) return nullptr;
    engine::CharacterController* cc = Data->CharacterControllerData->CharacterController.get();
    if (!cc || !cc->enabled() || !cc->gameObject() || !cc->gameObject()->activeInHierarchy()) return nullptr;
    return cc;
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::BaseCCMovementProvider)
