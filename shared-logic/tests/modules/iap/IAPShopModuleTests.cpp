/*
 * Checks that the purchase index is 0 for a new profile and is taken from the module's stored
 * state when there is one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/records/IAPShopModuleState.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

TEST(IAPShopModuleTest, PurchaseIndexIsTheStoredCount) {
    EXPECT_EQ(test::RulesTestEngine().engine.GetModule<IAPShopModule>()->PurchaseIndex(), 0);

    auto profile = test::RulesTestEngine::NewProfile();
    auto state = std::make_shared<IAPShopModuleState>();
    state->PurchaseIndex = 3;
    (*profile->ModulesDict)["IAPShopModule"] = Serializer::Serialize(state);
    // Built only now, because the stored 3 has to be in the profile the engine starts from.
    test::RulesTestEngine rules(profile);
    EXPECT_EQ(rules.engine.GetModule<IAPShopModule>()->PurchaseIndex(), 3);
}

}  // namespace
}  // namespace fox::shared
