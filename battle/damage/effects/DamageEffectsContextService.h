#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::effects {

struct AverageAIFirstExperienceInTeam {
    std::int32_t TeamIndex = 0;
    float FirstExperience = 1;
};

// Balances new players against experienced ones: every unit gets an endless protection by its own
// player's early experience and an endless accuracy drop by the opposing team's, and the server's
// endless damage buffs become effects.
class DamageEffectsContextService final : public battle::GameContextService {
    FOX_CLASS(DamageEffectsContextService, "Gameplay.Features.Effects.DamageEffectsContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(DamageEffectsContextService, FOX_DEPENDENCY(_TenderConfig))

public:
    DamageEffectsContextService() = default;
    void Load() override;

    const std::vector<AverageAIFirstExperienceInTeam>& TeamAverages() const {
        return _AverageAIFirstExperienceInTeam;
    }

private:
    void OnUnitCreated(const shared::protocol::UnitData& unit);

    std::shared_ptr<matchnet::match::TenderConfig> _TenderConfig;
    std::vector<AverageAIFirstExperienceInTeam> _AverageAIFirstExperienceInTeam;
};

}  // namespace fox::battle::effects
