/*
 * Holds the match state of one consumable as plain public fields, all ten of which travel. There
 * is no logic here: the fields are independent values, and whoever changes one must bring the
 * related ones up to date.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::shared::protocol {

// A consumable in the match: counts, cool-down and its definition.
class ConsumableGamePlayData : public rt::Object, public IData {
    FOX_CLASS(ConsumableGamePlayData, "CommonProtocol.Data.ConsumableGamePlayData", rt::Object, IData)
public:
    std::int32_t NetworkInventoryCount = 0;
    std::int32_t InMatchCount = 0;
    std::int32_t CurrentCount = 0;
    bool IsActive = false;
    // The type is written with its namespace because the member has the same name as the class,
    // which it hides inside this scope. It starts null, as IdIntData does.
    std::shared_ptr<shared::protocol::ItemDef> ItemDef;
    float CoolDown = 0;
    std::int32_t LastActivation = 0;
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    // Stored, not computed: changing CoolDown or CoolDownRemaining leaves this value as it was.
    float CoolDownNormalized = 0;
    float CoolDownRemaining = 0;
    FOX_RECORD(ConsumableGamePlayData, FOX_KEY(0, NetworkInventoryCount), FOX_KEY(1, InMatchCount),
               FOX_KEY(2, CurrentCount), FOX_KEY(3, IsActive), FOX_KEY(4, ItemDef), FOX_KEY(5, CoolDown),
               FOX_KEY(6, LastActivation), FOX_KEY(7, IdIntData), FOX_KEY(8, CoolDownNormalized),
               FOX_KEY(9, CoolDownRemaining))
};

}  // namespace fox::shared::protocol
