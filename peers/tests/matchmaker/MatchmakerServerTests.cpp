#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "core/logging/ScopedCaptureLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/protocol/matchmaker/MatchmakerClientProtocol.h"
#include "peers/matchmaker/MatchmakerServer.h"

namespace fox::peers::matchmaker::test {
namespace {

using Protocol =
    mm::MatchmakerClientProtocol<mm::FGMatchmakerRequest, mm::MatchmakerMatch, mm::MatchmakerMatchStats>;

bool WaitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

// One phone: what it was told, and whether it hosts and joins.
struct Phone {
    explicit Phone(std::uint16_t port, bool accept = true) {
        protocol = mm::MatchmakerClientFactory::CreateTcp<mm::FGMatchmakerRequest, mm::MatchmakerMatch,
                                                          mm::MatchmakerMatchStats>("127.0.0.1", port);
        protocol->OnMatchingInfo() += [this](std::shared_ptr<mm::MatchmakerMatchStats> s) {
            std::lock_guard lock(mutex);
            statuses.push_back(s);
        };
        protocol->OnKicked() += [this](mm::KickReason r) {
            std::lock_guard lock(mutex);
            kicks.push_back(r);
        };
        protocol->OnHostMatch() +=
            [this, accept](std::shared_ptr<mm::JoinMatchPromise<mm::MatchmakerMatch>> p) {
                std::lock_guard lock(mutex);
                hosted = p->Match;
                return std::optional<bool>(accept);
            };
        protocol->OnJoinMatch() += [this](std::shared_ptr<mm::MatchmakerMatch> m) {
            std::lock_guard lock(mutex);
            joined = m;
            return true;
        };
    }
    // The handlers below use the phone's members: the connection ends first.
    ~Phone() { protocol->Dispose(); }
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    bool Register(std::uint8_t mode = 1) {
        if (!WaitUntil([&] { return protocol->CanWrite(); })) return false;
        mm::ClientMatchmakerRegister<mm::FGMatchmakerRequest> reg;
        reg.MatchParams = std::make_shared<mm::FGMatchmakerRequest>();
        reg.MatchParams->ClientId = "client";
        reg.MatchParams->AvailableMods = {mode};
        return protocol->Register(reg) == 1;
    }
    template <class F>
    auto With(F f) {
        std::lock_guard lock(mutex);
        return f();
    }

    std::unique_ptr<Protocol> protocol;
    std::mutex mutex;
    std::vector<std::shared_ptr<mm::MatchmakerMatchStats>> statuses;
    std::vector<mm::KickReason> kicks;
    std::shared_ptr<mm::MatchmakerMatch> hosted;
    std::shared_ptr<mm::MatchmakerMatch> joined;
};

struct ManualClock {
    std::atomic<std::int64_t> ms{0};
    mm::MatchmakerClock Clock() {
        return [this] { return std::chrono::milliseconds(ms.load()); };
    }
};

std::unique_ptr<MatchmakerServer> StartServer(MatchmakerServerSettings settings = {},
                                              mm::MatchmakerClock clock = mm::SteadyMatchmakerClock()) {
    std::string error;
    auto server = MatchmakerServer::Start(0, settings, error, std::move(clock));
    EXPECT_TRUE(server) << error;
    return server;
}

// A "Random" search gets one of the modes, and the match is played on that mode's map.
TEST(MatchmakerServerTest, ARandomModeSearchGetsAModeAndItsMap) {
    MatchmakerServerSettings settings;
    settings.PlayersPerMatch = 1;
    auto server = StartServer(settings);
    std::set<std::uint8_t> modes;
    for (int i = 0; i < 40 && modes.size() < 2; ++i) {
        Phone phone(server->Port());
        ASSERT_TRUE(phone.Register(matchnet::match::GameModeIds::Random));
        ASSERT_TRUE(WaitUntil([&] { return phone.With([&] { return phone.hosted != nullptr; }); }));
        auto hosted = phone.With([&] { return phone.hosted; });
        const std::uint8_t mode = hosted->GameMode();
        ASSERT_TRUE(mode == matchnet::match::GameModeIds::TeamDeathmatch ||
                    mode == matchnet::match::GameModeIds::PointCapture);
        EXPECT_EQ(hosted->MapIndex(), matchnet::match::MapLayout::MapIndexForMode(mode));
        modes.insert(mode);
    }
    EXPECT_EQ(modes.size(), 2u) << "both modes come up";
}

TEST(MatchmakerServerTest, TwoPlayersGetStatusThenHostAndJoinOneMatch) {
    auto server = StartServer();
    Phone first(server->Port());
    ASSERT_TRUE(first.Register());
    ASSERT_TRUE(WaitUntil([&] { return first.With([&] { return first.statuses.size() == 1; }); }));
    Phone second(server->Port());
    ASSERT_TRUE(second.Register());
    // The host is the first player of the party in team order, and the first player's team is drawn.
    ASSERT_TRUE(WaitUntil([&] {
        return first.With([&] { return first.hosted || first.joined; }) &&
               second.With([&] { return second.hosted || second.joined; });
    }));
    auto hosted = first.With([&] { return first.hosted; });
    auto joined = second.With([&] { return second.joined; });
    if (!hosted) {
        hosted = second.With([&] { return second.hosted; });
        joined = first.With([&] { return first.joined; });
    }
    ASSERT_TRUE(hosted && joined);
    EXPECT_EQ(hosted->Id, joined->Id);
    EXPECT_EQ(hosted->Master()->PlayerId, hosted->Teams[0]->Players.empty()
                                              ? hosted->Teams[1]->Players[0]->PlayerId
                                              : hosted->Teams[0]->Players[0]->PlayerId);
    EXPECT_EQ(hosted->GameMode(), 1);
    ASSERT_TRUE(hosted->GetGameModesConfig());
    EXPECT_EQ(hosted->GetGameModesConfig()->GameModes, rt::Bytes{1});
    EXPECT_EQ(hosted->Party().size(), 2u);
    EXPECT_EQ(hosted->Teams[0]->Players.size(), 1u);
    EXPECT_EQ(first.With([&] { return first.statuses.back()->PlayersInRoom; }), 2);
    EXPECT_EQ(second.With([&] { return second.statuses.back()->PlayersInRoom; }), 2);
    EXPECT_FALSE(first.With([&] { return first.hosted && first.joined; }));
    ASSERT_EQ(server->StartedMatches().size(), 1u);
}

TEST(MatchmakerServerTest, OtherModesWaitApartAndBotsFillAfterTheWait) {
    ManualClock clock;
    MatchmakerServerSettings settings;
    settings.PlayersPerMatch = 3;
    settings.BotFillWait = std::chrono::seconds(5);
    auto server = StartServer(settings, clock.Clock());
    Phone one(server->Port());
    Phone other(server->Port());
    ASSERT_TRUE(one.Register(1));
    ASSERT_TRUE(other.Register(2));
    ASSERT_TRUE(WaitUntil([&] {
        return one.With([&] { return one.statuses.size() == 1; }) &&
               other.With([&] { return other.statuses.size() == 1; });
    }));
    EXPECT_EQ(other.With([&] { return other.statuses.back()->PlayersInRoom; }), 1);
    clock.ms = 5000;
    ASSERT_TRUE(WaitUntil([&] { return one.With([&] { return one.hosted != nullptr; }); }));
    auto match = one.With([&] { return one.hosted; });
    EXPECT_TRUE(match->MatchWithBots);
    EXPECT_EQ(match->CountBots(), 2);
    EXPECT_EQ(match->Party().size(), 3u);
    ASSERT_TRUE(WaitUntil([&] { return server->StartedMatches().size() == 2; }));
}

TEST(MatchmakerServerTest, ALeaveIsPushedToThoseWhoStay) {
    MatchmakerServerSettings settings;
    settings.PlayersPerMatch = 3;
    // No bots may fill the match while a slow machine is still registering the second phone.
    settings.BotFillWait = std::chrono::minutes(5);
    auto server = StartServer(settings);
    Phone stays(server->Port());
    ASSERT_TRUE(stays.Register());
    {
        Phone leaves(server->Port());
        ASSERT_TRUE(leaves.Register());
        ASSERT_TRUE(WaitUntil([&] { return stays.With([&] { return stays.statuses.size() == 2; }); }));
    }
    ASSERT_TRUE(WaitUntil([&] { return stays.With([&] { return stays.statuses.size() == 3; }); }));
    auto last = stays.With([&] { return stays.statuses.back(); });
    EXPECT_FALSE(last->Connected);
    EXPECT_EQ(last->PlayersInRoom, 1);
}

TEST(MatchmakerServerTest, ScriptedFaultsReachTheClient) {
    struct Case {
        MatchmakerFault fault;
        std::vector<mm::KickReason> kicks;
        std::size_t statuses;
        const char* logged;
    };
    const Case cases[] = {
        {MatchmakerFault::Kick, {mm::KickReason::Timeout, mm::KickReason::Disconnect}, 0, nullptr},
        {MatchmakerFault::OversizeFrame,
         {mm::KickReason::Disconnect},
         0,
         "Allocation size 1000001 exceeds the limit of 1000000"},
        {MatchmakerFault::NegativeFrame, {mm::KickReason::Disconnect}, 0, "Bad frame length -1"},
        {MatchmakerFault::CloseMidSearch, {mm::KickReason::Disconnect}, 1, nullptr},
    };
    for (const Case& c : cases) {
        core::ScopedCaptureLog log;
        auto server = StartServer();
        server->SetFault(c.fault, mm::KickReason::Timeout);
        Phone phone(server->Port());
        ASSERT_TRUE(phone.Register());
        ASSERT_TRUE(WaitUntil([&] {
            return phone.With([&] { return phone.kicks.size() == c.kicks.size(); });
        })) << static_cast<int>(c.fault);
        EXPECT_EQ(phone.With([&] { return phone.kicks; }), c.kicks);
        EXPECT_EQ(phone.With([&] { return phone.statuses.size(); }), c.statuses);
        if (c.logged) {
            EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
        }
    }
}

TEST(MatchmakerServerTest, RefusedConnectionsAndSilenceAreObserved) {
    auto server = StartServer();
    server->SetFault(MatchmakerFault::RefuseConnections);
    Phone refused(server->Port());
    ASSERT_TRUE(WaitUntil([&] { return refused.With([&] { return !refused.kicks.empty(); }); }));
    EXPECT_EQ(refused.With([&] { return refused.kicks[0]; }), mm::KickReason::Disconnect);

    server->SetFault(MatchmakerFault::Silence);
    Phone silenced(server->Port());
    ASSERT_TRUE(silenced.Register());
    ASSERT_TRUE(WaitUntil([&] { return server->RegistrationsSeen() == 1; }));
    server->SetFault(MatchmakerFault::None);
    ASSERT_TRUE(silenced.Register());
    ASSERT_TRUE(WaitUntil([&] { return silenced.With([&] { return !silenced.statuses.empty(); }); }));
    EXPECT_EQ(silenced.With([&] { return silenced.statuses.size(); }), 1u);
    EXPECT_EQ(silenced.With([&] { return silenced.statuses.back()->PlayersInRoom; }), 1);
}

}  // namespace
}  // namespace fox::peers::matchmaker::test
