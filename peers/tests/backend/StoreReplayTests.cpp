#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "peers/tests/backend/ReplaySession.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/StorePurchaseReceipt.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

namespace fox::peers {
namespace {

using testing::ReplaySession;

// Buying the store weapon leaves its card balance below zero (upgrades spend without a check);
// cases, upgrades and equipping afterwards must still agree with the back-end batch by batch.
TEST(StoreReplayTest, TheStoreWeaponThenCasesAndUpgradesAreAcceptedBatchByBatch) {
    // The store pack and the counts given are grants no store stand-in backs here.
    ReplaySession session(true);
    auto receipt = std::make_shared<shared::StorePurchaseReceipt>();
    receipt->Store = std::string("Test");
    receipt->TransactionID = std::string("T-1");
    auto purchase = std::make_shared<S::IAPShopModule_PurchaseIAP>();
    purchase->id = std::string("SHOTGUN_BREAKER");
    purchase->receipt = receipt;
    ASSERT_TRUE(session.Run(purchase));
    for (const char* currency : {"CURRENCY_SOFT", "CURRENCY_WEAPONUPGRADE"})
        ASSERT_TRUE(session.Signal(
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string(currency), 1'000'000)));
    auto sync = session.Sync();
    ASSERT_EQ(sync.first, S::ResponseCode::OK) << sync.second;

    int applied = 0, dropped = 0;
    for (int round = 0; round < 4; ++round) {
        for (const char* box : {"CASE_BRONZE", "CASE_SILVER", "CASE_GOLD"}) {
            auto open = std::make_shared<shared::ConstructCaseSharedLogicSignal>();
            open->CaseId = std::string(box);
            (session.Signal(open) ? applied : dropped) += 1;
        }
        for (const char* weapon : {"SHOTGUN_BREAKER", "RIFLE_AR", "SMG_VIPER"})
            (session.Paid(std::make_shared<shared::UpgradeItemLevelSharedLogicSignal>(session.IdOf(weapon)))
                 ? applied
                 : dropped) += 1;
        (session.Signal(
             std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("SHOTGUN_BREAKER"), 3))
             ? applied
             : dropped) += 1;
        (session.Paid(std::make_shared<shared::UnlockUpgradeSharedLogicSignal>(std::string("SCOPE_RED_DOT")))
             ? applied
             : dropped) += 1;
        // Equipment 99 does not exist: the upgrade's cards are spent before the refusal, and must come back.
        for (int equipment : {1, 99})
            (session.Signal(std::make_shared<shared::EquipUpgradeSharedLogicSignal>(
                 session.IdOf("SCOPE_RED_DOT"), 2, std::make_shared<shared::protocol::IdIntData>(equipment),
                 session.IdOf("SHOTGUN_BREAKER"), std::string("SCOPE_RED_DOT")))
                 ? applied
                 : dropped) += 1;
        sync = session.Sync();
        ASSERT_EQ(sync.first, S::ResponseCode::OK) << "round " << round << ": " << sync.second;
    }
    EXPECT_GT(applied, 20);
    EXPECT_GE(dropped, 4);  // at least the unknown equipment every round
}

}  // namespace
}  // namespace fox::peers
