#include "match-network/protocol/data/UnitServerData.h"

#include "platform/codec/MessagePackSerializer.h"

namespace fox::match {

void UnitServerData::WriteInventory(const protocol::Inventory& inventory) {
    Inventory = platform::LZ4MessagePackSerializer::Serialize(inventory);
}

std::shared_ptr<protocol::Inventory> UnitServerData::ReadInventory() const {
    if (!Inventory) return nullptr;
    auto options = platform::LZ4MessagePackSerializer::Options();
    options.MaxDecompressedLength = MaxInventoryPlainBytes;
    return platform::MessagePackSerializer::Deserialize<protocol::Inventory>(*Inventory, options);
}

}  // namespace fox::match
