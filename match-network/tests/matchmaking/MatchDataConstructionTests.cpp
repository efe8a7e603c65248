/*
 * Checks how levels and first-experience factors are worked out from a client list, and when the
 * matchmaking time limit ends a search. The first tests call static functions on hand-made clients
 * and need no engine. The time tests share a fixture that wires a signal bus, a coroutine host and
 * connection settings into the container, starts the service and moves the clock by hand. The
 * service's outcome is then read from the signals that the fixture records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/frame/CoroutineExecutor.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/time/Time.h"
#include "match-network/matchmaking/MatchDataExtension.h"
#include "match-network/matchmaking/MatchmakingSignals.h"
#include "match-network/matchmaking/MaxMMTimeService.h"

namespace fox::matchnet {
namespace {

// A new client with just the fields these tests read. Experience is set here because the level is
// stored inside it.
std::shared_ptr<matchnet::match::ClientData> Client(shared::protocol::DriverType driver, int level,
                                                    std::uint8_t team = 0, float factor = 1) {
    auto c = std::make_shared<matchnet::match::ClientData>();
    c->DriverType = driver;
    c->TeamIndex = team;
    c->FirstExperienceFactor = factor;
    c->Experience = std::make_shared<shared::protocol::ExperienceData>();
    c->Experience->Level = level;
    return c;
}

constexpr auto User = shared::protocol::DriverType::User;
constexpr auto Bot = shared::protocol::DriverType::Bot;

TEST(MatchDataExtensionTest, UserLevels) {
    // The users' levels 3 and 4 average 3.5, and the expected result is 3. Counting the bot would
    // give a minimum of 1 instead of 3.
    const ClientList clients{Client(User, 3), Client(Bot, 1), Client(User, 4)};
    EXPECT_EQ(MatchDataExtension::ComputeAverageUserLevel(clients), 3);
    EXPECT_EQ(MatchDataExtension::ComputeMinUserLevel(clients), 3);
    const ClientList bots{Client(Bot, 9)};
    // Without any user the average falls back to 0 but the minimum throws, so a caller must make
    // sure a user exists before asking for it.
    EXPECT_EQ(MatchDataExtension::ComputeAverageUserLevel(bots), 0);
    EXPECT_THROW(MatchDataExtension::ComputeMinUserLevel(bots), std::invalid_argument);
}

TEST(MatchDataExtensionTest, BotLevelsFollowTheWeakestUserWithinTheLevelTable) {
    struct Case {
        std::vector<int> users;
        int levelCount;
        int lo, hi;
    };
    // The range runs from two below the weakest user up to that user, then is clamped to
    // 1..levelCount. Users 7 and 12 give 5..7; users 2 and 9 give 0..2, cut to 1..2; a single user
    // at 40 gives 38..40, which collapses to 30 in a table of 30 levels.
    const Case cases[] = {{{7, 12}, 30, 5, 7}, {{1}, 30, 1, 1}, {{40}, 30, 30, 30}, {{2, 9}, 30, 1, 2}};
    rt::Random random(42);
    for (const auto& c : cases) {
        ClientList clients{Client(Bot, 0)};
        for (int level : c.users) clients.push_back(Client(User, level));
        const int min = MatchDataExtension::ComputeMinUserLevel(clients);
        std::vector<bool> seen(64);
        // The widest range has three levels, so 200 draws from a fixed seed are ample to meet each
        // one, and the result repeats from run to run.
        for (int i = 0; i < 200; ++i) {
            const int level = MatchDataExtension::DrawBotLevel(min, 2, c.levelCount, random);
            ASSERT_GE(level, c.lo);
            ASSERT_LE(level, c.hi);
            // The fatal range checks above also keep this index inside the vector.
            seen[level] = true;
        }
        for (int l = c.lo; l <= c.hi; ++l) EXPECT_TRUE(seen[l]) << "level " << l << " never drawn";
    }
}

TEST(ClientDataExtensionTest, BotsTakeTheirTeamsUserFactor) {
    const ClientList clients{Client(User, 1, 1, 0.5f), Client(User, 1, 1, 1.5f), Client(Bot, 1, 1, 3),
                             Client(Bot, 1, 0, 3), Client(shared::protocol::DriverType::None, 1, 1, 7)};
    // The list is const but its elements are shared pointers, so the factors change in place. The
    // team 1 bot gets 1.0, the mean of 0.5 and 1.5; the team 0 bot has no user beside it and gets
    // 1; the client that is neither user nor bot keeps 7.
    ClientDataExtension::BalanceFirstExperienceFactor(clients);
    EXPECT_FLOAT_EQ(clients[2]->FirstExperienceFactor, 1.0f);
    EXPECT_FLOAT_EQ(clients[3]->FirstExperienceFactor, 1.0f);
    EXPECT_FLOAT_EQ(clients[4]->FirstExperienceFactor, 7.0f);
    clients[0]->FirstExperienceFactor = 0.25f;
    clients[1]->FirstExperienceFactor = 0.25f;
    // A second run starts again from the users' factors, so the 1.0 left in the bot by the first
    // run has no influence.
    ClientDataExtension::BalanceFirstExperienceFactor(clients);
    EXPECT_FLOAT_EQ(clients[2]->FirstExperienceFactor, 0.25f);
}

class MaxMMTimeServiceTest : public core::testing::CoreEngineTest {
protected:
    MaxMMTimeServiceTest() {
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // The empty owner makes this a non-owning pointer: the component belongs to its game
        // object, and the shared pointer must never delete it. It is valid just as long as that
        // component lives.
        executor_ = std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host);
        errors_ = bus_->SubscribeScoped<core::ConnectionErrorSignal>(
            [this](const core::ConnectionErrorSignal& s) { errorsSeen_.push_back(s.ConnectionError); }, this);
        container().RegisterInstance(bus_);
        container().RegisterInstance(executor_);
        container().RegisterInstance(std::make_shared<core::MatchmakerConnectionSettings>());
    }

    // The dependencies registered by the fixture's constructor are injected first, because
    // LoadService starts the time limit that relies on them.
    std::shared_ptr<MaxMMTimeService> Start() {
        auto service = std::make_shared<MaxMMTimeService>();
        container().BuildUp(service);
        service->LoadService();
        return service;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::ICoroutineExecutor> executor_;
    rt::ScopedSubscription errors_;
    int stops_ = 0;
    std::vector<core::ErrorType> errorsSeen_;
};

TEST_F(MaxMMTimeServiceTest, FiresAfterTwentySecondsOfUnscaledTime) {
    auto stopsSub =
        bus_->SubscribeScoped<StopConnectingSignal>([this](const StopConnectingSignal&) { ++stops_; }, this);
    auto service = Start();
    // With the scale at zero, scaled time stands still, so a limit counted in scaled time would
    // never fire here.
    engine::Time::set_timeScale(0.0f);
    step().RunFor(19.9, 0.1);
    EXPECT_TRUE(errorsSeen_.empty());
    // This brings the total to 20.1 seconds, just past the limit.
    step().RunFor(0.2, 0.1);
    EXPECT_EQ(stops_, 1);
    EXPECT_EQ(errorsSeen_, (std::vector<core::ErrorType>{core::ErrorType::MaxMMWaitTime}));
    step().RunFor(5, 0.1);
    EXPECT_EQ(errorsSeen_.size(), 1u);
    service->UnloadService();
}

TEST_F(MaxMMTimeServiceTest, StopErrorHandlingEndsTheLimit) {
    auto service = Start();
    // Ten seconds pass before the signal and thirty after it. Both the total and the second
    // stretch alone exceed the limit, so neither a running nor a restarted timer could stay
    // silent.
    step().RunFor(10, 0.1);
    bus_->FireSignal(StopErrorHandlingSignal{});
    step().RunFor(30, 0.1);
    EXPECT_TRUE(errorsSeen_.empty());
    service->UnloadService();
}

TEST_F(MaxMMTimeServiceTest, ExpireEndsTheSearchAtOnceAndOnlyOnce) {
    auto service = Start();
    step().Step();
    service->Expire();
    EXPECT_EQ(errorsSeen_.size(), 1u);
    // Thirty more seconds would bring a second error if Expire left the timer running.
    step().RunFor(30, 0.1);
    EXPECT_EQ(errorsSeen_.size(), 1u);
    service->UnloadService();
}

}  // namespace
}  // namespace fox::matchnet
