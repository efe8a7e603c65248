#pragma once

#include <deque>
#include <memory>

#include "core/pools/PoolRequest.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"
#include "match-network/prewarm/PreWarmUnitResourceTask.h"
#include "shared-logic/data/Inventory.h"

namespace fox::matchnet {

// Prepares the weapons, equipment and consumables of the participants as they are announced, three
// tasks a frame, and parks the copies under a host far above the play area. Its pass never ends.
class UnitResourcesPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(UnitResourcesPreWarmProcessor, "Common.Feature.BattlePreWarm.UnitResourcesPreWarmProcessor",
              BattlePreWarmProcessBase)

public:
    static constexpr int ITEM_PER_FRAME = 3;

    UnitResourcesPreWarmProcessor(std::shared_ptr<core::IResourceLoaderService> loader,
                                  std::shared_ptr<core::SignalBus> bus,
                                  std::shared_ptr<const ItemConfigsService> configs = nullptr);

    void AddTask(const shared::protocol::Inventory& inventory);
    // A PoolRequest: the loaded reference of its path; else a parked copy, handed out once.
    engine::Object* GetResource(const core::BasePoolRequest& request);

    void LoadAll() override {}
    void LoadNextPart() override;
    void Unload() override;

    engine::GameObject* host() const { return _UnitResourcesHost.get(); }
    const std::deque<std::unique_ptr<PreWarmUnitResourceTask>>& queued() const { return _TaskToLoad; }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<const ItemConfigsService> _ItemConfigs;
    std::deque<std::unique_ptr<PreWarmUnitResourceTask>> _TaskToLoad;
    engine::Ref<engine::GameObject> _UnitResourcesHost;
    LoadedResources _LoadedResources;
    LoadedReferences _LoadedReferences;
};

}  // namespace fox::matchnet
