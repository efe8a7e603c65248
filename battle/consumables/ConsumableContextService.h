#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/consumables/ConsumableController.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "platform/room/IRoomClient.h"
#include "runtime/Dictionary.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::consumables {

// The consumables of every unit of the match: one controller per consumable item of each unit, the
// one entry point of a use request, and the router of the server's answers (the broadcast use, its
// follow-up, the snapshot's confirmation and counts, a grenade's explosion). Counts what the local
// player used and hands it to the shared rules at the end.
class ConsumableContextService final : public battle::GameContextService {
    FOX_CLASS(ConsumableContextService, "GamePlay.Consumables.ConsumableContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(ConsumableContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_ItemConfig), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_UpdateableTimers), FOX_DEPENDENCY(_BattlePreWarmService),
                     FOX_DEPENDENCY(_RoomClient), FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_ComponentPoolContainer))

public:
    ConsumableContextService() = default;
    void Load() override;

    // The controller of that unit's item, or null.
    std::shared_ptr<ConsumableControllerBase> ControllerOf(std::int32_t unitId, std::int32_t itemId) const;
    std::size_t ControllerCount() const { return _UnitConsumablesControllers.Count(); }
    bool InfiniteCons() const { return _InfiniteCons; }

private:
    using ControllerMap =
        rt::Dictionary<std::shared_ptr<matchnet::match::UnitItemDescriptor>,
                       std::shared_ptr<ConsumableControllerBase>, matchnet::match::UnitItemDescriptorHash,
                       matchnet::match::UnitItemDescriptorEqual>;

    void CreateControllers(const shared::protocol::UnitData& unit);
    void OnRequest(const ConsumableActivationRequestSignal& signal);
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored);
    void OnRevival(const std::shared_ptr<shared::protocol::IdIntData>& id);
    bool Send(const std::shared_ptr<matchnet::protocol::INetworkSignal>& signal);
    std::shared_ptr<ConsumableControllerBase> Find(
        const std::shared_ptr<matchnet::match::UnitItemDescriptor>& d) const;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::match::ItemConfig> _ItemConfig;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::UpdateableTimersContextService> _UpdateableTimers;
    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityComponentPoolContainer> _ComponentPoolContainer;

    ControllerMap _UnitConsumablesControllers;
    std::unordered_map<std::int32_t, std::shared_ptr<CompleteActivationData>> _CompleteActivationDatas;
    bool _GameStarted = false;
    std::shared_ptr<shared::protocol::IdIntData> _LocalUnitId;
    bool _InfiniteCons = false;
    rt::Dictionary<std::string, std::int32_t> _ConsumedConsumables;
};

}  // namespace fox::battle::consumables
