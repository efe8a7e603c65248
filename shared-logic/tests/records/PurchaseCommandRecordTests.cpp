/*
 * Checks that the purchase command keeps its name, its code and its bytes, and that the table of
 * command records finds its type by that code. The receipt is a record nested inside the command.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/rules/CommandRecords.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using platform::MessagePackSerializer;
using shared::test::Hex;

TEST(PurchaseCommandRecord, CodeNameAndBytes) {
    EXPECT_EQ(IAPShopModule_PurchaseIAP::StaticType().FullName(), "S.IAPShopModule_PurchaseIAP");
    EXPECT_EQ(static_cast<std::int32_t>(rt::Crc32Utf16Le("IAPShopModule_PurchaseIAP")), 1188591200);
    const shared::CommandRecordInfo* info = shared::CommandRecords::Find(1188591200);
    // Stops the test if the code has no entry, before info is dereferenced.
    ASSERT_NE(info, nullptr);
    // Compares addresses, so the table must refer to the same type object that StaticType returns.
    EXPECT_EQ(info->Type, &IAPShopModule_PurchaseIAP::StaticType());

    IAPShopModule_PurchaseIAP purchase;
    EXPECT_EQ(MessagePackSerializer::Serialize(purchase), Hex("93 c0 c0 c0"));
    purchase.id = "P";
    purchase.receipt = std::make_shared<shared::StorePurchaseReceipt>();
    purchase.receipt->Store = "S";
    // The nested receipt has three elements: its store "S", then nil for the transaction id and
    // the payload that were left unset.
    EXPECT_EQ(MessagePackSerializer::Serialize(purchase), Hex("93 c0 a1 50 93 a1 53 c0 c0"));
    auto back = MessagePackSerializer::Deserialize<IAPShopModule_PurchaseIAP>(
        Hex("93 c0 a1 50 93 a1 53 a1 54 a1 50"));
    EXPECT_EQ(back->id, "P");
    EXPECT_EQ(back->receipt->TransactionID, "T");
    EXPECT_EQ(back->receipt->Payload, "P");
}

}  // namespace
}  // namespace fox::S
