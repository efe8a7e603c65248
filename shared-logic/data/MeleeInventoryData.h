/*
 * Wraps the melee weapon's definition id in a component type of its own, which keeps it distinct
 * from a DefIdData held directly by the same composite.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The melee weapon's definition id.
class MeleeInventoryData : public rt::Object, public IData {
    FOX_CLASS(MeleeInventoryData, "CommonProtocol.Data.MeleeInventoryData", rt::Object, IData)
public:
    MeleeInventoryData() = default;
    explicit MeleeInventoryData(std::shared_ptr<shared::protocol::DefIdData> defIdData)
        : DefIdData(std::move(defIdData)) {}

    // Null until set; the namespace is spelled out because the member shares its type's name.
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    FOX_RECORD(MeleeInventoryData, FOX_KEY(0, DefIdData))
};

}  // namespace fox::shared::protocol
