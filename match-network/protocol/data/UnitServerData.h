#pragma once

#include <cstddef>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::matchnet::match {

// One unit of a match participant: its health table, its id and its inventory in the LZ4 form.
class UnitServerData : public rt::Object {
    FOX_CLASS(UnitServerData, "GameServerProtocol.Sources.Data.UnitServerData", rt::Object)
public:
    // Largest plain inventory a unit's bytes may announce: they come from other phones.
    static constexpr std::size_t MaxInventoryPlainBytes = std::size_t{1} << 20;

    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthEquipmentMapData;
    std::shared_ptr<shared::protocol::IdStringData> UnitId;
    rt::Nullable<rt::Bytes> Inventory;

    // Inventory = the record as a whole message in the LZ4 form.
    void WriteInventory(const shared::protocol::Inventory& inventory);
    // The inventory read back within MaxInventoryPlainBytes, or null without bytes; malformed bytes
    // are platform::MessagePackSerializationException.
    std::shared_ptr<shared::protocol::Inventory> ReadInventory() const;

    FOX_RECORD(UnitServerData, FOX_KEY(0, MaxHealthEquipmentMapData), FOX_KEY(1, UnitId),
               FOX_KEY(2, Inventory))
};

}  // namespace fox::matchnet::match
