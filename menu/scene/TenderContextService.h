#pragma once

#include <cstdint>
#include <memory>

#include "battle/common/death/DeathDataGroup.h"
#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class ProgressionModule;
}

namespace fox::menu {

// Eases a new player into a battle: the local player's unit gets an endless damage modifier by its
// first-battles factor (the tender config's DamageBuffFrom at 0 to DamageBuffTo at 1), and in the
// player's very first battle the server is asked to look for a unit for it.
class TenderContextService final : public core::GameContextService {
    FOX_CLASS(TenderContextService, "Gameplay.Features.Tender.TenderContextService", core::GameContextService)
    FOX_DEPENDENCIES(TenderContextService, FOX_DEPENDENCY(_MessageSender), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_TenderConfig))

public:
    void Load() override;
    void Unload() override;

    // The battles the player had finished when this battle loaded.
    std::int32_t TotalBattles() const { return _TotalBattles; }

private:
    void OnUnitCreated(const shared::protocol::UnitData& unit);

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::match::TenderConfig> _TenderConfig;
    std::shared_ptr<battle::DeathDataGroup> _CurrentUserData;
    std::int32_t _TotalBattles = 0;
    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    rt::ScopedSubscriptions links_;  // last: they end before what the handler uses
};

}  // namespace fox::menu
