#include "battle/damage/effects/GameEffects.h"

#include "engine/time/Time.h"

namespace fox::battle::effects {

bool TimedEffect::CheckIfExpired() {
    DurationLeft -= engine::Time::deltaTime();
    return DurationLeft <= 0;
}

EffectList* UserEffectsData::Find(const rt::Type& type) {
    for (auto& [t, list] : UserEffects)
        if (t == &type) return &list;
    return nullptr;
}

EffectList& UserEffectsData::Add(const rt::Type& type) {
    if (EffectList* list = Find(type)) return *list;
    UserEffects.emplace_back(&type, EffectList{});
    return UserEffects.back().second;
}

const rt::Type& TypeOfEffect(const IGameEffect& effect) {
    return dynamic_cast<const rt::Object&>(effect).GetType();
}

}  // namespace fox::battle::effects
