#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/extensions/GuidExtensions.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/room/EnetRoomLink.h"
#include "platform/room/IRoomClient.h"

namespace fox::peers::matchhost::testing {

inline constexpr const char* kUserA = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* kUserB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// The match's id in its properties, which the host reports it by.
inline constexpr const char* kBattleId = "battle-1";

// The units as the room's match data gives them, for tests of the host's rules alone: there the match
// data stands for the trusted sources (the back-end's inventories, the matchmaker's bots).
class RoomUnitFacts final : public IUnitFacts {
public:
    static std::unique_ptr<IUnitFacts> Make(const MatchHostSettings&) {
        return std::make_unique<RoomUnitFacts>();
    }

    void Start(const matchnet::match::MatchData& match, std::int32_t) override {
        if (!match.ClientsData) return;
        for (std::size_t i = 0; i < match.ClientsData->size(); ++i) {
            const auto& client = (*match.ClientsData)[i];
            if (client && client->UnitDatas && !client->UnitDatas->empty())
                units_[static_cast<std::int32_t>(i)] = (*client->UnitDatas)[0];
        }
    }
    bool Ready(std::int32_t) override { return true; }
    std::shared_ptr<const matchnet::match::UnitServerData> UnitOf(std::int32_t client) const override {
        auto it = units_.find(client);
        return it == units_.end() ? nullptr : it->second;
    }

private:
    std::map<std::int32_t, std::shared_ptr<const matchnet::match::UnitServerData>> units_;
};

// A back-end peer on loopback that knows users A and B and takes the match host's reports signed with
// `key`, on a UTC clock the test sets.
struct ReportBackend {
    ReportBackend() {
        BackendPeer::Options options;
        options.nowTicks = [this] { return utc.load(); };
        options.matchHostKey = key.Public();
        peer = std::make_unique<BackendPeer>(options);
        peer->Start();
        for (const char* user : {kUserA, kUserB})
            peer->profiles().Store().Create(rt::Guid::Parse(user), {}, 1, {});
        link = std::make_shared<link::PeerLinkClient>(peer->baseUrl(), key, std::chrono::milliseconds(2000),
                                                      [this] { return utc.load(); });
    }
    // The reports the back-end keeps for a user.
    std::vector<MatchReportStore::Stored> Kept(const char* user) {
        return peer->matchReports().Store().Unspent(rt::Guid::Parse(user));
    }
    // Lets the back-end answer what the host sent so far.
    void Answer() { link->WaitForCalls(std::chrono::seconds(10)); }

    std::atomic<std::int64_t> utc{638'000'000'000'000'000};
    link::PeerSigningKey key = link::PeerSigningKey::Generate();
    std::unique_ptr<BackendPeer> peer;
    std::shared_ptr<link::PeerLinkClient> link;
};

// One client of the match: its user (empty for a bot), team and driver.
struct Seat {
    const char* user;
    std::uint8_t team;
    shared::protocol::DriverType driver;
};

// The room's match properties: one unit per seat as `unit` makes it, a 600 s match, the default spawns.
inline platform::room::RoomProperties HostProperties(
    std::initializer_list<Seat> seats,
    const std::function<std::shared_ptr<matchnet::match::UnitServerData>()>& unit) {
    auto data = std::make_shared<matchnet::match::MatchData>();
    data->GameModeIndex = matchnet::match::GameModeIds::TeamDeathmatch;
    data->BattleId = std::string(kBattleId);
    data->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
    for (const Seat& seat : seats) {
        auto client = std::make_shared<matchnet::match::ClientData>();
        client->ClientId = std::string(seat.user);
        client->TeamIndex = seat.team;
        client->DriverType = seat.driver;
        client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{unit()};
        data->ClientsData->push_back(client);
    }
    matchnet::match::TimeConfig time;
    time.GameDurationInSeconds = 600;
    matchnet::match::SpawnConfig spawn;
    platform::room::RoomProperties properties;
    using platform::LZ4MessagePackSerializer;
    properties[matchnet::match::MatchData::ConfigKey] = LZ4MessagePackSerializer::Serialize(*data);
    properties[matchnet::match::TimeConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(time);
    properties[matchnet::match::SpawnConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(spawn);
    return properties;
}

// A phone as the host sees it: its room client and every signal the host sent it.
struct HostClient {
    std::vector<std::shared_ptr<matchnet::protocol::INetworkSignal>> received;
    // Events that were no signal (a corrupt snapshot a test scripted).
    int unreadable = 0;
    // The views it streams: its room goes before them.
    std::vector<std::unique_ptr<platform::room::IRoomObserved>> views;
    std::unique_ptr<platform::room::IRoomClient> room;
    rt::ScopedSubscription events;

    // The received signals of exactly type T (a derived signal is another message).
    template <class T>
    std::vector<std::shared_ptr<T>> Of() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& s : received)
            if (auto t = std::dynamic_pointer_cast<T>(s); t && &t->GetType() == &rt::TypeOf<T>())
                out.push_back(t);
        return out;
    }
};

// The match host on the in-process room network or on its ENet host on loopback, with phones that
// join by hand, all on one stepped clock: the host tests' fixture, or a part of one built on another.
class MatchHost {
protected:
    // `tune` sets what the test needs of the host past the maps and the clock.
    void StartHost(const room::RoomServerSettings& settings,
                   const std::function<void(MatchHostSettings&)>& tune, bool enet = false) {
        auto plugins = [this, tune] {
            MatchHostSettings s;
            s.MapsDir = std::string(FOX_SOURCE_DIR) + "/content/maps";
            s.Clock = [this] { return static_cast<std::int32_t>(now_); };
            // The rules' tests give the units in the match data; the trusted sources' tests unset this.
            s.Facts = RoomUnitFacts::Make;
            if (tune) tune(s);
            auto plugin = std::make_unique<MatchHostPlugin>(s);
            plugin_ = plugin.get();
            return plugin;
        };
        if (enet) {
            std::string error;
            host_ = room::EnetRoomHost::Start(0, settings, error);
            ASSERT_TRUE(host_) << error;
            host_->WithServer([&](room::RoomServer& server) {
                server.RegisterPlugin(MatchHostPlugin::Descriptor, plugins);
                return 0;
            });
        } else {
            network_ = std::make_unique<room::InProcessRoomNetwork>([this] { return now_; }, settings);
            network_->Server().RegisterPlugin(MatchHostPlugin::Descriptor, plugins);
        }
    }

    room::RoomServer& Server() {
        return host_ ? host_->WithServer([](room::RoomServer& s) -> room::RoomServer& { return s; })
                     : network_->Server();
    }

    // The user's phone in the room: it creates the room with `create`, or joins it; then it is loaded.
    HostClient& Join(const char* user, const platform::room::RoomProperties* create) {
        HostClient& c = NewClient(user, false);
        EXPECT_TRUE(c.room->ConnectToMaster("127.0.0.1", host_ ? host_->Port() : 0, "app", "0.0.1"));
        Settle();
        EnterRoom(c, create);
        Settle();
        EXPECT_TRUE(c.room->InRoom());
        Send(c, std::make_shared<matchnet::protocol::ClientLoadedSignal>());
        return c;
    }
    // The user's phone in the room as soon as it is there, not loaded yet; over ENet on the match clock
    // when `clocked`.
    HostClient& Enter(const char* user, const platform::room::RoomProperties* create, bool clocked = true) {
        HostClient& c = NewClient(user, clocked);
        EXPECT_TRUE(c.room->ConnectToMaster("127.0.0.1", host_ ? host_->Port() : 0, "app", "0.0.1"));
        EXPECT_TRUE(Until([&] { return c.room->IsConnectedAndReady(); }));
        EnterRoom(c, create);
        EXPECT_TRUE(Until([&] { return c.room->InRoom(); }));
        return c;
    }

    void Round(std::int64_t step = 16) {
        now_ += step;
        for (auto& c : clients_) c->room->Service();
        if (host_) host_->Service(1);
    }
    bool Until(const std::function<bool()>& done, int rounds = 3000, std::int64_t step = 16) {
        for (int i = 0; i < rounds && !done(); ++i) Round(step);
        return done();
    }
    void Settle(int rounds = 20) {
        // Over ENet a round also waits on the loopback socket: more of them, each short.
        for (int i = 0; i < (host_ ? rounds * 10 : rounds); ++i) Round();
    }

    static void Send(platform::room::IRoomClient& room,
                     const std::shared_ptr<matchnet::protocol::INetworkSignal>& signal) {
        platform::room::RaiseEventOptions options;
        options.TargetActors = {platform::room::kServerActor};
        room.RaiseEvent(MatchHostPlugin::kClientEventCode,
                        matchnet::protocol::NetworkMessageCodec::Encode(signal), options, true);
    }
    static void Send(HostClient& c, const std::shared_ptr<matchnet::protocol::INetworkSignal>& signal) {
        Send(*c.room, signal);
    }

    static std::shared_ptr<matchnet::protocol::ClientsSpawnRequestSignal> SpawnRequest(std::int32_t unit,
                                                                                       std::int32_t view,
                                                                                       bool bot = false) {
        auto s = std::make_shared<matchnet::protocol::ClientsSpawnRequestSignal>();
        s->UnitId = std::make_shared<shared::protocol::IdIntData>(unit);
        s->NetworkViewId = view;
        s->IsBot = bot;
        return s;
    }

    std::int64_t now_ = 1'000'000;
    // How long a dropped player's actor waits for it in a room the test creates.
    std::int32_t playerTtlMs_ = 0;
    std::unique_ptr<room::InProcessRoomNetwork> network_;
    std::unique_ptr<room::EnetRoomHost> host_;
    MatchHostPlugin* plugin_ = nullptr;
    std::vector<std::unique_ptr<HostClient>> clients_;
    HostClient* a_ = nullptr;
    HostClient* b_ = nullptr;

private:
    // A phone of the user that keeps every signal the host sends it; over ENet on the match clock when
    // `clocked`.
    HostClient& NewClient(const char* user, bool clocked) {
        using namespace platform::room;
        auto client = std::make_unique<HostClient>();
        if (!host_)
            client->room = network_->CreateClient();
        else if (clocked)
            client->room = MakeEnetRoomClient([this] { return now_; });
        else
            client->room = MakeEnetRoomClient();
        client->room->Settings().ChannelCount = kMaxRoomChannels;
        client->room->AuthValues().UserId = core::GuidExtensions::ToShortGuid(std::string(user));
        HostClient& c = *client;
        clients_.push_back(std::move(client));
        c.events = c.room->OnEvent.Subscribe([&c](const RoomEvent& e) {
            if (e.Code != MatchHostPlugin::kServerEventCode || e.Sender != kServerActor) return;
            try {
                c.received.push_back(matchnet::protocol::NetworkMessageCodec::Decode(e.Content));
            } catch (const std::exception&) {
                ++c.unreadable;
            }
        });
        return c;
    }
    void EnterRoom(HostClient& c, const platform::room::RoomProperties* create) {
        if (create) {
            platform::room::RoomOptions options;
            options.Plugins = {MatchHostPlugin::Descriptor};
            options.CustomRoomProperties = *create;
            options.PlayerTtl = playerTtlMs_;
            EXPECT_TRUE(c.room->CreateRoom("match", options));
        } else {
            EXPECT_TRUE(c.room->JoinRoom("match"));
        }
    }
};

class MatchHostTestBase : public ::testing::Test, public MatchHost {};

}  // namespace fox::peers::matchhost::testing
