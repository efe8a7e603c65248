/*
 * Checks that a freshly loaded query service tells the local player apart from the other client of
 * a match. LoadQueries builds a match of two clients, "a" on team 0 and "b" on team 1, registers
 * it in a container and loads the service from there. The tests vary the name of the local player
 * and compare the ids and teams the service then reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/query/GameQueryService.h"
#include "shared-logic/data/IdStringData.h"

namespace fox::matchnet {
namespace {

std::shared_ptr<matchnet::match::ClientData> QueryClient(const std::string& id, std::uint8_t team) {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    unit->UnitId = std::make_shared<shared::protocol::IdStringData>(id + "0");
    unit->WriteInventory(shared::protocol::Inventory(shared::protocol::Inventory::ItemList{}));
    auto client = std::make_shared<matchnet::match::ClientData>();
    client->ClientId = id;
    client->TeamIndex = team;
    client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{unit};
    return client;
}

// Both instances must be registered before the service is loaded from the container. The container
// is local, so the tests query the service after the container is gone.
std::shared_ptr<GameQueryService> LoadQueries(const std::string& localPlayer) {
    core::Container container;
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->ClientsData =
        std::vector<std::shared_ptr<matchnet::match::ClientData>>{QueryClient("a", 0), QueryClient("b", 1)};
    container.RegisterInstance(match);
    container.RegisterInstance(
        std::make_shared<matchmaker::ClientMatchData>(localPlayer, "room", false, false));
    return core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameQueryService>(container);
}

TEST(GameQueryServiceTest, TheLocalPlayersIdsAndTeamsComeFromTheMatch) {
    struct Case {
        std::string local;
        std::int32_t id;
        std::uint8_t allied;
        std::uint8_t hostile;
    };
    // The expected integer id is the client's position in ClientsData: "b" is second, so its id is
    // 1, its own team 1 and the hostile team 0.
    for (const Case& c : {Case{"a", 0, 0, 1}, Case{"b", 1, 1, 0}}) {
        SCOPED_TRACE(c.local);
        auto queries = LoadQueries(c.local);
        EXPECT_EQ(queries->LocalPlayerStringId(), c.local);
        EXPECT_EQ(queries->LocalPlayerIntId(), c.id);
        EXPECT_EQ(queries->AlliedTeamId(), c.allied);
        EXPECT_EQ(queries->HostileTeamId(), c.hostile);
        EXPECT_TRUE(queries->IsLocalPlayer(shared::protocol::OwnerData(c.id)));
        // With two clients, 1 - id is the other player's id.
        EXPECT_FALSE(queries->IsLocalPlayer(shared::protocol::OwnerData(1 - c.id)));
        EXPECT_EQ(queries->Clients().size(), 2u);
    }
}

TEST(GameQueryServiceTest, AnUnknownLocalPlayerLeavesTheIdsUnset) {
    // "nobody" matches neither client, so the id stays -1 and owner 0 is not mistaken for the
    // local player.
    auto queries = LoadQueries("nobody");
    EXPECT_EQ(queries->LocalPlayerIntId(), -1);
    EXPECT_FALSE(queries->IsLocalPlayer(shared::protocol::OwnerData(0)));
    EXPECT_EQ(queries->Clients().size(), 2u);
}

}  // namespace
}  // namespace fox::matchnet
