/*
 * Gives battle tests a set of running services without a server. The fixture registers a signal
 * bus, a game context, match data and a room client in the container and then loads the connection
 * service; derived fixtures load the services under test on top. TestUnit builds the records of
 * one unit, and Create announces them over the bus. Tests keep the same record pointers, so they
 * read directly what the services wrote.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::testing {

// The fake room client as an object, so that the container can hand it to the connection service.
class ObjectRoomClient final : public rt::Object, public platform::room::IRoomClient {
    FOX_INLINE_CLASS(ObjectRoomClient, "Tests.Battle.ObjectRoomClient", rt::Object,
                     platform::room::IRoomClient)
public:
    // Tests change the client's answers through this member; setting inRoom to false is how they
    // break the room link.
    matchnet::testing::FakeRoomClient fake;

    platform::room::PeerSettings& Settings() override { return fake.Settings(); }
    platform::room::AuthenticationValues& AuthValues() override { return fake.AuthValues(); }
    bool ConnectToMaster(const std::string& a, std::int32_t p, const std::string& i,
                         const std::string& v) override {
        return fake.ConnectToMaster(a, p, i, v);
    }
    // Leaves fake untouched, so State and InRoom answer as before after a service has
    // disconnected.
    void Disconnect() override {}
    bool ReconnectAndRejoin() override { return false; }
    void Service() override {}
    platform::room::ClientState State() const override { return fake.State(); }
    platform::room::ConnectionState Connection() const override { return fake.Connection(); }
    // Stays true while inRoom is false, so code that asks only this sees the link as up.
    bool IsConnectedAndReady() const override { return true; }
    bool InRoom() const override { return fake.inRoom; }
    std::int32_t MaximumTransferUnit() const override { return fake.MaximumTransferUnit(); }
    // Reports success without reaching fake, as do the join and leave calls: JoinRoom returns true
    // but does not set inRoom.
    bool CreateRoom(const std::string&, const platform::room::RoomOptions&) override { return true; }
    bool JoinRoom(const std::string&) override { return true; }
    bool LeaveRoom(bool) override { return true; }
    const platform::room::RoomInfo& Room() const override { return fake.Room(); }
    std::int32_t LocalActorNumber() const override { return fake.LocalActorNumber(); }
    bool IsMasterClient() const override { return fake.IsMasterClient(); }
    bool SetMasterClient(std::int32_t) override { return true; }
    // The event is dropped. The sender is told that it went out, but nothing is recorded or
    // delivered.
    bool RaiseEvent(std::uint8_t, const std::vector<std::uint8_t>&, const platform::room::RaiseEventOptions&,
                    bool) override {
        return true;
    }
    // A clock that stands still: two timestamps differ by 0 however much time a test steps.
    std::int32_t ServerTimestamp() const override { return 0; }
    bool RegisterView(std::int32_t, platform::room::IRoomObserved*) override { return true; }
    void UnregisterView(std::int32_t) override {}
    std::int32_t ViewOwner(std::int32_t) const override { return 0; }
    bool ClaimView(std::int32_t) override { return true; }
    bool RequestOwnership(std::int32_t) override { return true; }
};

// One unit's records as unit construction makes them.
struct TestUnit {
    std::shared_ptr<shared::protocol::UnitData> unit;
    // This and the records below also go into the unit's list, so a test and a service work on the
    // same objects. Copying a TestUnit copies the pointers, not the records.
    std::shared_ptr<shared::protocol::HealthData> health = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::HealData> heal = std::make_shared<shared::protocol::HealData>();
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);
    std::shared_ptr<effects::UserEffectsData> effects = std::make_shared<effects::UserEffectsData>();
    std::shared_ptr<shared::protocol::MoveData> move = std::make_shared<shared::protocol::MoveData>();

    TestUnit(std::int32_t id, float maxHealth, float maxArmor, bool local = false, std::uint8_t team = 0) {
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        // The only row has key 1, and the map data below is given the same 1 to select it. Change
        // both together.
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(maxHealth, maxArmor));
        auto driver = std::make_shared<shared::protocol::DriverData>();
        driver->DriverType = shared::protocol::DriverType::User;
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), health, heal, death, effects, move, driver,
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([] { return true; }))});
    }
};

// The battle's services on one bus, with the room link up and a match of `clients` clients.
class BattleServicesTest : public core::testing::CoreEngineTest {
protected:
    // The shared instances go into the container before the connection service is loaded, so that
    // it can resolve them.
    explicit BattleServicesTest(int clients = 2) {
        RegisterDamageDataGroups();
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        // The list gets one default entry per client. A fixture that fills entries by index needs
        // at least that many clients; the default of 2 allows indices 0 and 1.
        match_->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
        for (int i = 0; i < clients; ++i)
            match_->ClientsData->push_back(std::make_shared<matchnet::match::ClientData>());
        container().RegisterInstance(match_);
        // Registered under the interface, so that a service asking for IRoomClient gets this
        // object.
        container().RegisterInstance<platform::room::IRoomClient>(room_);
        connection_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            matchnet::ConnectionInfoContextService>(container());
    }
    // Runs after a derived fixture's own members are destroyed but before those below, so the bus,
    // the match data and the room client still exist while services unload.
    ~BattleServicesTest() override { context_->UnloadService(); }

    // Load the service under test first: the signal is fired once, at this call.
    void Create(const TestUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.unit));
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<ObjectRoomClient> room_ = std::make_shared<ObjectRoomClient>();
    std::shared_ptr<matchnet::ConnectionInfoContextService> connection_;
};

}  // namespace fox::battle::testing
