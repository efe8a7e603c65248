/*
 * Packs a unit's inventory into its byte field and unpacks it again, both in the LZ4 form.
 */
#include "match-network/protocol/data/UnitServerData.h"

#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet::match {

void UnitServerData::WriteInventory(const shared::protocol::Inventory& inventory) {
    Inventory = platform::LZ4MessagePackSerializer::Serialize(inventory);
}

std::shared_ptr<shared::protocol::Inventory> UnitServerData::ReadInventory() const {
    if (!Inventory) return nullptr;
    auto options = platform::LZ4MessagePackSerializer::Options();
    // Set on a local copy of the options, so the 1,048,576-byte limit applies to this read alone.
    options.MaxDecompressedLength = MaxInventoryPlainBytes;
    return platform::MessagePackSerializer::Deserialize<shared::protocol::Inventory>(*Inventory, options);
}

}  // namespace fox::matchnet::match
