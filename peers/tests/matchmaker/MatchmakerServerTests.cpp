#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <climits>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ScopedCaptureLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/loadout/ContentLoadout.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/protocol/matchmaker/MatchmakerClientProtocol.h"
#include "peers/link/BotUnitSignature.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "peers/tests/http/RawConnection.h"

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

using peers::http::testing::RawConnection;

std::string NextClientId() {
    static std::atomic<int> next{0};
    return "client-" + std::to_string(++next);
}

// A registration as a phone sends it.
mm::ClientMatchmakerRegister<mm::FGMatchmakerRequest> Registration(std::uint8_t mode, std::string clientId,
                                                                   std::size_t nickname = 0) {
    mm::ClientMatchmakerRegister<mm::FGMatchmakerRequest> reg;
    reg.MatchParams = std::make_shared<mm::FGMatchmakerRequest>();
    reg.MatchParams->ClientId = std::move(clientId);
    reg.MatchParams->Nickname = std::string(nickname, 'n');
    reg.MatchParams->AvailableMods = {mode};
    return reg;
}

std::string FrameOf(const mm::MatchmakerMessage& message) {
    const auto frame = mm::MatchmakerFrame::Of(message);
    return std::string(frame->Bytes().begin(), frame->Bytes().end());
}

// The nickname length that makes a registration's request take `bytes` of JSON as the server
// measures it, within the few characters of the time it stamps on it.
std::size_t NicknameFor(std::size_t bytes) {
    auto request = Registration(1, NextClientId()).MatchParams;
    request->PlayerId = rt::Guid::NewGuid();
    request->RegTime = rt::DateTime::UtcNow();
    return bytes - mm::json::ToText(*request).size();
}

// One phone: what it was told, and whether it hosts and joins.
struct Phone {
    explicit Phone(std::uint16_t port, bool accept = true, std::string id = NextClientId())
        : clientId(std::move(id)) {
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

    bool Register(std::uint8_t mode = 1, std::size_t nickname = 0) {
        if (!WaitUntil([&] { return protocol->CanWrite(); })) return false;
        auto registration = Registration(mode, clientId, nickname);
        registration.MatchParams->AvailableLevelIndex = maps;
        if (modes) registration.MatchParams->AvailableMods = *modes;
        return protocol->Register(registration) == 1;
    }
    template <class F>
    auto With(F f) {
        std::lock_guard lock(mutex);
        return f();
    }
    bool Kicked() {
        return WaitUntil([&] { return With([&] { return !kicks.empty(); }); });
    }
    bool GotStatus() {
        return WaitUntil([&] { return With([&] { return !statuses.empty(); }); });
    }

    std::string clientId;
    // The maps it lists as ready to play.
    rt::Bytes maps;
    // The modes it accepts, in place of Register's one.
    std::optional<rt::Bytes> modes;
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

// A server whose matches of `players` wait for them: no bots fill one while a test runs.
std::unique_ptr<MatchmakerServer> WaitingServer(std::int32_t players,
                                                MatchmakerServerSettings settings = {}) {
    settings.PlayersPerMatch = players;
    settings.BotFillWait = std::chrono::minutes(5);
    return StartServer(settings);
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

// The lobby's "any mode" line lists every mode: the server's choice, as for "Random"; a shorter list is
// its first mode.
TEST(MatchmakerServerTest, AListOfEveryModeIsASearchForAnyMode) {
    MatchmakerServerSettings settings;
    settings.PlayersPerMatch = 1;
    settings.RandomMode = matchnet::match::GameModeIds::PointCapture;
    auto server = StartServer(settings);
    const std::pair<rt::Bytes, std::uint8_t> cases[] = {{{1, 2}, 2}, {{2, 1}, 2}, {{1}, 1}, {{0}, 2}};
    for (const auto& [list, expected] : cases) {
        Phone phone(server->Port());
        phone.modes = list;
        ASSERT_TRUE(phone.Register());
        ASSERT_TRUE(WaitUntil([&] { return phone.With([&] { return phone.hosted != nullptr; }); }));
        EXPECT_EQ(phone.With([&] { return phone.hosted->GameMode(); }), expected) << int(list.front());
    }
}

// The match plays a map of its mode that both players list (a bundle map only once both have it),
// else the mode's app map; another mode's map or a number that is no map never counts.
TEST(MatchmakerServerTest, TheMapIsOneOfTheModesMapsThatEveryPlayerLists) {
    constexpr std::uint8_t kTdm = matchnet::match::GameModeIds::TeamDeathmatch;
    constexpr std::uint8_t kCapture = matchnet::match::GameModeIds::PointCapture;
    struct Case {
        const char* what;
        std::uint8_t mode;
        rt::Bytes first, second;
        std::optional<std::uint8_t> preferred;
        std::set<std::uint8_t> maps;
    };
    const std::vector<Case> cases = {
        {"both list the bundle map", kTdm, {3, 4, 11}, {11, 3}, 11, {11}},
        {"a draw among the shared maps", kTdm, {3, 11}, {3, 11}, std::nullopt, {3, 11}},
        {"one has not cached it", kTdm, {3, 4, 11}, {3, 4}, 11, {3}},
        {"nobody lists a map", kTdm, {}, {}, 11, {3}},
        {"only the bundle map, with strays", kTdm, {11, 4, 200}, {200, 11}, std::nullopt, {11}},
        {"another mode's map", kCapture, {11, 3}, {11, 3}, 11, {4}},
    };
    for (const Case& c : cases) {
        MatchmakerServerSettings settings;
        settings.PreferredMap = c.preferred;
        auto server = WaitingServer(2, settings);
        Phone first(server->Port()), second(server->Port());
        first.maps = c.first;
        second.maps = c.second;
        ASSERT_TRUE(first.Register(c.mode)) << c.what;
        ASSERT_TRUE(second.Register(c.mode)) << c.what;
        std::shared_ptr<mm::MatchmakerMatch> hosted;
        ASSERT_TRUE(WaitUntil([&] {
            hosted = first.With([&] { return first.hosted; });
            if (!hosted) hosted = second.With([&] { return second.hosted; });
            return hosted != nullptr;
        })) << c.what;
        EXPECT_TRUE(c.maps.count(hosted->MapIndex())) << c.what << ": " << int(hosted->MapIndex());
    }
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

// With the content and a key, each bot comes with a unit for its level, signed for its match, client and
// team; the match host checks it with the public half. The master phone passes it on unchanged.
// The match one phone is asked to host once bots fill it (`players` a match).
std::shared_ptr<mm::MatchmakerMatch> HostedWithBots(MatchmakerServerSettings settings, std::int32_t players) {
    ManualClock clock;
    settings.PlayersPerMatch = players;
    settings.BotFillWait = std::chrono::seconds(5);
    auto server = StartServer(settings, clock.Clock());
    Phone phone(server->Port());
    EXPECT_TRUE(phone.Register(1));
    EXPECT_TRUE(phone.GotStatus());
    clock.ms = 5000;
    EXPECT_TRUE(WaitUntil([&] { return phone.With([&] { return phone.hosted != nullptr; }); }));
    return phone.With([&] { return phone.hosted; });
}

TEST(MatchmakerServerTest, EachBotComesWithAUnitTheHostCanCheck) {
    MatchmakerServerSettings settings;
    settings.BotLoadouts = matchnet::loadout::ContentLoadout::Load(std::string(FOX_SOURCE_DIR) + "/content");
    const auto key = link::PeerSigningKey::Generate();
    settings.BotKey = key;
    auto match = HostedWithBots(settings, 4);
    ASSERT_TRUE(match);
    int bots = 0;
    for (std::size_t t = 0; t < match->Teams.size(); ++t)
        for (const auto& p : match->Teams[t]->Players) {
            if (!p->IsBot) continue;
            ++bots;
            SCOPED_TRACE(p->ClientId);
            ASSERT_TRUE(p->UnitServerData && !p->UnitServerData->Inventory.empty());
            ASSERT_TRUE(p->Experience);
            EXPECT_GE(p->Experience->Level, 1);
            EXPECT_TRUE(link::BotUnitSignature::Verify(
                key.Public(), p->UnitServerData->UnitId, match->Id.ToString(), p->ClientId,
                static_cast<std::uint8_t>(t), p->UnitServerData->Inventory));
            // Another team, another client or other items are not what it signed.
            EXPECT_FALSE(link::BotUnitSignature::Verify(
                key.Public(), p->UnitServerData->UnitId, match->Id.ToString(), p->ClientId,
                static_cast<std::uint8_t>(1 - t), p->UnitServerData->Inventory));
            EXPECT_FALSE(link::BotUnitSignature::Verify(
                key.Public(), p->UnitServerData->UnitId, match->Id.ToString(), "BOT_0",
                static_cast<std::uint8_t>(t), p->UnitServerData->Inventory));
            rt::Bytes other = p->UnitServerData->Inventory;
            other.back() ^= 1;
            EXPECT_FALSE(link::BotUnitSignature::Verify(key.Public(), p->UnitServerData->UnitId,
                                                        match->Id.ToString(), p->ClientId,
                                                        static_cast<std::uint8_t>(t), other));
        }
    EXPECT_EQ(bots, 3);
}

// Without a key the bots come without units: the master phone builds its own, and the host knows them
// for what they are.
TEST(MatchmakerServerTest, WithoutAKeyBotsComeWithoutUnits) {
    auto match = HostedWithBots({}, 2);
    ASSERT_TRUE(match);
    for (const auto& team : match->Teams)
        for (const auto& p : team->Players)
            if (p->IsBot) {
                EXPECT_TRUE(!p->UnitServerData || p->UnitServerData->Inventory.empty());
            }
}

TEST(MatchmakerServerTest, ALeaveIsPushedToThoseWhoStay) {
    // No bots may fill the match while a slow machine is still registering the second phone.
    auto server = WaitingServer(3);
    Phone stays(server->Port());
    ASSERT_TRUE(stays.Register());
    // Registered before the other phone is, or it would see one status fewer.
    ASSERT_TRUE(stays.GotStatus());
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

// A client that registers and then reads nothing; its receive buffer is small, so that what the
// server sends it backs up soon.
class NonReader {
public:
    NonReader(std::uint16_t port, const std::string& frame) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            throw std::runtime_error("cannot connect");
        std::string_view rest = frame;
        while (!rest.empty()) {
            const ssize_t n = ::send(fd_, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (n <= 0) throw std::runtime_error("cannot send");
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ~NonReader() { ::close(fd_); }
    NonReader(const NonReader&) = delete;
    NonReader& operator=(const NonReader&) = delete;

private:
    int fd_ = -1;
};

// What ended the process: entries whose match's status no frame can hold, written by a close
// handler when one of them left. A registration is now bound so that every message of its match
// fits: one past the bound is refused and its client alone dropped; matches of entries just within
// it are sent whole.
TEST(MatchmakerServerTest, ARegistrationIsBoundSoThatEveryMessageOfItsMatchFits) {
    core::ScopedCaptureLog log;
    MatchmakerServerSettings settings;
    settings.MaxRequestBytes = INT_MAX;  // the frame alone bounds them
    auto server = WaitingServer(3, settings);
    const auto limit = static_cast<std::size_t>(server->EntryLimit());
    ASSERT_GT(limit, 200'000u);
    ASSERT_LT(3 * limit, static_cast<std::size_t>(mm::MatchmakerMessageStream::MaxFrameSize));

    for (const std::size_t nickname : {std::size_t{400'000}, NicknameFor(limit + 1000)}) {
        for (int i = 0; i < 3; ++i) {
            Phone big(server->Port());
            ASSERT_TRUE(big.Register(1, nickname));
            EXPECT_TRUE(big.Kicked()) << nickname;
            EXPECT_TRUE(big.With([&] { return big.statuses.empty(); })) << nickname;
        }
    }
    EXPECT_TRUE(log->Contains("a match entry may take"));

    std::vector<std::unique_ptr<Phone>> full;
    const std::size_t within = NicknameFor(limit - 64);
    for (int i = 0; i < 3; ++i) {
        full.push_back(std::make_unique<Phone>(server->Port()));
        ASSERT_TRUE(full.back()->Register(1, within));
        ASSERT_TRUE(full.back()->GotStatus()) << i;
    }
    std::shared_ptr<mm::MatchmakerMatch> hosted;
    ASSERT_TRUE(WaitUntil([&] {
        for (auto& phone : full)
            if (auto m = phone->With([&] { return phone->hosted; })) hosted = m;
        return hosted != nullptr;
    }));
    ASSERT_EQ(hosted->Party().size(), 3u);
    for (const auto& entry : hosted->Party()) EXPECT_EQ(entry->Nickname.size(), within);
    // The host accepts at once: the others are told to join, the whole match with them.
    EXPECT_TRUE(WaitUntil([&] {
        return std::count_if(full.begin(), full.end(), [](auto& phone) {
                   return phone->With([&] { return phone->joined && phone->joined->Party().size() == 3; });
               }) == 2;
    }));
}

// A client that does not read is dropped once its backlog passes its stream's cap, and holds up
// no one meanwhile: the searches of every other phone are answered.
TEST(MatchmakerServerTest, AClientThatDoesNotReadHoldsUpNoOne) {
    core::ScopedCaptureLog log;
    auto server = WaitingServer(20);
    const std::size_t nickname = NicknameFor(static_cast<std::size_t>(server->EntryLimit()) - 256);
    std::vector<std::unique_ptr<NonReader>> deaf;
    for (int i = 0; i < 4; ++i)
        deaf.push_back(
            std::make_unique<NonReader>(server->Port(), FrameOf(Registration(1, NextClientId(), nickname))));
    // Each phone that comes and goes in their match sends them two statuses of every entry.
    for (int i = 0; i < 40; ++i) {
        Phone phone(server->Port());
        ASSERT_TRUE(phone.Register(1));
        ASSERT_TRUE(phone.GotStatus()) << i;
    }
    Phone other(server->Port());
    ASSERT_TRUE(other.Register(2));
    EXPECT_TRUE(other.GotStatus());
    EXPECT_TRUE(WaitUntil([&] { return log->Contains(" does not read: "); }));
}

// One address's idle and slow connections (on loopback every client's) lock nobody out: those that
// have waited the longest without registering make room, and a phone of that address is answered.
TEST(MatchmakerServerTest, IdleAndSlowClientsOfOneAddressDoNotLockItOut) {
    auto server = StartServer();
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < 256; ++i) crowd.push_back(std::make_unique<RawConnection>(server->Port()));
    for (int i = 0; i < 256; ++i) {
        crowd.push_back(std::make_unique<RawConnection>(server->Port()));
        crowd.back()->Send(std::string_view("\x10", 1));
    }
    for (int i = 256; i < 512; ++i)
        crowd[static_cast<std::size_t>(i)]->Send(std::string_view("\0", 1));  // a byte a second, as it were
    Phone phone(server->Port());
    ASSERT_TRUE(phone.Register());
    EXPECT_TRUE(phone.GotStatus());
    EXPECT_TRUE(WaitUntil(
        [&] { return server->Connections() <= MatchmakerServerSettings{}.MaxConnectionsPerAddress; }));
}

// The wait for a registration runs from the connection's start: bytes that come meanwhile do not
// move it. A registered phone stays.
TEST(MatchmakerServerTest, AConnectionThatDoesNotRegisterInTimeIsClosedWhateverItSends) {
    ManualClock clock;
    auto server = StartServer({}, clock.Clock());
    RawConnection idle(server->Port());
    RawConnection slow(server->Port());
    ASSERT_TRUE(slow.Send(std::string_view("\x10", 1)));
    Phone phone(server->Port());
    ASSERT_TRUE(phone.Register());
    ASSERT_TRUE(phone.GotStatus());
    ASSERT_TRUE(WaitUntil([&] { return server->Connections() == 3; }));
    clock.ms = 4000;
    ASSERT_TRUE(slow.Send(std::string_view("\0", 1)));
    clock.ms = 5000;
    EXPECT_TRUE(idle.ClosedByServer());
    EXPECT_TRUE(slow.ClosedByServer());
    EXPECT_TRUE(WaitUntil([&] { return server->Connections() == 1; }));
    EXPECT_TRUE(phone.With([&] { return phone.kicks.empty(); }));
}

// Only the modes the content has a map for (and "Random") are searched for; one client id searches
// once at a time.
TEST(MatchmakerServerTest, UnknownModesAndAClientIdAlreadySearchingAreRefused) {
    core::ScopedCaptureLog log;
    auto server = WaitingServer(4);
    for (const std::uint8_t mode : {3, 200, 255}) {
        Phone phone(server->Port());
        ASSERT_TRUE(phone.Register(mode));
        EXPECT_TRUE(phone.Kicked()) << int{mode};
        EXPECT_TRUE(phone.With([&] { return phone.statuses.empty(); })) << int{mode};
    }
    EXPECT_TRUE(log->Contains("Game mode 200 is not one this matchmaker plays"));
    EXPECT_TRUE(server->StartedMatches().empty());

    auto first = std::make_unique<Phone>(server->Port(), true, "same");
    ASSERT_TRUE(first->Register());
    ASSERT_TRUE(first->GotStatus());
    {
        Phone second(server->Port(), true, "same");
        ASSERT_TRUE(second.Register(2));
        EXPECT_TRUE(second.Kicked());
        EXPECT_TRUE(second.With([&] { return second.statuses.empty(); }));
    }
    EXPECT_TRUE(log->Contains("Client 'same' is already searching"));
    EXPECT_TRUE(first->With([&] { return first->kicks.empty() && first->statuses.size() == 1; }));

    first.reset();
    ASSERT_TRUE(WaitUntil([&] { return server->Connections() == 0; }));
    Phone again(server->Port(), true, "same");
    ASSERT_TRUE(again.Register());
    ASSERT_TRUE(again.GotStatus());
    EXPECT_EQ(again.With([&] { return again.statuses.back()->PlayersInRoom; }), 1);
}

}  // namespace
}  // namespace fox::peers::matchmaker::test
