#pragma once

#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/StorePurchaseReceipt.h"

namespace fox::S {

// Delivers a pack bought in the store; the receipt goes along for the back-end to verify.
class IAPShopModule_PurchaseIAP : public rt::Object {
    FOX_CLASS(IAPShopModule_PurchaseIAP, "S.IAPShopModule_PurchaseIAP", rt::Object)
public:
    rt::Nullable<std::string> id;
    std::shared_ptr<shared::StorePurchaseReceipt> receipt;
    FOX_RECORD(IAPShopModule_PurchaseIAP, FOX_KEY(1, id), FOX_KEY(2, receipt))
};

}  // namespace fox::S
