#pragma once

#include <memory>

#include "battle/common/signals/DamageSignals.h"
#include "match-network/state/DataCreatedSignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"

// The battle's local signals of a unit's life that spawning and the play states exchange.
namespace fox::battle {

// A unit's data exists (built from the server's spawn record).
using DataCreatedSignal = matchnet::DataCreatedSignal<shared::protocol::UnitData>;

// A unit got a new driver (player or bot).
struct ChangeDriverSignal {
    FOX_STRUCT(ChangeDriverSignal, "Gameplay.Signals.ChangeDriverSignal`1[CommonProtocol.Data.UnitData]")
    std::shared_ptr<shared::protocol::UnitData> Data;
};

// A unit's network view or owner moved to another room player.
struct ChangeMasterSignal {
    FOX_STRUCT(ChangeMasterSignal, "Gameplay.Signals.ChangeMasterSignal`1[CommonProtocol.Data.UnitData]")
    std::shared_ptr<shared::protocol::UnitData> Data;
};

// The local player asks to be spawned.
struct SpawnIntentSignal {
    FOX_STRUCT(SpawnIntentSignal, "Gameplay.Spawn.SpawnIntentSignal")
};

// The equipment selection button was pressed.
struct EquipmentSelectionIntentSignal {
    FOX_STRUCT(EquipmentSelectionIntentSignal, "Gameplay.UI.EquipmentSelectionIntentSignal")
};

// The equipment selection's accept button was pressed.
struct AcceptEquipmentClickSignal {
    FOX_STRUCT(AcceptEquipmentClickSignal, "Gameplay.UI.AcceptEquipmentClickSignal")
};

// A unit died (`DeathLocalSignal`, fired by the damage service): battle/damage/DamageSignals.h.

// A dead unit lives again.
struct ResurrectSignal {
    FOX_STRUCT(ResurrectSignal, "Gameplay.Death.ResurrectSignal")
    std::shared_ptr<shared::protocol::IdIntData> Id;
    const std::shared_ptr<shared::protocol::IdIntData>& GetUnitId() const { return Id; }
};

}  // namespace fox::battle
