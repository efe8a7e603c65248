#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/GuidExtensions.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace weapon_tests {

using namespace protocol;
using namespace platform::room;

constexpr const char* kUserA = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kUserB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kUnitB = 10;

// A knife (no gun), a rifle and a pistol; set 1 holds the rifle and the pistol (two guns), set 2 the
// knife and the rifle (one gun).
std::shared_ptr<match::UnitServerData> Unit() {
    Inventory inventory;
    auto knife = inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("KNIFE"))});
    auto rifle = inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE")), std::make_shared<GunGamePlayData>()});
    auto pistol = inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("PISTOL")), std::make_shared<GunGamePlayData>()});
    auto entry = [](const std::shared_ptr<Item>& item) {
        return std::make_shared<ItemEquip>(std::make_shared<IdIntData>(item->GetData<IdIntData>()->Id),
                                           ItemEquip::SlotMap{}, true);
    };
    inventory.AddWithIdAllocation({std::make_shared<EquipmentData>(
        1, std::vector<std::shared_ptr<ItemEquip>>{entry(rifle), entry(pistol)})});
    inventory.AddWithIdAllocation({std::make_shared<EquipmentData>(
        2, std::vector<std::shared_ptr<ItemEquip>>{entry(knife), entry(rifle)})});
    auto unit = std::make_shared<match::UnitServerData>();
    unit->WriteInventory(inventory);
    return unit;
}

RoomProperties Properties() {
    auto match = std::make_shared<match::MatchData>();
    match->GameModeIndex = match::GameModeIds::TeamDeathmatch;
    match->ClientsData = std::vector<std::shared_ptr<match::ClientData>>();
    std::uint8_t team = 0;
    for (const char* id : {kUserA, kUserB}) {
        auto client = std::make_shared<match::ClientData>();
        client->ClientId = std::string(id);
        client->TeamIndex = team++;
        client->DriverType = DriverType::User;
        client->UnitDatas = std::vector<std::shared_ptr<match::UnitServerData>>{Unit()};
        match->ClientsData->push_back(client);
    }
    match::TimeConfig time;
    time.GameDurationInSeconds = 600;
    match::SpawnConfig spawn;
    RoomProperties properties;
    using platform::LZ4MessagePackSerializer;
    properties[match::MatchData::ConfigKey] = LZ4MessagePackSerializer::Serialize(*match);
    properties[match::TimeConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(time);
    properties[match::SpawnConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(spawn);
    return properties;
}

struct Client {
    std::vector<std::shared_ptr<SelectWeaponNetworkSignal>> choices;
    std::unique_ptr<IRoomClient> room;
    rt::ScopedSubscription events;
};

// Two phones in one match: A plays unit 0, B unit 10.
class MatchHostWeaponTest : public ::testing::Test {
protected:
    MatchHostWeaponTest() {
        network_ =
            std::make_unique<room::InProcessRoomNetwork>([this] { return now_; }, room::RoomServerSettings{});
        network_->Server().RegisterPlugin(MatchHostPlugin::Descriptor, [this] {
            MatchHostSettings s;
            s.MapsDir = std::string(FOX_SOURCE_DIR) + "/content/maps";
            s.Clock = [this] { return static_cast<std::int32_t>(now_); };
            s.ImmortalityTimeMs = 0;
            auto plugin = std::make_unique<MatchHostPlugin>(s);
            plugin_ = plugin.get();
            return plugin;
        });
        const RoomProperties properties = Properties();
        a_ = &Join(kUserA, &properties);
        b_ = &Join(kUserB, nullptr);
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
    }

    Client& Join(const char* user, const RoomProperties* create) {
        auto client = std::make_unique<Client>();
        client->room = network_->CreateClient();
        client->room->AuthValues().UserId = core::GuidExtensions::ToShortGuid(std::string(user));
        Client& c = *client;
        clients_.push_back(std::move(client));
        c.events = c.room->OnEvent.Subscribe([&c](const RoomEvent& e) {
            if (e.Code != MatchHostPlugin::kServerEventCode || e.Sender != kServerActor) return;
            if (auto s = std::dynamic_pointer_cast<SelectWeaponNetworkSignal>(
                    NetworkMessageCodec::Decode(e.Content)))
                c.choices.push_back(s);
        });
        EXPECT_TRUE(c.room->ConnectToMaster("127.0.0.1", 0, "app", "0.0.1"));
        Settle();
        if (create) {
            RoomOptions options;
            options.Plugins = {MatchHostPlugin::Descriptor};
            options.CustomRoomProperties = *create;
            EXPECT_TRUE(c.room->CreateRoom("match", options));
        } else {
            EXPECT_TRUE(c.room->JoinRoom("match"));
        }
        Settle();
        Send(c, std::make_shared<ClientLoadedSignal>());
        return c;
    }
    void Settle(int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            now_ += 16;
            for (auto& c : clients_) c->room->Service();
        }
    }
    static void Send(Client& c, const std::shared_ptr<INetworkSignal>& signal) {
        RaiseEventOptions options;
        options.TargetActors = {kServerActor};
        c.room->RaiseEvent(MatchHostPlugin::kClientEventCode, NetworkMessageCodec::Encode(signal), options,
                           true);
    }
    static std::shared_ptr<ClientsSpawnRequestSignal> SpawnRequest(std::int32_t unit, std::int32_t view) {
        auto s = std::make_shared<ClientsSpawnRequestSignal>();
        s->UnitId = std::make_shared<IdIntData>(unit);
        s->NetworkViewId = view;
        return s;
    }
    static std::shared_ptr<SelectWeaponNetworkSignal> Choice(std::int32_t unit, std::int32_t set,
                                                             std::int32_t weapon, std::int32_t previous) {
        return std::make_shared<SelectWeaponNetworkSignal>(std::make_shared<IdIntData>(unit), set, weapon,
                                                           previous, 4);
    }
    std::shared_ptr<EquipmentSnapshotData> Entry(std::int32_t unit) const {
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            plugin_->Snapshot(plugin_->LastSnapshotNumber()));
        if (!s || !s->EquipmentSnapshot) return nullptr;
        for (const auto& e : *s->EquipmentSnapshot)
            if (e->Id && e->Id->Id == unit) return e;
        return nullptr;
    }

    std::int64_t now_ = 1'000'000;
    std::unique_ptr<room::InProcessRoomNetwork> network_;
    MatchHostPlugin* plugin_ = nullptr;
    std::vector<std::unique_ptr<Client>> clients_;
    Client* a_ = nullptr;
    Client* b_ = nullptr;
};

TEST_F(MatchHostWeaponTest, AnAcceptedChoiceReachesEveryPhoneTheSenderTooAndTheSnapshot) {
    ASSERT_EQ(plugin_->SpawnedUnits(), 2u);
    Send(*a_, Choice(kUnitA, 1, 1, 0));  // the pistol
    Settle();
    Send(*a_, Choice(kUnitA, 2, 0, 0));  // the other set
    Settle();
    EXPECT_EQ(plugin_->Refused(), 0);
    for (Client* c : {a_, b_}) {
        ASSERT_EQ(c->choices.size(), 2u);
        EXPECT_EQ(c->choices[0]->UnitId->Id, kUnitA);
        EXPECT_EQ(c->choices[0]->EquipmentId, 1);
        EXPECT_EQ(c->choices[0]->SelectedWeaponId, 1);
        EXPECT_EQ(c->choices[0]->SignalId, 4);
        EXPECT_EQ(c->choices[1]->EquipmentId, 2);
    }
    auto entry = Entry(kUnitA);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->CurrentEquipmentId, 2);
    EXPECT_EQ(entry->CurrentWeaponId, 0);
    EXPECT_EQ(entry->PreviousWeaponId, 0);
}

TEST_F(MatchHostWeaponTest, ChoicesOutsideTheUnitsSetsOrOfAnotherUnitAreRefused) {
    for (const auto& choice : {Choice(kUnitA, 1, 2, 0), Choice(kUnitA, 1, 0, -1), Choice(kUnitA, 2, 1, 0),
                               Choice(kUnitA, 3, 0, 0)})
        Send(*a_, choice);
    Send(*b_, Choice(kUnitA, 1, 0, 0));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 5);
    EXPECT_TRUE(a_->choices.empty());
    EXPECT_TRUE(b_->choices.empty());
    EXPECT_FALSE(Entry(kUnitA));
    Send(*b_, Choice(kUnitB, 2, 0, 0));
    Settle();
    EXPECT_EQ(a_->choices.size(), 1u);
    EXPECT_EQ(b_->choices.size(), 1u);
}

}  // namespace weapon_tests
}  // namespace fox::peers::matchhost
