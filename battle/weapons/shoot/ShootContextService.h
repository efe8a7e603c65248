#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/weapons/shoot/ShootController.h"
#include "battle/weapons/shoot/ShotRandom.h"
#include "core/contexts/GameContextService.h"
#include "core/di/ObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {
class DevApplyDamageSignal;
}

namespace fox::battle::weapons {

// Owns every unit's shoot controller: fires it on request, ticks it every frame and sends the result
// of every shot, this client's own, to the match server in one reliable batch that comes back here
// too: the hit points for everybody to draw and the damage records for the server to apply.
class ShootContextService final : public core::GameContextService {
    FOX_CLASS(ShootContextService, "GamePlay.Shooting.ShootContextService", core::GameContextService)
    FOX_DEPENDENCIES(ShootContextService, FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_SettingsGamePlayService),
                     FOX_DEPENDENCY(_ConnectionInfoContextService))

public:
    ShootContextService() = default;

    void Load() override;
    void Unload() override;

    void OnUnitCreated(const shared::protocol::UnitData& unit);
    void OnShootRequest(const ShootRequestSignal& signal);
    void OnShootLocal(const ShootLocalSignal& signal);
    void OnDevApplyDamage(const DevApplyDamageSignal& signal);
    void OnEndGame();
    // The developer's K key: a random bot hurts the first user-driven unit.
    void OnDevDamageKey();
    // The developer's key, then every controller's per-frame step, in unit id order.
    void Tick(float deltaTime);

    ShootController* ControllerOf(std::int32_t id) const;
    bool GameEnded() const { return _GameEnd; }
    // The source of every controller's spread samples; tests replace it before units are created.
    std::shared_ptr<ShotRandom> Random = std::make_shared<ShotRandom>();

private:
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGamePlayService;
    std::shared_ptr<matchnet::ConnectionInfoContextService> _ConnectionInfoContextService;

    std::map<std::int32_t, std::shared_ptr<ShootController>> _ShootControllers;
    bool _GameEnd = false;
    std::vector<core::ObjectPtr> _SignalsList;
    // A shot's damage records on their way into _SignalsList; kept for its room.
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>> _Damage;
    std::shared_ptr<DamageSettings> _DamageSettings;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> _CurrentWeaponData;
    // The damage receivers by unit id, for the developer's damage.
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::DamageReceiverDataGroup>> _Receivers;
    rt::ScopedSubscription _Update;
};

}  // namespace fox::battle::weapons
