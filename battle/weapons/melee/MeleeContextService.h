#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/AttackSignals.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/IMessageSender.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::weapons {

// Gives every unit its melee controllers (the activation's, then the strike's), routes the melee
// signals to them, ticks them every frame and sends each local blow to the match server: the hits
// for everybody to draw, the damage for the server to apply, in one reliable batch that comes back
// here too. The melee rules themselves are the controllers'.
class MeleeContextService final : public battle::GameContextService {
    FOX_CLASS(MeleeContextService, "MeleeContextService", battle::GameContextService)
    FOX_DEPENDENCIES(MeleeContextService, FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_FGSettingsService))

public:
    MeleeContextService() = default;

    void Load() override;
    void Unload() override;

    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    DataControllersProcessor::Routes GetSubscriptions() override;

    void OnMeleeLocal(const MeleeLocalSignal& signal);

private:
    void SetupUnitOf(const shared::protocol::UnitData& unit);

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::FGSettingsService> _FGSettingsService;
    // The unit being set up: its state data, which the melee records do not carry.
    std::shared_ptr<shared::protocol::StateData> setupStateData_;
};

}  // namespace fox::battle::weapons
