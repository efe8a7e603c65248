/*
 * Describes a player's entry into matchmaking and the match built from such entries. FillTeam
 * places the shared FGMatchmakerRequest in a team, and the match record carries teams, players and
 * configuration together. MatchmakerMatchStats is the smaller running state: the match and its
 * base's Stats point to one object, which SetMapIndex, FillTeam and Leave update. Types without a
 * default constructor describe their constructor's parameters in FoxConstructor. ClientMatchData
 * stands apart from these records and concerns only the joining of the room.
 */
#pragma once

// The game's records on the matchmaker connection: the player's request, the match with its teams,
// and the matching state that the status messages carry.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerJson.h"
#include "match-network/protocol/matchmaker/MatchmakerMessages.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::matchnet::matchmaker {

struct ExperienceData {
    std::int32_t Experience = 0;
    std::int32_t Level = 0;
    std::int32_t NextLevelExperience = 0;
    std::int32_t PreviousLevelExperience = 0;
    FOX_RECORD(ExperienceData, FOX_KEY(0, Experience), FOX_KEY(1, Level), FOX_KEY(2, NextLevelExperience),
               FOX_KEY(3, PreviousLevelExperience))
};

struct ExpRestrictionsData {
    std::int32_t LowerLevelCap = 0;
    std::int32_t UpperlevelCap = 0;
    bool UseLevelRestrictions = false;
    FOX_RECORD(ExpRestrictionsData, FOX_KEY(0, LowerLevelCap), FOX_KEY(1, UpperlevelCap),
               FOX_KEY(2, UseLevelRestrictions))
};

// The player's unit as the match server needs it: its health table (which the match record gets
// unchanged; without it the unit takes no damage), its id, and its inventory as packed record bytes.
struct UnitServerData {
    // The type is written with its namespace because the member takes the same name, which would
    // otherwise change its meaning inside the struct.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthEquipmentMapData;
    std::string UnitId;
    rt::Bytes Inventory;
    FOX_RECORD(UnitServerData, FOX_KEY(0, MaxHealthEquipmentMapData), FOX_KEY(1, UnitId),
               FOX_KEY(2, Inventory))
};

// The player's side, carried in the request and including Scores; LeagueConfig is the match's side
// and has no scores.
struct LeagueData {
    bool UseLeagues = false;
    std::int32_t League = 0;
    std::int32_t Level = 0;
    std::int32_t Scores = 0;
    FOX_RECORD(LeagueData, FOX_KEY(0, UseLeagues), FOX_KEY(1, League), FOX_KEY(2, Level), FOX_KEY(3, Scores))
};

struct LeagueConfig {
    bool UseLeagues = false;
    std::int32_t League = 0;
    std::int32_t Level = 0;
    FOX_RECORD(LeagueConfig, FOX_KEY(0, UseLeagues), FOX_KEY(1, League), FOX_KEY(2, Level))
};

// Given once to the whole match through its constructor, while ExpRestrictionsData comes with each
// single request.
struct ExperienceConfig {
    std::int32_t MasterLevel = 0;
    std::int32_t UpperLevelDelta = 0;
    std::int32_t LowerLevelDelta = 0;
    bool UseLevelRestrictions = false;
    FOX_RECORD(ExperienceConfig, FOX_KEY(0, MasterLevel), FOX_KEY(1, UpperLevelDelta),
               FOX_KEY(2, LowerLevelDelta), FOX_KEY(3, UseLevelRestrictions))
};

struct GameModesConfig {
    // Each byte is one permitted mode value. The match draws a position at random, so a value
    // listed twice is twice as likely: {1, 1, 4} gives 1 in two of three draws on average.
    rt::Bytes GameModes;
    FOX_RECORD(GameModesConfig, FOX_KEY(0, GameModes))
};

// The participant's four properties are plain members here, named as the wire names them.
struct FGMatchmakerRequest : MatchmakerRequest {
    std::string ClientId;
    std::string Nickname;
    std::int32_t AvatarId = 0;
    // This and the other nested records are pointers that start as null, so a request can exist
    // without them; check before use.
    std::shared_ptr<ExperienceData> Experience;
    bool IsHacker = false;
    bool TestMode = false;
    std::uint8_t LevelIndex = 0;
    rt::Bytes AvailableLevelIndex;
    rt::Bytes AvailableMods;
    std::shared_ptr<matchmaker::UnitServerData> UnitServerData;
    std::shared_ptr<matchmaker::LeagueData> LeagueData;
    std::shared_ptr<matchmaker::ExpRestrictionsData> ExpRestrictionsData;
    std::string Version;
    std::int32_t GamesPlayed = 0;
    float FirstExperienceFactor = 0;
    static std::string MatchmakerTypeTag() { return "FGMatchmakerRequest"; }
    // Keys 0 to 3 repeat the fields of MatchmakerRequest and the game's own follow from 4. A field
    // added to the base does not join this list by itself.
    FOX_RECORD(FGMatchmakerRequest, FOX_KEY(0, PlayerId), FOX_KEY(1, RegTime), FOX_KEY(2, TeamId),
               FOX_KEY(3, IsBot), FOX_KEY(4, ClientId), FOX_KEY(5, Nickname), FOX_KEY(6, AvatarId),
               FOX_KEY(7, Experience), FOX_KEY(8, IsHacker), FOX_KEY(9, TestMode), FOX_KEY(10, LevelIndex),
               FOX_KEY(11, AvailableLevelIndex), FOX_KEY(12, AvailableMods), FOX_KEY(13, UnitServerData),
               FOX_KEY(14, LeagueData), FOX_KEY(15, ExpRestrictionsData), FOX_KEY(16, Version),
               FOX_KEY(17, GamesPlayed), FOX_KEY(18, FirstExperienceFactor))
};

struct MatchmakerTeam {
    explicit MatchmakerTeam(std::uint8_t id) : Id(id) {}
    std::uint8_t Id = 0;
    std::vector<std::shared_ptr<FGMatchmakerRequest>> Players;
    // A team cannot be made without an id, so the constructor's parameter is described here by
    // name and type; keep this in step with the constructor.
    static constexpr auto FoxConstructor() { return std::make_tuple(CtorParam<std::uint8_t>{"id"}); }
    FOX_RECORD(MatchmakerTeam, FOX_KEY(0, Id), FOX_KEY(1, Players))
};

struct MatchmakerMatchStats : MatchingStats {
    std::int32_t PlayersInRoom = 0;
    // A copy of the match's list, but its pointers lead to the same teams, so players added to a
    // team show here even before the list is copied again.
    std::vector<std::shared_ptr<MatchmakerTeam>> Teams;
    // The client of the latest FillTeam or removal; Connected tells which of the two it was. A
    // leave that turns the player into a bot touches neither field.
    std::string LastClientId;
    bool Connected = false;
    std::uint8_t MapIndex = 0;
    // Holds the mode value itself, as GameMode() returns it, not a position in GameModes. It stays
    // 0 until the first FillTeam.
    std::uint8_t ModeIndex = 0;
    static std::string MatchmakerTypeTag() { return "MatchmakerMatchStats"; }
    FOX_RECORD(MatchmakerMatchStats, FOX_KEY(0, PlayersInRoom), FOX_KEY(1, Teams), FOX_KEY(2, LastClientId),
               FOX_KEY(3, Connected), FOX_KEY(4, MapIndex), FOX_KEY(5, ModeIndex))
};

// Change the party through FillTeam and Leave, which keep Teams and the stats together. An entry
// pushed straight into Teams leaves PlayersInRoom behind, and FillTeam relies on that count to
// decide whether the next player is the first.
class MatchmakerMatch : public Match<FGMatchmakerRequest> {
public:
    // Fails when the configuration allows no game mode.
    MatchmakerMatch(std::int32_t playersCount, std::int32_t teamsCount,
                    std::shared_ptr<LeagueConfig> leagueConfig, std::shared_ptr<ExperienceConfig> expConfig,
                    std::string version, std::uint8_t mapIndex,
                    std::shared_ptr<GameModesConfig> gameModesConfig, bool isPvE, bool isHacker);

    std::int32_t PlayersCount = 0;
    std::string Version;
    std::vector<std::shared_ptr<MatchmakerTeam>> Teams;
    // While true, IsFull reports true whatever the party size, even for an empty match.
    bool MatchWithBots = false;
    bool IsPvE = false;
    bool IsHacker = false;

    std::uint8_t MapIndex() const { return _MapIndex; }
    // The matchmaker's choice of map once it knows the whole party.
    void SetMapIndex(std::uint8_t mapIndex) {
        // Both copies are written so that a reader of the stats sees the new map at once. FillTeam
        // copies _MapIndex into the stats again, so a value set only there would last until the
        // next player.
        _MapIndex = mapIndex;
        _ConcreteStats->MapIndex = mapIndex;
    }
    std::uint8_t GameMode() const { return _GameMode; }
    const std::shared_ptr<GameModesConfig>& GetGameModesConfig() const { return _GameModesConfig; }
    const std::shared_ptr<LeagueConfig>& GetLeagueConfig() const { return _LeagueConfig; }
    const std::shared_ptr<ExperienceConfig>& GetExperienceConfig() const { return _ExperienceConfig; }
    const std::shared_ptr<MatchmakerMatchStats>& ConcreteStats() const { return _ConcreteStats; }
    // The team that receives the first player, and again the next one after the room has emptied;
    // not necessarily the team of Master().
    std::int32_t MasterTeam() const { return _MasterTeam; }

    std::vector<std::shared_ptr<FGMatchmakerRequest>> Party() const override;
    std::shared_ptr<FGMatchmakerRequest> Master() const override;
    bool IsFull() const override;
    float Fitment() const override { return 1; }
    void FillTeam(const std::shared_ptr<FGMatchmakerRequest>& request);
    void Leave(const rt::Guid& id, bool announce) override;

    static std::string MatchmakerTypeTag() { return "MatchmakerMatch"; }
    static constexpr auto FoxConstructor() {
        return std::make_tuple(CtorParam<std::int32_t>{"playersCount"}, CtorParam<std::int32_t>{"teamsCount"},
                               CtorParam<std::shared_ptr<LeagueConfig>>{"leagueConfig"},
                               CtorParam<std::shared_ptr<ExperienceConfig>>{"expConfig"},
                               CtorParam<std::string>{"version"}, CtorParam<std::uint8_t>{"mapIndex"},
                               CtorParam<std::shared_ptr<GameModesConfig>>{"gameModesConfig"},
                               CtorParam<bool>{"isPvE"}, CtorParam<bool>{"isHacker"});
    }

private:
    std::int32_t _NumberOfTeams = 0;
    // The -1 does not outlive construction: the constructor stores 0 or a drawn index below
    // teamsCount.
    std::int32_t _MasterTeam = -1;
    // Created in the constructor. Copying a match copies just the pointer, so both matches would
    // then update the same stats.
    std::shared_ptr<MatchmakerMatchStats> _ConcreteStats;
    std::uint8_t _MapIndex = 0;
    std::uint8_t _GameMode = 0;
    std::shared_ptr<GameModesConfig> _GameModesConfig;
    std::mt19937 _Random;
    std::shared_ptr<LeagueConfig> _LeagueConfig;
    std::shared_ptr<ExperienceConfig> _ExperienceConfig;

    // Members without a public setter are written under their property's name and not read back.
    FOX_RECORD(MatchmakerMatch, FOX_KEY(0, Id), FOX_KEY(1, PlayersCount), FOX_KEY(2, Version),
               FOX_KEY(3, Teams), FOX_KEY(4, MatchWithBots),
               platform::codec::MakeField<5, true>(&MatchmakerMatch::_MapIndex, "MapIndex"),
               platform::codec::MakeField<6, true>(&MatchmakerMatch::_GameMode, "GameMode"),
               FOX_KEY(7, IsPvE),
               platform::codec::MakeField<8, true>(&MatchmakerMatch::_GameModesConfig, "GameModesConfig"),
               platform::codec::MakeField<9, true>(&MatchmakerMatch::_LeagueConfig, "LeagueConfig"),
               platform::codec::MakeField<10, true>(&MatchmakerMatch::_ExperienceConfig, "ExperienceConfig"),
               FOX_KEY(11, IsHacker))
};

// Which room the room-join step enters, and in which role. One shared instance in the container: the
// master flag follows master migration.
class ClientMatchData : public rt::Object {
    FOX_CLASS(ClientMatchData, "Common.Core.Features.Matchmaker.ClientMatchData", rt::Object)
public:
    ClientMatchData(std::string localPlayer, std::string roomName, bool masterClient, bool offlineMode)
        : LocalPlayer(std::move(localPlayer)),
          RoomName(std::move(roomName)),
          OfflineMode(offlineMode),
          MasterClient(masterClient) {}
    std::string LocalPlayer;
    std::string RoomName;
    bool OfflineMode = false;
    // Can change after construction, so read it when it is needed instead of keeping a copy.
    bool MasterClient = false;
};

// The tuning of the bot fill.
struct MatchmakingSettings {
    std::int32_t BotLevelDelta = 2;
    std::int32_t ItemCap = 2;
};

}  // namespace fox::matchnet::matchmaker
