#include "shared-logic/records/StorePurchaseReceipt.h"

#include "platform/codec/RecordCodec.h"

namespace fox::shared {

void StorePurchaseReceipt::FoxWrite(platform::MessagePackWriter& writer, const StorePurchaseReceipt& value) {
    platform::codec::WriteRecord(writer, value);
}

void StorePurchaseReceipt::FoxRead(platform::MessagePackReader& reader, StorePurchaseReceipt& value) {
    platform::codec::ReadRecord(reader, value);
}

// The payload is the store's signed order: every dump (logs, command dumps, mismatch reports) shows
// only whether there is one.
void StorePurchaseReceipt::FoxJson(platform::JsonWriter& json, const StorePurchaseReceipt& value) {
    platform::codec::DumpMember(json, value.Store, "Store");
    platform::codec::DumpMember(json, value.TransactionID, "TransactionID");
    json.Key("Payload");
    if (value.Payload)
        json.String(kWithheld);
    else
        json.Null();
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::StorePurchaseReceipt)
