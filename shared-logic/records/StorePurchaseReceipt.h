#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// The store's receipt of a purchase, read from the store's JSON receipt text and carried by the
// purchase command for the back-end to verify. The rules never read or log it, and its JSON view
// withholds the payload (the signed order), so no dump of a command carries it.
class StorePurchaseReceipt : public rt::Object {
    FOX_CLASS(StorePurchaseReceipt, "StorePurchaseReceipt", rt::Object)
public:
    rt::Nullable<std::string> Store;
    rt::Nullable<std::string> TransactionID;
    rt::Nullable<std::string> Payload;
    // What dumps show for a payload.
    static constexpr const char* kWithheld = "<withheld>";
    FOX_RECORD(StorePurchaseReceipt, FOX_KEY(0, Store), FOX_KEY(1, TransactionID), FOX_KEY(2, Payload))
};

}  // namespace fox::shared
