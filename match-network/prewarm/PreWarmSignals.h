#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/Inventory.h"

namespace fox::matchnet {

enum class PreWarmType : std::int32_t { Default = 0, Normal = 1, Tutorial = 2 };

// Starts preparing the battle's objects; forced, everything is made inside the handler.
struct StartBattlePreWarmSignal {
    FOX_STRUCT(StartBattlePreWarmSignal, "Common.Feature.BattlePreWarm.StartBattlePreWarmSignal")
    bool Force = false;
    matchnet::PreWarmType PreWarmType = matchnet::PreWarmType::Default;
};

// Ends the running pass; what is prepared stays.
struct StopPreWarmSignal {
    FOX_STRUCT(StopPreWarmSignal, "Common.Feature.BattlePreWarm.StopPreWarmSignal")
};

// Destroys everything the pre-warm made.
struct UnloadBattleResourcesSignal {
    FOX_STRUCT(UnloadBattleResourcesSignal, "Common.Feature.BattlePreWarm.UnloadBattleResourcesSignal")
};

// A participant whose weapons, equipment and consumables are to be prepared.
struct AddInventoryForPreWarmSignal {
    FOX_STRUCT(AddInventoryForPreWarmSignal, "Common.Feature.BattlePreWarm.AddInventoryForPreWarmSignal")
    std::shared_ptr<shared::protocol::Inventory> Inventory;
};

}  // namespace fox::matchnet
