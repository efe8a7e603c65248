#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/damage/DamageDataGroups.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/DamageType.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// Every unit's health and armour on this client: applies each damage signal at once as a prediction
// with the server's rules, reports hit results and the local player's kills, and takes health, heals,
// death and revival from the server's snapshots.
class DamageContextService final : public battle::GameContextService {
    FOX_CLASS(DamageContextService, "GamePlay.Damage.DamageContextService", battle::GameContextService)

public:
    DamageContextService();
    void Load() override;

    // The local client's data (its inventory names the local player's weapons); may stay null.
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;

    // The result kind of one record on a unit of that armour, before it is applied.
    static shared::protocol::DamageResultType ResultOf(const matchnet::protocol::DamageData& damage,
                                                       float armor);

private:
    using DamageRule = std::function<void(HealthDataGroup&, const matchnet::protocol::DamageData&)>;

    void OnDamage(const matchnet::protocol::ApplyDamageSignal& signal);
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& snapshot,
                    const matchnet::protocol::ModeSnapshotLists& restored);
    HealthDataGroup* GroupOf(std::int32_t id);
    std::string KillWeaponType(const matchnet::protocol::ApplyDamageSignal& signal) const;
    bool Connected() const;

    std::map<std::int32_t, float> _LastDamageSignalTime;
    std::set<std::int32_t> _NeedRefuseIds;
    std::map<matchnet::protocol::DamageType, DamageRule> _DamageProcessMap;
    std::map<std::int32_t, std::shared_ptr<HealthDataGroup>> _HealthDataMap;
    std::vector<shared::protocol::DamageResultType> _Results;
    std::int32_t _LocalPlayerIntId = -1;
    // The unit this client's screen shows: the snapshot signals speak of its health only.
    std::int32_t _CurrentIntId = -1;
};

}  // namespace fox::battle
