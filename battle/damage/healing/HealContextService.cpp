#include "battle/damage/healing/HealContextService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::healing {

using effects::HealingEffect;

void HealContextService::Heal(shared::protocol::HealthData& health, std::uint8_t type, float amount) {
    const float healValue = health.HealValue();
    const float armorValue = health.ArmorValue();
    switch (type) {
        case 1:
            if (healValue < 0) health.Heal += std::min(-healValue, amount);
            break;
        case 2:
            if (armorValue < 0) health.ArmorHeal += std::min(-armorValue, amount);
            break;
        case 0:
            if (healValue < 0) {
                const float rest = amount > -healValue ? healValue + amount : 0.0f;
                health.Heal += std::min(-healValue, amount);
                amount = rest;
            }
            if (amount > 0 && armorValue < 0) health.ArmorHeal += std::min(-armorValue, amount);
            break;
        default: break;
    }
}

void HealContextService::Load() {
    _UnitMap.clear();
    _HealthDatas.clear();
    _HpExpected = {};
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (!s->Data) return;
            auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealDataGroup>(*s->Data);
            if (!group->IdData) return;
            _HealthDatas.push_back(group);
            _UnitMap[group->IdData->Id] = group;
            if (group->HealData) {
                std::weak_ptr<effects::UserEffectsData> effects = group->UserEffectsData;
                group->HealData->IsPredicted = shared::protocol::Provider<bool()>([effects] {
                    auto e = effects.lock();
                    const auto* list = e ? e->Find<HealingEffect>() : nullptr;
                    return list && !list->empty();
                });
            }
        },
        this);
    _SignalBus->Subscribe<HealTheDudeSignal>(
        [this](const std::shared_ptr<HealTheDudeSignal>& s) {
            auto it = s->IdIntData ? _UnitMap.find(s->IdIntData->Id) : _UnitMap.end();
            if (it == _UnitMap.end())
                throw std::out_of_range("The given key was not present in the dictionary.");
            if (it->second->HealthData) Heal(*it->second->HealthData, s->HealingType, s->HealAmount);
        },
        this);
    if (_EngineEventProvider) update_ = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void HealContextService::Unload() {
    update_.Reset();
}

void HealContextService::Tick() {
    const float dt = engine::Time::deltaTime();
    for (const auto& unit : _HealthDatas) {
        auto* list = unit->UserEffectsData ? unit->UserEffectsData->Find<HealingEffect>() : nullptr;
        if (!list || !unit->HealthData) continue;
        auto& health = *unit->HealthData;
        if (_HpChanged) {
            _HpExpected = {};
            _HpChanged = false;
        }
        for (const auto& e : *list) {
            const auto& effect = static_cast<const HealingEffect&>(dynamic_cast<const rt::Object&>(*e));
            if (!effect.ShowExpected || effect.HealingType > 2 || effect.Duration == 0) continue;
            _HpExpected[effect.HealingType] += effect.TotalHeal * effect.DurationLeft / effect.Duration;
            _HpChanged = true;
        }
        if (_HpChanged) {
            const float h = health.HealValue();
            const float e0 = _HpExpected[0], e1 = _HpExpected[1], e2 = _HpExpected[2];
            const float x = e1 + h < 0 ? std::min(-(e1 + h), e0) : 0.0f;
            health.ExpectedHeal = x + health.Heal + e1;
            health.ExpectedArmorHeal = health.ArmorHeal + e2 + e0 - x;
        }
        for (const auto& e : *list) {
            const auto& effect = static_cast<const HealingEffect&>(dynamic_cast<const rt::Object&>(*e));
            if (effect.Duration == 0) continue;
            Heal(health, effect.HealingType, effect.TotalHeal * dt / effect.Duration);
        }
    }
}

}  // namespace fox::battle::healing

FOX_TYPE(fox::battle::healing::HealContextService)
FOX_TYPE(fox::battle::healing::HealTheDudeSignal)
