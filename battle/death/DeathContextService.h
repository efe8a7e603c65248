#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/death/RagdollSetting.h"
#include "battle/death/DeathState.h"
#include "core/frame/UnityEventProvider.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// Turns the damage model's death and revival of a unit into what this client shows: the unit's
// action machine goes to DeathState and back to idle, its death views switch its body, and a revived
// unit is announced with ResurrectSignal (the local player's a little later, so that the death screen
// can close). After the match ends, revivals are ignored; deaths are still shown.
class DeathContextService final : public battle::GameContextService {
    FOX_CLASS(DeathContextService, "GamePlay.Death.DeathContextService", battle::GameContextService)
    FOX_DEPENDENCIES(DeathContextService, FOX_DEPENDENCY(_FgSettingsService), FOX_DEPENDENCY(_EventProvider))

public:
    DeathContextService() = default;
    void Load() override;
    void Unload() override;

    // How long the local player's revival waits before it is announced.
    static constexpr float RessurectionWaiting = 0.66f;

    // The unit's view controllers (ragdoll view, then animation view), or null.
    const std::vector<std::shared_ptr<BaseDeathViewController>>* ViewControllersOf(std::int32_t unitId) const;
    std::size_t UpdatableCount() const { return _UpdatableControllers.size(); }

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnDeath(const DeathLocalSignal& signal);
    void OnLive(const LiveLocalSignal& signal);
    void WaitForResurrection();

    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::map<std::int32_t, std::vector<std::shared_ptr<BaseDeathViewController>>> _ViewControllers;
    std::map<std::int32_t, std::shared_ptr<DeathStateController>> _DeathStateControllers;
    std::vector<std::shared_ptr<ViewController>> _UpdatableControllers;
    float _RessurectionWaiting = RessurectionWaiting;
    float _LiveLocalSignalTime = 0;
    bool _GameInProgress = true;
    std::shared_ptr<shared::protocol::IdIntData> _CurrentId;
    rt::ScopedSubscription _update;
    rt::ScopedSubscription resurrectionWait_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle
