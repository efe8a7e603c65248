/*
 * Checks the command processor against the real rules rather than the fake ones: two commands run
 * with the offline log on, then the stored log is replayed into a second engine, whose serial and
 * state hash must match the first.
 */
#include <gtest/gtest.h>

#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::backend::testing {
namespace {

std::shared_ptr<S::UserProfile> NewProfile() {
    auto profile = std::make_shared<S::UserProfile>();
    const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
    // The fixed id gives both engines equal starting profiles, which the hash comparison relies
    // on.
    profile->UserId = rt::Bytes(id.begin(), id.end());
    return profile;
}

// The real rules engine reads what the processor packs, and the offline log replays into a fresh
// engine to the same state.
TEST_F(CommandProcessorTest, OfflineLogOfTheRealRulesReplaysToTheSameHash) {
    UseConfig(true, 100, 1000.0f);
    UseQueue();
    auto rules =
        std::make_shared<shared::SharedLogicCore>(NewProfile(), std::make_shared<shared::Definitions>());
    container().RegisterInstance<shared::ISharedLogic>(rules);
    // The real rules are already registered, so Start must not register the fake ones.
    Start(false);
    // The static Process calls below are given no processor, so it is put in the global container.
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));

    CommandProcessor::Process<rt::Object>(std::make_shared<S::RandomModule_Random>());
    CommandProcessor::Process<rt::Object>(std::make_shared<S::RandomModule_Random>());

    EXPECT_EQ(rules->CommandSerialNumber(), 2);
    ASSERT_EQ(StoredSerials(), (std::vector<std::int32_t>{1, 2}));
    // The newest stored command carries the hash of the state it led to.
    EXPECT_EQ(storage->commands.at(2).Hash, rules->GetStateControlHash());

    shared::SharedLogicCore replayed(NewProfile(), std::make_shared<shared::Definitions>());
    CommandProcessor::ApplyCommandsFromLogToState(replayed);
    EXPECT_EQ(replayed.CommandSerialNumber(), 2);
    EXPECT_EQ(replayed.GetStateControlHash(), rules->GetStateControlHash());
}

}  // namespace
}  // namespace fox::backend::testing
