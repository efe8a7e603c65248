#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/damage/DamageDataGroups.h"
#include "core/frame/UnityEventProvider.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::healing {

// An immediate heal of one unit.
class HealTheDudeSignal final : public rt::Object {
    FOX_CLASS(HealTheDudeSignal, "Gameplay.Features.Healing.HealTheDudeSignal", rt::Object)
public:
    HealTheDudeSignal(std::shared_ptr<shared::protocol::IdIntData> id, std::uint8_t healingType,
                      float healAmount)
        : IdIntData(std::move(id)), HealingType(healingType), HealAmount(healAmount) {}
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    std::uint8_t HealingType = 0;
    float HealAmount = 0;
};

// Spreads every healing effect over its duration into the unit's heal sums, and keeps the expected
// values the health bar draws ahead of the real ones.
class HealContextService final : public battle::GameContextService {
    FOX_CLASS(HealContextService, "Gameplay.Features.Healing.HealContextService", battle::GameContextService)
    FOX_DEPENDENCIES(HealContextService, FOX_DEPENDENCY(_EngineEventProvider))

public:
    HealContextService() = default;
    void Load() override;
    void Unload() override;

    // The heal step: `amount` of heal type `type` (0: health then armour, 1: health, 2: armour), never
    // beyond full.
    static void Heal(shared::protocol::HealthData& health, std::uint8_t type, float amount);
    void Tick();

private:
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::map<std::int32_t, std::shared_ptr<HealDataGroup>> _UnitMap;
    std::vector<std::shared_ptr<HealDataGroup>> _HealthDatas;
    std::array<float, 3> _HpExpected{};
    bool _HpChanged = false;
    rt::ScopedSubscription update_;
};

}  // namespace fox::battle::healing
