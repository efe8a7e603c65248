/*
 * Groups damage entries under one author, one source and one piece of equipment, so that these are
 * stated once for the list and not per entry.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/DamageData.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The layout that the applied and the refused damage signals share.
class DamageListSignal {
public:
    DamageListSignal() = default;
    // The source comes second here although it is the last field. Author and source have the same
    // type, so exchanging them compiles and silently swaps their roles.
    DamageListSignal(std::shared_ptr<shared::protocol::IdIntData> damageAuthor,
                     std::shared_ptr<shared::protocol::IdIntData> damageSource,
                     std::shared_ptr<fox::shared::protocol::EquipmentIdData> equipmentIdData,
                     rt::Nullable<std::vector<std::shared_ptr<DamageData>>> damageDatas)
        : DamageAuthor(std::move(damageAuthor)),
          DamageDatas(std::move(damageDatas)),
          EquipmentIdData(std::move(equipmentIdData)),
          DamageSource(std::move(damageSource)) {}

    std::shared_ptr<shared::protocol::IdIntData> DamageAuthor;
    // The entries are shared pointers: copying the signal copies the list but shares the
    // DamageData objects.
    rt::Nullable<std::vector<std::shared_ptr<DamageData>>> DamageDatas;
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> EquipmentIdData;
    std::shared_ptr<shared::protocol::IdIntData> DamageSource;
};

}  // namespace fox::matchnet::protocol
