#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/data/SlotGroupType.h"

namespace fox::battle::movement {

// A shot replayed from the network, for the aim assistant: who fired it.
struct GunshotAimAssistantSignal {
    FOX_STRUCT(GunshotAimAssistantSignal, "GunshotAimAssistantSignal")
    std::int32_t ShootSourceId = 0;
};

// An upgrade slot of the arsenal was pressed.
class UpgradesSlotClickSignal final : public rt::Object {
    FOX_CLASS(UpgradesSlotClickSignal, "UpgradesSlotClickSignal", rt::Object)
public:
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip;
    std::shared_ptr<shared::protocol::Item> Item;
    shared::protocol::SlotGroupType SlotGroupType = shared::protocol::SlotGroupType::None;
};

}  // namespace fox::battle::movement
