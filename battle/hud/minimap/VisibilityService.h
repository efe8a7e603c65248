#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/hud/minimap/VisibilityConditions.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::hud {

// Which units the local player's side knows about, every other frame: a hostile is visible when a
// team mate sees it, runs near one or shot near one since the last evaluation, and seen directly when
// the local player is the one who sees it. Also hides the over-head markers while the local player
// is dead, but for its killer's.
class VisibilityService final : public battle::GameContextService {
    FOX_CLASS(VisibilityService, "Gameplay.Features.MiniMap.VisibilityService", battle::GameContextService)
    FOX_DEPENDENCIES(VisibilityService, FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_UpdateProvider))

public:
    void Load() override;
    void Unload() override;

    void OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void Tick();
    // One evaluation, whatever the frame.
    void Evaluate();

    const std::vector<std::shared_ptr<VisibilityDataGroup>>& Units() const { return _UnitsOnMap; }
    const std::vector<std::shared_ptr<VisibilityDataGroup>>& Allies() const { return _AllyUnitsOnMap; }
    const std::vector<std::shared_ptr<VisibilityDataGroup>>& Hostiles() const { return _HostileUnitsOnMap; }

    std::shared_ptr<core::SettingsGameService> _SettingsService;
    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;

private:
    void Sort(const std::shared_ptr<VisibilityDataGroup>& group);
    void OnDeath(const DeathLocalSignal& signal);
    void OnRespawnUnlocked();
    void OnLive(const LiveLocalSignal& signal);

    std::shared_ptr<ui::MiniMapSettings> _MiniMapSettings;
    std::vector<std::shared_ptr<VisibilityDataGroup>> _UnitsOnMap;
    std::vector<std::shared_ptr<VisibilityDataGroup>> _AllyUnitsOnMap;
    std::vector<std::shared_ptr<VisibilityDataGroup>> _HostileUnitsOnMap;
    std::shared_ptr<VisibilityDataGroup> _UserDataGroup;
    std::uint8_t _AllyTeamId = 0;
    bool _HasAllyTeamId = false;
    std::vector<std::unique_ptr<IVisibilityCondition>> _Conditions;
    RunningCondition* _Running = nullptr;
    VisibilityCondition* _Sight = nullptr;
    ActionCondition* _Action = nullptr;
    std::vector<VisibilityUnit> _AllyStates;
    std::vector<VisibilityUnit> _HostileStates;
    rt::ScopedSubscriptions links_;
    rt::ScopedSubscription tick_;  // last: it ends before what it uses
};

}  // namespace fox::battle::hud
