/*
 * Keeps one unit's effect lists up to date: effects are filed under their run-time type, timed
 * ones are counted down by Update and endless ones survive DisposeAll. All of this goes through
 * Effects(), which reads the shared player data on each call.
 */
#include "battle/common/damage/GameEffectController.h"

#include "runtime/Nullable.h"

namespace fox::battle::effects {

UserEffectsData& GameEffectController::Effects() {
    // Missing data is an exception, not an empty result, for adding, updating and disposing alike.
    if (!_PlayerData || !_PlayerData->UserEffectsData) throw rt::NullReferenceException();
    return *_PlayerData->UserEffectsData;
}

void GameEffectController::AddEffect(const EffectPtr& effect) {
    if (!effect) return;
    Effects().Add(TypeOfEffect(*effect)).push_back(effect);
}

void GameEffectController::Update() {
    for (auto& [type, list] : Effects().UserEffects) {
        for (size_t i = 0; i < list.size();) {
            auto* expirable = dynamic_cast<IExpirable*>(list[i].get());
            // The check also counts time down, so Update belongs once in a frame.
            if (expirable && expirable->CheckIfExpired()) {
                // Must come before the erase, which may release the last reference to the effect.
                expirable->OnExpire();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                // The next effect has moved into slot i, so i stays: after erasing slot 0 of two,
                // the second is tested at 0.
                continue;
            }
            ++i;
        }
    }
}

void GameEffectController::DisposeAll() {
    for (auto& [type, list] : Effects().UserEffects) {
        std::erase_if(list, [](const EffectPtr& effect) {
            if (dynamic_cast<IEndless*>(effect.get())) return false;
            effect->OnDispose();
            return true;
        });
    }
}

}  // namespace fox::battle::effects

FOX_TYPE(fox::battle::effects::GameEffectsDataGroup)
