#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/death/killer-arsenal/KillerArsenalProcessors.h"
#include "battle/modes/rating/RatingGameContextService.h"
#include "core/contexts/GameContextService.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::death {

// Fills the death panel when the local player dies: who killed them (portrait, name, health), the
// weapon that did it, and the player's own kills, place and points so far.
class KillerArsenalUIGameContextService final : public core::GameContextService {
    FOX_CLASS(KillerArsenalUIGameContextService, "GamePlay.Statistics.KillerArsenalUIGameContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(KillerArsenalUIGameContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_RatingService))
public:
    void Load() override;
    void Unload() override;

    // The local player's unit, once known.
    const std::shared_ptr<HealthDataGroup>& LocalData() const { return _LocalData; }
    // Replaces the icon library's lookup of the portrait (for scenes without one).
    KillerArsenalProcessor::IconPathOf IconPath;

private:
    void OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnDeath(const DeathLocalSignal& signal);

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<modes::RatingGameContextService> _RatingService;
    std::shared_ptr<HealthDataGroup> _LocalData;
    // Every unit by id, as its data was created (a unit built again replaces its entry).
    std::map<std::int32_t, std::shared_ptr<shared::protocol::UnitData>> _Units;
    std::unique_ptr<KillerArsenalProcessor> _KillerArsenalUiProcessor;
    std::unique_ptr<EnemyProfileUIProcessor> _EnemyProfileUiProcessor;
    std::unique_ptr<PlayerStatProcessor> _PlayerStatProcessor;
};

}  // namespace fox::battle::death
