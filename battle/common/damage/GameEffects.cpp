/*
 * Implements the countdown of timed effects and the per-type lists that store effects.
 * TypeOfEffect gives the key under which Add files an effect and Find looks it up again.
 */
#include "battle/common/damage/GameEffects.h"

#include "engine/time/Time.h"

namespace fox::battle::effects {

bool TimedEffect::CheckIfExpired() {
    // Each call takes a frame off: with 0.05 s left and frames of 0.02 s, the third call returns
    // true. A second call in the same frame would shorten the effect.
    DurationLeft -= engine::Time::deltaTime();
    return DurationLeft <= 0;
}

EffectList* UserEffectsData::Find(const rt::Type& type) {
    // Types are compared by address, so an effect is not found under a base such as TimedEffect.
    for (auto& [t, list] : UserEffects)
        if (t == &type) return &list;
    return nullptr;
}

EffectList& UserEffectsData::Add(const rt::Type& type) {
    if (EffectList* list = Find(type)) return *list;
    // A new entry may move the vector's storage, so list pointers and references obtained earlier
    // must not be used afterwards.
    UserEffects.emplace_back(&type, EffectList{});
    return UserEffects.back().second;
}

const rt::Type& TypeOfEffect(const IGameEffect& effect) {
    // IGameEffect is no rt::Object, hence the cross-cast; an effect that does not also derive from
    // rt::Object throws std::bad_cast.
    return dynamic_cast<const rt::Object&>(effect).GetType();
}

}  // namespace fox::battle::effects

FOX_TYPE(fox::battle::effects::EndlessAccuracyModEffect)
FOX_TYPE(fox::battle::effects::EndlessDamageModEffect)
FOX_TYPE(fox::battle::effects::EndlessProtectionEffect)
FOX_TYPE(fox::battle::effects::GameEffectAddOrModifySignal)
FOX_TYPE(fox::battle::effects::GameEffectAddedSignal)
FOX_TYPE(fox::battle::effects::HealPredictionEffect)
FOX_TYPE(fox::battle::effects::HealingEffect)
FOX_TYPE(fox::battle::effects::IEndless)
FOX_TYPE(fox::battle::effects::IExpirable)
FOX_TYPE(fox::battle::effects::IGameEffect)
FOX_TYPE(fox::battle::effects::SpeedEffect)
FOX_TYPE(fox::battle::effects::TimedEffect)
FOX_TYPE(fox::battle::effects::UserEffectsData)
