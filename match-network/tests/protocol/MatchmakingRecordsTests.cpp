/*
 * Checks how a MatchmakerMatch seats players in teams, replaces or removes them, and keeps its
 * statistics in step. It then sends whole matches through JSON by wrapping them in a
 * ServerHostMatch message, some of them edited in between to show which fields the reader uses.
 * The helpers build players with fresh ids and a match of two teams, so each test starts from its
 * own data.
 */
#include <gtest/gtest.h>

#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/Json.h"

namespace fox::matchnet::matchmaker::test {
namespace {

// Each player gets a new PlayerId, since Leave finds players by it; the ClientId is the readable
// name that the checks compare.
std::shared_ptr<FGMatchmakerRequest> Player(const std::string& id) {
    auto p = std::make_shared<FGMatchmakerRequest>();
    p->PlayerId = rt::Guid::NewGuid();
    p->ClientId = id;
    return p;
}

// Six players in two teams. The list of game modes is a parameter because the match takes its mode
// from it: a list holding only 2 gives GameMode() 2.
MatchmakerMatch TwoTeams(rt::Bytes modes = {1}) {
    auto config = std::make_shared<GameModesConfig>();
    config->GameModes = std::move(modes);
    return MatchmakerMatch(6, 2, std::make_shared<LeagueConfig>(), nullptr, "1.0", 3, config, false, false);
}

TEST(MatchmakingRecordsTest, RequestWritesItsPropertiesNotItsPrivateNames) {
    FGMatchmakerRequest request;
    request.Experience = std::make_shared<ExperienceData>();
    const auto j = nlohmann::json::parse(json::ToText(request));
    for (const char* key :
         {"ClientId", "Nickname", "AvatarId", "Experience", "PlayerId", "RegTime", "TeamId", "IsBot"})
        EXPECT_TRUE(j.contains(key)) << key;
    // Looks at the top-level keys only; a leading underscore would mean that a private field name
    // got into the text.
    for (const auto& [key, _] : j.items()) EXPECT_NE(key[0], '_') << key;
}

TEST(MatchmakingRecordsTest, FillTeamStartsWithTheMasterTeamThenTheSmallest) {
    auto match = TwoTeams();
    // Asked from the match instead of written down, so the test holds whichever team the match has
    // as its master team.
    const auto master = static_cast<std::size_t>(match.MasterTeam());
    match.FillTeam(Player("first"));
    EXPECT_EQ(match.Teams[master]->Players.size(), 1u);
    EXPECT_EQ(match.ConcreteStats()->LastClientId, "first");
    EXPECT_TRUE(match.ConcreteStats()->Connected);

    struct Case {
        std::size_t team0, team1, expected;
    };
    // With 3 against 3 the tie goes to the lower index, with 3 against 2 the player joins team 1,
    // and with 1 against 2 team 0.
    for (const Case& c : {Case{3, 3, 0}, Case{3, 2, 1}, Case{1, 2, 0}}) {
        auto m = TwoTeams();
        // The first player goes to the master team whatever the sizes are. This one uses up that
        // turn; then the teams are emptied and filled by hand, so the next FillTeam decides by
        // size alone.
        m.FillTeam(Player("seed"));
        for (auto& t : m.Teams) t->Players.clear();
        for (std::size_t i = 0; i < c.team0; ++i) m.Teams[0]->Players.push_back(Player("a"));
        for (std::size_t i = 0; i < c.team1; ++i) m.Teams[1]->Players.push_back(Player("b"));
        m.FillTeam(Player("next"));
        EXPECT_EQ(m.Teams[c.expected]->Players.back()->ClientId, "next") << c.team0 << "/" << c.team1;
    }
    // With no teams there is no seat to give, and FillTeam throws instead of ignoring the player.
    auto none = MatchmakerMatch(2, 0, nullptr, nullptr, "", 0,
                                std::make_shared<GameModesConfig>(GameModesConfig{{1}}), false, false);
    EXPECT_THROW(none.FillTeam(Player("x")), std::out_of_range);
}

TEST(MatchmakingRecordsTest, LeaveWithAndWithoutAnnounce) {
    auto match = TwoTeams();
    auto a = Player("a");
    auto b = Player("b");
    match.FillTeam(a);
    match.FillTeam(b);
    // With the flag set, a bot takes the place of the leaver: the party stays at two, one of them
    // a bot, and the role of master passes to the player who is left.
    match.Leave(a->PlayerId, true);
    EXPECT_EQ(match.Party().size(), 2u);
    EXPECT_EQ(match.CountBots(), 1);
    EXPECT_EQ(match.Master(), b);
    // Without the flag the player is removed and not replaced. What remains is the bot from
    // before, which still counts in PlayersInRoom.
    match.Leave(b->PlayerId, false);
    EXPECT_EQ(match.Party().size(), 1u);
    EXPECT_FALSE(match.ConcreteStats()->Connected);
    EXPECT_EQ(match.ConcreteStats()->LastClientId, "b");
    EXPECT_EQ(match.ConcreteStats()->PlayersInRoom, 1);
    // An id that is not in the match changes nothing. A bot cannot be master, so there is none
    // now.
    match.Leave(rt::Guid::NewGuid(), false);
    EXPECT_EQ(match.Party().size(), 1u);
    EXPECT_EQ(match.Master(), nullptr);
}

// Returns the base type that the Type tag led to; callers cast it down and must check the result
// for null.
std::shared_ptr<MatchmakerMessage> Decode(const std::string& text) {
    return MatchmakerMessageSerializer::Instance().Deserialize(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(MatchmakingRecordsTest, AMatchIsReadThroughItsConstructor) {
    auto match = std::make_shared<MatchmakerMatch>(TwoTeams({2}));
    match->FillTeam(Player("host"));
    ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch> host;
    host.Match = match;
    auto j = nlohmann::json::parse(host.ToJson());
    // The 7 is not taken over: the constructor gets the mode from GameModesConfig, which holds
    // only 2, and that is what the check below expects.
    j["Match"]["GameMode"] = 7;
    j["Match"]["MapIndex"] = 9;
    j["Match"]["mapindex"] = 5;
    // The properly spelled key goes, together with its 9, so only the lower-case one with 5 is
    // left. Reading 5 shows that names are matched without regard to case.
    j["Match"].erase("MapIndex");
    auto read =
        std::dynamic_pointer_cast<ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch>>(Decode(j.dump()));
    ASSERT_TRUE(read && read->Match);
    EXPECT_EQ(read->Match->GameMode(), 2);
    EXPECT_EQ(read->Match->MapIndex(), 5);
    EXPECT_EQ(read->Match->Id, match->Id);
    EXPECT_EQ(read->Match->PlayersCount, 6);
    EXPECT_EQ(read->Match->GetExperienceConfig(), nullptr);
    ASSERT_EQ(read->Match->Party().size(), 1u);
    EXPECT_EQ(read->Match->Party()[0]->ClientId, "host");

    // Since the mode is drawn from the config, a match whose config is gone or lists no modes
    // cannot be built, and the whole message fails to decode.
    for (const char* change : {"drop", "empty"}) {
        auto broken = nlohmann::json::parse(host.ToJson());
        if (std::string(change) == "drop") {
            broken["Match"].erase("GameModesConfig");
        } else {
            broken["Match"]["GameModesConfig"]["GameModes"] = "";
        }
        EXPECT_THROW(Decode(broken.dump()), std::exception) << change;
    }
}

// The match server's health table of a player's unit goes out with the request and comes back in
// the match unchanged: without it the match host would never damage that unit.
TEST(MatchmakingRecordsTest, APlayersHealthTableComesBackInTheMatch) {
    auto player = Player("host");
    player->UnitServerData = std::make_shared<UnitServerData>();
    player->UnitServerData->UnitId = "UNIT_host";
    player->UnitServerData->Inventory = rt::Bytes{1, 2, 3};
    // The table is keyed by set id and 4 is also passed as the equipped set. The entry under 9 is
    // not equipped and must survive the trip all the same.
    shared::protocol::MaxHealthEquipmentMapData::MapType table;
    table[4] = std::make_shared<shared::protocol::MaxHealthData>(120.0f, 35.5f);
    table[9] = std::make_shared<shared::protocol::MaxHealthData>(100.0f, 0.0f);
    player->UnitServerData->MaxHealthEquipmentMapData =
        std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(table, 4);
    auto match = std::make_shared<MatchmakerMatch>(TwoTeams({2}));
    match->FillTeam(player);
    ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch> host;
    host.Match = match;
    auto read = std::dynamic_pointer_cast<ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch>>(
        Decode(host.ToJson()));
    ASSERT_TRUE(read && read->Match);
    ASSERT_EQ(read->Match->Party().size(), 1u);
    const auto& unit = read->Match->Party()[0]->UnitServerData;
    // Every pointer on the way to the table is checked first; ASSERT leaves the test here, before
    // the lines below would follow a null.
    ASSERT_TRUE(unit && unit->MaxHealthEquipmentMapData && unit->MaxHealthEquipmentMapData->Map);
    EXPECT_EQ(unit->UnitId, "UNIT_host");
    EXPECT_EQ(unit->Inventory, (rt::Bytes{1, 2, 3}));
    EXPECT_EQ(unit->MaxHealthEquipmentMapData->EquippedSetId, 4);
    const auto& map = *unit->MaxHealthEquipmentMapData->Map;
    ASSERT_EQ(map.size(), 2u);
    // Exact comparison works because 120 and 35.5 have exact float values, so writing them as text
    // loses nothing.
    EXPECT_EQ(map.at(4)->MaxHealth, 120.0f);
    EXPECT_EQ(map.at(4)->MaxArmor, 35.5f);
    EXPECT_EQ(map.at(9)->MaxHealth, 100.0f);
}

TEST(MatchmakingRecordsTest, StubMatchIsFullWithThree) {
    StubMatch stub;
    for (std::size_t n = 0; n < 4; ++n) {
        // The check runs before the push, so n is the size of the party at that moment: sizes 0, 1
        // and 2 are not full, 3 is.
        EXPECT_EQ(stub.IsFull(), n == 3) << n;
        stub.SimpleParty.push_back(std::make_shared<MatchmakerRequest>());
    }
}

}  // namespace
}  // namespace fox::matchnet::matchmaker::test
