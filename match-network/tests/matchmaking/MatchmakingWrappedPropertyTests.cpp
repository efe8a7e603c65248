/*
 * Checks that a value set on a worker thread waits in the mailbox until Update delivers the latest
 * one on the calling thread, and that a mailbox built without a callback still stores its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "match-network/matchmaking/MatchmakingWrappedProperty.h"

namespace fox::matchnet {
namespace {

TEST(MatchmakingWrappedPropertyTest, DeliversOnlyTheLatestValueOncePerChange) {
    std::vector<std::string> delivered;
    MatchmakingWrappedProperty<std::string> mailbox([&](const std::string& v) { delivered.push_back(v); });
    EXPECT_FALSE(mailbox.Changed());
    std::thread worker([&] {
        mailbox.SetProperty("first");
        mailbox.SetProperty("second");
    });
    // Joining first makes both writes visible here and leaves a single pending change.
    worker.join();
    ASSERT_TRUE(mailbox.Changed());
    mailbox.Update();
    EXPECT_FALSE(mailbox.Changed());
    EXPECT_EQ(delivered, (std::vector<std::string>{"second"}));

    MatchmakingWrappedProperty<int> silent;
    silent.SetProperty(3);
    silent.Update();
    EXPECT_EQ(silent.Property(), 3);
}

}  // namespace
}  // namespace fox::matchnet
