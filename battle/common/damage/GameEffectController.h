#pragma once

#include <memory>
#include <stdexcept>

#include "battle/common/damage/GameEffects.h"
#include "match-network/protocol/model/DataGroup.h"

namespace fox::battle::effects {

// The unit's id (IdData) and its effects.
class GameEffectsDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(GameEffectsDataGroup, "Gameplay.Features.Effects.GameEffectsDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<effects::UserEffectsData> UserEffectsData;
    FOX_DATA_GROUP(GameEffectsDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(UserEffectsData))
};

// One unit's effects: adds them, expires the timed ones and ends all but the endless ones.
class GameEffectController {
public:
    explicit GameEffectController(std::shared_ptr<GameEffectsDataGroup> playerData)
        : _PlayerData(std::move(playerData)) {}

    void AddEffect(const EffectPtr& effect);
    // The listed effects of the effect's type that `comparer` accepts go through `modFunction`; the effect
    // is added only when its type has no list yet. A listed effect that is not a T is std::bad_cast.
    template <class T, class Comparer, class Modify>
    void AddOrModifyEffect(const EffectPtr& effect, Comparer&& comparer, Modify&& modFunction) {
        EffectList* list = Effects().Find(TypeOfEffect(*effect));
        if (!list) return AddEffect(effect);
        for (const EffectPtr& listed : *list) {
            if (!std::dynamic_pointer_cast<T>(listed)) throw std::bad_cast();
            if (comparer(effect, listed)) modFunction(effect, listed);
        }
    }
    void Update();
    void DisposeAll();

private:
    UserEffectsData& Effects();

    std::shared_ptr<GameEffectsDataGroup> _PlayerData;
};

}  // namespace fox::battle::effects
